// The Qt presenter of DorvMessageBox: a QMessageBox with the Win32 style's
// buttons, icon and default button, its texts converted from code page 932.
#pragma once

#include <cstdint>

#include "PlatformQtApi.h"

class QMessageBox;
class QWidget;

// Installs the Qt presenter for every message box of the process (the
// libraries' too: they share libplatform.so with the program).
PLATFORM_QT_API void InstallQtMessageBoxPresenter();

// The box the presenter shows, built but not shown: owner (may be null),
// code page 932 text and caption, Win32 style flags. The caller owns it.
PLATFORM_QT_API QMessageBox* CreateDorvMessageBox(QWidget* owner, const char* text, const char* caption,
                                                  uint32_t style);

// The IDOK ... IDNO answer of the button that closed a box built by
// CreateDorvMessageBox; a box closed without a button gives the answer of its
// escape button.
PLATFORM_QT_API int32_t DorvMessageBoxAnswer(const QMessageBox& box);
