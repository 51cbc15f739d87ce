#include "StringTable.h"

#include <cstring>
#include <string>

#include "MessageBox.h"
#include "TextCodec.h"

const char* StringTable::Get(int32_t id) const {
  for (size_t i = 0; i < count_; ++i) {
    if (entries_[i].id == id) return entries_[i].text;
  }
  return "";
}

void ShowTableMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId) {
  std::string text = table.Get(id);
  if (path != nullptr) {
    size_t pos = text.find("%s");
    if (pos != std::string::npos) text.replace(pos, 2, cp932::PathForMessage(path));
  }
  DorvMessageBox(nullptr, text.c_str(), table.Get(captionId),
                 MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
}
