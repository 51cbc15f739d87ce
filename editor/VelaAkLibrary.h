// The editor's binding of vela_ak: the seventeen exports it imports, as one
// table of function pointers filled by name.
#pragma once

#include <cstddef>
#include <vector>

#include "BoundLibrary.h"
#include "VelaAk.h"

// The list expands three times, into the pointers, Names() and Assign(), so a name added or moved
// here stays in step in all three. Each name needs a global declaration, because decltype takes
// the pointer's type from it.
#define DORV_VELA_AK_IMPORTS(X) \
  X(LoadAkData)                 \
  X(SaveAkData)                 \
  X(CalcAkParam)                \
  X(CalkAkPrice)                \
  X(CheckMustItem)              \
  X(CheckAkWeight)              \
  X(MakeAkDetail)               \
  X(MakeDigest)                 \
  X(MakePilotInf)               \
  X(LoadTrigger)                \
  X(UnloadTrigger)              \
  X(CheckAkData2)               \
  X(SetWpDataInfo)              \
  X(CalcWpRespMove)             \
  X(CalcWpWeight)               \
  X(CalcHakuhei)                \
  X(CnvHan2Zen)

struct VelaAkImports {
  static constexpr char kFileName[] = "libvela_ak.so";

  DORV_VELA_AK_IMPORTS(DORV_IMPORT_DECLARE)

  static std::vector<const char*> Names() { return {DORV_VELA_AK_IMPORTS(DORV_IMPORT_NAME)}; }
  // Takes one address per name in the order of Names(): symbols[0] goes to LoadAkData, symbols[16]
  // to CnvHan2Zen.
  void Assign(const std::vector<void*>& symbols) {
    size_t i = 0;
    DORV_VELA_AK_IMPORTS(DORV_IMPORT_ASSIGN)
  }
};

using VelaAkLibrary = BoundLibrary<VelaAkImports>;
