// Window positions kept in the settings store under a program's key, section
// "Window": <name>Top, <name>Left and <name>Height, and <name>Width for a
// window that keeps its width. -1 (or no value) is "not kept".
#pragma once

#include <cstdint>

#include "PlatformQtApi.h"

class QSize;
class QWidget;

// What the desktop adds around a window (title bar, borders): the window's
// own once it shows; before that, what it adds to a window of the program
// that shows, or last added to one; nothing while no window has shown.
PLATFORM_QT_API QSize WindowFrameExtent(const QWidget* form);

// Each window calls it when it closes, with its height, and its width, or -1
// where that is not kept. A width of -1 writes no width: the windows that do
// not keep theirs store what they always stored.
PLATFORM_QT_API void SaveWindowPosTo(const char* key, const char* name, int32_t top, int32_t left, int32_t height,
                                     int32_t width = -1);

// Each window calls it when it is created. A stored Top of -1 (or none)
// centres the window on its screen; otherwise it moves to the stored place,
// and takes the stored height and width where they are kept. The place is
// then brought inside the screen that holds most of it (its available
// area): a place kept on a larger screen, or left mostly off this one, opens
// wholly on it, the window shrunk where it may; one that still cannot fit
// keeps its title bar and the close button at its right end on the screen.
// A place that lies on no screen any more (a monitor removed) centres the
// window. True when the stored place was taken.
// From then on every showing of the window, not only the first, opens it
// wholly on the screen in the same way: before it maps, with the frame the
// desktop gives the program's windows, and again once it is mapped, with the
// frame it got and the size it shows at (the first window of a run shows
// before any frame is known; a window hidden and shown again opens where it
// was left, which may be partly off the screen).
PLATFORM_QT_API bool RestoreWindowPosFrom(const char* key, const char* name, QWidget* form);
