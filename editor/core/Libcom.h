// The small routines many windows of the editor share: path and blank
// handling of texts, the mount-place and message-mode vocabularies, the
// folder chooser, the theme file and the window positions.
// Texts are code page 932; paths are the file system's bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TIniFile.h"

class QWidget;

// s unchanged when its last byte is "/"; "/" for an empty s; else s + "/".
std::string AddBackslash(const std::string& s);

// s without ASCII blanks and full-width blanks (81 40) at its end and start.
std::string TrimBlanks(const std::string& s);

// Mount-place code 0..6 of a weapon slot's mount text; any other text, the
// both-hands text among them, gives 6.
int32_t PlaceCode(const char* text);
// Mount-place text of a code; codes outside 0..6 give an empty text.
const char* PlaceName(int32_t code);

// Message mode 0..3 of a weapon message; any other text gives 3.
int32_t MsgModeCode(const char* text);
// Text of a message mode; any code but 0, 1 and 2 gives "貫通時".
const char* MsgModeName(int32_t code);

// Asks for a folder through the installed FolderBrowser, starting at the
// folder in path (a buffer of kPathSize bytes: file-system bytes, zero-
// terminated). A trailing "/" of path is removed in the buffer first, and an
// empty path preselects nothing. True with the chosen folder in path; false
// when cancelled, or when the chosen folder does not fit the buffer (told to
// the user; path then keeps its start folder).
bool BrowseForFolder(QWidget* owner, const char* title, char* path);

// Window positions under the editor's key (see platform/qt/WindowPos.h):
// each window saves its place when it closes (height -1 where the height is
// not kept; a width only where it is kept) and restores it when it is
// created, inside the screen it opens on (true when a stored place was
// taken, false when the window was centred).
void SaveWindowPos(const char* name, int32_t top, int32_t left, int32_t height, int32_t width = -1);
bool RestoreWindowPos(const char* name, QWidget* form);

// The theme file: the settings value ThemeFile (default "def") when a file of
// that name exists, else Themes/default.ini in the program's folder.
std::unique_ptr<TIniFile> OpenThemeIni();
