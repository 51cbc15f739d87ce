/*
 * Builds the texts the editor's pages show from gData: figures are converted to full-width
 * characters and cut to a byte limit, while fixed-size record fields are read up to their first
 * zero or their end. MainSummary recalculates the design first; the other functions take the
 * figures as they stand. Lists and rows check their index before reading, and an index outside
 * them gives an empty or fallback result.
 */
#include "PageTexts.h"

#include <cstdio>
#include <cstring>

#include "Cp932.h"
#include "Libcom.h"
#include "Libraries.h"
#include "TgData.h"

namespace {

// Room for 16 full-width characters of two bytes, with one byte over.
constexpr size_t kFullWidthBytes = 33;
constexpr int32_t kMemoBytes = 255;

std::string Decimal(int32_t value) { return std::to_string(value); }

// A field of fixed width that need not end with a zero.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// CnvHan2Zen at most doubles a text; the buffer grows with it.
std::string Widen(const std::string& text) {
  // The extra byte takes the closing zero the library writes.
  std::string out(2 * text.size() + 1, '\0');
  const int32_t n = VelaAk().CnvHan2Zen(text.c_str(), out.data());
  // The returned length trims the buffer to the converted text; zero or a negative result gives an
  // empty text.
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

std::string Cut(const std::string& text, size_t limit) {
  return text.substr(0, cp932::FitLengthN(text.data(), text.size(), limit));
}

// "%d(%d)" with the value after the last step of the list, or "%d" alone.
std::string StepText(int32_t value, const TRespMoveList& steps, int32_t n) {
  return n > 1 ? Decimal(value) + "(" + Decimal(steps[n - 1]) + ")" : Decimal(value);
}

const TTriggerTable* Triggers() { return gData->TriggerTable; }

int32_t TalkCount(int32_t list) {
  const TTriggerTable* table = Triggers();
  if (table == nullptr || list < 0 || list >= kTriggerLists) return 0;
  const int32_t n = table->Count[list];
  // A damaged count is forced into 0..kTriggerEntries, so loops and index checks that rely on it
  // stay inside the list.
  return n < 0 ? 0 : (n > kTriggerEntries ? kTriggerEntries : n);
}

}  // namespace

// Widening comes before the cut, so the limit applies to the doubled size: "80(85)" has 6 bytes
// and becomes 12.
std::string FullWidth(const std::string& text) { return Cut(Widen(text), kFullWidthBytes); }

std::string FullWidthNumber(int32_t value) { return FullWidth(Decimal(value)); }

TMainSummary MainSummary() {
  // This must come first, since every figure below is read from the recalculated design.
  gData->RecalcAk();
  TAkData& ak = gData->Ak;
  TMainSummary s;
  s.Value = Decimal(ak.Value);
  s.MoneyTotal = Decimal(ak.MoneyTotal);
  s.MoneyNegative = ak.MoneyLeft < 0;
  s.Weight = Decimal(ak.Weight);
  s.EnginePower = Decimal(ak.EnginePower);
  TRespMoveList reactions = {};
  TRespMoveList moves = {};
  int32_t n = VelaAk().CalcWpRespMove(&ak, reactions, moves);
  // StepText reads entry n - 1, so n is capped before it is used.
  if (n > 7) n = 7;
  s.Reaction = FullWidth(StepText(ak.Reaction, reactions, n));
  s.Move = FullWidth(StepText(ak.Move, moves, n));
  s.Attack = FullWidthNumber(ak.Attack);
  s.Defence = FullWidthNumber(ak.Defence);
  s.Escape = FullWidthNumber(ak.Escape);
  return s;
}

std::string MainPanelText(const char* field, size_t size) { return " " + Field(field, size); }

namespace {

// Row order on the page and the body part each row shows.
const struct {
  const char* format;
  int32_t part;
} kArmorRowFormats[kArmorRows] = {
    {"　頭部　　 %3d　　 %2d", bpHead},     {"　胴部　　 %3d　　 %2d", bpTorso},
    {"　右腕　　 %3d　　 %2d", bpRightArm}, {"　左腕　　 %3d　　 %2d", bpLeftArm},
    {"　右脚　　 %3d　　 %2d", bpRightLeg}, {"　左脚　　 %3d　　 %2d", bpLeftLeg},
};

}  // namespace

std::string ArmorRowText(int32_t row) {
  // The row indexes the format table directly, so anything outside it is turned away here.
  if (row < 0 || row >= kArmorRows) return std::string();
  const TAkData& ak = gData->Ak;
  char text[64];
  std::snprintf(text, sizeof text, kArmorRowFormats[row].format, ak.FrameMaxDurability[kArmorRowFormats[row].part],
                ak.ArmorPlates[kArmorRowFormats[row].part]);
  return text;
}

TTextColumn ArmorRowColumn(int32_t column) {
  // "%3d" fills exactly its own three bytes, so both figures start where
  // their conversions stand in the format; the part's name follows the
  // leading full-width blank.
  const std::string format = kArmorRowFormats[0].format;
  switch (column) {
    case 0: return {std::strlen("　"), std::strlen("頭部")};
    case 1: return {format.find("%3d"), 3};
    case 2: return {format.find("%2d"), 2};
    default: return {0, 0};
  }
}

std::string ArmorPriceText() {
  const TAkData& ak = gData->Ak;
  return " 価格/重量　　　　　" + Decimal(ak.ArmorUnitPrice) + "/" + Decimal(ak.ArmorUnitWeight);
}

std::string MechanicLevelText() { return FullWidthNumber(gData->Ak.Mctl); }

std::string MechanicModText() {
  const int32_t mod = gData->Ak.MechanicLevel;
  // Zero also gets a plus sign, so the text is "+0" before widening.
  return FullWidth((mod >= 0 ? "+" : "") + Decimal(mod));
}

std::string TurboStartText() { return FullWidthNumber(gData->Ak.TurboStart); }

std::vector<std::string> MsgModeItems(int32_t slot) {
  std::vector<std::string> items;
  if (slot < 0 || slot >= kWeaponSlots) return items;
  const TAkWeapon& weapon = gData->Ak.WeaponSlots[slot];
  // The items depend on the weapon, so a position in the list is no mode code; MsgModeItemIndex
  // translates between them.
  if (weapon.RoundsPerAttack != 0) items.push_back(MsgModeName(0));
  if (cp932::Find(Field(weapon.Attrib, sizeof weapon.Attrib).c_str(), "盾") >= 0) {
    items.push_back(MsgModeName(2));
    items.push_back(MsgModeName(3));
  }
  // Added for every valid slot, so the list is empty just for a slot number out of range.
  items.push_back(MsgModeName(1));
  return items;
}

int32_t MsgModeItemIndex(const std::vector<std::string>& items, int32_t cond) {
  // Matching goes by text. With the items "通常" and "破壊", mode 1 gives index 1, while mode 2 is not
  // offered and falls back to 0.
  const std::string name = MsgModeName(cond);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == name) return static_cast<int32_t>(i);
  }
  return items.empty() ? -1 : 0;
}

bool EscapeSelfDestructs() {
  const TAkData& ak = gData->Ak;
  return cp932::Find(Field(ak.EscName, sizeof ak.EscName).c_str(), "自爆") >= 0;
}

std::vector<std::string> TalkWords(int32_t list) {
  std::vector<std::string> words;
  // A missing table counts as 0 entries, so the loop never follows a null pointer.
  const int32_t n = TalkCount(list);
  for (int32_t i = 0; i < n; ++i) {
    const TTriggerEntry& entry = Triggers()->List[list][i];
    words.push_back(Field(entry.Word, sizeof entry.Word));
  }
  return words;
}

std::string TalkStoreText(int32_t list, int32_t selected, const std::string& typed) {
  // Without a valid selection the typed text is stored; with one, the entry's Extra text is stored
  // instead of the Word shown in the list.
  if (selected < 0 || selected >= TalkCount(list)) return typed;
  const TTriggerEntry& entry = Triggers()->List[list][selected];
  return Field(entry.Extra, sizeof entry.Extra);
}

std::string PilotCaption() {
  const TAkData& ak = gData->Ak;
  std::string pilot = Field(ak.PilotName, sizeof ak.PilotName);
  if (pilot.empty()) pilot = "新規";
  return "DORV [" + pilot + " / " + Field(gData->AkFileName, sizeof gData->AkFileName) + "]";
}

int32_t MemoMaxLength(int32_t index, int32_t talkBytes) {
  // Texts 1 and 2 share their bytes with the talk text, plus two more: 40 talk bytes leave 213.
  if ((index == 1 || index == 2) && talkBytes > 0) return kMemoBytes - (talkBytes + 2);
  return kMemoBytes;
}

std::string MemoRemainText(int32_t maxLen, int32_t bytes) {
  char text[80];
  // Bytes are halved into full-width characters: at a limit of 255 with 100 used, 153 remain after
  // the two reserved ones, which gives 76.
  std::snprintf(text, sizeof text, "全角文字で残り、%d 文字入力できます", (maxLen - bytes - 2) / 2);
  return text;
}

std::string WidenTyped(const std::string& text, size_t limit, bool* widened) {
  const std::string wide = Widen(text);
  // Judged before the cut, so the flag reports a conversion even when the limit makes the result
  // no longer than the input. Callers that do not need it pass null.
  if (widened != nullptr) *widened = wide.size() > text.size();
  return Cut(wide, limit);
}
