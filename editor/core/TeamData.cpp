#include "TeamData.h"

#include <cstring>

#include "Cp932.h"
#include "FileBounds.h"
#include "FileUtil.h"
#include "Libcom.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "TextReader.h"
#include "TgData.h"

namespace {

// The catalogue files in the order of TgData::Catalogs.
const char* const kCatalogFiles[ckCount] = {"mf.cat",  "engin.cat", "armer.cat", "comp.cat", "md.cat",
                                            "sen.cat", "mover.cat", "esc.cat",   "turbo.cat"};

// A team number the tables hold: one out of range is the built-in team.
int32_t KnownTeam(int32_t team) { return team < 0 || team >= kTeamCount ? 0 : team; }

void** CatalogEntries(int32_t kind) { return gData->Catalogs[kind].Entry; }

// LoadWeaponFile's result when the file is not there.
constexpr int32_t kNoWeaponFile = 1;
constexpr size_t kInstallPathBytes = 80;

}  // namespace

std::string TeamDataDir(int32_t team) {
  team = KnownTeam(team);
  return AddBackslash(std::string(gData->Teams[team].WpDir, strnlen(gData->Teams[team].WpDir, kPathSize)));
}

int32_t LoadWeaponTable(const std::string& dir) {
  for (const char* name : {"wepon.dat", "weapon.dat"}) {
    const int32_t result = LoadWeaponFile(dir, name);
    if (result != kNoWeaponFile) return result;
  }
  return kNoWeaponFile;
}

int32_t LoadWeaponFile(const std::string& dir, const char* name) {
  const std::string path = dir + name;
  if (!DataFileExists(path.c_str())) return kNoWeaponFile;
  const int32_t result = VelaWp().LoadWpData(path.c_str(), gData->Weapons);
  VelaWp().InitWeaponBuffer(gData->Weapons, &gData->WpSelBuf, &gData->WpSelSettings);
  return result;
}

bool ApplyInstallationFolders() {
  TRegIniFile reg(kDorvSettingsKey);
  // The installation path is taken to its first 80 bytes, as the installer
  // wrote it; the folder is what comes before its last separator.
  std::string install = reg.ReadPath("", "InstPath", std::string()).substr(0, kInstallPathBytes);
  const size_t slash = install.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string base = install.substr(0, slash);
  const std::string wpDir = base + "/" + reg.ReadPath("", "WpRoot", std::string());
  const std::string akDir = base + "/" + reg.ReadPath("", "DataPath", std::string());
  if (wpDir.size() >= static_cast<size_t>(kPathSize) || akDir.size() >= static_cast<size_t>(kPathSize)) return false;
  TTeamInf& team = gData->Teams[0];
  for (char* field : {team.WpDir, team.AkDir, gData->AkDir}) std::memset(field, 0, kPathSize);
  std::memcpy(team.WpDir, wpDir.data(), wpDir.size());
  std::memcpy(team.AkDir, akDir.data(), akDir.size());
  std::memcpy(gData->AkDir, akDir.data(), akDir.size());
  return true;
}

std::string ReadWeaponVersion(const std::string& dir) {
  const std::string path = dir + "wver.$$$";
  TextReader reader;
  if (!reader.Open(path.c_str(), kWeaponVersionFileMaxBytes)) return std::string();
  // One byte more than is kept, so that a character the read cuts is dropped whole.
  char line[sizeof gData->WpVersion + 1] = {};
  if (!reader.ReadLine(line, sizeof line)) return std::string();
  line[std::strcspn(line, "\n")] = '\0';
  cp932::CutText(line, sizeof gData->WpVersion - 1);
  return line;
}

void LoadTeamCatalogues(int32_t team) {
  LoadTeamFiles(team);
  gData->ReadWpFileList(KnownTeam(team));
}

void LoadTeamFiles(int32_t team) {
  team = KnownTeam(team);
  std::memcpy(gData->WpDir, gData->Teams[team].WpDir, kPathSize);
  const std::string dir = TeamDataDir(team);
  std::memset(gData->WpVersion, 0, sizeof gData->WpVersion);
  const std::string version = ReadWeaponVersion(dir);
  std::memcpy(gData->WpVersion, version.data(), version.size());

  using Loader = int32_t (*)(const char*, void**);
  const Loader loaders[ckCount] = {VelaWp().LoadFrameData, VelaWp().LoadEngineData, VelaWp().LoadArmorData,
                                   VelaWp().LoadCompData,  VelaWp().LoadDiskData,   VelaWp().LoadSenData,
                                   VelaWp().LoadMoveData,  VelaWp().LoadEscData,    VelaWp().LoadTurboData};
  for (int32_t k = 0; k < ckCount; ++k) {
    const std::string path = dir + kCatalogFiles[k];
    gData->Catalogs[k].Count = loaders[k](path.c_str(), CatalogEntries(k));
  }
  const std::string doc = dir + "partsdoc.dat";
  VelaWp().LoadWpAttribInfo(doc.c_str(), &gData->WpAttribInfo);
  VelaWp().ReadPartsDocAll(doc.c_str(), CatalogEntries(ckFrame), CatalogEntries(ckEngine), CatalogEntries(ckArmor),
                           CatalogEntries(ckComp), CatalogEntries(ckDisk), CatalogEntries(ckSensor),
                           CatalogEntries(ckMove), CatalogEntries(ckEsc), CatalogEntries(ckTurbo));
}

void LoadTeamTriggers(int32_t team) {
  const std::string dir = TeamDataDir(team);
  const std::string pilot = dir + "pilot.trg", comp = dir + "comp.trg", owner = dir + "owner.trg";
  VelaAk().LoadTrigger(pilot.c_str(), comp.c_str(), owner.c_str(), &gData->TriggerTable);
}

TeamDataLoad::TeamDataLoad(int32_t team) : team_(KnownTeam(team)) {
  result_ = std::async(std::launch::async, [this] {
    HoldMessageBoxes(&held_);
    const int32_t result = LoadWeaponTable(TeamDataDir(team_));
    if (result == 0) {
      LoadTeamFiles(team_);
      LoadTeamTriggers(team_);
    }
    HoldMessageBoxes(nullptr);
    return result;
  });
}

int32_t TeamDataLoad::Finish() {
  const int32_t result = result_.get();
  ShowHeldMessageBoxes(held_);
  return result;
}

void UnloadWeaponData() {
  VelaWp().UnloadWpData();
  std::memset(gData->Weapons, 0, sizeof gData->Weapons);
  std::memset(gData->Catalogs, 0, sizeof gData->Catalogs);
  std::memset(&gData->WpSelBuf, 0, sizeof gData->WpSelBuf);
  std::memset(&gData->WpAttribInfo, 0, sizeof gData->WpAttribInfo);
}
