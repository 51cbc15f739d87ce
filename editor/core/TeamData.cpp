#include "TeamData.h"

#include <cstring>
#include <new>

#include "Captions.h"
#include "FileUtil.h"
#include "Libcom.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "TextCodec.h"
#include "TextReader.h"
#include "TgData.h"

namespace {

// The catalogue files in the order of TgData::Catalogs.
const char* const kCatalogFiles[ckCount] = {"mf.cat",  "engin.cat", "armer.cat", "comp.cat", "md.cat",
                                            "sen.cat", "mover.cat", "esc.cat",   "turbo.cat"};


void** CatalogEntries(int32_t kind) { return gData->Catalogs[kind].Entry; }

constexpr size_t kInstallPathBytes = 80;

// The loader's own words for memory that runs out.
constexpr char kOutOfMemory[] = "メモリが不足しています。武装データの読みこみが失敗しました";

// The calling thread's message boxes held while it lives.
class HoldMessageBoxesScope {
 public:
  explicit HoldMessageBoxesScope(std::vector<HeldMessageBox>* held) { HoldMessageBoxes(held); }
  ~HoldMessageBoxesScope() { HoldMessageBoxes(nullptr); }
  HoldMessageBoxesScope(const HoldMessageBoxesScope&) = delete;
  HoldMessageBoxesScope& operator=(const HoldMessageBoxesScope&) = delete;
};

// One attempt: dir + name (found ignoring case) into gData->Weapons, then the
// selection buffer.
TWeaponLoad LoadWeaponFile(const std::string& dir, const char* name) {
  const std::string path = dir + name;
  if (!DataFileExists(path.c_str())) return wlMissing;
  const int32_t result = VelaWp().LoadWpData(path.c_str(), gData->Weapons);
  VelaWp().InitWeaponBuffer(gData->Weapons, &gData->WpSelBuf, &gData->WpSelSettings);
  if (result == 0) return wlLoaded;
  // The records before the one refused stay in the table: none of them is
  // the team's data.
  UnloadWeaponData();
  return wlRefused;
}

// The end of a load that threw `failure`: everything loaded is freed, every
// table cleared (UnloadTeamDatabase), and a message box says what failed (no
// memory, or the team's data folder that could not be loaded). wlFailed.
TWeaponLoad FailedTeamLoad(const std::exception_ptr& failure, int32_t team) {
  // Half a database is none: the records read so far may point anywhere.
  UnloadTeamDatabase();
  std::string text = kOutOfMemory;
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
  } catch (...) {
    const char* folder = gData->Teams[KnownTeam(team)].WpDir;
    text = "武装データ(" + cp932::PathForMessage(std::string(folder, strnlen(folder, kPathSize)).c_str()) +
           ")の読みこみが失敗しました";
  }
  DorvMessageBox(nullptr, text.c_str(), kCaptionError, MB_OK | MB_ICONERROR);
  return wlFailed;
}

}  // namespace

std::string TeamDataDir(int32_t team) {
  team = KnownTeam(team);
  return AddBackslash(std::string(gData->Teams[team].WpDir, strnlen(gData->Teams[team].WpDir, kPathSize)));
}

TWeaponLoad LoadWeaponTable(const std::string& dir, TWeaponFiles files) {
  // The second name stands in only for a first that is not there: a refused
  // file is the team's weapon data, and the folder is asked for again.
  const TWeaponLoad result = LoadWeaponFile(dir, "wepon.dat");
  if (result != wlMissing || files == wfWeponOnly) return result;
  return LoadWeaponFile(dir, "weapon.dat");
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
  char line[sizeof gData->WpVersion] = {};
  ReadWeaponVersionLine(path.c_str(), line, sizeof line);
  return line;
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

TWeaponLoad LoadTeamDatabase(int32_t team, TWeaponFiles files) {
  team = KnownTeam(team);
  try {
    const TWeaponLoad result = LoadWeaponTable(TeamDataDir(team), files);
    if (result == wlLoaded) {
      LoadTeamFiles(team);
      LoadTeamTriggers(team);
    }
    return result;
  } catch (...) {
    return FailedTeamLoad(std::current_exception(), team);
  }
}


TeamDataLoad::TeamDataLoad(int32_t team) : team_(KnownTeam(team)) {
  result_ = std::async(std::launch::async, [this] {
    const HoldMessageBoxesScope hold(&held_);
    return LoadTeamDatabase(team_);
  });
}

TWeaponLoad TeamDataLoad::Finish() {
  // What escapes the load's own guard (its report raised while memory is
  // short) ends the load here, after the messages it held.
  std::exception_ptr failure;
  TWeaponLoad result = wlFailed;
  try {
    result = result_.get();
  } catch (...) {
    failure = std::current_exception();
  }
  ShowHeldMessageBoxes(held_);
  return failure ? FailedTeamLoad(failure, team_) : result;
}

void UnloadWeaponData() {
  VelaWp().UnloadWpData();
  std::memset(gData->Weapons, 0, sizeof gData->Weapons);
  std::memset(gData->Catalogs, 0, sizeof gData->Catalogs);
  std::memset(&gData->WpSelBuf, 0, sizeof gData->WpSelBuf);
  std::memset(&gData->WpAttribInfo, 0, sizeof gData->WpAttribInfo);
}

void UnloadTeamDatabase() {
  UnloadWeaponData();
  VelaAk().UnloadTrigger();
  gData->TriggerTable = nullptr;
}
