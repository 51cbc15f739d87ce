/*
 * Checks reading a VersionBlock from the built library and from ELF files assembled byte by byte.
 * An ElfRecipe starts out valid, MakeElf turns it into file bytes, and LoadBytes writes these to a
 * scratch file and loads it. The tests then query keys of the block or expect the load to fail.
 * Damage cases alter a recipe before its bytes are made, while the truncation test cuts the
 * finished bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ModulePath.h"
#include "TestFiles.h"
#include "VersionBlock.h"

namespace {

// Stores the lowest byte first and grows the text with zeros when the field ends past it: 0x28 in
// 2 bytes becomes 28 00.
void Put(std::string& b, size_t at, uint64_t value, int bytes) {
  if (b.size() < at + bytes) b.resize(at + bytes, '\0');
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A zero byte ends the magic and each entry; one more zero, an empty entry, closes the list.
std::string Block(const std::vector<std::string>& entries) {
  std::string b = std::string(kVersionBlockMagic) + '\0';
  for (const auto& e : entries) b += e + '\0';
  return b + '\0';
}

// A minimal ELF file: a null section, the section-name table and the version
// section, with fields that a test may spoil.
struct ElfRecipe {
  bool is64 = true;
  std::string block = Block({"\\VarFileInfo\\Translation=041103a4", "\\StringFileInfo\\041103a4\\FileVersion=3.1.0.0"});
  std::string sectionName = ".dorv_version";
  uint64_t shstrndx = 1;
  uint64_t blockOffsetShift = 0;  // added to the version section's offset
  // 0: the block's true size
  uint64_t blockSizeOverride = 0;
  uint8_t dataEncoding = 1;
  uint64_t shentsize = 0;  // 0: the layout's own
  uint64_t shnum = 3;      // entries past the three are empty
};

// Lays out the header, the names, the block and then the section headers. The header fields that
// depend on these positions are filled in last.
std::string MakeElf(const ElfRecipe& s) {
  const size_t headerSize = s.is64 ? 64 : 52;
  const size_t shentsize = s.shentsize != 0 ? s.shentsize : (s.is64 ? 64 : 40);
  // The length is given because the literal starts with a zero byte, which would otherwise end it
  // at once.
  std::string names = std::string("\0.shstrtab\0", 11) + s.sectionName + '\0';
  std::string b(headerSize, '\0');
  b[0] = 0x7F;
  b[1] = 'E';
  b[2] = 'L';
  b[3] = 'F';
  b[4] = s.is64 ? 2 : 1;
  b[5] = static_cast<char>(s.dataEncoding);
  b[6] = 1;
  size_t namesAt = b.size();
  b += names;
  size_t blockAt = b.size();
  b += s.block;
  size_t shoff = b.size();
  struct Sec {
    // `name` is an offset into `names`: 1 is ".shstrtab" and 11, after its closing zero, the
    // version section's name.
    uint64_t name, type, offset, size;
  } secs[3] = {{0, 0, 0, 0},
               {1, 3, namesAt, names.size()},
               {11, 1, blockAt + s.blockOffsetShift, s.blockSizeOverride ? s.blockSizeOverride : s.block.size()}};
  for (int i = 0; i < 3; ++i) {
    size_t at = shoff + i * shentsize;
    b.resize(at + shentsize, '\0');
    Put(b, at + 0, secs[i].name, 4);
    Put(b, at + 4, secs[i].type, 4);
    Put(b, at + (s.is64 ? 0x18 : 0x10), secs[i].offset, s.is64 ? 8 : 4);
    Put(b, at + (s.is64 ? 0x20 : 0x14), secs[i].size, s.is64 ? 8 : 4);
  }
  // Entries past the three are really in the file, so a large table is not refused merely for
  // being cut short.
  b.resize(std::max<size_t>(b.size(), shoff + s.shnum * shentsize), '\0');
  Put(b, s.is64 ? 0x28 : 0x20, shoff, s.is64 ? 8 : 4);
  Put(b, s.is64 ? 0x3A : 0x2E, shentsize, 2);
  Put(b, s.is64 ? 0x3C : 0x30, s.shnum, 2);
  Put(b, s.is64 ? 0x3E : 0x32, s.shstrndx, 2);
  return b;
}

// Each call overwrites the same file, so the block must be loaded before the next call.
bool LoadBytes(const std::string& bytes, VersionBlock& block) {
  static const testfiles::ScopedTempDir dir("version");
  return block.Load(dir.Write("file.so", bytes).c_str());
}

TEST(VersionBlock, ReadsTheBlockOfTheBuiltLibrary) {
  VersionBlock block;
  ASSERT_TRUE(block.Load(DORV_LIBRARY_DIR "/libplatform.so"));
  std::string value;
  EXPECT_TRUE(block.Query("\\VarFileInfo\\Translation", value));
  EXPECT_EQ(value, "041103a4");
  EXPECT_TRUE(block.Query("\\StringFileInfo\\041103a4\\FileVersion", value));
  EXPECT_EQ(value, "1.0.0.0");
  EXPECT_TRUE(block.Query("\\StringFileInfo\\041103a4\\FileDescription", value));
  EXPECT_EQ(value, "DORV プラットフォームサービス");  // stored as code page 932
  EXPECT_FALSE(block.Query("\\StringFileInfo\\041103a4\\NoSuchKey", value));
}

TEST(VersionBlock, FindsALoadedDeliverableByItsBareName) {
  // The test links libplatform.so, so the name resolves to the loaded file.
  std::string path = FindModuleFile("libplatform.so");
  EXPECT_NE(path.find('/'), std::string::npos) << path;
  VersionBlock block;
  EXPECT_TRUE(block.Load("libplatform.so"));
  EXPECT_EQ(FindModuleFile("/some/where/libx.so"), "/some/where/libx.so");
  EXPECT_EQ(FindModuleFile("libnothing-of-ours.so"), "libnothing-of-ours.so");
}

TEST(VersionBlock, ReadsThirtyTwoAndSixtyFourBitFiles) {
  for (bool is64 : {false, true}) {
    ElfRecipe recipe;
    recipe.is64 = is64;
    VersionBlock block;
    ASSERT_TRUE(LoadBytes(MakeElf(recipe), block)) << is64;
    std::string value;
    EXPECT_TRUE(block.Query("\\StringFileInfo\\041103a4\\FileVersion", value));
    EXPECT_EQ(value, "3.1.0.0");
  }
}

TEST(VersionBlock, DamagedOrForeignFilesHoldNoBlock) {
  struct Case {
    const char* what;
    ElfRecipe recipe;
  };
  std::vector<Case> cases;
  // Every case starts from a fresh valid recipe, so its one change is the reason for the refusal.
  auto add = [&](const char* what, auto change) {
    ElfRecipe s;
    change(s);
    cases.push_back({what, s});
  };
  add("no version section", [](ElfRecipe& s) { s.sectionName = ".comment"; });
  // Only the marker changes; the fields are still written lowest byte first.
  add("big-endian", [](ElfRecipe& s) { s.dataEncoding = 2; });
  add("name table index out of range", [](ElfRecipe& s) { s.shstrndx = 7; });
  add("block beyond the end", [](ElfRecipe& s) { s.blockOffsetShift = 1u << 20; });
  add("block size beyond the end", [](ElfRecipe& s) { s.blockSizeOverride = 1u << 15; });
  // This is the largest signed 64-bit number, so adding the section's offset to it leaves the
  // signed range.
  add("huge block size", [](ElfRecipe& s) { s.blockSizeOverride = ~0ull >> 1; });
  add("wrong magic", [](ElfRecipe& s) { s.block = std::string("NOT-A-BLOCK\0x=y\0\0", 18); });
  // The zeros of the null section header follow directly, so a reader running past the section's
  // size would find a terminator and accept the entry.
  add("unterminated entry", [](ElfRecipe& s) { s.block = std::string(kVersionBlockMagic) + '\0' + "a=b"; });
  add("entry without a value sign", [](ElfRecipe& s) { s.block = Block({"justtext"}); });
  // Read whole, a table of 65535 entries of 65535 bytes takes 4 GB.
  add("section headers larger than any ELF file's", [](ElfRecipe& s) {
    s.shentsize = 65535;
    s.shnum = 100;
  });
  for (const auto& c : cases) {
    VersionBlock block;
    EXPECT_FALSE(LoadBytes(MakeElf(c.recipe), block)) << c.what;
    EXPECT_TRUE(block.Empty()) << c.what;
  }

  VersionBlock block;
  EXPECT_FALSE(LoadBytes("plain text, no ELF at all", block));
  EXPECT_FALSE(block.Load("/nonexistent/dir/libx.so"));
  EXPECT_FALSE(block.Load(""));
}

TEST(VersionBlock, TruncatedFilesNeverReadPastTheirEnd) {
  std::string full = MakeElf(ElfRecipe());
  const size_t sectionHeaders = full.size() - 3 * 64;  // MakeElf puts them last
  VersionBlock block;
  ASSERT_TRUE(LoadBytes(full, block));
  for (size_t n = 0; n < full.size(); ++n) {
    bool loaded = LoadBytes(full.substr(0, n), block);
    // Up to this length the version section's header, the third, has no byte in the file. Beyond
    // it a load may succeed once the offset and size are there, which end 40 bytes into the 64.
    if (n <= sectionHeaders + 2 * 64) {
      EXPECT_FALSE(loaded) << n;
    } else if (loaded) {  // only unread trailing fields are missing
      std::string value;
      EXPECT_TRUE(block.Query("\\StringFileInfo\\041103a4\\FileVersion", value)) << n;
      EXPECT_EQ(value, "3.1.0.0") << n;
    }
  }
}

}  // namespace
