// The pilot information text: a block framed by rules of 76 dashes that sums
// up the pilot for other players.
#include <cstring>
#include <string>

#include "AkText.h"
#include "Cp932.h"
#include "DetailText.h"
#include "KanaConv.h"
#include "VelaAk.h"

namespace {

constexpr size_t kRuleWidth = 76;

// Width of the top rule's piece, dashes and version before " ----".
constexpr int32_t kTopRuleRoom = 70;

// The name fitted into a ranking column of `width` bytes.
std::string ColumnName(const std::string& name, int32_t width) {
  std::string fitted(name.size() + 1, '\0');
  ShortenName(name.c_str(), width, fitted.data());
  fitted.resize(std::strlen(fitted.c_str()));
  return fitted;
}

void AppendTopRule(const TPilotInfFlags& flags, const char* header, const char* version, TextBuilder& out) {
  if (flags.ShowHeader == 0 || header[0] == '\0') {
    out.Append(std::string(kRuleWidth, '-').c_str());
    return;
  }
  const std::string piece = std::string("----《") + header + "》";
  const int64_t room = kTopRuleRoom - static_cast<int64_t>(piece.size()) - static_cast<int64_t>(std::strlen(version));
  const std::string dashes(room > 0 ? static_cast<size_t>(room) : 0, '-');
  out.Appendf("%s%s %s ----", piece.c_str(), dashes.c_str(), version);
}

}  // namespace

int32_t MakePilotInf(const TPilotInfFlags* flags, const char* condition, const char* header, TAkData* ak,
                     const char* version, char* text) {
  TextBuilder out(text, kDetailTextSize);
  const std::string pilotName = FieldText(ak->PilotName);
  AppendTopRule(*flags, header, version, out);

  // The name column holds 32 bytes; a cut never leaves half a character,
  // the printf padding fills its place with a blank.
  const std::string shownName = pilotName.substr(0, cp932::FitLength(pilotName.c_str(), 32));
  out.Appendf("\r\nPILOT:%-32sAGE:%3d  SEX:%s\r\n", shownName.c_str(), ak->PilotAge, FieldText(ak->PilotSex).c_str());
  out.Appendf("EXP. :%3d戦%3d勝%3d体破壊  勝率%3d%%   Cr :%5d  MCTL:%+d(%+d)\r\n", ak->Battles, ak->Wins,
              ak->Destroyed, WinRate(*ak), ak->MoneyTotal, ak->Mctl, GetMctl2Dex(ak->Mctl));
  out.Appendf("        攻撃%2d%%   回避%2d%%  脱出%2d%%    AK : %s\r\n\r\n", ak->PilotAttackMod, ak->PilotDefenceMod,
              ak->PilotEscapeMod, FieldText(ak->AkName).c_str());

  if (flags->ShowProfile != 0) AppendWrapped("PROF.:", FieldText(ak->PilotProfile), out);
  if (flags->ShowComment != 0) AppendWrapped("COMT.:", "「" + FieldText(ak->MsgStart.Text) + "」", out);
  if (flags->ShowCondition != 0) out.Appendf("条件 :%s\r\n", condition);
  if (flags->ShowRanking != 0) {
    out.Append(std::string(kRuleWidth, '-').c_str());
    out.Appendf("\r\n|   |%-14s|%-16s|%-16s|", ColumnName(FieldText(ak->OwnerName), 14).c_str(),
                ColumnName(pilotName, 16).c_str(), ColumnName(FieldText(ak->AkName), 16).c_str());
    out.Appendf("%3d%3d%2d%2d|%5d|    |\r\n", ak->Battles, ak->Wins, ak->Destroyed, ak->PilotEscapeMod,
                ak->MoneyTotal);
  }
  out.Append(std::string(kRuleWidth, '-').c_str());
  out.Append("\r\n");
  return 0;
}
