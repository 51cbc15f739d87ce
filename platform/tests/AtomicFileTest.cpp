// The safe replacement of a file: durability of the rename, the replaced
// file's mode, failures reported, symbolic links kept.
//
// fsync and fchmod are defined here over the C library's own (which they
// call): libplatform.so binds them from the program first, so the tests see
// every sync and can make a mode change fail.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "FileFailure.h"
#include "FileUtil.h"
#include "TestFiles.h"

namespace {

struct SyncSeen {
  bool folder;
  dev_t dev;
  ino_t ino;
  std::string targetThen;  // what the target held at the time
};
std::vector<SyncSeen> g_syncs;
std::string g_watched;  // the target whose contents each sync notes
bool g_failFchmod = false;
bool g_failFolderSync = false;
int g_fileSyncError = 0;  // the errno a sync of a file fails with (a full disk shows there), 0: none

}  // namespace

extern "C" int fsync(int fd) {
  struct stat st;
  if (fstat(fd, &st) == 0) g_syncs.push_back({S_ISDIR(st.st_mode), st.st_dev, st.st_ino, testfiles::ReadBytes(g_watched)});
  if (g_failFolderSync && S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  if (g_fileSyncError != 0 && S_ISREG(st.st_mode)) {
    errno = g_fileSyncError;
    return -1;
  }
  using Fn = int (*)(int);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

extern "C" int fchmod(int fd, mode_t mode) {
  if (g_failFchmod) {
    errno = EPERM;
    return -1;
  }
  using Fn = int (*)(int, mode_t);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fchmod"));
  return real(fd, mode);
}

namespace {

using testfiles::ReadBytes;
using testfiles::ScopedTempDir;
using testfiles::WriteBytes;

bool Replace(const std::string& path, const std::string& bytes) {
  AtomicFile f(path.c_str());
  return f.Open() && f.Write(bytes.data(), bytes.size()) && f.Commit();
}

// Names in a folder, without . and ..
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    g_failFchmod = false;
    g_failFolderSync = false;
    g_fileSyncError = 0;
    DorvInjectWriteFailure(-1);
    g_watched.clear();
  }
  ScopedTempDir tmp_{"atomic"};
};

TEST_F(AtomicFileTest, TheFolderIsSyncedAfterTheRename) {
  const std::string path = tmp_.File("a.dat");
  WriteBytes(path, "old");
  g_watched = path;
  g_syncs.clear();
  ASSERT_TRUE(Replace(path, "new"));
  struct stat dir;
  ASSERT_EQ(stat(tmp_.Path().c_str(), &dir), 0);
  bool folderSynced = false;
  for (const SyncSeen& s : g_syncs) {
    if (s.folder && s.dev == dir.st_dev && s.ino == dir.st_ino) folderSynced = s.targetThen == "new";
  }
  EXPECT_TRUE(folderSynced) << g_syncs.size() << " syncs";
}

TEST_F(AtomicFileTest, TheReplacedFileKeepsItsMode) {
  for (mode_t mode : {0600, 0640, 0604, 0755}) {
    const std::string path = tmp_.File("m.dat");
    WriteBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(Replace(path, "new"));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(ReadBytes(path), "new");
  }
}

TEST_F(AtomicFileTest, AFileItsOwnerMadeReadOnlyIsRefusedAndKept) {
  // Mode bits, not the process's rights, say it: root may write any file.
  for (mode_t mode : {0444, 0400, 0464}) {
    const std::string path = tmp_.File("r.dat");
    WriteBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    AtomicFile f(path.c_str());
    EXPECT_FALSE(f.Open()) << std::oct << mode;
    EXPECT_FALSE(f.Commit());
    EXPECT_EQ(ReadBytes(path), "old");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    EXPECT_EQ(Entries(tmp_.Path()), std::vector<std::string>{"r.dat"});
    chmod(path.c_str(), 0600);
  }
}

TEST_F(AtomicFileTest, TheReplacedFileKeepsItsOwnerWhereTheProcessMayGiveIt) {
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged process may give a file to another user";
  const std::string path = tmp_.File("o.dat");
  WriteBytes(path, "old");
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  ASSERT_TRUE(Replace(path, "new"));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST_F(AtomicFileTest, ASaveThatLandedIsNoFailureWhenTheFolderCannotBeSynced) {
  // A folder the process may write but not read (0333) cannot be opened to
  // be synced; a file system may also refuse the sync itself.
  const std::string path = tmp_.File("a.dat");
  WriteBytes(path, "old");
  g_failFolderSync = true;
  EXPECT_TRUE(Replace(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  if (geteuid() != 0) {
    const std::string dir = tmp_.File("wo");
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    WriteBytes(dir + "/b.dat", "old");
    ASSERT_EQ(chmod(dir.c_str(), 0333), 0);
    EXPECT_TRUE(Replace(dir + "/b.dat", "new"));
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(ReadBytes(dir + "/b.dat"), "new");
  }
}

TEST_F(AtomicFileTest, ASaveKilledHalfwayLeavesNothingAndTheNextSaveClearsWhatWasLeft) {
  const std::string path = tmp_.File("a.dat");
  WriteBytes(path, "old");
  for (int kill = 0; kill < 3; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      AtomicFile f(path.c_str());
      if (f.Open() && f.Write("half", 4)) raise(SIGKILL);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  EXPECT_EQ(Entries(tmp_.Path()), std::vector<std::string>{"a.dat"});
  EXPECT_EQ(ReadBytes(path), "old");

  // A kill between naming the complete file and the rename leaves it under
  // the one name the file's saves use; the next save clears it.
  WriteBytes(path + ".tmp-dorv", "left");
  ASSERT_TRUE(Replace(path, "new"));
  EXPECT_EQ(Entries(tmp_.Path()), std::vector<std::string>{"a.dat"});
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST_F(AtomicFileTest, AModeThatCannotBeSetIsReportedAndNothingIsLeft) {
  const std::string path = tmp_.File("a.dat");
  WriteBytes(path, "old");
  g_failFchmod = true;
  AtomicFile f(path.c_str());
  EXPECT_FALSE(f.Open());
  EXPECT_FALSE(f.Commit());
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(Entries(tmp_.Path()), std::vector<std::string>{"a.dat"});
}

TEST_F(AtomicFileTest, ASymbolicLinkStaysALinkAndItsFileIsReplaced) {
  // A link to a file elsewhere, a relative link, a link to a file that does
  // not exist yet, and a link to a link.
  std::filesystem::create_directory(tmp_.File("data"));
  const std::string file = tmp_.File("data/design.dat");
  WriteBytes(file, "old");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  const struct {
    const char* link;
    const char* to;
    const char* file;
  } cases[] = {
      {"abs.dat", nullptr, "data/design.dat"},
      {"rel.dat", "data/design.dat", "data/design.dat"},
      {"new.dat", "data/later.dat", "data/later.dat"},
      {"chain.dat", "rel.dat", "data/design.dat"},
  };
  for (const auto& c : cases) {
    const std::string link = tmp_.File(c.link);
    const std::string to = c.to != nullptr ? std::string(c.to) : file;
    ASSERT_EQ(symlink(to.c_str(), link.c_str()), 0) << c.link;
    ASSERT_TRUE(Replace(link, std::string("through ") + c.link)) << c.link;
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.link << " is no longer a link";
    EXPECT_EQ(ReadBytes(tmp_.File(c.file)), std::string("through ") + c.link);
  }
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(AtomicFileTest, AChainOfLinksThatNeverEndsIsRefused) {
  const std::string a = tmp_.File("a.dat");
  const std::string b = tmp_.File("b.dat");
  ASSERT_EQ(symlink(b.c_str(), a.c_str()), 0);
  ASSERT_EQ(symlink(a.c_str(), b.c_str()), 0);
  AtomicFile f(a.c_str());
  EXPECT_FALSE(f.Open());
  struct stat st;
  ASSERT_EQ(lstat(a.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Whatever step of a save fails, the old file is kept and the reason is
// noted for the message. The system's own failures where a test can cause
// them (a folder gone, a file in the way, links, a file-size limit); a full
// disk and a quota through the test hook and the sync (the two steps where
// a file system reports them); a mode that cannot be set through fchmod.
TEST_F(AtomicFileTest, EachFailedSaveKeepsTheOldFileAndSaysWhy) {
  const std::string plain = tmp_.File("plain");
  WriteBytes(plain, "a file");
  const std::string loop = tmp_.File("loop.dat");
  ASSERT_EQ(symlink("loop.dat", loop.c_str()), 0);
  const std::string readOnly = tmp_.File("ro.dat");
  WriteBytes(readOnly, "old");
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  ASSERT_EQ(mkdir(tmp_.File("folder").c_str(), 0700), 0);
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  const std::string old = "old";
  const struct {
    const char* what;
    std::string path;
    std::function<void()> fail;  // makes the save fail; undone by the fixture or below
    const char* reason;
  } cases[] = {
      {"the folder is gone", tmp_.File("gone/a.dat"), [] {}, "保存先のフォルダがありません。"},
      {"a file in place of a folder", plain + "/a.dat", [] {}, "パスの途中にフォルダではない名前があります。"},
      {"a folder in place of the file", tmp_.File("folder"), [] {}, "ファイルではなくフォルダです。"},
      {"a link to itself", loop, [] {}, "シンボリックリンクが循環しているか、たどるリンクが多すぎます。"},
      {"made read-only by its owner", readOnly, [] {}, "ファイルが読み取り専用になっています。"},
      {"a full disk at a write", tmp_.File("a.dat"), [] { DorvInjectWriteFailure(2); }, "ディスクに空きがありません。"},
      {"a full disk at the sync", tmp_.File("a.dat"), [] { g_fileSyncError = ENOSPC; }, "ディスクに空きがありません。"},
      {"a quota at the sync", tmp_.File("a.dat"), [] { g_fileSyncError = EDQUOT; },
       "ディスクの使用量が割り当ての上限に達しています。"},
      {"a mode that cannot be set", tmp_.File("a.dat"), [] { g_failFchmod = true; }, "書きこむ権限がありません。"},
      {"a file-size limit", tmp_.File("a.dat"),
       [&] {
         // A write past the limit fails with EFBIG (its signal ignored).
         rlimit small = unlimited;
         small.rlim_cur = 2;
         signal(SIGXFSZ, SIG_IGN);
         setrlimit(RLIMIT_FSIZE, &small);
       },
       "ファイルの大きさの上限を超えるため、書きこめません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.path == tmp_.File("a.dat")) WriteBytes(c.path, old);
    c.fail();
    const bool saved = Replace(c.path, "the new text");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, SIG_DFL);
    TearDown();
    EXPECT_FALSE(saved);
    const FileFailure noted = LastFileFailure();
    EXPECT_EQ(FileFailureReason(noted), c.reason) << static_cast<int>(noted.fault) << " " << noted.error;
    if (c.path == tmp_.File("a.dat") || c.path == readOnly) {
      EXPECT_EQ(ReadBytes(c.path), old);
    }
  }
  chmod(readOnly.c_str(), 0600);
  // A save that lands notes nothing.
  EXPECT_TRUE(Replace(tmp_.File("a.dat"), "new"));
  EXPECT_EQ(LastFileFailure().fault, FileFault::None);
}

}  // namespace
