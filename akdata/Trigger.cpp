#include "Trigger.h"

#include <cstdlib>
#include <string_view>

#include "AkText.h"
#include "FileBounds.h"
#include "TextReader.h"
#include "VelaAk.h"

namespace {

// The table handed to the editor; lives until UnloadTrigger.
TTriggerTable* g_triggerTable = nullptr;

// Lines are read in pieces of at most 255 bytes, each piece a line of its own.
constexpr size_t kTriggerLineBytes = 255;

// White space as the C runtime's scanner sees it; a full-width blank is a
// character of a word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view NextWord(std::string_view& rest) {
  size_t begin = 0;
  while (begin < rest.size() && IsBlank(rest[begin])) ++begin;
  size_t end = begin;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  std::string_view word = rest.substr(begin, end - begin);
  rest.remove_prefix(end);
  return word;
}

}  // namespace

void ReadTriggerFile(const char* path, int32_t list, TTriggerTable* table) {
  int32_t n = 0;
  TextReader in;
  if (in.Open(path, kTriggerListMaxBytes)) {
    char line[kTriggerLineBytes + 1];
    while (n < kTriggerEntries && in.ReadLine(line, sizeof line)) {
      if (line[0] == '#' || line[0] == '/') continue;
      std::string_view rest(line);
      const std::string_view word = NextWord(rest);
      const std::string_view extra = NextWord(rest);
      if (extra.empty()) continue;
      StoreText(table->List[list][n].Word, word);
      StoreText(table->List[list][n].Extra, extra);
      ++n;
    }
  }
  table->Count[list] = n;
}

int32_t LoadTrigger(const char* pilotPath, const char* compPath, const char* ownerPath, TTriggerTable** out) {
  // The previous table is freed only once the new one exists: the editor
  // does not look at the result and keeps using the address it holds, which
  // must stay valid when no memory is left.
  auto* table = static_cast<TTriggerTable*>(std::calloc(1, kTriggerBlockSize));
  if (table == nullptr) return 1;
  std::free(g_triggerTable);
  g_triggerTable = table;
  *out = table;
  ReadTriggerFile(pilotPath, 0, table);
  ReadTriggerFile(compPath, 1, table);
  ReadTriggerFile(ownerPath, 2, table);
  return 0;
}

int32_t UnloadTrigger() {
  std::free(g_triggerTable);
  g_triggerTable = nullptr;
  return 0;
}
