// The editor's binding of vela_wp: the exports it imports (the selection
// engine and vela_wp's copy of the parts-data loader), as one table of
// function pointers filled by name, each typed after the library's own
// declaration.
#pragma once

#include "BoundLibrary.h"
#include "VelaWp.h"

#define DORV_VELA_WP_IMPORTS(X) \
  X(LoadWpDetail)               \
  X(InitWeaponBuffer)           \
  X(SelectWpData)               \
  X(SortWpData)                 \
  X(SaveWeaponList)             \
  X(SaveWeaponDetail)           \
  X(LoadWpSelectData)           \
  X(SaveWpSelectData)           \
  X(DispRangeSelect)            \
  X(SetDialogHandle)            \
  X(ResetDialogHandle)          \
  X(LoadWpAttribInfo)           \
  X(ReadPartsDocAll)            \
  X(LoadWpData)                 \
  X(GetWpDataInfo)              \
  X(LoadFrameData)              \
  X(LoadEngineData)             \
  X(LoadArmorData)              \
  X(LoadCompData)               \
  X(LoadDiskData)               \
  X(LoadSenData)                \
  X(LoadMoveData)               \
  X(LoadEscData)                \
  X(LoadTurboData)              \
  X(UnloadWpData)

DORV_IMPORT_TABLE(VelaWpImports, "libvela_wp.so", DORV_VELA_WP_IMPORTS);

using VelaWpLibrary = BoundLibrary<VelaWpImports>;
