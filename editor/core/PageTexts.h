// What the main window's pages show of the design beyond its plain fields,
// and the rules that turn a page's choices back into record fields: the main
// summary, the full-width figures, the armour rows, the mode lists of the
// weapon messages, the talk words of the trigger lists, the caption, the
// memo limits and the half-width to full-width conversion of typed text.
// The windows only put these texts into controls. Texts are code page 932.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The text widened by CnvHan2Zen (half-width characters to full width),
// taken up to 33 bytes on a whole character, as the pages show figures.
std::string FullWidth(const std::string& text);
std::string FullWidthNumber(int32_t value);

// The figures of the main page, after RecalcAk.
struct TMainSummary {
  std::string Value;       // decimal
  std::string MoneyTotal;  // decimal
  bool MoneyNegative = false;
  std::string Weight;
  std::string EnginePower;
  std::string Reaction;  // full width; "%d(%d)" with the value after the last weapon is spent
  std::string Move;
  std::string Attack;  // full width
  std::string Defence;
  std::string Escape;
};
TMainSummary MainSummary();

// A name panel of the main page: a blank, then the field's text.
std::string MainPanelText(const char* field, size_t size);
template <size_t N>
std::string MainPanelText(const char (&field)[N]) {
  return MainPanelText(field, N);
}
// A panel whose text is longer than `width` bytes also shows it as its hint.
constexpr size_t kOwnerIdHintWidth = 15;
constexpr size_t kPilotCareerHintWidth = 40;
inline bool NeedsHint(const std::string& text, size_t width) { return text.size() > width; }

// The six armour rows of the frame page, top to bottom (head, torso, right
// arm, left arm, right leg, left leg): maximum durability and plates.
constexpr int32_t kArmorRows = 6;
std::string ArmorRowText(int32_t row);
// Where the rows' columns stand, in bytes of a row's text (the same in every
// row): the body part, its durability, its plates. The headings stand over
// them.
struct TTextColumn {
  size_t start;
  size_t length;
};
constexpr int32_t kArmorColumns = 3;
TTextColumn ArmorRowColumn(int32_t column);
// " 価格/重量　　　　　<unit price>/<unit weight>".
std::string ArmorPriceText();
// The mechanic panels: level, and the modifier with "+" in front of 0 or more.
std::string MechanicLevelText();
std::string MechanicModText();
std::string TurboStartText();

// The modes a weapon's message can take, in list order, and the entry the
// stored condition selects (the first when none matches).
std::vector<std::string> MsgModeItems(int32_t slot);
int32_t MsgModeItemIndex(const std::vector<std::string>& items, int32_t cond);

// Whether the escape device destroys the AK ("自爆" in its name): its
// message cannot be the one for a failed escape.
bool EscapeSelfDestructs();

// Trigger word lists (gData->TriggerTable): pilot, computer, owner.
enum TTalkList : int32_t { tlPilot = 0, tlComputer = 1, tlOwner = 2 };
// The first words of a list's entries, as the talk lists show them.
std::vector<std::string> TalkWords(int32_t list);
// What the talk rule stores: the second word of entry `selected` of the
// list, or the typed text when no entry is selected.
std::string TalkStoreText(int32_t list, int32_t selected, const std::string& typed);

// "DORV [<pilot or 新規> / <file name>]".
std::string PilotCaption();

// The byte limit of the memo editor for memo `index`: 255, less the talk word
// and its brackets for the computer (1) and pilot (2) profiles, which the
// design file keeps in one text with the profile.
int32_t MemoMaxLength(int32_t index, int32_t talkBytes);
// "全角文字で残り、%d 文字入力できます" for a text of `bytes` bytes.
std::string MemoRemainText(int32_t maxLen, int32_t bytes);

// Typed text widened by CnvHan2Zen and cut to `limit` bytes on a whole
// character; whether anything was widened goes to `widened`.
std::string WidenTyped(const std::string& text, size_t limit, bool* widened);
