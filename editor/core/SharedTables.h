// The constant tables that several units of the editor share.
#pragma once

#include <cstdint>
#include <string>

// The system's deliverables by bare file name; entry 0 is the program whose
// version block gives the editor's version texts. The version window lists
// all four.
constexpr int kFileNameCount = 4;
extern const char* const kFileNames[kFileNameCount];

// Resolution table: nine rows chosen by TgData::Resolution, five columns.
enum TResolutionColumn : int32_t {
  rcScale = 0,        // percent, for the main window and scaled dialogs
  rcMainWidth = 1,
  rcMainHeight = 2,
  rcWeaponFont = 3,   // weapon detail memo, weapon shop list
  rcDialogFont = 4,   // part lists, memo editor, selection-file window, check window
  rcColumnCount = 5
};
constexpr int32_t kResolutionRows = 9;
constexpr int32_t kDefaultResolution = 3;
extern const int32_t kResolutionTable[kResolutionRows][rcColumnCount];

// A value of the table; a row outside 0..8 reads the default row, so a
// damaged setting can never index past the table.
int32_t ResolutionValue(int32_t row, int32_t column);

// Name of a weapon record's mount kind 0..4 as the weapon shop lists it: the
// libraries' names (WeaponRecord.h), a one-character name centred in the
// column between a full-width and a half-width blank on each side ("　 腕 　").
constexpr int kMountKindCount = 5;
std::string MountKindListName(int32_t code);
