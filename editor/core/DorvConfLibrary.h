// The editor's binding of the settings library: its three exports, as one
// table of function pointers filled by name.
#pragma once

#include "BoundLibrary.h"
#include "DorvConf.h"

#define DORV_CONF_IMPORTS(X) \
  X(ConfigureDorv)           \
  X(SelectAkFile)            \
  X(DispAkDetail)

DORV_IMPORT_TABLE(DorvConfImports, "libdorv_conf.so", DORV_CONF_IMPORTS);

using DorvConfLibrary = BoundLibrary<DorvConfImports>;
