// Window positions kept in the settings store under a program's key, section
// "Window": <name>Top, <name>Left and <name>Height.
#pragma once

#include <cstdint>

#include "PlatformQtApi.h"

class QWidget;

// Each window calls it when it closes, with its height or -1 where the height
// is not kept.
PLATFORM_QT_API void SaveWindowPosTo(const char* key, const char* name, int32_t top, int32_t left, int32_t height);

// Each window calls it when it is created. A stored Top of -1 (or none)
// centres the window on its screen; otherwise it moves to the stored place,
// and takes the stored height unless that is -1. A place that lies on no
// screen any more (a monitor removed) centres the window as well. True when
// the stored place was taken.
PLATFORM_QT_API bool RestoreWindowPosFrom(const char* key, const char* name, QWidget* form);
