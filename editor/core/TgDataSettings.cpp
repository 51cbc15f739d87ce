// The settings of TgData: read from the settings store once at start-up,
// written back when the settings window changed them and at exit; the
// registered weapon selection files of a team whenever that team's data is
// loaded or left.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Captions.h"
#include "Cp932.h"
#include "MessageBox.h"
#include "TextCodec.h"
#include "RcVersion.h"
#include "RegistryKeys.h"
#include "SelectionFiles.h"
#include "SharedTables.h"
#include "TRegIniFile.h"
#include "TextBuilder.h"
#include "TgData.h"

namespace {

// Registry values that the editor indexes with are brought into range: a
// value outside falls back to the default (MsgColumns alone is clamped).
enum TRangeRule { rrNone, rrClamp, rrFallback };

// One integer or boolean setting under the editor's key, in the order the
// store keeps them.
struct TScalarSetting {
  const char* section;
  const char* ident;
  int32_t TgData::*intField;
  bool TgData::*boolField;
  int32_t def;
  TRangeRule rule;
  int32_t low;
  int32_t high;
};

const TScalarSetting kScalarSettings[] = {
    {"Cr", "Initial", &TgData::CrInitial, nullptr, 2000, rrNone, 0, 0},
    {"Cr", "Max", &TgData::CrMax, nullptr, 99999, rrNone, 0, 0},
    {"Weapon", "Sort", &TgData::WpSort, nullptr, 0, rrNone, 0, 0},
    {"Weapon", "Damage", &TgData::WpDamage, nullptr, 0, rrNone, 0, 0},
    {"Weapon", "AttackCount", &TgData::WpAttackCount, nullptr, 0, rrNone, 0, 0},
    {"Weapon", "OptionPack", &TgData::WpOptionPack, nullptr, 0, rrNone, 0, 0},
    {"Weapon", "PowerSelctor", &TgData::WpPowerSelector, nullptr, 0, rrNone, 0, 0},  // sic: the stored name
    {"Weapon", "WeaponFend", &TgData::WpFend, nullptr, 0, rrNone, 0, 0},
    {"Weapon", "Original", nullptr, &TgData::WpOriginal, 0, rrNone, 0, 0},
    {"Weapon", "OutRange", nullptr, &TgData::WpOutRange, 0, rrNone, 0, 0},
    {"Misc", "ChrConvert", nullptr, &TgData::ChrConvert, 0, rrNone, 0, 0},
    {"Misc", "TeamInfIdx", &TgData::TeamInfIdx, nullptr, 0, rrFallback, 0, kTeamCount - 1},
    // Only the settings library reads it: kept as stored.
    {"Misc", "ExtIndex", &TgData::ExtIndex, nullptr, 0, rrNone, 0, 0},
    {"Screen", "Resolution", &TgData::Resolution, nullptr, kDefaultResolution, rrFallback, 0, kResolutionRows - 1},
    {"Screen", "FixDialog", nullptr, &TgData::FixDialog, 0, rrNone, 0, 0},
    {"Screen", "DispSplash", nullptr, &TgData::DispSplash, 1, rrNone, 0, 0},
    {"Screen", "MsgColumns", &TgData::MsgColumns, nullptr, 31, rrClamp, kMinMsgColumns, kMaxMsgColumns},
};

// The text fields of a team record under Team\<nnnn>.
struct TTeamText {
  const char* ident;
  size_t offset;
  size_t size;
};
const TTeamText kTeamTexts[] = {
    {"Comment", offsetof(TTeamInf, Comment), sizeof(TTeamInf::Comment)},
    {"Owner", offsetof(TTeamInf, Owner), sizeof(TTeamInf::Owner)},
    {"ID", offsetof(TTeamInf, ID), sizeof(TTeamInf::ID)},
    {"Name", offsetof(TTeamInf, Name), sizeof(TTeamInf::Name)},
    {"Profile", offsetof(TTeamInf, Profile), sizeof(TTeamInf::Profile)},
};

const char kBuiltInTeam[] = "ネット指定なし";

int32_t InRange(int32_t value, const TScalarSetting& s) {
  switch (s.rule) {
    case rrClamp:
      return value < s.low ? s.low : value > s.high ? s.high : value;
    case rrFallback:
      return (value < s.low || value > s.high) ? s.def : value;
    default:
      return value;
  }
}

std::string Number4(const char* prefix, int32_t n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%4.4d", prefix, n);
  return buf;
}

// A text read into a field is cut to the field on a whole character.
using cp932::StoreText;

// Whether a stored path is refused: one that does not fit its field (cut, it
// would name another file), and, for a file that lies in the team's data
// folder (a selection file, `bareName`), a name that leads out of it.
bool PathRefused(const std::string& path, bool bareName) {
  return path.size() > static_cast<size_t>(kPathSize - 1) || (bareName && !IsBareFileName(path));
}

// A path read into a field. A refused path is refused whole: the field keeps
// its default and the value is listed with the refused ones.
void StorePath(TRegIniFile& reg, const char* section, const char* ident, char* field, const std::string& def,
               bool bareName = false) {
  std::string path = reg.ReadPath(section, ident, def);
  if (PathRefused(path, bareName)) {
    reg.Refuse(section, ident);
    path = def;
  }
  TextBuilder(field, kPathSize).Append(path.c_str());
}

// A stored value that the load refused (and replaced by def) is kept while
// its field still holds def: writing def back would lose what the user had
// there for good.
bool KeepsRefused(TRegIniFile& reg, const char* section, const char* ident, const std::string& value,
                  const std::string& def, bool isPath, bool bareName = false) {
  if (value != def || !reg.ValueExists(section, ident)) return false;
  return isPath ? PathRefused(reg.ReadPath(section, ident, def), bareName) : !reg.TextReadable(section, ident);
}

using cp932::FieldText;

// A stored number is written again only when it would no longer load as
// the field's value: one the load took its own way (not a number, out of
// range, "2" for true) stays as the user or the settings library wrote it.
bool LoadsAs(TRegIniFile& reg, const TScalarSetting& s, int32_t value) {
  if (!reg.ValueExists(s.section, s.ident)) return false;
  if (s.boolField) return reg.ReadBool(s.section, s.ident, s.def != 0) == (value != 0);
  return InRange(reg.ReadInteger(s.section, s.ident, s.def), s) == value;
}

void WriteScalar(TRegIniFile& reg, const TScalarSetting& s, int32_t value) {
  if (LoadsAs(reg, s, value)) return;
  if (s.boolField) reg.WriteBool(s.section, s.ident, value != 0);
  else reg.WriteInteger(s.section, s.ident, value);
}

void WriteText(TRegIniFile& reg, const char* section, const char* ident, const char* field, size_t size) {
  std::string value = FieldText(field, size);
  if (!KeepsRefused(reg, section, ident, value, "", false)) reg.WriteString(section, ident, value);
}

void WritePath(TRegIniFile& reg, const char* section, const char* ident, const char* field,
               const std::string& def = "", bool bareName = false) {
  std::string value = FieldText(field, kPathSize);
  if (!KeepsRefused(reg, section, ident, value, def, true, bareName)) reg.WritePath(section, ident, value);
}

std::string DisplayPath(const std::string& path) { return cp932::PathForMessage(path.c_str()); }

// Says once which values could not be carried between the program and the
// settings file.
void ReportRefused(const std::vector<std::string>& names, bool writing) {
  if (names.empty()) return;
  std::string text = writing ? "次の設定は保存できませんでした（Shift-JIS で表せない文字か長すぎるパスを含みます）。\r\n"
                             : "次の設定は読みこめないため、既定値を使います（Shift-JIS で表せない文字、長すぎるパス、"
                               "またはフォルダの外を指す武装選択ファイル名を含みます）。\r\n";
  text += "設定ファイル: " + DisplayPath(TRegIniFile::FileName());
  for (const auto& n : names) text += "\r\n" + n;
  DorvMessageBox(nullptr, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

void ReportWriteFailure() {
  std::string text = "設定ファイルに書きこめませんでした。\r\n" + DisplayPath(TRegIniFile::FileName());
  DorvMessageBox(nullptr, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void TgData::LoadSettings() {
  std::vector<std::string> refused;
  {
    TRegIniFile reg(kDorvSettingsKey);
    for (const auto& s : kScalarSettings) {
      if (s.intField) this->*s.intField = InRange(reg.ReadInteger(s.section, s.ident, s.def), s);
      else this->*s.boolField = reg.ReadBool(s.section, s.ident, s.def != 0);
    }

    StoreText(Teams[0].Comment, sizeof Teams[0].Comment, kBuiltInTeam);
    for (int32_t team = 1; team < kTeamCount; ++team) {
      std::string section = Number4("Team\\", team);
      char* record = reinterpret_cast<char*>(&Teams[team]);
      for (const auto& t : kTeamTexts) StoreText(record + t.offset, t.size, reg.ReadString(section.c_str(), t.ident, ""));
    }

    for (int32_t i = 0; i < kFileListSize; ++i) {
      std::string file = Number4("File", i);
      std::string index = Number4("Index", i);
      StorePath(reg, "File List\\Regist", file.c_str(), RegistFiles[i], "");
      StorePath(reg, "File List\\Recent", file.c_str(), RecentFiles[i], "");
      // Kept as stored, whatever the team: those who use it take a team
      // that does not exist for team 0.
      FileTeamIdx[i] = reg.ReadInteger("File List\\Regist", index.c_str(), 0);
      FileTeamIdx[kFileListSize + i] = reg.ReadInteger("File List\\Recent", index.c_str(), 0);
    }
    Append(refused, reg.Refused());
  }
  {
    // A team without folders of its own takes team 0's.
    TRegIniFile reg(kDataKey);
    for (int32_t team = 0; team < kTeamCount; ++team) {
      std::string ident = Number4("", team);
      StorePath(reg, kTeamAkSection, ident.c_str(), Teams[team].AkDir, team == 0 ? "" : Teams[0].AkDir);
      StorePath(reg, kTeamWeaponSection, ident.c_str(), Teams[team].WpDir, team == 0 ? "" : Teams[0].WpDir);
    }
    Append(refused, reg.Refused());
  }

  TextBuilder(AkDir, sizeof AkDir).Append(Teams[0].AkDir);
  TextBuilder(WpDir, sizeof WpDir).Append(Teams[0].WpDir);

  TextBuilder(WpSelFileName, sizeof WpSelFileName).Append("WpList.wpn");
  TextBuilder(WpSelFile.Title, sizeof WpSelFile.Title).Append("無題");
  TextBuilder(WpSelFile.Comment, sizeof WpSelFile.Comment).Append("ネット名：\r\n大会名　：\r\nコメント：");

  SplashShowing = true;

  if (RcVer == nullptr) RcVer = new RcVersion();
  RcVer->LoadInfo(kFileNames[0]);
  char version[32] = "";
  RcVer->GetFileVersion(version);
  TextBuilder(VersionId, sizeof VersionId).Appendf("DORV-%s", version);
  TextBuilder(VersionText, sizeof VersionText).Appendf("Version %s", version);
  RcVer->FreeInfo();

  ReportRefused(refused, false);
}

bool TgData::SaveSettings() {
  // The start said the file will not be written: nothing more to say.
  if (TRegIniFile::FileLeftAlone()) return false;
  std::vector<std::string> refused;
  bool written = true;
  {
    TRegIniFile reg(kDorvSettingsKey);
    for (const auto& s : kScalarSettings) WriteScalar(reg, s, s.intField ? this->*s.intField : this->*s.boolField);
    for (int32_t team = 1; team < kTeamCount; ++team) {
      std::string section = Number4("Team\\", team);
      const char* record = reinterpret_cast<const char*>(&Teams[team]);
      for (const auto& t : kTeamTexts) WriteText(reg, section.c_str(), t.ident, record + t.offset, t.size);
    }
    for (int32_t i = 0; i < kFileListSize; ++i) {
      std::string file = Number4("File", i);
      std::string index = Number4("Index", i);
      WritePath(reg, "File List\\Regist", file.c_str(), RegistFiles[i]);
      WritePath(reg, "File List\\Recent", file.c_str(), RecentFiles[i]);
      WriteScalar(reg, {"File List\\Regist", index.c_str(), nullptr, nullptr, 0, rrNone, 0, 0}, FileTeamIdx[i]);
      WriteScalar(reg, {"File List\\Recent", index.c_str(), nullptr, nullptr, 0, rrNone, 0, 0},
                  FileTeamIdx[kFileListSize + i]);
    }
    written = reg.Flush() && written;
    Append(refused, reg.Refused());
  }
  {
    TRegIniFile reg(kDataKey);
    for (int32_t team = 0; team < kTeamCount; ++team) {
      std::string ident = Number4("", team);
      WritePath(reg, kTeamAkSection, ident.c_str(), Teams[team].AkDir, team == 0 ? "" : FieldText(Teams[0].AkDir, kPathSize));
      WritePath(reg, kTeamWeaponSection, ident.c_str(), Teams[team].WpDir, team == 0 ? "" : FieldText(Teams[0].WpDir, kPathSize));
    }
    written = reg.Flush() && written;
    Append(refused, reg.Refused());
  }
  if (!written) ReportWriteFailure();
  ReportRefused(refused, true);
  bool listWritten = WriteWpFileList(TeamInfIdx);
  return written && refused.empty() && listWritten;
}

void TgData::ReadWpFileList(int32_t team) {
  if (!IsTeamNumber(team)) return;
  std::vector<std::string> refused;
  {
    TRegIniFile reg(kSelectionFilesKey);
    std::string section = Number4("", team);
    for (int32_t k = 0; k < kSelectionFiles; ++k) {
      StorePath(reg, section.c_str(), Number4("File ", k).c_str(), WpFileNames[k], "", true);
      StoreText(WpFileTitles[k], kPathSize, reg.ReadString(section.c_str(), Number4("Title", k).c_str(), ""));
    }
    Append(refused, reg.Refused());
  }
  ReportRefused(refused, false);
}

bool TgData::WriteWpFileList(int32_t team) {
  if (!IsTeamNumber(team) || TRegIniFile::FileLeftAlone()) return false;
  bool written;
  std::vector<std::string> refused;
  {
    TRegIniFile reg(kSelectionFilesKey);
    std::string section = Number4("", team);
    for (int32_t k = 0; k < kSelectionFiles; ++k) {
      WritePath(reg, section.c_str(), Number4("File ", k).c_str(), WpFileNames[k], "", true);
      WriteText(reg, section.c_str(), Number4("Title", k).c_str(), WpFileTitles[k], kPathSize);
    }
    written = reg.Flush();
    refused = reg.Refused();
  }
  if (!written) ReportWriteFailure();
  ReportRefused(refused, true);
  return written && refused.empty();
}

void TgData::AddRecentFile(const char* path) {
  if (path == nullptr) return;
  // A path that does not fit a list entry is not listed: cut, it would name
  // another file.
  if (std::strlen(path) > static_cast<size_t>(kPathSize - 1)) return;
  for (int32_t i = 0; i < kFileListSize; ++i) {
    if (std::strncmp(RecentFiles[i], path, kPathSize) == 0) return;
  }
  for (int32_t i = kFileListSize - 2; i >= 0; --i) {
    std::memcpy(RecentFiles[i + 1], RecentFiles[i], kPathSize);
    FileTeamIdx[kFileListSize + i + 1] = FileTeamIdx[kFileListSize + i];
  }
  TextBuilder(RecentFiles[0], kPathSize).Append(path);
  FileTeamIdx[kFileListSize] = TeamInfIdx;
}
