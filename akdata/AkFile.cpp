#include "AkFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "AkCalc.h"
#include "AkText.h"
#include "Cp932.h"
#include "FileFailure.h"
#include "FileBounds.h"
#include "FileUtil.h"
#include "LibMessage.h"
#include "VelaAk.h"
#include "VelaAkStrings.h"

namespace {

using akheader::IsDigit;
using akheader::ScanDigits;

// One physical line without its line feed; false at the end of the file.
// Lines are read whole: a line beyond any fixed limit keeps its fields in
// place instead of spilling into the next line.
bool ReadPhysicalLine(TextReader& in, std::string& line) {
  line.clear();
  for (;;) {
    const int c = in.GetChar();
    if (c == EOF) return !line.empty();
    if (c == '\n') return true;
    line.push_back(static_cast<char>(c));
  }
}

void StoreField(const CsvDest& dest, const std::string& text) {
  if (dest.kind == CsvDest::Kind::Text) StoreText(dest.text, dest.size, text);
  if (dest.kind == CsvDest::Kind::Scratch) *dest.scratch = text;
}

void StoreNumber(const CsvDest& dest, int32_t value) {
  if (dest.kind == CsvDest::Kind::Number) std::memcpy(dest.number, &value, sizeof value);
}

// ---------------------------------------------------------------------------
// Texts joined in the file.

// The first needle at a character boundary of the text at or after `from`
// (itself a character boundary).
size_t FindIn(const std::string& text, const char* needle, size_t from = 0) {
  const int32_t pos = cp932::Find(text.c_str() + from, needle);
  return pos < 0 ? std::string::npos : from + static_cast<size_t>(pos);
}

// The last "(" and the last ")" of a text, when the ")" comes after the "(".
// Both are characters of their own: a byte "(" or ")" that a first byte of a
// two-byte character takes with it is none (it would give a talk word that
// stores as nothing).
bool FindTalk(const std::string& text, size_t& open, size_t& close) {
  open = close = std::string::npos;
  for (size_t i = 0; i < text.size(); i += cp932::CharLen(text.c_str() + i)) {
    if (text[i] == '(') open = i;
    if (text[i] == ')') close = i;
  }
  return open != std::string::npos && close != std::string::npos && close > open;
}

bool HoldsTalk(const std::string& text) {
  size_t open, close;
  return FindTalk(text, open, close);
}

// A talk word is the last "(...)" of a text; what follows it goes with it.
template <size_t N>
void SplitTalk(std::string text, char (&field)[N], char (&talk)[32]) {
  // A zero byte ends the text as its field holds it. (Bytes after it would
  // give a talk word that stores as nothing, and the next save and load would
  // take the talk word from the text.)
  text.resize(std::min(text.size(), text.find('\0')));
  size_t open, close;
  std::string word;
  if (FindTalk(text, open, close)) {
    word = text.substr(open + 1, close - open - 1);
    text.resize(open);
  }
  StoreText(field, text);
  StoreText(talk, word);
}

// Stores a text that the file holds trimmed (blanks at both ends removed):
// trimmed, cut to the field on a whole character and trimmed again, so that a
// text longer than its field never keeps a blank at its end where the cut
// fell (the next save and load would drop it). A zero byte in the file ends
// the text as the field holds it, so it is trimmed from there.
template <size_t N>
void StoreTrimmed(char (&field)[N], std::string text) {
  text.resize(std::min(text.size(), text.find('\0')));
  TrimSpaces(text);
  text.resize(WholeLength(text, N - 1));
  for (;;) {
    TrimSpaces(text);
    const size_t whole = WholeLength(text, text.size());
    if (whole == text.size()) break;
    text.resize(whole);
  }
  StoreText(field, text);
}

// The value of the digits between `begin` and `end`; false when anything
// else stands there.
bool CountBetween(const std::string& text, size_t begin, size_t end, bool fullWidth, int32_t& value) {
  int32_t sum = 0;
  for (size_t i = begin; i < end;) {
    int digit = -1;
    if (fullWidth && static_cast<unsigned char>(text[i]) == 0x82 && i + 1 < end) {
      const unsigned char trail = static_cast<unsigned char>(text[i + 1]);
      if (trail >= 0x4F && trail <= 0x58) digit = trail - 0x4F;  // "０" to "９"
      i += 2;
    } else {
      if (!fullWidth && IsDigit(text[i])) digit = text[i] - '0';
      i += cp932::CharLen(text.c_str() + i);
    }
    if (digit < 0) return false;
    sum = Add32(Mul32(sum, 10), digit);
  }
  value = sum;
  return true;
}

// The counts in brackets inside the career text: each `open` with the first
// `close` after it and only digits between them. Every such count is blanked
// out of the text and their values are added up. All of them are taken, not
// only the first: the writer appends the counts after the career text, so a
// count left in the text, or an opening bracket of other text before them,
// would be read in place of the appended count at the next load, and the
// career would grow by a count at every save.
bool TakeCounts(std::string& text, const char* open, const char* close, bool fullWidth, int32_t& value) {
  const size_t openLen = std::strlen(open);
  const size_t closeLen = std::strlen(close);
  bool found = false;
  int32_t total = 0;
  // `from` is always a character boundary of the text.
  for (size_t from = 0;;) {
    const size_t begin = FindIn(text, open, from);
    if (begin == std::string::npos) break;
    const size_t end = FindIn(text, close, begin + openLen);
    if (end == std::string::npos) break;
    int32_t count = 0;
    if (!CountBetween(text, begin + openLen, end, fullWidth, count)) {
      from = begin + openLen;
      continue;
    }
    text.replace(begin, end + closeLen - begin, end + closeLen - begin, ' ');
    total = Add32(total, count);
    found = true;
    from = end + closeLen;
  }
  if (found) value = total;
  return found;
}

void SplitCareer(std::string career, TAkData* ak) {
  int32_t count = 0;
  if (TakeCounts(career, "［", "］", true, count)) ak->Draws = count;
  if (TakeCounts(career, "[", "]", false, count)) ak->Draws = Add32(ak->Draws, count);
  if (TakeCounts(career, "〔", "〕", true, count)) ak->Killed = count;
  if (TakeCounts(career, "(", ")", false, count)) ak->Killed = Add32(ak->Killed, count);
  const size_t begin = FindIn(career, "《");
  const size_t end = FindIn(career, "》");
  if (begin != std::string::npos && end != std::string::npos && end > begin) {
    const size_t openLen = std::strlen("《");
    StoreText(ak->PilotEmblem, std::string_view(career).substr(begin + openLen, end - begin - openLen));
    const size_t span = end + std::strlen("》") - begin;
    career.replace(begin, span, span, ' ');
  }
  StoreTrimmed(ak->PilotCareer, career);
}

void SplitCompName(const std::string& name, TAkData* ak) {
  const size_t slash = FindIn(name, "／");
  if (slash == std::string::npos) {
    StoreText(ak->CompName, name);
    return;
  }
  StoreText(ak->CompName, std::string_view(name).substr(0, slash));
  StoreText(ak->CompNameSub, std::string_view(name).substr(slash + std::strlen("／")));
}

// Letters of a condition row, without the "-" that ends it.
std::string_view CondRow(int32_t kind) {
  std::string_view row(CondLetters[kind], strnlen(CondLetters[kind], sizeof CondLetters[kind]));
  return row.substr(0, row.find('-'));
}

void StoreMessage(TAkMessage& msg, std::string text, int32_t kind) {
  msg.Cond = ReadMsgCond(text, kind);
  StoreText(msg.Text, text);
}

void RebuildMountUsed(TAkData* ak) {
  for (int i = 0; i < 6; ++i) ak->MountUsed[i] = 0;
  for (const TAkWeapon& slot : ak->WeaponSlots) {
    if (slot.Name[0] == '\0') continue;
    const int32_t code = MountCode(FieldText(slot.Mount).c_str());
    if (code == mpBothHands) {
      ak->MountUsed[mpRightHand] = 1;
      ak->MountUsed[mpLeftHand] = 1;
    } else {
      ak->MountUsed[code] = 1;
    }
  }
}

// ---------------------------------------------------------------------------
// Writing.

template <size_t N>
void BlankControls(char (&field)[N]) {
  for (size_t i = 0; i < N && field[i] != '\0'; ++i) {
    if (static_cast<unsigned char>(field[i]) < 0x20) field[i] = ' ';
  }
}

// The quoted profile with its "(talk)" stays within 256 bytes and never ends
// inside a character.
void CutProfile(char (&text)[256], const char (&talk)[32]) {
  const size_t talkLen = strnlen(talk, sizeof talk);
  const size_t textLen = strnlen(text, sizeof text - 1);
  const bool brackets = talkLen > 0 || HoldsTalk(std::string(text, textLen));
  if (textLen + talkLen + (brackets ? 2 : 0) <= 256) return;
  size_t n = 254 - talkLen;
  text[textLen] = '\0';
  if (cp932::IsTrailAt(text, n)) --n;
  text[n] = '\0';
}

// One field of a written line.
struct Field {
  Field(int32_t n) : isText(false), number(n) {}
  Field(std::string t) : isText(true), text(std::move(t)) {}
  template <size_t N>
  Field(const char (&t)[N]) : isText(true), text(t, strnlen(t, N)) {}

  bool isText;
  int32_t number = 0;
  std::string text;
};

class AkWriter {
 public:
  void Line(std::initializer_list<Field> fields) {
    bool first = true;
    for (const Field& f : fields) {
      if (!first) out_ += ',';
      first = false;
      if (f.isText) {
        // The file has no escape for a quote inside a text: it would end the
        // text there and shift every later field of the line. (A quote byte
        // is never the second byte of a two-byte character.)
        out_ += '"';
        for (char c : f.text) {
          if (c != '"') out_ += c;
        }
        out_ += '"';
      } else {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(f.number));
        out_ += buf;
      }
    }
    out_ += "\r\n";
  }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

// The text with its talk word in brackets. Without a talk word, a text that
// holds brackets of its own gets empty ones, which the reader takes as the
// talk word, so that it leaves the text whole.
std::string WithTalk(const std::string& text, const std::string& talk) {
  return talk.empty() && !HoldsTalk(text) ? text : text + "(" + talk + ")";
}

// The message text with "/" and its condition letter; a condition outside
// the row's letters is not written.
std::string WithCond(const TAkMessage& msg, int32_t kind) {
  std::string text = FieldText(msg.Text);
  const std::string_view row = CondRow(kind);
  if (msg.Cond > 0 && static_cast<size_t>(msg.Cond) <= row.size()) {
    text += '/';
    text += row[msg.Cond - 1];
  }
  return text;
}

std::string Career(const TAkData& ak) {
  const std::string emblem = FieldText(ak.PilotEmblem);
  const std::string text = FieldText(ak.PilotCareer);
  // Without an emblem, a career holding "《...》" of its own gets an empty
  // pair before it, which the reader takes as the emblem.
  const size_t open = FindIn(text, "《");
  const size_t close = FindIn(text, "》");
  const bool looksLikeEmblem = open != std::string::npos && close != std::string::npos && close > open;
  std::string career = emblem.empty() && !looksLikeEmblem ? std::string() : "《" + emblem + "》";
  career += text;
  career += "［" + WideNumber(ak.Draws) + "］〔" + WideNumber(ak.Killed) + "〕";
  return career;
}

void WriteLines(TAkData* ak, AkWriter& w) {
  w.Line({ak->Value, ak->MoneyLeft});
  w.Line({WithTalk(FieldText(ak->OwnerName), FieldText(ak->OwnerTalk))});
  w.Line({ak->OwnerId});
  w.Line({ak->Weight});
  w.Line({ak->PilotName, ak->PilotAge, ak->PilotSex, ak->PilotAttackMod, ak->PilotDefenceMod, ak->PilotEscapeMod,
          ak->Wins, ak->Battles, ak->Destroyed});
  CutProfile(ak->PilotProfile, ak->PilotTalk);
  w.Line({WithTalk(FieldText(ak->PilotProfile), FieldText(ak->PilotTalk))});
  w.Line({Career(*ak)});
  const std::string start = FieldText(ak->MsgStart.Text);
  w.Line({start.empty() ? std::string("……") : start});
  const auto maxDur = FieldValues<6>(ak->FrameMaxDurability);
  w.Line({ak->FrameName, ak->FrameEvasion, ak->FrameWeight, ak->FramePrice, maxDur[0], maxDur[1], maxDur[2],
          maxDur[3], maxDur[4], maxDur[5]});
  const auto dur = FieldValues<6>(ak->FrameDurability);
  w.Line({dur[0], dur[1], dur[2], dur[3], dur[4], dur[5]});
  const std::string sub = FieldText(ak->CompNameSub);
  w.Line({ak->CompModel, ak->CompLevel, ak->CompPrice, ak->CompWeight,
          sub.empty() ? FieldText(ak->CompName) : FieldText(ak->CompName) + "／" + sub, ak->DiskName, ak->DiskLevel,
          ak->DiskAttack, ak->DiskEvasion, ak->DiskPrice});
  CutProfile(ak->CompProfile, ak->CompTalk);
  w.Line({WithTalk(FieldText(ak->CompProfile), FieldText(ak->CompTalk))});
  w.Line({ak->EngineName, ak->EngineWeight, ak->EnginePrice, ak->EnginePower});
  const auto plates = FieldValues<6>(ak->ArmorPlates);
  w.Line({ak->ArmorName, plates[bpHead], plates[bpTorso], plates[bpRightArm], plates[bpLeftArm], plates[bpRightLeg],
          plates[bpLeftLeg], ak->ArmorUnitPrice, ak->ArmorUnitWeight});
  w.Line({ak->SensorName, ak->SensorPrice, ak->SensorWeight, ak->SensorAttack, ak->SensorEvasion, ak->SensorType});
  w.Line({ak->MoveName, ak->MoveAmount, ak->MoveAttack, ak->MoveEvasion, ak->MoveWeight, ak->MovePrice});
  w.Line({ak->EscName, ak->EscRate, ak->EscWeight, ak->EscPrice});
  for (int i = 0; i < 6; ++i) {
    const TAkWeapon& s = ak->WeaponSlots[i];
    const auto hit = FieldValues<9>(s.HitRate);
    const auto pow = FieldValues<9>(s.Power);
    w.Line({s.Name, s.Mount, s.Attrib, s.Attacks, s.RoundsPerAttack, hit[0], hit[1], hit[2], hit[3], hit[4], hit[5],
            hit[6], hit[7], hit[8]});
    w.Line({pow[0], pow[1], pow[2], pow[3], pow[4], pow[5], pow[6], pow[7], pow[8], s.Destruct});
    w.Line({s.AttackDown, s.EvasionDown, s.MoveDown, s.Armor, s.Explosion, s.HitTaken, s.BeamCoat, s.Weight, s.Price,
            s.TwoHandBonus});
    std::string msg;
    if (s.Price > 0) msg = ak->WeaponMsg[i].Text[0] != '\0' ? WithCond(ak->WeaponMsg[i], mkWeapon)
                                                             : FieldText(ak->WeaponMsg[i].Text);
    w.Line({s.No, s.ComputerDown, s.SensorDown, msg, s.LoadedAmmo});
  }
  for (int k = 0; k < 4; ++k) {
    const auto strike = FieldValues<3>(ak->Strike[k]);
    w.Line({strike[0], strike[1], strike[2]});
  }
  const auto used = FieldValues<6>(ak->MountUsed);
  w.Line({used[0], used[1], used[2], used[3], used[4], used[5]});
  w.Line({ak->PlanDefendMove, ak->PlanMoveAttack, ak->PlanStillAttack});
  const auto range = FieldValues<6>(ak->TargetRange);
  w.Line({range[0], range[1], range[2], range[3], range[4], range[5]});
  w.Line({ak->TurboName, ak->TurboAmount, ak->TurboWeight, ak->TurboPrice, ak->TurboStart});
  w.Line({ak->AkName});
  w.Line({ak->AkProfile});
  w.Line({ak->Reaction, ak->Move});
  w.Line({ak->EditorVersion});
  w.Line({ak->FrameLevel});
  for (const TAkMessage* line : {&ak->LineRightPunch, &ak->LineLeftPunch, &ak->LineRightKick, &ak->LineLeftKick}) {
    w.Line({line->Text});
  }
  w.Line({ak->WeaponVersion, ak->MechanicName, ak->Mctl, ak->MechanicProfile, ak->MechanicExtra});
  w.Line({ak->PilotFirstPerson});
  w.Line({ak->CompMasterCall});
  w.Line({WithCond(ak->MsgEscape, mkEscape)});
  w.Line({WithCond(ak->MsgTurbo, mkTurbo)});
  w.Line({WithCond(ak->MsgWin, mkWin)});
  w.Line({WithCond(ak->MsgLose, mkLose)});
  w.Line({WithCond(ak->MsgDraw, mkDraw)});
}

// A file that cannot be opened, or that fails before its end: the design
// stays empty rather than holding what came before the failure.
int32_t ReadFailed(TAkData* ak, const char* path) {
  std::memset(ak, 0, sizeof *ak);
  ShowAkMessage(IDS_AK_OPEN_FAILED, path);
  return 1;
}

}  // namespace

// ---------------------------------------------------------------------------

int32_t ReadCsvLine(TextReader& in, std::initializer_list<CsvDest> dests, bool* present) {
  std::string line;
  const bool begun = ReadPhysicalLine(in, line);
  if (present != nullptr) *present = begun;
  if (!begun) return -1;
  const CsvDest* next = dests.begin();
  int32_t count = 0;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '"') {
      if (next == dests.end()) return count;
      std::string text;
      ++i;
      for (;;) {
        const size_t quote = line.find('"', i);
        if (quote != std::string::npos) {
          text.append(line, i, quote - i);
          i = quote + 1;
          break;
        }
        // The text runs over the line end: the break itself is dropped.
        text.append(line, i, std::string::npos);
        if (!ReadPhysicalLine(in, line)) {
          StoreField(*next, text);
          return -1;
        }
        i = 0;
      }
      StoreField(*next++, text);
      ++count;
    } else if (IsDigit(c) || c == '-') {
      if (next == dests.end()) return count;
      const bool negative = c == '-';
      if (negative) ++i;
      const int32_t value = ScanDigits(line.c_str(), i, negative);
      StoreNumber(*next++, value);
      ++count;
      if (i < line.size()) ++i;
    } else {
      ++i;
    }
  }
  return count;
}

int16_t ReadMsgCond(std::string& text, int32_t kind) {
  if (text.size() < 2 || text[text.size() - 2] != '/') return 0;
  const std::string_view row = CondRow(kind);
  const size_t pos = row.find(text.back());
  text.resize(text.size() - 2);
  return pos == std::string_view::npos ? 0 : static_cast<int16_t>(pos + 1);
}

void BlankRecordControls(TAkData* ak) {
  BlankControls(ak->AkProfile);
  BlankControls(ak->AkName);
  BlankControls(ak->OwnerName);
  BlankControls(ak->OwnerId);
  BlankControls(ak->OwnerTalk);
  BlankControls(ak->PilotName);
  BlankControls(ak->PilotSex);
  BlankControls(ak->PilotProfile);
  BlankControls(ak->PilotCareer);
  BlankControls(ak->PilotFirstPerson);
  BlankControls(ak->PilotEmblem);
  BlankControls(ak->PilotTalk);
  BlankControls(ak->CompName);
  BlankControls(ak->CompNameSub);
  BlankControls(ak->CompProfile);
  BlankControls(ak->CompMasterCall);
  BlankControls(ak->CompTalk);
  BlankControls(ak->MechanicName);
  BlankControls(ak->MechanicProfile);
  ForEachMessage(*ak, [](TAkMessage& msg) { BlankControls(msg.Text); });
}

int32_t ReadAkFile(TAkData* ak, const char* path) {
  TextReader in;
  if (!OpenAkFile(in, path)) return ReadFailed(ak, path);
  const AkHeader header = FindAkHeader(in, kAkHeaderLineBytes);
  if (in.Failed()) return ReadFailed(ak, path);
  if (header.numbers >= 1) ak->Value = header.value;
  if (header.numbers != 2) return 2;
  ak->MoneyLeft = header.moneyLeft;
  ak->MoneyTotal = Add32(ak->Value, ak->MoneyLeft);

  // The lines of the design the file holds, the header line the first:
  // where it ends early, the fields of the missing lines stay empty.
  int32_t lines = 1;
  auto line = [&in, &lines](std::initializer_list<CsvDest> dests) {
    bool present = false;
    ReadCsvLine(in, dests, &present);
    if (present) ++lines;
  };

  // Texts that the file joins with others, and the messages with their
  // conditions, are read whole and split before they are cut to their fields.
  std::string owner, pilotProfile, career, compName, compProfile, engine;
  std::string start, escape, turbo, win, lose, draw, strikes[4], weaponMsgs[6];

  line({CsvScratch(owner)});
  line({CsvText(ak->OwnerId)});
  line({CsvNumber(&ak->Weight)});
  line({CsvText(ak->PilotName), CsvNumber(&ak->PilotAge), CsvText(ak->PilotSex),
                   CsvNumber(&ak->PilotAttackMod), CsvNumber(&ak->PilotDefenceMod), CsvNumber(&ak->PilotEscapeMod),
                   CsvNumber(&ak->Wins), CsvNumber(&ak->Battles), CsvNumber(&ak->Destroyed)});
  line({CsvScratch(pilotProfile)});
  line({CsvScratch(career)});
  line({CsvScratch(start)});
  void* maxDur = ak->FrameMaxDurability;
  line({CsvText(ak->FrameName), CsvNumber(&ak->FrameEvasion), CsvNumber(&ak->FrameWeight),
                   CsvNumber(&ak->FramePrice), CsvNumberAt(maxDur, 0), CsvNumberAt(maxDur, 1),
                   CsvNumberAt(maxDur, 2), CsvNumberAt(maxDur, 3), CsvNumberAt(maxDur, 4), CsvNumberAt(maxDur, 5)});
  void* dur = ak->FrameDurability;
  line({CsvNumberAt(dur, 0), CsvNumberAt(dur, 1), CsvNumberAt(dur, 2), CsvNumberAt(dur, 3),
                   CsvNumberAt(dur, 4), CsvNumberAt(dur, 5)});
  line({CsvText(ak->CompModel), CsvNumber(&ak->CompLevel), CsvNumber(&ak->CompPrice),
                   CsvNumber(&ak->CompWeight), CsvScratch(compName), CsvText(ak->DiskName),
                   CsvNumber(&ak->DiskLevel), CsvNumber(&ak->DiskAttack), CsvNumber(&ak->DiskEvasion),
                   CsvNumber(&ak->DiskPrice)});
  line({CsvScratch(compProfile)});
  line({CsvScratch(engine), CsvNumber(&ak->EngineWeight), CsvNumber(&ak->EnginePrice),
                   CsvNumber(&ak->EnginePower)});
  StoreTrimmed(ak->EngineName, engine);
  void* plates = ak->ArmorPlates;
  line({CsvText(ak->ArmorName), CsvNumberAt(plates, bpHead), CsvNumberAt(plates, bpTorso),
                   CsvNumberAt(plates, bpRightArm), CsvNumberAt(plates, bpLeftArm), CsvNumberAt(plates, bpRightLeg),
                   CsvNumberAt(plates, bpLeftLeg), CsvNumber(&ak->ArmorUnitPrice), CsvNumber(&ak->ArmorUnitWeight)});
  line({CsvText(ak->SensorName), CsvNumber(&ak->SensorPrice), CsvNumber(&ak->SensorWeight),
                   CsvNumber(&ak->SensorAttack), CsvNumber(&ak->SensorEvasion), CsvText(ak->SensorType)});
  line({CsvText(ak->MoveName), CsvNumber(&ak->MoveAmount), CsvNumber(&ak->MoveAttack),
                   CsvNumber(&ak->MoveEvasion), CsvNumber(&ak->MoveWeight), CsvNumber(&ak->MovePrice)});
  line({CsvText(ak->EscName), CsvNumber(&ak->EscRate), CsvNumber(&ak->EscWeight),
                   CsvNumber(&ak->EscPrice)});
  for (int i = 0; i < 6; ++i) {
    TAkWeapon& s = ak->WeaponSlots[i];
    std::string name, attrib;
    void* hit = s.HitRate;
    void* pow = s.Power;
    line({CsvScratch(name), CsvText(s.Mount), CsvScratch(attrib), CsvNumber(&s.Attacks),
                     CsvNumber(&s.RoundsPerAttack), CsvNumberAt(hit, 0), CsvNumberAt(hit, 1), CsvNumberAt(hit, 2),
                     CsvNumberAt(hit, 3), CsvNumberAt(hit, 4), CsvNumberAt(hit, 5), CsvNumberAt(hit, 6),
                     CsvNumberAt(hit, 7), CsvNumberAt(hit, 8)});
    line({CsvNumberAt(pow, 0), CsvNumberAt(pow, 1), CsvNumberAt(pow, 2), CsvNumberAt(pow, 3),
                     CsvNumberAt(pow, 4), CsvNumberAt(pow, 5), CsvNumberAt(pow, 6), CsvNumberAt(pow, 7),
                     CsvNumberAt(pow, 8), CsvNumber(&s.Destruct)});
    line({CsvNumber(&s.AttackDown), CsvNumber(&s.EvasionDown), CsvNumber(&s.MoveDown),
                     CsvNumber(&s.Armor), CsvNumber(&s.Explosion), CsvNumber(&s.HitTaken), CsvNumber(&s.BeamCoat),
                     CsvNumber(&s.Weight), CsvNumber(&s.Price), CsvNumber(&s.TwoHandBonus)});
    line({CsvNumber(&s.No), CsvNumber(&s.ComputerDown), CsvNumber(&s.SensorDown),
                     CsvScratch(weaponMsgs[i]), CsvNumber(&s.LoadedAmmo)});
    StoreTrimmed(s.Name, name);
    StoreTrimmed(s.Attrib, attrib);
  }
  for (int k = 0; k < 4; ++k) {
    void* strike = ak->Strike[k];
    line({CsvNumberAt(strike, 0), CsvNumberAt(strike, 1), CsvNumberAt(strike, 2)});
  }
  void* used = ak->MountUsed;
  line({CsvNumberAt(used, 0), CsvNumberAt(used, 1), CsvNumberAt(used, 2), CsvNumberAt(used, 3),
                   CsvNumberAt(used, 4), CsvNumberAt(used, 5)});
  line({CsvNumber(&ak->PlanDefendMove), CsvNumber(&ak->PlanMoveAttack), CsvNumber(&ak->PlanStillAttack)});
  void* range = ak->TargetRange;
  line({CsvNumberAt(range, 0), CsvNumberAt(range, 1), CsvNumberAt(range, 2), CsvNumberAt(range, 3),
                   CsvNumberAt(range, 4), CsvNumberAt(range, 5)});
  line({CsvText(ak->TurboName), CsvNumber(&ak->TurboAmount), CsvNumber(&ak->TurboWeight),
                   CsvNumber(&ak->TurboPrice), CsvNumber(&ak->TurboStart)});
  line({CsvText(ak->AkName)});
  line({CsvText(ak->AkProfile)});
  line({CsvNumber(&ak->Reaction), CsvNumber(&ak->Move)});
  line({CsvText(ak->EditorVersion)});
  line({CsvNumber(&ak->FrameLevel)});
  for (std::string& strike : strikes) line({CsvScratch(strike)});
  line({CsvText(ak->WeaponVersion), CsvText(ak->MechanicName), CsvNumber(&ak->Mctl),
                   CsvText(ak->MechanicProfile), CsvNumber(&ak->MechanicExtra)});
  line({CsvText(ak->PilotFirstPerson)});
  line({CsvText(ak->CompMasterCall)});
  line({CsvScratch(escape)});
  line({CsvScratch(turbo)});
  line({CsvScratch(win)});
  line({CsvScratch(lose)});
  line({CsvScratch(draw)});
  int32_t extra[6] = {};
  const int32_t extras = ReadCsvLine(in, {CsvNumberAt(extra, 0), CsvNumberAt(extra, 1), CsvNumberAt(extra, 2),
                                          CsvNumberAt(extra, 3), CsvNumberAt(extra, 4), CsvNumberAt(extra, 5)});
  for (int i = 0; i < 6; ++i) ak->WeaponSlots[i].ExtraLineValue = extra[i];
  ak->HasExtraLine = extras == 6 ? 1 : 0;
  if (in.Failed()) return ReadFailed(ak, path);
  if (lines < kAkFileLines) NoteFileFailure(FileFault::EndsEarly, 0, static_cast<uint64_t>(lines), kAkFileLines);

  SplitCompName(compName, ak);
  SplitTalk(compProfile, ak->CompProfile, ak->CompTalk);
  SplitTalk(pilotProfile, ak->PilotProfile, ak->PilotTalk);
  SplitTalk(owner, ak->OwnerName, ak->OwnerTalk);
  SplitCareer(career, ak);
  ak->MechanicLevel = CalcMctlLevel(ak->Mctl);

  StoreMessage(ak->MsgStart, start, mkStart);
  StoreMessage(ak->MsgEscape, escape, mkEscape);
  StoreMessage(ak->MsgTurbo, turbo, mkTurbo);
  StoreMessage(ak->MsgWin, win, mkWin);
  StoreMessage(ak->MsgLose, lose, mkLose);
  StoreMessage(ak->MsgDraw, draw, mkDraw);
  TAkMessage* strikeLines[4] = {&ak->LineRightPunch, &ak->LineLeftPunch, &ak->LineRightKick, &ak->LineLeftKick};
  // The four strike lines share the letters of the first strike row.
  for (int k = 0; k < 4; ++k) StoreMessage(*strikeLines[k], strikes[k], mkRightPunch);
  for (int i = 0; i < 6; ++i) StoreMessage(ak->WeaponMsg[i], weaponMsgs[i], mkWeapon);
  return 0;
}

int32_t WriteAkFile(TAkData* ak, const char* path) {
  AtomicFile file(path);
  if (!file.Open()) {
    // Nothing has been touched yet: the caller's record stays as it was.
    ShowAkMessage(IDS_AK_CREATE_FAILED, path);
    return 1;
  }
  BlankRecordControls(ak);
  AkWriter writer;
  WriteLines(ak, writer);
  file.Write(writer.Text().data(), writer.Text().size());
  if (!file.Commit()) {
    ShowAkMessage(IDS_AK_CREATE_FAILED, path);
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Exports

int32_t LoadAkData(TAkData* ak, const char* path) {
  std::memset(ak, 0, sizeof *ak);
  const int32_t result = ReadAkFile(ak, path);
  if (result == 2) return 2;
  // The parameters follow the weight the file states; the weight is then
  // recomputed from the parts.
  CalcAkParamCore(ak);
  CalcTotalWeight(ak);
  RebuildMountUsed(ak);
  return result;
}

int32_t SaveAkData(TAkData* ak, const char* path) { return WriteAkFile(ak, path); }
