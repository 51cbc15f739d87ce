// Message boxes in the Win32 shape, dispatched to a replaceable presenter.
//
// The libraries and the editor show every failure and question through
// DorvMessageBox. Who presents it is process-wide: by default the text goes to
// standard error and the default button answers at once (never blocking); the
// editor installs its Qt presenter; tests install a scripted one. The installer
// is a plain C function so that any host can capture the boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlatformApi.h"

// Button sets.
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
constexpr uint32_t MB_TYPEMASK = 0xF;
// Icons.
constexpr uint32_t MB_ICONHAND = 0x10;
constexpr uint32_t MB_ICONERROR = MB_ICONHAND;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr uint32_t MB_ICONASTERISK = 0x40;
constexpr uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr uint32_t MB_ICONMASK = 0xF0;
// Default button.
constexpr uint32_t MB_DEFBUTTON1 = 0x000;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;
constexpr uint32_t MB_DEFMASK = 0xF00;
// Window behaviour (kept for the record; presenters may ignore them).
constexpr uint32_t MB_SETFOREGROUND = 0x10000;
constexpr uint32_t MB_TOPMOST = 0x40000;

// Answers.
constexpr int32_t IDOK = 1;
constexpr int32_t IDCANCEL = 2;
constexpr int32_t IDABORT = 3;
constexpr int32_t IDRETRY = 4;
constexpr int32_t IDIGNORE = 5;
constexpr int32_t IDYES = 6;
constexpr int32_t IDNO = 7;

extern "C" {

// owner: the owning window (a QWidget* in the editor) or null; text and
// caption: code page 932.
typedef int32_t (*DorvMessageBoxPresenter)(void* context, void* owner, const char* text, const char* caption,
                                           uint32_t style);

// Installs a presenter; null restores the standard-error presenter.
PLATFORM_API void DorvSetMessageBoxPresenter(DorvMessageBoxPresenter presenter, void* context);

PLATFORM_API int32_t DorvMessageBox(void* owner, const char* text, const char* caption, uint32_t style);

// The answer of the default button of a style (what a non-interactive
// presenter gives).
PLATFORM_API int32_t DorvDefaultAnswer(uint32_t style);

}  // extern "C"

// Boxes raised on a thread that cannot show windows (a worker loading data
// while the windows are made) are held for the thread that can: while a
// thread holds, each box raised on it is kept, in order, and answered at
// once with its default button; ShowHeldMessageBoxes presents them later,
// without an owner.
struct HeldMessageBox {
  std::string text;
  std::string caption;
  uint32_t style = MB_OK;
};

// Starts holding the calling thread's boxes in held; null stops.
PLATFORM_API void HoldMessageBoxes(std::vector<HeldMessageBox>* held);

// Presents the held boxes in the order they were raised and empties the list.
PLATFORM_API void ShowHeldMessageBoxes(std::vector<HeldMessageBox>& held);
