/*
 * Looks up texts by id and turns them into message boxes: a text is fetched, its mark filled with
 * the path, a failure reason added where asked for, and the result handed to DorvMessageBox.
 */
#include "StringTable.h"

#include <cstring>
#include <string>

#include "FileFailure.h"
#include "MessageBox.h"
#include "TextCodec.h"

// Searches from the front, so the first of two entries with the same id wins. The result is never
// null for a missing id, which lets callers build a std::string from it directly.
const char* StringTable::Get(int32_t id) const {
  for (size_t i = 0; i < count_; ++i) {
    if (entries_[i].id == id) return entries_[i].text;
  }
  return "";
}

// The text is not used as a printf format: a "%s" within the fill itself stays as it is.
std::string StringTable::Filled(int32_t id, const std::string& fill) const {
  std::string text = Get(id);
  const size_t mark = text.find("%s");
  if (mark != std::string::npos) text.replace(mark, 2, fill);
  return text;
}

namespace {

std::string MessageText(const StringTable& table, int32_t id, const char* path) {
  return path != nullptr ? table.Filled(id, cp932::PathForMessage(path)) : table.Get(id);
}

void ShowLibraryMessage(const StringTable& table, const std::string& text, int32_t captionId) {
  DorvMessageBox(nullptr, text.c_str(), table.Get(captionId),
                 MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace

void ShowTableMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId) {
  ShowLibraryMessage(table, MessageText(table, id, path), captionId);
}

void ShowTableFileMessage(const StringTable& table, int32_t id, const char* path, int32_t captionId) {
  ShowLibraryMessage(table, WithFileFailureReason(MessageText(table, id, path)), captionId);
}
