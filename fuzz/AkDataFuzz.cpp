// The AK data file: any bytes through LoadAkData, then the record through
// SaveAkData and LoadAkData again.
//
// The round trip must give back the record the writer wrote. Exactly:
//
//   Let s be the record after SaveAkData (its control bytes blanked, its
//   profiles cut) and r the record LoadAkData reads from that file. Then r
//   equals s, text fields compared up to their terminating zero, after the
//   changes the format itself makes:
//     - the 67th line is never written: no extra values, HasExtraLine 0;
//     - the start message is written without its condition, and as "……"
//       when it is empty; the four strike lines without theirs;
//     - a weapon message is written only for a bought slot (Price above 0),
//       and its condition only with a text;
//     - the career loses the blanks at its ends (and a first byte of a
//       character left at its end by that);
//     - the parameters are derived again from the written weight (the first
//       read derived them from the weight the input file stated).
//   This holds for every record the format can tell apart, that is unless
//     - a count is negative (written with a full-width minus, which no count
//       is read from: it stays in the career text);
//     - a message written without a condition letter ends in "/" and a byte
//       (the start message and the strike lines never carry a letter): each
//       load takes those two bytes off as a condition.
//   A negative count comes back changed once; from then on the record is
//   stable: saving and reading it again gives the same record and the same
//   file. A message end the format cannot keep is lost at every save.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "AkCalc.h"
#include "AkText.h"
#include "Cp932.h"
#include "FuzzSupport.h"
#include "Records.h"
#include "VelaAk.h"

using fuzz::Require;

namespace {

// Text fields compared up to their terminating zero: the bytes after it are
// whatever the input left there and are never written.
void CanonicalTexts(TAkData& ak) {
  ForEachTextField(ak, [](char* field, size_t size) {
    const size_t len = strnlen(field, size);
    std::memset(field + len, 0, size - len);
  });
}

using cp932::FieldText;

void RequireSameRecord(const TAkData& expected, const TAkData& actual, const char* what) {
  const auto* a = reinterpret_cast<const unsigned char*>(&expected);
  const auto* b = reinterpret_cast<const unsigned char*>(&actual);
  for (size_t i = 0; i < sizeof(TAkData); ++i) {
    if (a[i] == b[i]) continue;
    std::fprintf(stderr, "dorv fuzz: records differ at byte %zu of TAkData\n  expected:", i);
    const size_t from = i >= 8 ? i - 8 : 0;
    const size_t to = std::min(sizeof(TAkData), i + 24);
    for (size_t k = from; k < to; ++k) std::fprintf(stderr, " %02x", a[k]);
    std::fprintf(stderr, "\n  actual:  ");
    for (size_t k = from; k < to; ++k) std::fprintf(stderr, " %02x", b[k]);
    std::fprintf(stderr, "\n");
    Require(false, what);
  }
}

// Letters of a condition row, without the "-" that ends it.
size_t RowLetters(int32_t kind) {
  const std::string_view row(CondLetters[kind], strnlen(CondLetters[kind], sizeof CondLetters[kind]));
  return row.substr(0, row.find('-')).size();
}

bool EndsWithCondMark(const std::string& text) { return text.size() >= 2 && text[text.size() - 2] == '/'; }

bool LetterWritten(const TAkMessage& m, int32_t kind) {
  return m.Cond > 0 && static_cast<size_t>(m.Cond) <= RowLetters(kind);
}

// Counts the format reads back otherwise once.
bool CountsSettled(const TAkData& s) { return s.Draws >= 0 && s.Killed >= 0; }

// Messages written without a condition letter that end in "/" and a byte:
// each load takes those two bytes off as a condition.
bool MessagesKeepTheirEnds(const TAkData& s) {
  const std::string start = FieldText(s.MsgStart.Text);
  if (EndsWithCondMark(start.empty() ? std::string("……") : start)) return false;
  for (const TAkMessage* m : {&s.LineRightPunch, &s.LineLeftPunch, &s.LineRightKick, &s.LineLeftKick}) {
    if (EndsWithCondMark(FieldText(m->Text))) return false;
  }
  const std::pair<const TAkMessage*, int32_t> comments[] = {
      {&s.MsgEscape, mkEscape}, {&s.MsgTurbo, mkTurbo}, {&s.MsgWin, mkWin}, {&s.MsgLose, mkLose}, {&s.MsgDraw, mkDraw}};
  for (const auto& [m, kind] : comments) {
    if (!LetterWritten(*m, kind) && EndsWithCondMark(FieldText(m->Text))) return false;
  }
  for (int i = 0; i < 6; ++i) {
    const TAkMessage& m = s.WeaponMsg[i];
    const std::string text = s.WeaponSlots[i].Price > 0 ? FieldText(m.Text) : std::string();
    if (!(LetterWritten(m, mkWeapon) && !text.empty()) && EndsWithCondMark(text)) return false;
  }
  return true;
}

void SetText(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// The record the saved record s reads back as (see the top).
TAkData ExpectedReread(const TAkData& s) {
  TAkData e = s;
  e.HasExtraLine = 0;
  for (TAkWeapon& slot : e.WeaponSlots) slot.ExtraLineValue = 0;

  if (e.MsgStart.Text[0] == '\0') SetText(e.MsgStart.Text, sizeof e.MsgStart.Text, "……");
  e.MsgStart.Cond = 0;
  for (TAkMessage* m : {&e.LineRightPunch, &e.LineLeftPunch, &e.LineRightKick, &e.LineLeftKick}) m->Cond = 0;
  const std::pair<TAkMessage*, int32_t> comments[] = {
      {&e.MsgEscape, mkEscape}, {&e.MsgTurbo, mkTurbo}, {&e.MsgWin, mkWin}, {&e.MsgLose, mkLose}, {&e.MsgDraw, mkDraw}};
  for (const auto& [m, kind] : comments) {
    if (!LetterWritten(*m, kind)) m->Cond = 0;
  }
  for (int i = 0; i < 6; ++i) {
    TAkMessage& m = e.WeaponMsg[i];
    if (e.WeaponSlots[i].Price <= 0) SetText(m.Text, sizeof m.Text, "");
    if (m.Text[0] == '\0' || !LetterWritten(m, mkWeapon)) m.Cond = 0;
  }

  // Trimmed, and a first byte of a character left at the end by the trim
  // (a blanked byte after it was its second byte) is dropped with it.
  std::string career = FieldText(e.PilotCareer);
  for (;;) {
    const size_t first = career.find_first_not_of(' ');
    career = first == std::string::npos ? std::string() : career.substr(first, career.find_last_not_of(' ') + 1 - first);
    if (career.empty() || fuzz::EndsOnWholeChar(career.c_str())) break;
    career.pop_back();
  }
  SetText(e.PilotCareer, sizeof e.PilotCareer, career);

  CalcAkParamCore(&e);
  CalcTotalWeight(&e);
  CanonicalTexts(e);
  return e;
}

// Saves a copy of the record and returns the copy as the writer left it.
TAkData Saved(const TAkData& ak, const std::string& path) {
  auto copy = std::make_unique<TAkData>(ak);
  Require(SaveAkData(copy.get(), path.c_str()) == 0, "a record read can be saved");
  TAkData saved = *copy;
  CanonicalTexts(saved);
  return saved;
}

std::unique_ptr<TAkData> Loaded(const std::string& path) {
  auto ak = std::make_unique<TAkData>();
  Require(LoadAkData(ak.get(), path.c_str()) == 0, "a saved file reads back with its header");
  CanonicalTexts(*ak);
  return ak;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::WriteScratch("input.dat", data, size);
  // Exactly one record on the heap: a write past it is caught.
  auto first = std::make_unique<TAkData>();
  std::memset(first.get(), 0xA5, sizeof(TAkData));
  const int32_t result = LoadAkData(first.get(), input.c_str());
  Require(result == 0 || result == 2, "an existing file reads as 0 or 2");
  if (result == 2) {
    // Nothing but the value of the line that ended the header search.
    TAkData zero{};
    zero.Value = first->Value;
    Require(std::memcmp(&zero, first.get(), sizeof zero) == 0, "a file without header leaves a cleared record");
    return 0;
  }

  const std::string saved1 = fuzz::ScratchDir() + "/saved1.dat";
  const TAkData s1 = Saved(*first, saved1);
  const auto r2 = Loaded(saved1);
  if (CountsSettled(s1) && MessagesKeepTheirEnds(s1)) {
    RequireSameRecord(ExpectedReread(s1), *r2, "the saved record reads back as saved");
  }

  // One pass settles every record (but for the message ends, which the format
  // cannot keep): saving changes nothing more, and the file and the record
  // come back identical. A start message whose whole text the first load
  // took as a condition mark is left empty, and an empty one is written as
  // "……": that once more.
  const std::string saved2 = fuzz::ScratchDir() + "/saved2.dat";
  const TAkData s2 = Saved(*r2, saved2);
  RequireSameRecord(*r2, s2, "saving a re-read record changes nothing in it");
  Require(CountsSettled(s2), "counts settle in one save and load");
  if (!MessagesKeepTheirEnds(s2)) return 0;
  const auto r3 = Loaded(saved2);
  TAkData settled = *r2;
  if (settled.MsgStart.Text[0] == '\0') SetText(settled.MsgStart.Text, sizeof settled.MsgStart.Text, "……");
  RequireSameRecord(settled, *r3, "a re-read record is read back unchanged");
  const std::string saved3 = fuzz::ScratchDir() + "/saved3.dat";
  Saved(*r3, saved3);
  Require(fuzz::ReadFile(saved2) == fuzz::ReadFile(saved3), "saving a re-read record writes the same file");
  return 0;
}
