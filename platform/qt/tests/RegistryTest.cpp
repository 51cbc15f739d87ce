/*
 * Tests a registry kept in an ini file: where the file lies, how stored text turns into strings,
 * integers, flags and paths, and what happens when the file is damaged, too large or cannot be
 * written. Changes reach the file at Flush or when the TRegIniFile is destroyed, so several tests
 * close a scope before a second object or a stat looks at the result. DORV_REGISTRY chooses the
 * file, and the fixture's registry member gives its path.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <string>

#include "FileBounds.h"
#include "QtTestHarness.h"
#include "TRegIniFile.h"
#include "TestFiles.h"

namespace {

using RegistryTest = ScriptedQtTest;

TEST_F(RegistryTest, AMissingValueDiffersFromAnEmptyOne) {
  {
    TRegIniFile reg("Software\\Test");
    reg.WriteString("Sub\\Key", "Empty", "");
  }
  TRegIniFile reg("Software\\Test");
  EXPECT_TRUE(reg.ValueExists("Sub\\Key", "Empty"));
  EXPECT_FALSE(reg.ValueExists("Sub\\Key", "Missing"));
  EXPECT_FALSE(reg.ValueExists("Sub\\key", "Empty"));  // names keep their case
  EXPECT_EQ(reg.ReadString("Sub\\Key", "Empty", "def"), "");
  EXPECT_EQ(reg.ReadString("Sub\\Key", "Missing", "def"), "def");
  // An empty value exists and reads as an empty string, but it is no number, so the integer read
  // gives the default.
  EXPECT_EQ(reg.ReadInteger("Sub\\Key", "Empty", 5), 5);
}

TEST_F(RegistryTest, IntegersAreReadStrictly) {
  struct Case {
    const char* stored;
    // -1 is the default passed below, so it marks a refused text. 2147483648 is one above the
    // largest int32_t and is refused, not wrapped or clamped.
    int32_t expected;
  } cases[] = {{"42", 42},        {"-7", -7},          {"+3", 3},           {"2147483647", 2147483647},
               {"-2147483648", INT32_MIN},              {"2147483648", -1},  {"0x10", -1},
               {" 4", -1},        {"4 ", -1},          {"", -1},            {"-", -1},
               {"1.5", -1},       {"９", -1}};
  TRegIniFile reg("Software\\Test");
  for (const auto& c : cases) {
    reg.WriteString("", "Value", c.stored);
    EXPECT_EQ(reg.ReadInteger("", "Value", -1), c.expected) << "[" << c.stored << "]";
  }
  reg.WriteInteger("", "Value", -123);
  EXPECT_EQ(reg.ReadString("", "Value", ""), "-123");
  reg.WriteBool("", "Flag", true);
  EXPECT_EQ(reg.ReadString("", "Flag", ""), "1");
  EXPECT_TRUE(reg.ReadBool("", "Flag", false));
  reg.WriteString("", "Flag", "no");
  // "no" is not understood as false: the default comes back, which only asking with both defaults
  // can show.
  EXPECT_TRUE(reg.ReadBool("", "Flag", true));
  EXPECT_FALSE(reg.ReadBool("", "Flag", false));
}

TEST_F(RegistryTest, TheFileLiesWhereTheEnvironmentSays) {
  // DORV_REGISTRY wins over everything, then an absolute XDG_CONFIG_HOME, then .config under HOME.
  // It has to be unset first for the other two to count.
  ScopedEnv registryVar("DORV_REGISTRY", nullptr);
  ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg/home");
  ScopedEnv home("HOME", "/home/someone");
  EXPECT_EQ(TRegIniFile::FileName(), "/cfg/home/dorv/registry.ini");
  // The XDG base directory rules say that a relative path is to be ignored.
  xdg.Set("relative/not/used");
  EXPECT_EQ(TRegIniFile::FileName(), "/home/someone/.config/dorv/registry.ini");
  xdg.Set(nullptr);
  EXPECT_EQ(TRegIniFile::FileName(), "/home/someone/.config/dorv/registry.ini");
  registryVar.Set("/elsewhere/test.ini");
  EXPECT_EQ(TRegIniFile::FileName(), "/elsewhere/test.ini");
}

TEST_F(RegistryTest, TheFileAndItsFoldersAreCreatedPrivate) {
  // Neither "new" nor "dorv" exists yet, so both folders have to be created on the way.
  std::string path = registry.Dir() + "/new/dorv/registry.ini";
  ScopedEnv registryVar("DORV_REGISTRY", path.c_str());
  {
    TRegIniFile reg("Software\\Test");
    reg.WriteString("", "A", "1");
    EXPECT_TRUE(reg.Flush());
    reg.WriteString("", "B", "2");  // rewritten through a temporary file
  }
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // Checked after the second write, so the mode has to hold for the replaced file as well as for a
  // newly created one.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat((registry.Dir() + "/new/dorv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RegistryTest, HandEditedValuesReadAsWritten) {
  // The unquoted list loses the blank after its comma, while the quoted text keeps it. The stream
  // is a temporary and closes at the end of this statement, before the registry opens the file.
  std::ofstream(registry.Path()) << "[Software]\nTest\\List=a,b, c\nTest\\Quoted=\"x, y\"\nTest\\Wave=\xE3\x80\x9C\n";
  TRegIniFile reg("Software\\Test");
  EXPECT_EQ(reg.ReadString("", "List", ""), "a,b,c");
  EXPECT_EQ(reg.ReadString("", "Quoted", ""), "x, y");
  EXPECT_EQ(reg.ReadString("", "Wave", ""), "～");
  EXPECT_TRUE(reg.Refused().empty());
}

TEST_F(RegistryTest, AFileWithAHandBrokenLineIsStillWrittenAndSaysSo) {
  std::ofstream(registry.Path()) << "[Software]\nTest\\A=1\n[Broken\nB=2\n";
  {
    TRegIniFile reg("Software\\Test");
    EXPECT_EQ(reg.ReadInteger("", "A", 0), 1);
    EXPECT_TRUE(reg.Flush());  // nothing to write
    reg.WriteInteger("", "A", 5);
    EXPECT_TRUE(reg.Flush());
  }
  {
    // A fresh object shows that the 5 reached the file and did not just stay in memory.
    TRegIniFile reg("Software\\Test");
    EXPECT_EQ(reg.ReadInteger("", "A", 0), 5);
  }

  // The same file when the write fails (here: files may not grow past a few
  // bytes): the broken line must not hide the failure.
  std::ofstream(registry.Path()) << "[Software]\nTest\\A=1\n[Broken\nB=2\n";
  TRegIniFile reg("Software\\Test");
  reg.WriteString("", "Long", std::string(4096, 'x'));
  rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Only the soft limit is lowered, so an unprivileged process can raise it again.
  small.rlim_cur = 64;
  // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an error
  // instead.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool flushed = reg.Flush();
  // The limit is lifted before the result is checked, so that it cannot affect output the test
  // itself writes to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(flushed);
}

// A settings file padded to its bound (a comment) is still read; above it a
// file is neither read nor written, as a settings file that cannot be read:
// every value gives its default, a flush of changes fails and the file stays
// as it was.
TEST_F(RegistryTest, AFileAboveItsBoundIsNeitherReadNorWritten) {
  for (const auto& c : testfiles::AroundBound(kSettingsFileMaxBytes)) {
    SCOPED_TRACE(c.what);
    // The semicolon starts a comment that the x bytes fill up to the wanted size.
    ASSERT_TRUE(testfiles::WriteSized(registry.Path(), "[Software]\nTest\\A=7\n;", c.size, 'x', "\n"));
    {
      TRegIniFile reg("Software\\Test");
      ASSERT_EQ(reg.ReadInteger("", "A", 0), c.read ? 7 : 0);
      // This goes on to the next size, so the check below the block runs only for a refused file.
      if (c.read) continue;
      reg.WriteInteger("", "A", 8);
      EXPECT_FALSE(reg.Flush());
    }
    struct stat st;
    ASSERT_EQ(stat(registry.Path().c_str(), &st), 0);
    EXPECT_EQ(static_cast<uint64_t>(st.st_size), c.size);
  }
}

TEST_F(RegistryTest, PathsKeepTheirBytes) {
  TRegIniFile reg("Software\\Test");
  reg.WritePath("", "Dir", u8"/home/user/データ");
  EXPECT_EQ(reg.ReadPath("", "Dir", ""), u8"/home/user/データ");
  // The bytes FF and FE never occur in UTF-8. The refusal is noted under the full key path, and
  // the good path before it adds no entry.
  reg.WritePath("", "Bad", "/home/\xFF\xFE");  // no UTF-8: refused
  EXPECT_FALSE(reg.ValueExists("", "Bad"));
  ASSERT_EQ(reg.Refused().size(), 1u);
  EXPECT_EQ(reg.Refused()[0], "Software\\Test\\Bad");
}

}  // namespace
