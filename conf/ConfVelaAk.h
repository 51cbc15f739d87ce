// The settings library's binding of vela_ak: the two exports it calls, bound
// by name to the instance the editor has loaded (never linked), so that both
// work on one module state.
#pragma once

#include "BoundLibrary.h"
#include "VelaAk.h"

class QWidget;

#define DORV_CONF_VELA_AK_IMPORTS(X) \
  X(MakeDigest)                      \
  X(MakeAkDetail)

DORV_IMPORT_TABLE(ConfVelaAkImports, "libvela_ak.so", DORV_CONF_VELA_AK_IMPORTS);

// vela_ak, bound on first use and kept. Null, after an error message owned
// by `owner` that names the library or export missing, when it cannot be
// bound (the next call tries again).
const ConfVelaAkImports* ConfVelaAk(QWidget* owner);
