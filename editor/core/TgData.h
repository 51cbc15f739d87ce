// The editor's one data object: the design being edited, the loaded
// catalogues and weapon table, the weapon-selection state shared with
// vela_wp, the settings and team records, the file lists and the version
// texts. Every window reads and writes it directly; the settings library
// dorv_conf works on its fields in place through the address of gData.
//
// Fields keep their order and sizes; pointers take the native 8 bytes and the
// compiler's alignment applies, so no code outside the editor and the
// settings stand-in (which share this header) may rely on raw offsets. The
// object starts zero-filled.
#pragma once

#include <cstdint>

#include "Records.h"
#include "WpRecords.h"
#include "TTeamInf.h"

class RcVersion;

constexpr int32_t kTeamCount = 21;         // record 0 is built in
constexpr int32_t kFileListSize = 20;      // registered and recent design files
constexpr int32_t kSelectionFiles = 5;     // registered weapon selection files per team
constexpr int32_t kWeaponSlots = 6;
constexpr int32_t kWeaponOptions = 5;      // auto-fire, power selector, spare magazine, shield type, fend
constexpr int32_t kPathSize = 257;         // path fields: at most 256 bytes and the zero
constexpr int32_t kMinMsgColumns = 30;
constexpr int32_t kMaxMsgColumns = 40;
// The most money a new design may be given and the highest value ceiling,
// as the settings window takes them (CrInitial, CrMax).
constexpr int32_t kMaxCredit = 99999999;

// Whether a team number names one of the team records.
constexpr bool IsTeamNumber(int32_t team) { return team >= 0 && team < kTeamCount; }
// The team record a stored or chosen team number stands for: a number that
// names none (a hand-edited setting, no choice made) is the built-in team 0.
constexpr int32_t KnownTeam(int32_t team) { return IsTeamNumber(team) ? team : 0; }

class TgData {
 public:
  TgData();
  ~TgData();
  TgData(const TgData&) = delete;
  TgData& operator=(const TgData&) = delete;

  // Settings, kept in the settings store (TgDataSettings.cpp).
  void LoadSettings();
  // Writes what differs from the file (the settings window's OK, the exit).
  // False when something could not be written (already told to the user),
  // or when the settings file is left alone for the run (told at start).
  bool SaveSettings();
  void ReadWpFileList(int32_t team);
  bool WriteWpFileList(int32_t team);
  void AddRecentFile(const char* path);

  // Design bookkeeping (TgDataDesign.cpp). Money arithmetic wraps as signed
  // 32-bit values; MoneyTotal = Value + MoneyLeft holds across BuyPart and
  // SellPart whenever it held before.
  void RecalcAk();
  // Fills WhatIf with the figures the design would have with a candidate
  // part of that price and weight on an engine of that power. The other
  // computed fields keep the candidate's values until the next RecalcAk.
  void CalcWhatIf(int32_t price, int32_t weight, int32_t power);
  void ResetOwner();
  void ResetPilot();
  void ResetFrame();
  void ResetComputer();
  void ResetEngine();
  void ResetArmor();
  void ResetSensor();
  void ResetMove();
  void ResetEscape();
  void ResetWeaponSlot(int32_t slot);
  void ResetAllWeaponSlots();
  void ResetTurbo();
  void ResetMechanic();
  void ResetMessages();
  void NewDesign();
  // Sells every part and weapon; the crew, the plan and the messages stay.
  void SellAllParts();
  // Whether the weapon can be bought and fitted now: money, value ceiling,
  // engine power and a free mount place (its plain price and weight).
  bool CanEquipWeapon(const TWpData* weapon, const TAkData* design) const;
  void SellAllWeapons();
  void SwapWeaponSlots(int32_t a, int32_t b);
  // Repairs and warnings after a design file has been read.
  void CheckAfterLoad();
  void BuyPart(int32_t price, int32_t weight);
  void SellPart(int32_t price, int32_t weight);

  uint8_t Reserved1[4] = {};                         // not used by the editor
  void* WpListItem = nullptr;                        // item last chosen in the selection-file window
  char AkFileName[kPathSize] = {};                   // design file name without folder
  char WpSelFileName[kPathSize] = {};                // current weapon-selection file name
  char AkDir[kPathSize] = {};                        // folder of the current design file
  char WpDir[kPathSize] = {};                        // folder the database was loaded from
  char WpVersion[80] = {};                           // first line of wver.$$$
  int32_t WpSort = 0;                                // saved copies of the weapon shop's modes
  int32_t WpDamage = 0;
  int32_t WpAttackCount = 0;
  int32_t WpOptionPack = 0;
  int32_t WpPowerSelector = 0;
  int32_t WpFend = 0;
  TTriggerTable* TriggerTable = nullptr;             // owned by vela_ak
  TWpAttribInfo WpAttribInfo = {};
  TWpSelectBuffer WpSelBuf = {};
  TWpSelectSettings WpSelSettings = {};
  int32_t WpOption[kWeaponSlots][kWeaponOptions] = {};       // chosen options per slot
  int32_t WpOptionAvail[kWeaponSlots][kWeaponOptions] = {};  // 1 where an option can be chosen
  TWpSelectFile WpSelFile = {};
  char WpFileNames[kSelectionFiles][kPathSize] = {};
  char WpFileTitles[kSelectionFiles][kPathSize] = {};
  int32_t CrInitial = 0;                             // money of a new design
  int32_t CrMax = 0;                                 // ceiling of a design's value
  int32_t Resolution = 0;                            // row of the resolution table
  int32_t MsgColumns = 0;                            // memo editor width in characters
  int32_t TeamInfIdx = 0;                            // current team record
  int32_t ExtIndex = 0;                              // kept for the settings library
  bool FixDialog = false;
  bool WpOriginal = false;
  bool WpOutRange = false;
  bool ChrConvert = false;
  bool SplashShowing = false;
  bool DispSplash = false;
  TAkData Ak = {};                                   // the design being edited
  uint8_t ReservedAk[sizeof(TAkData)] = {};          // never read or written by the editor
  int32_t WhatIf[9] = {};                            // figures with a candidate part
  TTeamInf Teams[kTeamCount] = {};
  char RegistFiles[kFileListSize][kPathSize] = {};
  char RecentFiles[kFileListSize][kPathSize] = {};   // newest first
  int32_t FileTeamIdx[2 * kFileListSize] = {};       // team of RegistFiles[i] (i) and RecentFiles[i] (20 + i)
  TCatalogTable Catalogs[ckCount] = {};
  TWpTable Weapons = {};
  uint8_t Reserved2[4] = {};                         // not used by the editor
  RcVersion* RcVer = nullptr;                        // version reader used while the settings load
  char VersionId[80] = {};                           // "DORV-" and the program's file version
  char VersionText[80] = {};                         // "Version " and the program's file version
};

// The one instance, created at start-up before the main window.
extern TgData* gData;

static_assert(sizeof(TgData::WpAttribInfo) == sizeof(TWpAttribInfo) && sizeof(TgData::WpSelBuf) == 6418 &&
                  sizeof(TgData::WpSelSettings) == 306 && sizeof(TgData::WpSelFile) == 1940 &&
                  sizeof(TgData::Ak) == 8938 && sizeof(TgData::Teams) == 22890 &&
                  sizeof(TgData::RegistFiles) == 5140 && sizeof(TgData::FileTeamIdx) == 160,
              "TgData keeps the sizes of its fields");
