/*
 * Takes a by-value snapshot of the editor's settings and later writes back just the fields that
 * differ. From fills the snapshot, and WriteTo passes it field by field through Put, so edits to
 * the snapshot reach the editor only when WriteTo is called.
 */
#include "ConfSettings.h"

#include <cstring>

namespace {

// Copies one field when it differs; says whether it did.
template <typename T>
bool Put(T& to, const T& from) {
  // Bytes are compared, not texts: in a char array a difference after the terminator also counts
  // as a change.
  if (std::memcmp(&to, &from, sizeof(T)) == 0) return false;
  std::memcpy(&to, &from, sizeof(T));
  return true;
}

}  // namespace

ConfSettings ConfSettings::From(const TgData& data) {
  ConfSettings s;
  s.CrInitial = data.CrInitial;
  s.CrMax = data.CrMax;
  s.Resolution = data.Resolution;
  s.MsgColumns = data.MsgColumns;
  s.ExtIndex = data.ExtIndex;
  s.FixDialog = data.FixDialog;
  s.WpOriginal = data.WpOriginal;
  s.WpOutRange = data.WpOutRange;
  s.ChrConvert = data.ChrConvert;
  s.DispSplash = data.DispSplash;
  // Record 0 is copied whole here, though WriteTo returns just two of its folders.
  std::memcpy(s.Teams, data.Teams, sizeof s.Teams);
  std::memcpy(s.RegistFiles, data.RegistFiles, sizeof s.RegistFiles);
  std::memcpy(s.RegistTeams, data.FileTeamIdx, sizeof s.RegistTeams);
  return s;
}

bool ConfSettings::WriteTo(TgData& data) const {
  bool changed = false;
  // The |= evaluates Put even when changed is already true; a short-circuiting || would leave
  // later fields unwritten.
  changed |= Put(data.CrInitial, CrInitial);
  changed |= Put(data.CrMax, CrMax);
  changed |= Put(data.Resolution, Resolution);
  changed |= Put(data.MsgColumns, MsgColumns);
  changed |= Put(data.ExtIndex, ExtIndex);
  changed |= Put(data.FixDialog, FixDialog);
  changed |= Put(data.WpOriginal, WpOriginal);
  changed |= Put(data.WpOutRange, WpOutRange);
  changed |= Put(data.ChrConvert, ChrConvert);
  changed |= Put(data.DispSplash, DispSplash);
  changed |= Put(data.Teams[0].AkDir, Teams[0].AkDir);
  changed |= Put(data.Teams[0].WpDir, Teams[0].WpDir);
  for (int32_t team = 1; team < kTeamCount; ++team) changed |= Put(data.Teams[team], Teams[team]);
  for (int32_t i = 0; i < kFileListSize; ++i) {
    changed |= Put(data.RegistFiles[i], RegistFiles[i]);
    changed |= Put(data.FileTeamIdx[i], RegistTeams[i]);
  }
  return changed;
}
