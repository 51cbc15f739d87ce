#include "VersionBlock.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "FileUtil.h"
#include "ModulePath.h"

namespace {

// The block is a few hundred bytes; anything far larger is not ours.
constexpr uint64_t kMaxBlockSize = 64 * 1024;
constexpr uint64_t kMaxNameTableSize = 1024 * 1024;
// Every section a file can number, each with the largest header an ELF file
// has.
constexpr uint64_t kMaxHeaderTableSize = 65535 * 64;
// Only the pieces above are read, each within its limit: a program file of
// any size is taken.
constexpr uint64_t kAnyProgramFileSize = UINT64_MAX;
constexpr uint32_t kSectionNoBits = 8;

// Reads ELF structures byte by byte, bounds-checked against the file size, so
// that a damaged or foreign file gives "no block" and nothing worse.
class ElfFile {
 public:
  explicit ElfFile(FILE* f) : file_(f) {
    if (std::fseek(file_, 0, SEEK_END) == 0) {
      long end = std::ftell(file_);
      size_ = end > 0 ? static_cast<uint64_t>(end) : 0;
    }
  }

  bool Read(uint64_t offset, void* out, uint64_t count) const {
    if (offset > size_ || count > size_ - offset) return false;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, count, file_) == count;
  }

  // count bytes into out, sized to them; nothing is allocated for a range
  // the file does not hold.
  bool Read(uint64_t offset, uint64_t count, std::string& out) const {
    if (offset > size_ || count > size_ - offset) return false;
    out.assign(static_cast<size_t>(count), '\0');
    return Read(offset, out.data(), count);
  }

  bool ReadUnsigned(uint64_t offset, int bytes, uint64_t& value) const {
    unsigned char b[8];
    if (!Read(offset, b, static_cast<uint64_t>(bytes))) return false;
    value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[i];
    return true;
  }

 private:
  FILE* file_;
  uint64_t size_ = 0;
};

struct Section {
  uint64_t nameOffset = 0;
  uint64_t type = 0;
  uint64_t offset = 0;
  uint64_t size = 0;
};

struct Layout {
  bool is64;
  int word;  // bytes of an address-sized field
  uint64_t shoffAt, shentsizeAt, shnumAt, shstrndxAt;
  uint64_t nameAt, typeAt, offsetAt, sizeAt;
};

constexpr Layout kElf32{false, 4, 0x20, 0x2E, 0x30, 0x32, 0x00, 0x04, 0x10, 0x14};
constexpr Layout kElf64{true, 8, 0x28, 0x3A, 0x3C, 0x3E, 0x00, 0x04, 0x18, 0x20};

// A little-endian field of the section header table read once into memory
// (one read, not a seek and a read a field).
uint64_t Field(const std::string& headers, uint64_t at, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(headers[at + i]);
  return value;
}

// Section index of the table; the table holds every entry whole (checked by
// the caller).
Section SectionAt(const std::string& headers, const Layout& l, uint64_t at) {
  Section s;
  s.nameOffset = Field(headers, at + l.nameAt, 4);
  s.type = Field(headers, at + l.typeAt, 4);
  s.offset = Field(headers, at + l.offsetAt, l.word);
  s.size = Field(headers, at + l.sizeAt, l.word);
  return s;
}

bool FindVersionSection(const ElfFile& elf, std::string& data) {
  unsigned char ident[16];
  if (!elf.Read(0, ident, sizeof ident)) return false;
  if (ident[0] != 0x7F || ident[1] != 'E' || ident[2] != 'L' || ident[3] != 'F') return false;
  if (ident[5] != 1) return false;  // little-endian only
  const Layout* l = ident[4] == 1 ? &kElf32 : ident[4] == 2 ? &kElf64 : nullptr;
  if (l == nullptr) return false;

  uint64_t shoff, shentsize, shnum, shstrndx;
  if (!elf.ReadUnsigned(l->shoffAt, l->word, shoff) || !elf.ReadUnsigned(l->shentsizeAt, 2, shentsize) ||
      !elf.ReadUnsigned(l->shnumAt, 2, shnum) || !elf.ReadUnsigned(l->shstrndxAt, 2, shstrndx))
    return false;
  if (shoff == 0 || shnum == 0 || shstrndx >= shnum || shentsize < l->sizeAt + l->word) return false;
  if (shnum * shentsize > kMaxHeaderTableSize) return false;

  std::string headers;
  if (!elf.Read(shoff, shnum * shentsize, headers)) return false;
  const Section names = SectionAt(headers, *l, shstrndx * shentsize);
  if (names.type == kSectionNoBits || names.size > kMaxNameTableSize) return false;
  std::string table;
  if (!elf.Read(names.offset, names.size, table)) return false;

  for (uint64_t i = 0; i < shnum; ++i) {
    const Section s = SectionAt(headers, *l, i * shentsize);
    if (s.nameOffset >= table.size()) continue;
    if (std::strcmp(table.c_str() + s.nameOffset, kVersionSection) != 0) continue;
    if (s.type == kSectionNoBits || s.size > kMaxBlockSize) return false;
    return elf.Read(s.offset, s.size, data);
  }
  return false;
}

}  // namespace

bool VersionBlock::Load(const char* fileName) {
  entries_.clear();
  if (fileName == nullptr || fileName[0] == '\0') return false;
  std::string path = FindModuleFile(fileName);
  FILE* f = OpenRegularFile(path.c_str(), kAnyProgramFileSize);
  if (f == nullptr) return false;
  std::string data;
  bool found = FindVersionSection(ElfFile(f), data);
  std::fclose(f);
  return found && Parse(data.data(), data.size());
}

bool VersionBlock::Parse(const char* data, size_t size) {
  entries_.clear();
  std::vector<std::pair<std::string, std::string>> entries;
  size_t pos = 0;
  bool first = true;
  while (pos < size) {
    const void* nul = std::memchr(data + pos, '\0', size - pos);
    if (nul == nullptr) return false;  // an unterminated entry: damaged
    size_t end = static_cast<const char*>(nul) - data;
    std::string entry(data + pos, end - pos);
    pos = end + 1;
    if (first) {
      if (entry != kVersionBlockMagic) return false;
      first = false;
      continue;
    }
    if (entry.empty()) break;
    size_t eq = entry.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    entries.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
  }
  if (first) return false;
  entries_ = std::move(entries);
  return true;
}

bool VersionBlock::Query(const char* path, std::string& value) const {
  if (path == nullptr) return false;
  for (const auto& e : entries_) {
    if (e.first == path) {
      value = e.second;
      return true;
    }
  }
  return false;
}
