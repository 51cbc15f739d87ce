// The editor's binding of vela_wp: the exports it imports (the selection
// engine and vela_wp's copy of the parts-data loader), as one table of
// function pointers filled by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoundLibrary.h"
#include "PartsData.h"
#include "Records.h"

// The selection engine's exports, as the editor calls them.
namespace vela_wp {
using LoadWpDetailFn = int32_t (*)(int32_t index, char* text);
using InitWeaponBufferFn = int32_t (*)(TWpData** table, TWpSelectBuffer* buffer, TWpSelectSettings* settings);
using SelectWpDataFn = int32_t (*)(int32_t filterTag, TWpSelectBuffer* buffer);
using SortWpDataFn = int32_t (*)(int32_t sortTag, TWpSelectBuffer* buffer);
using SaveWeaponListFn = int32_t (*)(const char* path, TWpSelectBuffer* buffer);
using SaveWeaponDetailFn = int32_t (*)(const char* path, TWpSelectBuffer* buffer);
using LoadWpSelectDataFn = int32_t (*)(const char* path, TWpSelectFile* file);
using SaveWpSelectDataFn = int32_t (*)(const char* path, const TWpSelectFile* file);
using DispRangeSelectFn = int32_t (*)();
using SetDialogHandleFn = int32_t (*)(void* owner);
using ResetDialogHandleFn = int32_t (*)();
using LoadWpAttribInfoFn = int32_t (*)(const char* path, TWpAttribInfo* info);
using ReadPartsDocAllFn = int32_t (*)(const char* path, void** frames, void** engines, void** armors, void** comps,
                                      void** disks, void** sensors, void** moves, void** escs, void** turbos);
// The loader's exports have the signatures of PartsData.h.
using LoadWpDataFn = decltype(&::LoadWpData);
using GetWpDataInfoFn = decltype(&::GetWpDataInfo);
using LoadFrameDataFn = decltype(&::LoadFrameData);
using LoadEngineDataFn = decltype(&::LoadEngineData);
using LoadArmorDataFn = decltype(&::LoadArmorData);
using LoadCompDataFn = decltype(&::LoadCompData);
using LoadDiskDataFn = decltype(&::LoadDiskData);
using LoadSenDataFn = decltype(&::LoadSenData);
using LoadMoveDataFn = decltype(&::LoadMoveData);
using LoadEscDataFn = decltype(&::LoadEscData);
using LoadTurboDataFn = decltype(&::LoadTurboData);
using UnloadWpDataFn = decltype(&::UnloadWpData);
}  // namespace vela_wp

// Each name X needs an alias XFn in namespace vela_wp, or the pointer's declaration does not
// compile. The order here is free, as Names() and Assign() both expand this same list and so keep
// to the same positions.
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

// BoundLibrary derives from this table, so the editor calls an export straight through the member
// of that name. Unload() assigns a freshly made table over it, which is why every pointer has
// nullptr as its initialiser: that alone puts them back to null.
struct VelaWpImports {
  static constexpr char kFileName[] = "libvela_wp.so";

// Pastes Fn onto the name, so LoadWpDetail becomes a member of type vela_wp::LoadWpDetailFn.
// DORV_IMPORT_DECLARE would need a global declaration of every export, while here the engine's
// signatures are written out by hand in the aliases. Binding goes by name alone, so nothing checks
// such an alias against the library: change both together.
#define DORV_DECLARE_IMPORT(name) vela_wp::name##Fn name = nullptr;
  DORV_VELA_WP_IMPORTS(DORV_DECLARE_IMPORT)
#undef DORV_DECLARE_IMPORT

  static std::vector<const char*> Names() { return {DORV_VELA_WP_IMPORTS(DORV_IMPORT_NAME)}; }
  // Load() calls this only after Bind has succeeded. symbols must hold an entry for every name, as
  // the index is not checked against its size.
  void Assign(const std::vector<void*>& symbols) {
    size_t i = 0;
    // Each expansion takes the next entry: symbols[0] goes to LoadWpDetail, symbols[13] to
    // LoadWpData and symbols[24] to UnloadWpData.
    DORV_VELA_WP_IMPORTS(DORV_IMPORT_ASSIGN)
  }
};

using VelaWpLibrary = BoundLibrary<VelaWpImports>;
