// The editor's binding of vela_ak: the seventeen exports it imports, as one
// table of function pointers filled by name.
#pragma once

#include "BoundLibrary.h"
#include "VelaAk.h"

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

DORV_IMPORT_TABLE(VelaAkImports, "libvela_ak.so", DORV_VELA_AK_IMPORTS);

using VelaAkLibrary = BoundLibrary<VelaAkImports>;
