#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FileBounds.h"
#include "TestData.h"
#include "Trigger.h"
#include "VelaAk.h"

namespace {

class TriggerFiles : public ::testing::Test {
 protected:
  void TearDown() override { UnloadTrigger(); }
  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = tmp_.File(name);
    WriteBytes(path, bytes);
    return path;
  }
  ScopedTempDir tmp_;
  std::string dir_ = tmp_.Path();
};

TEST_F(TriggerFiles, CommentsAndShortLinesAreSkipped) {
  TTriggerTable* table = nullptr;
  const std::string basic = TestDataPath("basic.trg");
  const std::string missing = dir_ + "/missing.trg";
  ASSERT_EQ(LoadTrigger(basic.c_str(), missing.c_str(), TestDataPath("cp932.trg").c_str(), &table), 0);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Count[0], 2);
  EXPECT_STREQ(table->List[0][0].Word, "p");
  EXPECT_STREQ(table->List[0][0].Extra, "1");
  EXPECT_STREQ(table->List[0][1].Word, "q");
  EXPECT_STREQ(table->List[0][1].Extra, "2");
  EXPECT_EQ(table->Count[1], 0);  // a missing list is empty, no message
  // Shift-JIS words, CR LF line ends, a tab as separator, a full-width blank
  // inside a word, and 0x1A ending the file.
  ASSERT_EQ(table->Count[2], 2);
  EXPECT_STREQ(table->List[2][0].Word, "ﾍﾟｲﾛｯﾄ");
  EXPECT_STREQ(table->List[2][0].Extra, "私");
  EXPECT_STREQ(table->List[2][1].Word, "ワタシ　あ");
  EXPECT_STREQ(table->List[2][1].Extra, "私たち");
}

TEST_F(TriggerFiles, WordsAreCutOnWholeCharacters) {
  const std::string path = Write("cut.trg",
                                 std::string(40, 'w') + " e\n"          // 31 bytes kept
                                 "ab" + std::string("漢漢漢漢漢漢漢漢漢漢漢漢漢漢漢") + " x\n"  // 32 bytes
                                 "w ａｂｃｄｅｆｇｈ\n"                   // 16 bytes
                                 "w 0123456789abcdefgh\n");
  TTriggerTable table;
  std::memset(&table, 0x5A, sizeof table);
  ReadTriggerFile(path.c_str(), 1, &table);
  ASSERT_EQ(table.Count[1], 4);
  EXPECT_EQ(std::string(table.List[1][0].Word), std::string(31, 'w'));
  EXPECT_EQ(std::string(table.List[1][1].Word), "ab" + std::string("漢漢漢漢漢漢漢漢漢漢漢漢漢漢"));
  EXPECT_STREQ(table.List[1][2].Extra, "ａｂｃｄｅｆｇ");
  EXPECT_STREQ(table.List[1][3].Extra, "0123456789abcde");
  // The other lists are left alone.
  EXPECT_EQ(table.Count[0], 0x5A5A5A5A);
}

TEST_F(TriggerFiles, LongLinesAreReadInPiecesOf255Bytes) {
  // The first piece ends with the lead byte of "あ": the word keeps only
  // whole characters. The second piece, with its trail byte, has one word.
  std::string first = "p" + std::string(252, ' ') + "q" + "あ" + "\n";
  std::string second = std::string(253, 'A') + " B" + " C D\n";
  const std::string path = Write("long.trg", first + second);
  TTriggerTable table;
  ReadTriggerFile(path.c_str(), 0, &table);
  ASSERT_EQ(table.Count[0], 3);
  EXPECT_STREQ(table.List[0][0].Word, "p");
  EXPECT_STREQ(table.List[0][0].Extra, "q");
  EXPECT_EQ(std::string(table.List[0][1].Word), std::string(31, 'A'));
  EXPECT_STREQ(table.List[0][1].Extra, "B");
  EXPECT_STREQ(table.List[0][2].Word, "C");
  EXPECT_STREQ(table.List[0][2].Extra, "D");
}

TEST_F(TriggerFiles, AtMost256EntriesAList) {
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "w" + std::to_string(i) + " e\n";
  const std::string path = Write("many.trg", lines);
  TTriggerTable* table = nullptr;
  ASSERT_EQ(LoadTrigger(path.c_str(), path.c_str(), path.c_str(), &table), 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(table->Count[k], 256);
  EXPECT_STREQ(table->List[2][255].Word, "w255");
}

// A list padded to its bound (lines of NUL bytes, which give no words) is
// still read; above it a list is refused before it is read, as a list that
// cannot be opened: an empty list, no message. A list of 20 GB held the
// start for minutes.
TEST_F(TriggerFiles, AListAboveItsBoundIsRefusedUnread) {
  const std::string path = dir_ + "/pilot.trg";
  for (const auto& c : testfiles::AroundBound(kTriggerListMaxBytes)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testfiles::WriteSized(path, "# words\r\np 1\r\n", c.size));
    TTriggerTable* table = nullptr;
    ASSERT_EQ(LoadTrigger(path.c_str(), path.c_str(), path.c_str(), &table), 0);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(table->Count[k], c.read ? 1 : 0) << k;
    if (c.read) {
      EXPECT_STREQ(table->List[0][0].Word, "p");
    }
  }
}

TEST_F(TriggerFiles, ReloadReplacesTheTableAndUnloadIsIdempotent) {
  const std::string path = TestDataPath("basic.trg");
  TTriggerTable* first = nullptr;
  TTriggerTable* second = nullptr;
  ASSERT_EQ(LoadTrigger(path.c_str(), path.c_str(), path.c_str(), &first), 0);
  // The first table is freed here (the leak checker of the sanitizer build
  // would report it otherwise).
  ASSERT_EQ(LoadTrigger(path.c_str(), path.c_str(), path.c_str(), &second), 0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Count[1], 2);
  EXPECT_EQ(UnloadTrigger(), 0);
  EXPECT_EQ(UnloadTrigger(), 0);
}

}  // namespace
