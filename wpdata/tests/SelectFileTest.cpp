/*
 * Drives LoadWpSelectData and SaveWpSelectData with selection files built byte by byte and checks
 * both the return code and the resulting image. A good file is an exact copy of TWpSelectFile:
 * 1940 bytes, with the title at 0, the count less one at 80, the comment at 84 and 16-bit weapon
 * indices from 340. The loader checks indices against the global WpCount, so the first fixture
 * just sets it to ten, while the second loads the sample weapons first. A refused load must leave
 * the caller's image as it was, and a failed save the old file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "FileUtil.h"
#include "LoaderFixture.h"
#include "PackedField.h"
#include "LoaderState.h"
#include "VelaWp.h"

namespace {

using loadertest::ScratchDir;

// Gives an empty string when the file cannot be opened, so a missing file shows up as a size or
// content mismatch.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes low byte first whatever the host's byte order; -1 becomes FF FF.
void Put16(std::string& bytes, size_t at, int16_t v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// The cast to unsigned keeps the shifts well defined for negative values: -2 is stored as FE FF FF
// FF.
void Put32(std::string& bytes, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

// A file image with `count` indices 0, 1, 2, ... and every other byte set to
// a pattern, so that a moved field shows.
std::string FileBytes(int32_t count) {
  std::string bytes(1940, '\0');
  // The pattern wraps at 256 and is zero once in the comment's 256 bytes, at byte 219 (219 * 7 + 3
  // = 1536 = 6 * 256). The comment is therefore already terminated, and a load has no reason to
  // change it.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  std::memcpy(&bytes[0], "\x95\x90\x91\x95", 5);  // "武装" and its 0
  Put32(bytes, 80, count - 1);
  // Slots past the count keep the pattern. With three indices the fourth reads 0x8079, or -32647,
  // so a loader that checked unused slots would refuse these files.
  for (int32_t i = 0; i < count; ++i) Put16(bytes, 340 + 2 * i, static_cast<int16_t>(i));
  return bytes;
}

std::string ImageBytes(const TWpSelectFile& image) {
  return std::string(reinterpret_cast<const char*>(&image), sizeof image);
}

class SelectFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WpCount = 10;  // ten weapons loaded
    // A filler that no test file holds throughout, so a refused load that wrote into the image
    // would show.
    std::memset(&image_, 0xEE, sizeof image_);
  }
  // Runs even when an ASSERT ends a test early, so neither the weapon count nor an armed write
  // failure reaches the next test.
  void TearDown() override {
    WpCount = 0;
    DorvInjectWriteFailure(-1);
  }

  ScratchDir dir_;
  TWpSelectFile image_;
};

TEST_F(SelectFileTest, ASavedImageLoadsBackByteForByte) {
  TWpSelectFile saved;
  std::memset(&saved, 0, sizeof saved);
  std::strcpy(saved.Title, "近距離用");
  std::strcpy(saved.Comment, "手と腕の武装");
  saved.CountMinusOne = 2;
  saved.Index[0] = 9;
  saved.Index[1] = 0;
  saved.Index[2] = 4;
  saved.Index[3] = -7;  // beyond the count: kept as it stands
  std::string path = dir_.File("near.wpn");

  ASSERT_EQ(SaveWpSelectData(path.c_str(), &saved), 0);
  std::string file = ReadAll(path);
  ASSERT_EQ(file.size(), 1940u);
  EXPECT_EQ(file, ImageBytes(saved));  // little-endian, fields back to back
  // Comparing with the image in memory cannot prove the byte order; the low byte of index 9
  // standing first does.
  EXPECT_EQ(static_cast<unsigned char>(file[340]), 9);

  ASSERT_EQ(LoadWpSelectData(path.c_str(), &image_), 0);
  EXPECT_EQ(ImageBytes(image_), ImageBytes(saved));
}

// A title or comment filled to its last byte is cut on a whole character, so
// that the editor, reading them as zero-terminated texts, stays inside them.
TEST_F(SelectFileTest, TextsFilledToTheirLastByteAreTerminated) {
  std::string bytes = FileBytes(3);
  for (size_t i = 0; i < 80; i += 2) std::memcpy(&bytes[i], "\x95\x90", 2);  // forty "武"
  for (size_t i = 84; i < 340; ++i) bytes[i] = 'c';
  std::string path = dir_.Write("full-texts.wpn", bytes);
  ASSERT_EQ(LoadWpSelectData(path.c_str(), &image_), 0);
  // Putting a zero over byte 79 alone would leave the first half of the fortieth character at byte
  // 78, so both of its bytes go. The comment's one-byte characters lose just one.
  EXPECT_EQ(std::string(image_.Title), std::string(bytes, 0, 78));  // 39 characters
  EXPECT_EQ(std::string(image_.Comment), std::string(255, 'c'));
  EXPECT_EQ(Field(image_.CountMinusOne), 2);
}

TEST_F(SelectFileTest, AnEmptySelectionLoadsEvenWithNoWeapons) {
  WpCount = 0;
  std::string path = dir_.Write("empty.wpn", FileBytes(0));
  ASSERT_EQ(LoadWpSelectData(path.c_str(), &image_), 0);
  EXPECT_EQ(Field(image_.CountMinusOne), -1);
  // Holds for the whole image, including the index slots, none of which is in use here.
  EXPECT_EQ(ImageBytes(image_), FileBytes(0));
}

TEST_F(SelectFileTest, AllTenWeaponsLoad) {
  std::string path = dir_.Write("all.wpn", FileBytes(10));
  ASSERT_EQ(LoadWpSelectData(path.c_str(), &image_), 0);
  EXPECT_EQ(Field(image_.CountMinusOne), 9);
  EXPECT_EQ(Field(image_.Index[9]), 9);
}

TEST_F(SelectFileTest, FilesThatAreNoImageOfTheLoadedWeaponsAreRefusedAndLeaveTheImageAlone) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each bad image differs from a loadable one in a single value, just past its limit where one
  // exists: index 10 of weapons 0 to 9, or -2 where -1 means empty.
  std::string badIndex = FileBytes(3);
  Put16(badIndex, 340 + 2 * 2, 10);
  std::string negativeIndex = FileBytes(3);
  Put16(negativeIndex, 340, -1);
  std::string badCount = FileBytes(3);
  Put32(badCount, 80, 10);  // eleven indices of ten weapons
  std::string negativeCount = FileBytes(3);
  Put32(negativeCount, 80, -2);
  std::string hugeCount = FileBytes(3);
  // Adding one to this value overflows 32 bits, so a loader has to check the range before it
  // computes the count.
  Put32(hugeCount, 80, 0x7FFFFFFF);
  const Case cases[] = {
      {"empty file", ""},
      {"truncated by one byte", FileBytes(3).substr(0, 1939)},
      {"one byte too many", FileBytes(3) + "x"},
      {"two images", FileBytes(3) + FileBytes(3)},
      {"index beyond the weapons", badIndex},
      {"negative index", negativeIndex},
      {"count beyond the weapons", badCount},
      {"count below empty", negativeCount},
      {"count beyond the image", hugeCount},
  };
  std::string untouched = ImageBytes(image_);
  for (const Case& c : cases) {
    std::string path = dir_.Write("bad.wpn", c.bytes);
    EXPECT_EQ(LoadWpSelectData(path.c_str(), &image_), 1) << c.what;
    EXPECT_EQ(ImageBytes(image_), untouched) << c.what;
  }
}

TEST_F(SelectFileTest, MissingFilesAndFoldersAreRefused) {
  std::string untouched = ImageBytes(image_);
  EXPECT_EQ(LoadWpSelectData(dir_.File("missing.wpn").c_str(), &image_), 1);
  // On Linux a folder can be opened for reading and fails only when read, so this takes another
  // path than the missing file.
  EXPECT_EQ(LoadWpSelectData(dir_.Path().c_str(), &image_), 1);
  EXPECT_EQ(LoadWpSelectData(nullptr, &image_), 1);
  EXPECT_EQ(ImageBytes(image_), untouched);
}

TEST_F(SelectFileTest, AFifoOrDeviceNamedLikeASelectionFileIsRefusedAtOnce) {
  // The shop lists *.wpn of the data folder and reads each: a FIFO among
  // them must not keep the window from opening.
  std::string untouched = ImageBytes(image_);
  const std::string fifo = dir_.File("x.wpn");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Starts as the success code, so the 1 expected below can only come from the loader.
  int32_t result = 0;
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(fifo, [&] { result = LoadWpSelectData(fifo.c_str(), &image_); }));
  EXPECT_EQ(result, 1);
  // This device never reaches an end of file; reading until the end would not return.
  EXPECT_EQ(LoadWpSelectData("/dev/zero", &image_), 1);
  EXPECT_EQ(ImageBytes(image_), untouched);
}

TEST_F(SelectFileTest, AFailedSaveReportsOneAndKeepsThePreviousFile) {
  std::string path = dir_.Write("keep.wpn", FileBytes(3));
  TWpSelectFile other;
  std::memset(&other, 0, sizeof other);

  DorvInjectWriteFailure(100);
  EXPECT_EQ(SaveWpSelectData(path.c_str(), &other), 1);
  DorvInjectWriteFailure(-1);
  EXPECT_EQ(ReadAll(path), FileBytes(3));

  EXPECT_EQ(SaveWpSelectData(dir_.File("no/such/folder.wpn").c_str(), &other), 1);
  EXPECT_EQ(SaveWpSelectData(dir_.Path().c_str(), &other), 1);
  EXPECT_EQ(SaveWpSelectData(path.c_str(), nullptr), 1);
  EXPECT_EQ(ReadAll(path), FileBytes(3));

  // Nothing is left behind in the folder but the file itself.
  EXPECT_EQ(SaveWpSelectData(path.c_str(), &other), 0);
  EXPECT_EQ(ReadAll(path), ImageBytes(other));
  // The iterator leaves out . and .. but lists hidden files, so a leftover temporary file of any
  // name makes the count 2.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

}  // namespace

namespace {

class SampleSelectFileTest : public loadertest::LoaderTest {
 protected:
  std::string Sample(const char* name) { return loadertest::SampleDir() + "/" + name; }
  TWpTable weapons_ = {};
};

TEST_F(SampleSelectFileTest, TheSampleSelectionsNameTheirWeaponsAndSaveBackUnchanged) {
  // Has to come first: the selection's indices are checked against the loaded weapons, and the
  // names below are looked up through them.
  ASSERT_EQ(LoadWpData(Sample("wepon.dat").c_str(), weapons_), 0);
  TWpSelectFile image;
  ASSERT_EQ(LoadWpSelectData(Sample("hand.wpn").c_str(), &image), 0);
  EXPECT_STREQ(image.Title, "手持ち武器");
  const char* names[] = {"ハンドガン", "アサルトライフル", "ロングバレル砲", "ビームライフル", "ヒートソード", "ビームサーベル"};
  ASSERT_EQ(Field(image.CountMinusOne), 5);
  for (int i = 0; i < 6; ++i) EXPECT_STREQ((*WpNames)[Field(image.Index[i])], names[i]) << i;

  std::string copy = dir_.File("copy.wpn");
  ASSERT_EQ(SaveWpSelectData(copy.c_str(), &image), 0);
  // Would also fail if loading had altered a text or an unused slot of the sample.
  EXPECT_EQ(ReadAll(copy), ReadAll(Sample("hand.wpn")));

  ASSERT_EQ(LoadWpSelectData(Sample("empty.wpn").c_str(), &image), 0);
  EXPECT_EQ(Field(image.CountMinusOne), -1);
  EXPECT_STREQ(image.Title, "空の選択");
}

}  // namespace
