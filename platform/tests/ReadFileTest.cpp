// Files from outside as every reader opens them: regular files only, without
// waiting on what is no file, refused above a size before anything is read;
// and the one way a path is shown in a message.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "FileBounds.h"
#include "FileFailure.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ScriptedPresenter.h"
#include "StringTable.h"
#include "TIniFile.h"
#include "TestFiles.h"
#include "TextCodec.h"
#include "TextReader.h"

namespace {

using testfiles::EndsWithoutWaiting;
using testfiles::ScopedTempDir;
using testfiles::WriteBytes;

// Far above what the files of these tests hold.
constexpr uint64_t kBound = 1 << 20;

// Each way of opening a file for reading, within a bound; true when it took
// the file. A head reader reads within a limit of its own and takes no bound.
struct Opener {
  const char* name;
  std::function<bool(const std::string&, uint64_t)> opensWithin;
  bool bounded = true;
  bool opens(const std::string& path) const { return opensWithin(path, kBound); }
};

bool Closed(FILE* f) {
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

const Opener kOpeners[] = {
    {"OpenRegularFile", [](const std::string& p, uint64_t m) { return Closed(OpenRegularFile(p.c_str(), m)); }},
    {"OpenDataFile", [](const std::string& p, uint64_t m) { return Closed(OpenDataFile(p.c_str(), m)); }},
    {"ReadWholeFile",
     [](const std::string& p, uint64_t m) {
       std::string bytes;
       return ReadWholeFile(p.c_str(), m, bytes);
     }},
    {"ReadDataFileHead",
     [](const std::string& p, uint64_t) {
       char buffer[64];
       size_t got = 0;
       return ReadDataFileHead(p.c_str(), buffer, sizeof buffer, got) == DataFileRead::Read;
     },
     false},
    {"TextReader",
     [](const std::string& p, uint64_t m) {
       TextReader r;
       return r.Open(p.c_str(), m);
     }},
    {"TIniFile", [](const std::string& p, uint64_t m) { return TIniFile(p, m).Loaded(); }},
    {"RegularFileWithin", [](const std::string& p, uint64_t m) { return RegularFileWithin(p.c_str(), m); }},
};

class RegularFilesOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.Path().empty());
    fifo_ = tmp_.File("x.dat");
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
  }
  ScopedTempDir tmp_{"regular"};
  std::string fifo_;
};

TEST_F(RegularFilesOnly, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  // A socket, a device, a folder, a FIFO and links to one, all of which a
  // hostile archive can carry or a careless user can name.
  const std::string socketPath = tmp_.File("s.dat");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un addr = {};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
  socketPath.copy(addr.sun_path, socketPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(symlink(fifo_.c_str(), tmp_.File("link.dat").c_str()), 0);
  // X.DAT: the data-file lookup ignoring case finds the FIFO under it.
  const std::string notFiles[] = {fifo_, tmp_.File("link.dat"), tmp_.File("X.DAT"), socketPath, "/dev/null",
                                  tmp_.Path()};
  for (const Opener& o : kOpeners) {
    for (const std::string& path : notFiles) {
      bool opened = true;
      EXPECT_TRUE(EndsWithoutWaiting(fifo_, [&] { opened = o.opens(path); })) << o.name << " waited on " << path;
      EXPECT_FALSE(opened) << o.name << " took " << path;
    }
    const std::string regular = tmp_.Write("r.ini", "[a]\nb=1\n");
    EXPECT_TRUE(o.opens(regular)) << o.name;
    ASSERT_EQ(symlink(regular.c_str(), tmp_.File("r-link.ini").c_str()), 0);
    EXPECT_TRUE(o.opens(tmp_.File("r-link.ini"))) << o.name << ": a link to a file is that file";
    unlink(tmp_.File("r-link.ini").c_str());
  }
  close(sock);
}

TEST_F(RegularFilesOnly, AFileAboveTheBoundIsRefusedBeforeItIsRead) {

  const std::string path = tmp_.Write("b.dat", std::string(100, 'x'));
  // A sparse file of 2 GB takes no room; its size alone refuses it, at once.
  const std::string huge = tmp_.File("huge.dat");
  WriteBytes(huge, "1,2\r\n");
  ASSERT_EQ(truncate(huge.c_str(), 2LL << 30), 0);
  for (const Opener& o : kOpeners) {
    if (!o.bounded) continue;
    EXPECT_TRUE(o.opensWithin(path, 100)) << o.name;
    EXPECT_FALSE(o.opensWithin(path, 99)) << o.name;
    EXPECT_FALSE(o.opensWithin(huge, 1 << 20)) << o.name;
  }

  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path.c_str(), 100, bytes));
  EXPECT_EQ(bytes, std::string(100, 'x'));
  EXPECT_FALSE(ReadWholeFile(path.c_str(), 99, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(ReadWholeFile(tmp_.Write("empty.dat", "").c_str(), 0, bytes));
  EXPECT_TRUE(bytes.empty());
}

// The size a file states when it is opened does not bound what a reader of
// lines takes from it: a file that grows while it is read, or one of the proc
// file system (which states 0), must end at the bound all the same, as a
// failed read.
TEST(TextReader, NoLineReaderReadsBeyondItsBound) {
  ScopedTempDir tmp("bound");
  const std::string growing = tmp.File("growing.txt");
  const struct {
    const char* what;
    std::string path;
    std::string grows;  // appended once the file is open
    uint64_t bound;
    bool whole;  // read to its end, not failed
  } cases[] = {
      {"a file that grows to its bound", growing, std::string(89, 'y') + "\n", 100, true},
      {"a file that grows past its bound", growing, std::string(1000, 'y') + "\n", 100, false},
      {"a file of the proc file system", "/proc/self/maps", "", 64, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(growing, "123456789\n");
    TextReader reader;
    ASSERT_TRUE(reader.Open(c.path.c_str(), c.bound));
    if (!c.grows.empty()) {
      FILE* more = std::fopen(growing.c_str(), "ab");
      ASSERT_NE(more, nullptr);
      ASSERT_EQ(std::fwrite(c.grows.data(), 1, c.grows.size(), more), c.grows.size());
      std::fclose(more);
    }
    uint64_t taken = 0;
    char line[256];
    while (reader.ReadLine(line, sizeof line)) taken += std::strlen(line);
    EXPECT_LE(taken, c.bound);
    EXPECT_EQ(!reader.Failed(), c.whole);
    EXPECT_TRUE(reader.AtEnd());
    if (c.whole) {
      EXPECT_EQ(taken, c.bound);
    } else {
      EXPECT_EQ(FileFailureReason(LastFileFailure()),
                "読んでいる間にファイルが上限の" + std::to_string(c.bound) + "バイトを超えました。");
    }
  }
}

// The weapon data's version file has one bound, whichever program reads it.
TEST(TextReader, TheWeaponVersionLineIsReadWithinItsBound) {
  ScopedTempDir tmp("version");
  const std::string path = tmp.File("wver.$$$");
  for (const auto& c : testfiles::AroundBound(kWeaponVersionFileMaxBytes)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testfiles::WriteSized(path, "Ver.7 春\r\n", c.size, '#'));
    char line[80] = "left";
    EXPECT_EQ(ReadWeaponVersionLine(path.c_str(), line, sizeof line), c.read);
    EXPECT_STREQ(line, c.read ? "Ver.7 春" : "");
  }
}

TEST(PathForMessage, ShowsEachCharacterInTheMessagesCodePage) {
  // Paths are UTF-8 bytes (u8 literals); the expected texts are code page 932
  // (narrow literals of this build).
  const struct {
    const char* path;
    std::string shown;
  } cases[] = {
      {u8"/home/太郎/データ/wepon.dat", "/home/太郎/データ/wepon.dat"},
      {u8"/d/ｶﾀｶﾅ～①.dat", "/d/ｶﾀｶﾅ～①.dat"},
      {u8"/d/\u301C.dat", "/d/～.dat"},  // the wave dash an input method types
      {u8"/d/caf\u00E9\U0001F600.dat", "/d/caf??.dat"},  // no code page 932 form
      {"/d/\xFF\xE3\x81.dat", "/d/???.dat"},        // bytes that form no UTF-8 character
      {"/d/\xE3\x81\x82\xE3", "/d/あ?"},            // a character cut at the end
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cp932::PathForMessage(c.path), c.shown) << c.path;
  EXPECT_EQ(cp932::PathForMessage(nullptr), "");
}

TEST(PathForMessage, TheLibrariesMessagesShowThePathSo) {
  static const StringEntry entries[] = {{1, "cap"}, {2, "ファイル(%s)が読みこめません"}};
  const StringTable table(entries, 2);
  ScriptedPresenter presenter;
  ShowTableMessage(table, 2, u8"/home/データ/x.dat", 1);
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text, "ファイル(/home/データ/x.dat)が読みこめません");
}

}  // namespace
