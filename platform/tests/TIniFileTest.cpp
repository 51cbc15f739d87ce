#include <gtest/gtest.h>

#include <string>

#include "FileBounds.h"
#include "TIniFile.h"
#include "TestFiles.h"

namespace {

std::string WriteIni(const std::string& bytes) {
  static const testfiles::ScopedTempDir dir("ini");
  return dir.Write("theme.ini", bytes);
}

TEST(TIniFile, FollowsTheWindowsRulesForNamesAndValues) {
  TIniFile ini(WriteIni(
      "; theme\r\n"
      "[Images]\r\n"
      "Splash = title.bmp  \r\n"
      "[COLOR]\r\n"
      "splash_title=0x00F08060\r\n"
      "Quoted=\" padded \"\r\n"
      ";Splash_Version=0x1\r\n"
      "Splash_Version=0x00F0C060\r\n"
      "Splash_Version=0x00000001\r\n"
      "[Color]\r\n"
      "Later=1\r\n"
      "[Timer]\n"
      "Splash=1500\n"
      "Empty=\n"),
               kThemeFileMaxBytes);
  ASSERT_TRUE(ini.Loaded());
  EXPECT_EQ(ini.ReadString("images", "SPLASH", "def"), "title.bmp");
  EXPECT_EQ(ini.ReadString("Color", "Splash_Title", ""), "0x00F08060");
  EXPECT_EQ(ini.ReadString("Color", "Quoted", ""), " padded ");
  // The first key of a name wins, comments are skipped.
  EXPECT_EQ(ini.ReadInteger("Color", "Splash_Version", 0), 0x00F0C060);
  // Only the first section of a name is read.
  EXPECT_FALSE(ini.ValueExists("Color", "Later"));
  EXPECT_EQ(ini.ReadInteger("Timer", "Splash", 2000), 1500);
  // A value stored empty is there; a missing one gives the default.
  EXPECT_TRUE(ini.ValueExists("Timer", "Empty"));
  EXPECT_EQ(ini.ReadString("Timer", "Empty", "x"), "");
  EXPECT_EQ(ini.ReadString("Timer", "Missing", "x"), "x");
  EXPECT_EQ(ini.ReadInteger("Timer", "Empty", 7), 7);
}

TEST(TIniFile, NamesAreComparedOnWholeCharacters) {
  // "ア" is 83 41 and "ャ" is 83 61: their second bytes are the letters A
  // and a, which must not be folded together. "ゾ" (83 5D) ends in "]".
  TIniFile ini(WriteIni("[ア]\r\nキー=1\r\n[ゾ]\r\nv=2\r\n"), kThemeFileMaxBytes);
  EXPECT_EQ(ini.ReadInteger("ア", "キー", 0), 1);
  EXPECT_FALSE(ini.ValueExists("ャ", "キー"));
  EXPECT_EQ(ini.ReadInteger("ゾ", "V", 0), 2);
}

TEST(TIniFile, AMissingFileReadsAsEmpty) {
  TIniFile ini("/nonexistent/folder/theme.ini", kThemeFileMaxBytes);
  EXPECT_FALSE(ini.Loaded());
  EXPECT_EQ(ini.ReadString("Images", "Splash", "dorvtitle.bmp"), "dorvtitle.bmp");
  EXPECT_EQ(ini.ReadInteger("Timer", "Splash", 2000), 2000);
}

TEST(TIniFile, ConvertsIntegersAsColoursAreWritten) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {" 0x00F0C060", true, 0x00F0C060}, {"0XFF", true, 255},      {"$10", true, 16},
      {"-12", true, -12},                {"+7", true, 7},           {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},  {"2147483648", false, 0},  {"0xFFFFFFFF", true, -1},
      {"0x100000000", false, 0},         {"12abc", false, 0},       {"", false, 0},
      {"0x", false, 0},                  {"- 1", false, 0},
  };
  for (const auto& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(TIniFile::ParseInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
