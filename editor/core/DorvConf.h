// The exports of libdorv_conf.so, the settings library: the settings dialog,
// the design-file chooser and the design detail window. Each works on the
// editor's data module in place, through the address of the variable that
// holds it (TgData**), and returns a 32-bit result.
//
// The editor states what it requires of the library, and conf/ builds on the
// editor's core to provide it: the contract lives here, so that conf/ stands
// on the core and the core never reaches up into conf/.
#pragma once

#include <cstdint>

class QWidget;
class TgData;

#define DORV_CONF_API extern "C" __attribute__((visibility("default")))

// 1 when a setting, a team record or a file list was changed, else 0.
DORV_CONF_API int32_t ConfigureDorv(QWidget* owner, TgData** data);
// 1 when a design file was chosen: AkDir and AkFileName hold it; else 0.
DORV_CONF_API int32_t SelectAkFile(QWidget* owner, TgData** data);
// Shows the design's detail texts; the result means nothing.
DORV_CONF_API int32_t DispAkDetail(QWidget* owner, TgData** data, QWidget* mainWindow);
