/*
 * Checks the reader of version blocks held in shared libraries, against built deliverables, a
 * fixture library and files that yield no block. Each test gives a path to LoadInfo, looks at
 * InfoBlock to learn whether a block was found, and then has the getters copy strings into buffers
 * that the caller owns. What a getter returns follows from the block and not from the string:
 * false leaves the buffer as it was, while true may still bring an empty text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "Cp932.h"
#include "RcVersion.h"

namespace {

TEST(RcVersion, ReadsTheBlockOfEachBuiltDeliverable) {
  struct Case {
    const char* file;
    const char* description;
  } cases[] = {
      {DORV_LIBRARY_DIR "/libvela_ak.so", "ＡＫデータ処理ライブラリ"},
      {DORV_LIBRARY_DIR "/libplatform.so", "DORV プラットフォームサービス"},
      {DORV_LIBRARY_DIR "/libplatform_qt.so", "DORV プラットフォームサービス (Qt)"},
  };
  for (const auto& c : cases) {
    RcVersion rc;
    rc.LoadInfo(c.file);
    ASSERT_NE(rc.InfoBlock, nullptr) << c.file;
    EXPECT_EQ(rc.Translation, 0x041103a4u);
    char version[32] = "", company[513] = "", legal[129] = "", description[513] = "";
    EXPECT_TRUE(rc.GetFileVersion(version));
    EXPECT_TRUE(rc.GetCompanyName(company));
    EXPECT_TRUE(rc.GetLegalCopyright(legal));
    EXPECT_TRUE(rc.GetFileDescription(description));
    EXPECT_STREQ(version, "1.0.0.0") << c.file;
    EXPECT_STREQ(description, c.description) << c.file;
    EXPECT_STREQ(company, "DORV 開発グループ");
    // The name is searched for inside the notice, so the rest of its wording may change without
    // failing here.
    EXPECT_NE(std::strstr(legal, "DORV 開発グループ"), nullptr) << legal;
    rc.FreeInfo();
    EXPECT_EQ(rc.InfoBlock, nullptr);
  }
}

TEST(RcVersion, AFileWithoutABlockLeavesTheBuffersAlone) {
  std::string text = std::string(DORV_FIXTURE_DIR) + "/not-a-library.txt";
  std::ofstream(text) << "hello";
  // A library without a block, a text file, a missing full path and a bare library name end alike,
  // with a null InfoBlock.
  for (const std::string& file : {std::string(DORV_FIXTURE_DIR "/libstub_ak_one.so"), text,
                                  std::string("/nonexistent/libnothing.so"), std::string("libnothing.so")}) {
    RcVersion rc;
    rc.LoadInfo(file.c_str());
    EXPECT_EQ(rc.InfoBlock, nullptr) << file;
    char buf[32] = "keep";
    EXPECT_FALSE(rc.GetFileVersion(buf));
    EXPECT_FALSE(rc.GetCompanyName(buf));
    EXPECT_FALSE(rc.GetLegalCopyright(buf));
    EXPECT_FALSE(rc.GetFileDescription(buf));
    EXPECT_STREQ(buf, "keep");
  }
}

TEST(RcVersion, OnlyTheFirstLanguageCountsAndAMissingStringIsEmpty) {
  RcVersion rc;
  rc.LoadInfo(DORV_FIXTURE_DIR "/libversion_fixture.so");
  ASSERT_NE(rc.InfoBlock, nullptr);
  EXPECT_EQ(rc.Translation, 0x041103a4u);
  char buf[64] = "keep";
  EXPECT_TRUE(rc.GetLegalCopyright(buf));  // present only under the second pair
  EXPECT_STREQ(buf, "");
  EXPECT_TRUE(rc.GetCompanyName(buf));
  EXPECT_STREQ(buf, "Fixture Works");
}

TEST(RcVersion, AStringLongerThanTheBufferIsCut) {
  RcVersion rc;
  rc.LoadInfo(DORV_FIXTURE_DIR "/libversion_fixture.so");
  char small[8];
  std::memset(small, 'X', sizeof small);
  char guard[4] = "ok";
  EXPECT_TRUE(rc.GetFileDescription(small, sizeof small));
  // Eight bytes hold seven characters and the terminator.
  EXPECT_STREQ(small, "A descr");
  EXPECT_STREQ(guard, "ok");

  // Loading again on the same object replaces the fixture's block, with no FreeInfo between.
  rc.LoadInfo(DORV_LIBRARY_DIR "/libvela_ak.so");
  char kanji[6];
  EXPECT_TRUE(rc.GetFileDescription(kanji, sizeof kanji));
  EXPECT_STREQ(kanji, "ＡＫ");  // four bytes: the third character would not fit whole
}

}  // namespace
