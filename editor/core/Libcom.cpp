/*
 * Holds the small text, path and settings helpers that editor windows call. The vocabulary
 * functions map a code to a cp932 text and back, and give every unknown input a fixed fallback.
 * BrowseForFolder edits the caller's buffer in place, while the window-position and theme
 * functions work through the settings under kDorvSettingsKey.
 */
#include "Libcom.h"

#include <QFile>
#include <cstring>

#include "Cp932.h"
#include "FileBounds.h"
#include "FileUtil.h"
#include "FolderBrowser.h"
#include "MessageBox.h"
#include "ModulePath.h"
#include "MountPlace.h"
#include "QtText.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "Captions.h"
#include "TgData.h"
#include "WindowPos.h"

namespace {

const char* const kMsgModeNames[] = {"通常", "破壊", "防御時", "貫通時"};
// Index of the last mode name, which is also the fallback for unknown texts and codes.
constexpr int32_t kPiercing = 3;

const char kFullBlank[] = "　";  // 81 40

}  // namespace

std::string AddBackslash(const std::string& s) {
  if (s.empty()) return "/";
  if (s.back() == '/') return s;
  return s + "/";
}

std::string TrimBlanks(const std::string& s) {
  // Both ends are judged on whole characters: "@" (40) after a character
  // whose second byte is 81 is no full-width blank.
  std::string t = s;
  // ASCII and full-width blanks may alternate, so each pass removes one and looks again until
  // neither matches.
  for (;;) {
    size_t n = t.size();
    if (n >= 1 && t[n - 1] == ' ') {
      t.pop_back();
    } else if (n >= 2 && t.compare(n - 2, 2, kFullBlank) == 0 && !cp932::IsTrailAt(t.c_str(), n - 2)) {
      t.resize(n - 2);
    } else {
      break;
    }
  }
  size_t pos = 0;
  // The last byte needs no look of its own: the loop above has already removed an ASCII blank
  // there.
  while (pos + 1 < t.size()) {
    if (t[pos] == ' ') {
      pos += 1;
    } else if (t.compare(pos, 2, kFullBlank) == 0) {
      pos += 2;
    } else {
      break;
    }
  }
  return t.substr(pos);
}

// The texts are vela_ak's own (MountPlace.h), so a slot the editor fills
// reads back as the library reads it.
int32_t PlaceCode(const char* text) { return text == nullptr ? mpBothHands : MountCode(text); }

const char* PlaceName(int32_t code) { return MountPlaceName(code); }

int32_t MsgModeCode(const char* text) {
  if (text == nullptr) return kPiercing;
  for (int32_t i = 0; i < kPiercing; ++i) {
    if (std::strcmp(text, kMsgModeNames[i]) == 0) return i;
  }
  return kPiercing;
}

const char* MsgModeName(int32_t code) { return (code >= 0 && code < kPiercing) ? kMsgModeNames[code] : kMsgModeNames[kPiercing]; }

bool BrowseForFolder(QWidget* owner, const char* title, char* path) {
  size_t len = std::strlen(path);
  if (len > 0 && path[len - 1] == '/') path[--len] = '\0';

  QString chosen;
  if (!FolderBrowser::Current().Browse(owner, cp932::ToQString(title), QFile::decodeName(path), chosen)) return false;
  QByteArray bytes = QFile::encodeName(chosen);
  if (bytes.isEmpty()) return false;
  // One byte of the buffer is kept for the closing zero.
  if (bytes.size() > kPathSize - 1) {
    // A cut path would name another folder.
    std::string text = "フォルダのパスが長すぎるため設定できません。\r\n" + cp932::PathForMessage(chosen);
    DorvMessageBox(owner, text.c_str(), kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // The chosen folder is copied after every check has passed, so a refused choice leaves the start
  // folder in the buffer.
  std::memcpy(path, bytes.constData(), static_cast<size_t>(bytes.size()));
  path[bytes.size()] = '\0';
  return true;
}

void SaveWindowPos(const char* name, int32_t top, int32_t left, int32_t height, int32_t width) {
  SaveWindowPosTo(kDorvSettingsKey, name, top, left, height, width);
}

bool RestoreWindowPos(const char* name, QWidget* form) { return RestoreWindowPosFrom(kDorvSettingsKey, name, form); }

std::unique_ptr<TIniFile> OpenThemeIni() {
  TRegIniFile reg(kDorvSettingsKey);
  // The default "def" is tested as a file name like a stored value; when no such file exists, the
  // program's own theme is taken.
  std::string name = reg.ReadPath("", "ThemeFile", "def");
  if (!FileExists(name.c_str())) name = ProgramDir() + "/Themes/default.ini";
  return std::make_unique<TIniFile>(name, kThemeFileMaxBytes);
}
