#include "VersionBlock.h"

#include <algorithm>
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

  // The reads come in runs of small fields (the section headers one after
  // another): each is served from a window of the file read once, not by a
  // seek and a read of its own.
  bool Read(uint64_t offset, void* out, uint64_t count) const {
    if (offset > size_ || count > size_ - offset) return false;
    if (offset < windowAt_ || offset - windowAt_ + count > window_.size()) {
      const uint64_t length = std::min<uint64_t>(size_ - offset, std::max<uint64_t>(count, kWindowBytes));
      window_.assign(static_cast<size_t>(length), '\0');
      windowAt_ = offset;
      if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0 ||
          std::fread(window_.data(), 1, window_.size(), file_) != window_.size()) {
        window_.clear();
        return false;
      }
    }
    std::memcpy(out, window_.data() + (offset - windowAt_), static_cast<size_t>(count));
    return true;
  }

  bool ReadUnsigned(uint64_t offset, int bytes, uint64_t& value) const {
    unsigned char b[8];
    if (!Read(offset, b, static_cast<uint64_t>(bytes))) return false;
    value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[i];
    return true;
  }

 private:
  static constexpr uint64_t kWindowBytes = 16 * 1024;
  FILE* file_;
  uint64_t size_ = 0;
  mutable std::string window_;
  mutable uint64_t windowAt_ = 0;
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

bool ReadSection(const ElfFile& elf, const Layout& l, uint64_t at, Section& s) {
  return elf.ReadUnsigned(at + l.nameAt, 4, s.nameOffset) && elf.ReadUnsigned(at + l.typeAt, 4, s.type) &&
         elf.ReadUnsigned(at + l.offsetAt, l.word, s.offset) && elf.ReadUnsigned(at + l.sizeAt, l.word, s.size);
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

  Section names;
  if (!ReadSection(elf, *l, shoff + shstrndx * shentsize, names)) return false;
  if (names.type == kSectionNoBits || names.size > kMaxNameTableSize) return false;
  std::string table(names.size, '\0');
  if (!elf.Read(names.offset, table.data(), names.size)) return false;

  for (uint64_t i = 0; i < shnum; ++i) {
    Section s;
    if (!ReadSection(elf, *l, shoff + i * shentsize, s)) return false;
    if (s.nameOffset >= table.size()) continue;
    if (std::strcmp(table.c_str() + s.nameOffset, kVersionSection) != 0) continue;
    if (s.type == kSectionNoBits || s.size > kMaxBlockSize) return false;
    data.assign(s.size, '\0');
    return elf.Read(s.offset, data.data(), s.size);
  }
  return false;
}

}  // namespace

bool VersionBlock::Load(const char* fileName) {
  entries_.clear();
  if (fileName == nullptr || fileName[0] == '\0') return false;
  std::string path = FindModuleFile(fileName);
  FILE* f = OpenRegularFile(path.c_str());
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
