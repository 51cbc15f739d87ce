// Loading one team's database into gData through the two libraries: the
// weapon table and the selection buffer, the weapon-data version, the nine
// catalogues with the parts document, the registered selection files and
// the trigger word lists. The windows add the fallbacks that ask the user.
#pragma once

#include <cstdint>
#include <exception>
#include <future>
#include <string>
#include <vector>

#include "MessageBox.h"

// The team's data folder with a trailing "/".
std::string TeamDataDir(int32_t team);

// What became of an attempt at a team's weapon data.
enum TWeaponLoad : int32_t {
  wlLoaded = 0,
  // The loader refused the file after its message (a file that is there but
  // cannot be opened or read, no memory for the records, or a record it
  // cannot read): the team has no weapon data, and the tables are cleared.
  wlRefused = 1,
  wlMissing = 2,  // no such file
  // The load broke off (memory ran out on the way, or anything else thrown):
  // everything loaded is freed, the tables are cleared and a message said so.
  wlFailed = 3,
};

// Which names the weapon data is looked for under.
enum TWeaponFiles : int32_t {
  wfEither = 0,  // "wepon.dat", else (only when it is not there) "weapon.dat"
  wfWeponOnly,   // "wepon.dat" alone, as the installation folders are tried
};

// Loads dir + "wepon.dat", else dir + "weapon.dat", into gData->Weapons and
// builds the selection buffer after each attempt. "weapon.dat" is tried only
// when "wepon.dat" is not there: a refused "wepon.dat" is the result.
TWeaponLoad LoadWeaponTable(const std::string& dir, TWeaponFiles files = wfEither);

// The installation values of the settings (InstPath, WpRoot, DataPath under
// the editor's key; read, never written). When InstPath names a file in a
// folder: team 0's data folder becomes that folder + "/" + WpRoot, and team
// 0's design folder and the current one (AkDir) that folder + "/" +
// DataPath. False, changing nothing, when InstPath names no folder or a
// path does not fit its field.
bool ApplyInstallationFolders();

// The first line of dir + "wver.$$$": at most 79 bytes, cut on a whole
// character, read as Windows text mode reads it; empty when unreadable.
std::string ReadWeaponVersion(const std::string& dir);

// What follows a loaded weapon table for team, from the team's data folder:
// WpDir, WpVersion, the nine catalogues, the attribute descriptions and the
// parts document. The registered selection files come from the settings
// (TgData::ReadWpFileList).
void LoadTeamFiles(int32_t team);

// A team's database as one load, in the team's data folder: the weapon
// table, then, when it loaded, the rest of the team's files (LoadTeamFiles)
// and its trigger word lists. The registered selection files come from the
// settings and are not read. Whatever the load throws, memory that runs out
// included, ends it as wlFailed: everything loaded is freed, every table
// cleared, and a message box says what failed.
TWeaponLoad LoadTeamDatabase(int32_t team, TWeaponFiles files = wfEither);

// A team's first load (LoadTeamDatabase), run on a worker thread while the
// main window is made. The libraries' messages of the meantime are held and
// shown by Finish, on the calling thread, in the order they came. Nothing
// else may use gData's tables or the libraries until Finish has returned.
class TeamDataLoad {
 public:
  explicit TeamDataLoad(int32_t team);  // a team out of range is team 0; waits when destroyed
  TeamDataLoad(const TeamDataLoad&) = delete;
  TeamDataLoad& operator=(const TeamDataLoad&) = delete;

  int32_t Team() const { return team_; }
  // Waits for the load and shows the held messages; what became of it
  // (wlLoaded: the weapon table, the other files and the trigger lists are
  // loaded). A throw on the worker ends here as LoadTeamDatabase ends one,
  // after the held messages. Called once.
  TWeaponLoad Finish();

 private:
  const int32_t team_;
  std::vector<HeldMessageBox> held_;
  std::future<TWeaponLoad> result_;  // last: waited for before the members it uses go
};

// The team's three trigger word lists into gData->TriggerTable.
void LoadTeamTriggers(int32_t team);

// Frees what vela_wp loaded and clears every table and pointer that pointed
// into it, so that nothing reads freed records.
void UnloadWeaponData();

// UnloadWeaponData, and the trigger word lists freed and their table cleared.
void UnloadTeamDatabase();
