// The copy of the editor's settings that the settings dialog works on: the
// fields that the settings library is the one to change, and nothing else.
// TeamInfIdx stays the editor's (its loaded data and the selection-file
// registrations belong to it); of team record 0 only the two folders are
// settings.
#pragma once

#include <cstdint>

#include "TTeamInf.h"
#include "TgData.h"

// Choices of ExtIndex: the AK data files, the returned data files, all files,
// as the settings dialog and the design-file chooser name and match them.
constexpr int32_t kExtensionChoices = 3;
struct TExtension {
  const char16_t* label;
  const char16_t* pattern;
};
inline constexpr TExtension kExtensions[kExtensionChoices] = {
    {u"ＡＫデータファイル (*.dat)", u"*.dat"},
    {u"返却データファイル (*.da?)", u"*.da?"},
    {u"すべてのファイル (*)", u"*"},
};

struct ConfSettings {
  int32_t CrInitial = 0;
  int32_t CrMax = 0;
  int32_t Resolution = 0;
  int32_t MsgColumns = 0;
  int32_t ExtIndex = 0;
  bool FixDialog = false;
  bool WpOriginal = false;
  bool WpOutRange = false;
  bool ChrConvert = false;
  bool DispSplash = false;
  TTeamInf Teams[kTeamCount] = {};
  char RegistFiles[kFileListSize][kPathSize] = {};
  int32_t RegistTeams[kFileListSize] = {};  // FileTeamIdx[0..19]

  static ConfSettings From(const TgData& data);
  // Writes every field of the copy that differs from the editor's; true when
  // one did.
  bool WriteTo(TgData& data) const;
};
