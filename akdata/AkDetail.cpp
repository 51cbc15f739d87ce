// The seven AK detail texts and the pieces they share with the parts detail
// and the pilot information.
#include <cstdio>
#include <cstring>

#include "AkCalc.h"
#include "AkText.h"
#include "Cp932.h"
#include "DetailText.h"
#include "KanaConv.h"
#include "VelaAk.h"

namespace {

// Width of every wrapped line before its CR LF.
constexpr size_t kWrapWidth = 76;

// Label of the message blocks of kinds 4 to 6.
constexpr char kMessageIndent[] = "          ";

// The index is the value a character stands for, 0 to 35, so "9" is 9, "A" is 10 and "Z" is 35.
constexpr char kDigitRow[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One character of the digit row; a negative value has none and shows "-".
char DigitRowChar(int32_t value) {
  if (value < 0) return '-';
  // Values above 35 are held at "Z", so one column is enough for any number and the index never
  // leaves the row.
  return kDigitRow[value > 35 ? 35 : value];
}

// "【label時】" after a message heading when the message has a condition.
void AppendCondition(const TAkMessage& msg, int32_t kind, TextBuilder& out) {
  // Condition 0 means the message has none, and the heading then stands alone.
  if (msg.Cond != 0) out.Appendf("【%s時】", CondLabel(kind, msg.Cond));
}

// Heading, condition, wrapped text and the block's ending of kinds 4 to 6.
void AppendMessageBlock(const std::string& heading, const TAkMessage& msg, int32_t kind, const char* ending,
                        TextBuilder& out) {
  out.Append(heading.c_str());
  AppendCondition(msg, kind, out);
  out.Append("\r\n");
  // An empty text adds nothing here, so the block shrinks to its heading line and the ending. Any
  // other text brings its own blank line before the ending.
  AppendWrapped(kMessageIndent, FieldText(msg.Text), out);
  out.Append(ending);
}

// Contains by whole characters, as the weapon calculations test attributes.
bool HasChar(const std::string& text, const char* ch) { return cp932::Find(text.c_str(), ch) >= 0; }

}  // namespace

// ---------------------------------------------------------------------------
// Shared pieces

int32_t WinRate(const TAkData& ak) { return ak.Battles > 0 ? Div32(Mul32(ak.Wins, 100), ak.Battles) : 0; }

// A single byte can grow into a two-byte character, hence twice the length plus one byte for the
// terminator. The converter's result is taken as the length in bytes, and the string is cut back
// to it.
std::string WideText(const std::string& text) {
  std::string wide(2 * text.size() + 1, '\0');
  wide.resize(static_cast<size_t>(HanToZen(text.c_str(), wide.data(), wide.size())));
  return wide;
}

// Counterpart of WideText. The buffer has only the length of the source plus a terminator, so it
// counts on the narrowed text being no longer than the original.
std::string NarrowText(const std::string& text) {
  std::string narrow(text.size() + 1, '\0');
  narrow.resize(static_cast<size_t>(ZenToHan(text.c_str(), narrow.data(), narrow.size())));
  return narrow;
}

// Writes the text in lines of at most kWrapWidth bytes, the first behind the label and the others
// behind as many blanks, then one blank line. An empty text writes nothing at all, not even the
// label. With a label of 14 bytes, each line takes 62 bytes of text: 100 bytes give lines of 62
// and 38 if no character straddles the cut.
void AppendWrapped(const char* label, const std::string& text, TextBuilder& out) {
  if (text.empty()) return;
  const size_t indent = std::strlen(label);
  std::string line = label;
  const char* rest = text.c_str();
  size_t restLen = text.size();
  while (restLen > 0) {
    if (indent + restLen <= kWrapWidth) {
      line.append(rest, restLen);
      restLen = 0;
    } else {
      // The comparison comes before the subtraction because both are unsigned: a label longer than
      // the line would otherwise wrap to a huge length.
      size_t k = indent < kWrapWidth ? kWrapWidth - indent : 0;
      // A cut before the second byte of a two-byte character moves back by one, so the whole
      // character goes to the next line and this one ends a byte short.
      if (k > 0 && cp932::IsTrailAt(rest, k)) --k;
      // A label as wide as the line still moves the text on by a character.
      if (k == 0) k = cp932::CharLen(rest);
      line.append(rest, k);
      rest += k;
      restLen -= k;
    }
    line += "\r\n";
    out.Append(line.c_str());
    // Replaces the label by blanks of the same byte length, which keeps the following lines
    // aligned under the text.
    line.assign(indent, ' ');
  }
  out.Append("\r\n");
}

// Label of a condition, counted from 1 within the row of its message kind. A kind or condition
// outside the table gives an empty string, never a null pointer, so the result can go straight
// into a format.
const char* CondLabel(int32_t kind, int32_t cond) {
  if (kind < 0 || kind >= mkCount || cond < 1 || cond > 5) return "";
  // Bound as a reference to the array, not as a pointer, so that sizeof below is the 16 bytes of
  // the entry.
  const char(&label)[16] = CondLabels[kind][cond - 1];
  // The table's labels are zero-terminated within their 16 bytes.
  return strnlen(label, sizeof label) < sizeof label ? label : "";
}

// Fills exactly `width` bytes, right-aligned and without a terminator, so it can overwrite part of
// a prepared line. Despite the name, the digits are decimal; only the leftmost position takes all
// that remains as one digit-row character. In width 2, 5 gives " 5", 123 gives "C3" (12 is "C"),
// and 359, "Z9", is the largest value shown exactly. A negative value gives blanks and a "-".
void PutBase36Field(char* dest, int32_t value, int width) {
  if (width <= 0) return;
  if (value < 0) {
    std::memset(dest, ' ', static_cast<size_t>(width - 1));
    dest[width - 1] = '-';
    return;
  }
  // The last digit is written before the loop tests for zero, so a value of 0 shows as "0" and not
  // as blanks.
  dest[width - 1] = static_cast<char>('0' + value % 10);
  value /= 10;
  for (int pos = width - 2; pos >= 0; --pos) {
    if (value == 0) {
      dest[pos] = ' ';
    } else if (pos == 0) {
      dest[pos] = DigitRowChar(value);
    } else {
      dest[pos] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }
}

// Like PutBase36Field it writes exactly `width` bytes and no terminator, here in plain decimal. A
// longer number keeps only its leading characters, so the neighbouring columns stay intact. The
// width must stay below the 32 bytes of the print buffer.
void PutNumberField(char* dest, int32_t value, int width) {
  if (width <= 0) return;
  char print[32];
  std::snprintf(print, sizeof print, "%*d", width, value);
  std::memcpy(dest, print, static_cast<size_t>(width));
}

// ---------------------------------------------------------------------------
// Kind 0: owner, pilot and mechanic

void MakeOwnerPilotDetail(const TAkData& ak, TextBuilder& out) {
  out.Appendf("オーナー名　：%s／%s\r\n", WideText(FieldText(ak.OwnerName)).c_str(),
              WideText(FieldText(ak.OwnerId)).c_str());
  out.Appendf("所持金総額　：%sＣｒ．\r\n", WideNumber(ak.MoneyTotal).c_str());
  out.Appendf("パイロット名：%s／%s歳、%s\r\n", FieldText(ak.PilotName).c_str(), WideNumber(ak.PilotAge).c_str(),
              FieldText(ak.PilotSex).c_str());
  out.Appendf("一人称　　　：%s\r\n", FieldText(ak.PilotFirstPerson).c_str());
  // The rate is a whole number with the fraction dropped: 2 wins in 3 battles show as 66, and no
  // battles as 0.
  out.Appendf("戦績　　　　：%s戦%s勝%s分け　%s体破壊　%s人殺害 （勝率%s％）\r\n", WideNumber(ak.Battles).c_str(),
              WideNumber(ak.Wins).c_str(), WideNumber(ak.Draws).c_str(), WideNumber(ak.Destroyed).c_str(),
              WideNumber(ak.Killed).c_str(), WideNumber(WinRate(ak)).c_str());
  // The format ends with the emblem's label, so the branch below has to complete that line in both
  // cases.
  out.Appendf("経験修正値　：攻撃%s％　防御%s％　脱出%s％\r\nエンブレム　：", WideNumber(ak.PilotAttackMod).c_str(),
              WideNumber(ak.PilotDefenceMod).c_str(), WideNumber(ak.PilotEscapeMod).c_str());
  const std::string emblem = FieldText(ak.PilotEmblem);
  if (emblem.empty()) {
    out.Append("なし\r\n");
  } else {
    out.Appendf("《%s》\r\n", emblem.c_str());
  }
  AppendWrapped("戦歴・称号　：", FieldText(ak.PilotCareer), out);
  AppendWrapped("プロフィール：", FieldText(ak.PilotProfile), out);
  // Shows the MCTL points first and the level derived from them in brackets. Points of 160 give
  // level 2, since 10 * 2^4 = 160. The plus sign is added only for a level above 0.
  out.Appendf("\r\nメカニック名：%s　Ｌｖ:%s[%s%s修正]\r\n", FieldText(ak.MechanicName).c_str(),
              WideNumber(ak.Mctl).c_str(), ak.MechanicLevel > 0 ? "＋" : "", WideNumber(ak.MechanicLevel).c_str());
  AppendWrapped("プロフィール：", FieldText(ak.MechanicProfile), out);
}

// ---------------------------------------------------------------------------
// Kind 1: the machine, its computer and its battle plan

void MakeMachineDetail(const TAkData& ak, TextBuilder& out) {
  out.Appendf("マシーン名　：%s\r\n", FieldText(ak.AkName).c_str());
  out.Appendf("機体価値　　：%sＣｒ．\r\n", WideNumber(ak.Value).c_str());
  AppendWrapped("プロフィール：", FieldText(ak.AkProfile), out);
  out.Appendf("\r\nコンピュータ：%s\r\n", FieldText(ak.CompModel).c_str());
  out.Appendf("愛称　　　　：%s\r\n", FieldText(ak.CompName).c_str());
  out.Appendf("マスター呼称：%s\r\n", FieldText(ak.CompMasterCall).c_str());
  AppendWrapped("プロフィール：", FieldText(ak.CompProfile), out);
  // The width in the format counts bytes, and a full-width digit takes two, so two digits fill the
  // four columns.
  out.Appendf("　　行動確率　移動攻撃：%4s％\r\n", WideNumber(ak.PlanMoveAttack).c_str());
  out.Appendf("　　　　　　　静止攻撃：%4s％\r\n", WideNumber(ak.PlanStillAttack).c_str());
  out.Appendf("　　　　　　　防御移動：%4s％\r\n", WideNumber(ak.PlanDefendMove).c_str());
  out.Appendf("\r\n　武装データバージョン：%s　　　使用ブラノック：%s\r\n", FieldText(ak.WeaponVersion).c_str(),
              FieldText(ak.EditorVersion).c_str());
}

// ---------------------------------------------------------------------------
// Kind 2: parameters, parts and armour, then the weapon list

void MakeParameterDetail(TAkData& ak, TextBuilder& out) {
  out.Appendf("ＡＫ名　　　：%-32s機体価値：%sＣｒ．\r\n", FieldText(ak.AkName).c_str(), WideNumber(ak.Value).c_str());
  out.Appendf("コンピュータ：%-32sＭＤ　　：%s\r\n\r\n", FieldText(ak.CompModel).c_str(),
              FieldText(ak.DiskName).c_str());

  TRespMoveList reactions = {};
  TRespMoveList moves = {};
  // This must run before the figures below are read. It empties the weapons one after another and
  // recalculates each time, then puts the weight back and recalculates once more, so Reaction,
  // Move, Attack, Defence, Escape and Strike are fresh afterwards. It is also why this function
  // needs a record it may change.
  const int32_t n = CalcWpRespMove(&ak, reactions, moves);
  std::string reaction = WideNumber(ak.Reaction);
  std::string move = WideNumber(ak.Move);
  // Entry 0 repeats the figures already taken from the record, so the list starts at 1. Only
  // weapons whose weight drops without ammunition add an entry, and each entry includes the
  // weapons emptied before it.
  for (int32_t i = 1; i < n && i < 7; ++i) {
    char entry[16];
    // A slash, the 11 characters of the longest 32-bit number and the terminator make 13 bytes,
    // which fit in the 16.
    std::snprintf(entry, sizeof entry, "/%d", reactions[i]);
    reaction += entry;
    std::snprintf(entry, sizeof entry, "/%d", moves[i]);
    move += entry;
  }
  out.Appendf("反応性能：%-16s移動力　：%s\r\n", reaction.c_str(), move.c_str());
  out.Appendf("攻撃修正：%-16s防御修正：%-18s脱出修正：%s\r\n", WideNumber(ak.Attack).c_str(),
              WideNumber(ak.Defence).c_str(), WideNumber(ak.Escape).c_str());
  out.Appendf("エンジン：%-16sパワー　：%-18s総重量　：%s\r\n\r\n", FieldText(ak.EngineName).c_str(),
              WideNumber(ak.EnginePower).c_str(), WideNumber(ak.Weight).c_str());
  out.Appendf("フレーム：%-26s装甲の種類　：%s\r\n", FieldText(ak.FrameName).c_str(), FieldText(ak.ArmorName).c_str());

  // Copies: the record is packed, so its arrays are never pointed into.
  const int32_t punch[3] = {ak.Strike[0][0], ak.Strike[0][1], ak.Strike[0][2]};
  // CalcAkParamCore gives rows 0 and 1 the same punch figures and rows 2 and 3 the same kick
  // figures, so one row of each pair is enough.
  const int32_t kick[3] = {ak.Strike[2][0], ak.Strike[2][1], ak.Strike[2][2]};
  out.Appendf("頭部装甲：%4s　頭部耐久力：%6s　パンチ　　　：%4s％　威力%s　破壊力%s\r\n",
              WideNumber(ak.ArmorPlates[bpHead]).c_str(), WideNumber(ak.FrameDurability[bpHead]).c_str(),
              WideNumber(punch[0]).c_str(), WideNumber(punch[1]).c_str(), WideNumber(punch[2]).c_str());
  out.Appendf("胴体装甲：%4s　胴体耐久力：%6s　キック　　　：%4s％　威力%s　破壊力%s\r\n",
              WideNumber(ak.ArmorPlates[bpTorso]).c_str(), WideNumber(ak.FrameDurability[bpTorso]).c_str(),
              WideNumber(kick[0]).c_str(), WideNumber(kick[1]).c_str(), WideNumber(kick[2]).c_str());
  out.Appendf("右腕装甲：%4s　右腕耐久力：%6s　センサー　　：%s\r\n", WideNumber(ak.ArmorPlates[bpRightArm]).c_str(),
              WideNumber(ak.FrameDurability[bpRightArm]).c_str(), FieldText(ak.SensorName).c_str());
  out.Appendf("左腕装甲：%4s　左腕耐久力：%6s　補助推進装置：%s\r\n", WideNumber(ak.ArmorPlates[bpLeftArm]).c_str(),
              WideNumber(ak.FrameDurability[bpLeftArm]).c_str(), FieldText(ak.MoveName).c_str());
  out.Appendf("右脚装甲：%4s　右脚耐久力：%6s　反応増幅装置：%s", WideNumber(ak.ArmorPlates[bpRightLeg]).c_str(),
              WideNumber(ak.FrameDurability[bpRightLeg]).c_str(), FieldText(ak.TurboName).c_str());
  // The line is still open here; a price of 0 means no unit was bought, and only the line end
  // follows.
  if (ak.TurboPrice > 0) {
    out.Appendf("[%d%%,%d分]\r\n", ak.TurboAmount, ak.TurboStart);
  } else {
    out.Append("\r\n");
  }
  out.Appendf("左脚装甲：%4s　左脚耐久力：%6s　脱出装置　　：%s", WideNumber(ak.ArmorPlates[bpLeftLeg]).c_str(),
              WideNumber(ak.FrameDurability[bpLeftLeg]).c_str(), FieldText(ak.EscName).c_str());
  if (ak.EscPrice > 0) {
    // The format forces a sign, so a rate of 5 shows as "+5%".
    out.Appendf("[%+d%%]\r\n\r\n", ak.EscRate);
  } else {
    out.Append("\r\n\r\n");
  }
  AppendWeaponList(ak, out);
}

// Lists all six slots for kinds 2 and 3. A slot with price 0 is empty and shows only its number,
// so the rows keep matching the slot numbers.
void AppendWeaponList(const TAkData& ak, TextBuilder& out) {
  out.Append("No. 武装名　　　　　　　　　　　武装タイプ　　　　装備箇所 攻撃残　装甲 目標\r\n");
  for (int i = 0; i < 6; ++i) {
    const TAkWeapon& slot = ak.WeaponSlots[i];
    if (slot.Price == 0) {
      out.Appendf("%1d:\r\n", i + 1);
      continue;
    }
    out.Appendf("%1d:%-31s%-19s%4s　 ", i + 1, FieldText(slot.Name).c_str(), FieldText(slot.Attrib).c_str(),
                FieldText(slot.Mount).c_str());
    const bool rounds = slot.RoundsPerAttack != 0;
    // A weapon that uses no rounds shows dashes for ammunition and target. The temporary strings
    // behind c_str() live until the end of the whole statement, so the pointers stay valid during
    // the call.
    out.Appendf("%6s  %4s %4s\r\n", rounds ? WideNumber(slot.LoadedAmmo).c_str() : "－－ ",
                WideNumber(slot.Armor).c_str(), rounds ? WideNumber(ak.TargetRange[i]).c_str() : "－－");
  }
}

// ---------------------------------------------------------------------------
// Kind 3: the weapon list and the weapon data table

void MakeWeaponDataDetail(const TAkData& ak, TextBuilder& out) {
  AppendWeaponList(ak, out);
  out.Append("\r\n------ WEAPON DATA -------命中率----威力---壊回-攻-防移C-S-BC-防--被-重---Cr-\r\n");
  int32_t defenceTotal = 0;
  int32_t hitTakenTotal = 0;
  for (const TAkWeapon& slot : ak.WeaponSlots) {
    if (slot.Price == 0) continue;
    const std::string name = FieldText(slot.Name);
    const std::string attrib = FieldText(slot.Attrib);
    // Close-combat bonus from the stored Reaction, which this text does not recalculate: a
    // reaction of 120 gives 2 when the attributes qualify, otherwise 0.
    const int32_t h = CalcHakuhei(attrib.c_str(), ak.Reaction);
    const int32_t t = slot.TwoHandBonus / 10;
    // Nine characters are filled in; the tenth byte stays 0 and ends the string.
    char hits[10] = {};
    char powers[10] = {};
    for (int d = 0; d < 9; ++d) {
      // Bonuses apply only to ratings above 0, so a 0 or a "-" keeps its meaning. A hit rate of 12
      // with h = 2 and t = 1 becomes 15 and shows as "F". Power takes h but not t.
      hits[d] = DigitRowChar(slot.HitRate[d] > 0 ? Add32(Add32(slot.HitRate[d], h), t) : slot.HitRate[d]);
      powers[d] = DigitRowChar(slot.Power[d] > 0 ? Add32(slot.Power[d], h) : slot.Power[d]);
    }
    // A name over 20 bytes is narrowed to fit its 24 columns. With the two rows of nine and the
    // blank between them this makes 43 columns, so the block below starts at column 44.
    out.Appendf("%-24s%s %s", (name.size() <= 20 ? name : NarrowText(name)).c_str(), hits, powers);

    // Template of the middle columns: a field that is not overwritten keeps its dash. Offsets and
    // widths below must match this string, and since the field writers add no terminator, the
    // literal's own one still ends it.
    char block[] = " - - -- -- - - - x -- ";
    static_assert(sizeof block - 1 == 22, "the middle block spans columns 44 to 65");
    if (slot.RoundsPerAttack != 0) {
      PutBase36Field(block + 0, slot.Destruct, 2);
      PutBase36Field(block + 2, slot.RoundsPerAttack, 2);
      if (slot.AttackDown != 0) PutNumberField(block + 4, slot.AttackDown, 3);
      if (slot.EvasionDown != 0) PutNumberField(block + 7, slot.EvasionDown, 3);
      if (slot.MoveDown != 0) PutNumberField(block + 10, slot.MoveDown, 2);
      // For the computer and the sensor a value of 1 also leaves the dash, unlike the fields
      // above, where only 0 does.
      if (slot.ComputerDown > 1) PutNumberField(block + 12, slot.ComputerDown, 2);
      if (slot.SensorDown > 1) PutNumberField(block + 14, slot.SensorDown, 2);
    }
    block[17] = slot.BeamCoat != 0 ? 'o' : 'x';
    const bool shield = HasChar(attrib, "盾");
    // Same rule as in CalcAkParamCore: a shield counts half its hit rate as hits taken and the
    // full rate as defence. A rate of 15 gives 7 and 15; if the attributes also hold "受", the full
    // rate is added again and hits taken become 22.
    int32_t hitTaken = shield ? slot.HitTaken / 2 : slot.HitTaken;
    if (shield) {
      PutBase36Field(block + 18, slot.HitTaken, 3);
      defenceTotal = Add32(defenceTotal, slot.HitTaken);
    }
    if (HasChar(attrib, "受")) hitTaken = Add32(hitTaken, slot.HitTaken);
    hitTakenTotal = Add32(hitTakenTotal, hitTaken);
    out.Append(block);
    out.Appendf("%3d%3d%5d\r\n", hitTaken, slot.Weight, slot.Price);
  }
  out.Append("-----------------------------------------------------------------------------\r\n");
  out.Appendf("　　総合防御率:%d%%　総合被弾率:%d%%\r\n", defenceTotal, hitTakenTotal);
}

// ---------------------------------------------------------------------------
// Kinds 4 to 6: messages

void MakeWeaponMessageDetail(const TAkData& ak, TextBuilder& out) {
  for (int i = 0; i < 6; ++i) {
    if (ak.WeaponSlots[i].Price == 0) continue;
    AppendMessageBlock(FieldText(ak.WeaponSlots[i].Name), ak.WeaponMsg[i], mkWeapon, "\r\n", out);
  }
}

// Each row pairs a message with its kind, which selects the row of condition labels. The two must
// stay matched, or a heading would show another message's condition.
void MakeGameCommentDetail(const TAkData& ak, TextBuilder& out) {
  struct Block {
    const char* heading;
    const TAkMessage& msg;
    int32_t kind;
  } const blocks[] = {
      {"試合開始", ak.MsgStart, mkStart},
      {"勝利", ak.MsgWin, mkWin},
      {"敗北", ak.MsgLose, mkLose},
      {"引き分け", ak.MsgDraw, mkDraw},
  };
  for (const Block& b : blocks) {
    AppendMessageBlock(std::string(b.heading) + "時コメント", b.msg, b.kind, "\r\n\r\n", out);
  }
}

// Same scheme as MakeGameCommentDetail, but with an ending per row: the first two blocks are set
// off by one more blank line than the four strike lines.
void MakeActionLineDetail(const TAkData& ak, TextBuilder& out) {
  struct Block {
    const char* heading;
    const TAkMessage& msg;
    int32_t kind;
    const char* ending;
  } const blocks[] = {
      {"脱出／自爆時コメント", ak.MsgEscape, mkEscape, "\r\n\r\n"},
      {"ターボ作動時コメント", ak.MsgTurbo, mkTurbo, "\r\n\r\n"},
      {"右パンチ決め台詞", ak.LineRightPunch, mkRightPunch, "\r\n"},
      {"左パンチ決め台詞", ak.LineLeftPunch, mkLeftPunch, "\r\n"},
      {"右キック決め台詞", ak.LineRightKick, mkRightKick, "\r\n"},
      {"左キック決め台詞", ak.LineLeftKick, mkLeftKick, "\r\n"},
  };
  for (const Block& b : blocks) AppendMessageBlock(b.heading, b.msg, b.kind, b.ending, out);
}

// ---------------------------------------------------------------------------
// Export

int32_t MakeAkDetail(TAkData* ak, int32_t kind, char* text) {
  // An unknown kind leaves the buffer untouched. The result is 0 here as well as on success, so a
  // caller cannot tell the two apart by it.
  if (kind < 0 || kind > 6) return 0;
  // The caller's buffer must hold kDetailTextSize bytes, as that is the size the builder is given.
  TextBuilder out(text, kDetailTextSize);
  switch (kind) {
    case 0: MakeOwnerPilotDetail(*ak, out); break;
    case 1: MakeMachineDetail(*ak, out); break;
    // The one kind that works on a changeable record; the others take it as const.
    case 2: MakeParameterDetail(*ak, out); break;
    case 3: MakeWeaponDataDetail(*ak, out); break;
    case 4: MakeWeaponMessageDetail(*ak, out); break;
    case 5: MakeGameCommentDetail(*ak, out); break;
    // Only kind 6 gets here, since the range was checked above.
    default: MakeActionLineDetail(*ak, out); break;
  }
  return 0;
}
