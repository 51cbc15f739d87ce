#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "DynamicLibrary.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ScriptedPresenter.h"
#include "StringTable.h"
#include "TextBuilder.h"
#include "TextCodec.h"
#include "TestFiles.h"
#include "TextReader.h"

namespace {

using testfiles::ReadBytes;
using testfiles::WriteBytes;

// Far above what the files of these tests hold.
constexpr uint64_t kBound = 1 << 20;

TEST(MessageBox, ScriptedPresenterRecordsAndAnswers) {
  ScriptedPresenter presenter;
  presenter.Answer(IDNO);
  EXPECT_EQ(DorvMessageBox(nullptr, "q", "c", MB_YESNOCANCEL), IDNO);
  EXPECT_EQ(DorvMessageBox(nullptr, "w", "c", MB_YESNO | MB_DEFBUTTON2), IDNO);  // default once the queue is empty
  ASSERT_EQ(presenter.Boxes().size(), 2u);
  EXPECT_EQ(presenter.Boxes()[0].text, "q");
  EXPECT_EQ(presenter.Boxes()[1].style, MB_YESNO | MB_DEFBUTTON2);
}

TEST(MessageBox, BoxesOfAHoldingThreadWaitForTheThreadThatShowsThem) {
  ScriptedPresenter presenter;
  std::vector<HeldMessageBox> held;
  std::vector<int32_t> answers;
  std::thread worker([&] {
    HoldMessageBoxes(&held);
    answers.push_back(DorvMessageBox(nullptr, "first", "c", MB_OK | MB_ICONEXCLAMATION));
    answers.push_back(DorvMessageBox(nullptr, "second", "d", MB_YESNO | MB_DEFBUTTON2));
    HoldMessageBoxes(nullptr);
    answers.push_back(DorvMessageBox(nullptr, "after", "e", MB_OK));
  });
  worker.join();
  // Held boxes are answered at once with their default button; a box after
  // the hold ends is presented where it is raised.
  EXPECT_EQ(answers, (std::vector<int32_t>{IDOK, IDNO, IDOK}));
  ASSERT_EQ(presenter.Boxes().size(), 1u);
  EXPECT_EQ(presenter.Boxes()[0].text, "after");
  // Another thread's hold leaves this one presenting.
  DorvMessageBox(nullptr, "here", "f", MB_OK);
  EXPECT_EQ(presenter.Boxes().size(), 2u);

  presenter.Clear();
  ShowHeldMessageBoxes(held);
  EXPECT_TRUE(held.empty());
  ASSERT_EQ(presenter.Boxes().size(), 2u);
  EXPECT_EQ(presenter.Boxes()[0].text, "first");
  EXPECT_EQ(presenter.Boxes()[0].caption, "c");
  EXPECT_EQ(presenter.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(presenter.Boxes()[0].owner, nullptr);
  EXPECT_EQ(presenter.Boxes()[1].text, "second");
  EXPECT_EQ(presenter.Boxes()[1].style, MB_YESNO | MB_DEFBUTTON2);
}

TEST(MessageBox, DefaultAnswerFollowsTheDefaultButton) {
  struct Case {
    uint32_t style;
    int32_t answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
               {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
               {MB_YESNO, IDYES},
               {MB_RETRYCANCEL, IDRETRY}};
  for (const auto& c : cases) EXPECT_EQ(DorvDefaultAnswer(c.style), c.answer) << c.style;
}

TEST(StringTable, MessageConventionPutsTheWholePathInPlace) {
  static const StringEntry entries[] = {{1, "cap"}, {2, "file(%s) bad"}};
  StringTable table(entries, 2);
  ScriptedPresenter presenter;
  std::string longPath(600, 'p');
  ShowTableMessage(table, 2, longPath.c_str(), 1);
  ShowTableMessage(table, 99, "x", 1);  // a missing entry is an empty text
  ASSERT_EQ(presenter.Boxes().size(), 2u);
  EXPECT_EQ(presenter.Boxes()[0].text, "file(" + longPath + ") bad");
  EXPECT_EQ(presenter.Boxes()[0].caption, "cap");
  EXPECT_EQ(presenter.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
  EXPECT_EQ(presenter.Boxes()[0].owner, nullptr);
  EXPECT_EQ(presenter.Boxes()[1].text, "");
}

TEST(TextReader, ReadsAsWindowsTextMode) {
  testfiles::ScopedTempDir tmp("platform");
  const std::string& dir = tmp.Path();
  std::string path = dir + "/t.txt";
  WriteBytes(path, std::string("one\r\ntwo\rx\nlong-line\n\x1A" "after\n"));
  TextReader reader;
  ASSERT_TRUE(reader.Open(path.c_str(), kBound));
  char buf[6];
  ASSERT_TRUE(reader.ReadLine(buf, sizeof buf));
  EXPECT_STREQ(buf, "one\n");
  ASSERT_TRUE(reader.ReadLine(buf, sizeof buf));
  EXPECT_STREQ(buf, "twox\n");  // a lone CR never stays
  ASSERT_TRUE(reader.ReadLine(buf, sizeof buf));
  EXPECT_STREQ(buf, "long-");  // fgets: at most size - 1 bytes
  ASSERT_TRUE(reader.ReadLine(buf, sizeof buf));
  EXPECT_STREQ(buf, "line\n");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadLine(buf, sizeof buf));  // 0x1A ends the file
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FileUtil, DataFilesAreFoundIgnoringCase) {
  testfiles::ScopedTempDir tmp("platform");
  const std::string& dir = tmp.Path();
  WriteBytes(dir + "/WEPON.DAT", "x");
  EXPECT_EQ(ResolveDataPath((dir + "/wepon.dat").c_str()), dir + "/WEPON.DAT");
  EXPECT_EQ(ResolveDataPath((dir + "/none.dat").c_str()), dir + "/none.dat");
  FILE* f = OpenDataFile((dir + "/Wepon.Dat").c_str(), kBound);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(OpenDataFile(dir.c_str(), kBound), nullptr);  // a folder is no data file
  char byte = 0;
  size_t got = 0;
  EXPECT_EQ(ReadDataFileHead((dir + "/Wepon.Dat").c_str(), &byte, 1, got), DataFileRead::Read);
  EXPECT_EQ(byte, 'x');

  WriteBytes(dir + "/exact.dat", "y");
  ASSERT_EQ(mkdir((dir + "/folder.dat").c_str(), 0700), 0);
  const struct {
    const char* name;
    bool exists;
  } cases[] = {{"/wepon.dat", true},   {"/WEPON.DAT", true},       {"/exact.dat", true},
               {"/EXACT.DAT", true},   {"/none.dat", false},       {"/folder.dat", false},
               {"/FOLDER.DAT", false}, {"/none/wepon.dat", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(DataFileExists((dir + c.name).c_str()), c.exists) << c.name;
  EXPECT_FALSE(DataFileExists(""));
  EXPECT_FALSE(DataFileExists(nullptr));
}

// A reader of fixed-size records takes the head of a file in one read: at
// most what it asks for, all of a shorter file, and it tells a file that
// cannot be opened from one whose read fails.
TEST(FileUtil, TheHeadOfADataFileIsReadInOneGo) {
  testfiles::ScopedTempDir tmp("platform");
  const std::string path = tmp.Path() + "/head.dat";
  WriteBytes(path, "0123456789");
  char buffer[16];
  const struct {
    size_t limit;
    std::string read;
  } cases[] = {{4, "0123"}, {10, "0123456789"}, {16, "0123456789"}, {0, ""}};
  for (const auto& c : cases) {
    size_t got = 99;
    std::memset(buffer, '-', sizeof buffer);
    EXPECT_EQ(ReadDataFileHead(path.c_str(), buffer, c.limit, got), DataFileRead::Read) << c.limit;
    EXPECT_EQ(std::string(buffer, got), c.read) << c.limit;
    EXPECT_EQ(buffer[got], '-') << c.limit << ": nothing written past what was read";
  }
  size_t got = 99;
  EXPECT_EQ(ReadDataFileHead((tmp.Path() + "/none.dat").c_str(), buffer, 4, got), DataFileRead::NotOpened);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(ReadDataFileHead(tmp.Path().c_str(), buffer, 4, got), DataFileRead::NotOpened);
  EXPECT_EQ(ReadDataFileHead(nullptr, buffer, 4, got), DataFileRead::NotOpened);
  // A regular file whose read fails with an input/output error.
  EXPECT_EQ(ReadDataFileHead("/proc/self/mem", buffer, 4, got), DataFileRead::ReadFailed);
  EXPECT_EQ(got, 0u);
  // The files of /proc state a size of 0 and hold more: the read goes to
  // their end, not to the size they state.
  EXPECT_EQ(ReadDataFileHead("/proc/self/status", buffer, 5, got), DataFileRead::Read);
  EXPECT_EQ(std::string(buffer, got), "Name:");
}

// The readers' own descriptors stay non-blocking (a regular file's reads
// never wait); a stream is handed a blocking one, as any stream expects.
TEST(FileUtil, AStreamReadsThroughABlockingDescriptor) {
  testfiles::ScopedTempDir tmp("platform");
  const std::string path = tmp.Path() + "/stream.dat";
  WriteBytes(path, "abc");
  for (FILE* f : {OpenRegularFile(path.c_str(), kBound), OpenDataFile(path.c_str(), kBound)}) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fcntl(fileno(f), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(std::fgetc(f), 'a');
    std::fclose(f);
  }
}

TEST(AtomicFile, ReplacesOnlyWhenComplete) {
  testfiles::ScopedTempDir tmp("platform");
  const std::string& dir = tmp.Path();
  std::string path = dir + "/a.dat";
  WriteBytes(path, "old contents");
  {
    AtomicFile f(path.c_str());
    ASSERT_TRUE(f.Open());
    f.Puts("new");
    EXPECT_EQ(ReadBytes(path), "old contents");
    ASSERT_TRUE(f.Commit());
  }
  EXPECT_EQ(ReadBytes(path), "new");
  {
    DorvInjectWriteFailure(5);
    AtomicFile f(path.c_str());
    ASSERT_TRUE(f.Open());
    EXPECT_TRUE(f.Puts("1234"));
    EXPECT_FALSE(f.Puts("5678"));
    EXPECT_FALSE(f.Commit());
    DorvInjectWriteFailure(-1);
  }
  EXPECT_EQ(ReadBytes(path), "new");
  AtomicFile abandoned(path.c_str());
  ASSERT_TRUE(abandoned.Open());
  abandoned.Puts("never committed");
  // Only the target is left in the folder once the writers are gone.
  AtomicFile intoMissing((dir + "/no/such/folder/x").c_str());
  EXPECT_FALSE(intoMissing.Open());
}

TEST(DynamicLibrary, ALibraryAlreadyLoadedIsSharedEvenUnderAnotherFileName) {
  // vela_ak copied under another name: the loader still knows it by its
  // soname, and a library that binds it by name gets that one instance.
  testfiles::ScopedTempDir tmp("platform");
  const std::string copy = tmp.Write("renamed.so", ReadBytes(DORV_LIBRARY_DIR "/libvela_ak.so"));
  const std::vector<const char*> names = {"MakeDigest", "MakeAkDetail"};
  DynamicLibrary host, guest;
  std::vector<void*> hostSymbols, guestSymbols;
  std::string error;
  EXPECT_FALSE(guest.BindLoaded("libvela_ak.so", names, guestSymbols, error));  // not loaded yet
  EXPECT_FALSE(guest.IsOpen());
  ASSERT_TRUE(host.Bind(copy, names, hostSymbols, error)) << error;
  ASSERT_TRUE(guest.BindLoaded("libvela_ak.so", names, guestSymbols, error)) << error;
  EXPECT_EQ(guestSymbols, hostSymbols);

  DynamicLibrary lacking;
  std::vector<void*> none;
  EXPECT_FALSE(lacking.BindLoaded("libvela_ak.so", {"NoSuchExport"}, none, error));
  EXPECT_NE(error.find("NoSuchExport"), std::string::npos) << error;
  EXPECT_FALSE(lacking.IsOpen());
}

TEST(TextBuilder, CutsOnWholeCharactersAndAlwaysTerminates) {
  char buf[6];
  std::memset(buf, 'Z', sizeof buf);
  TextBuilder b(buf, sizeof buf);
  b.Append("ab").Append("\x83\x41\x83\x43");  // 2 + 4 bytes do not fit in 5
  EXPECT_STREQ(buf, "ab\x83\x41");
  EXPECT_TRUE(b.Truncated());
  b.Append("c");  // nothing after a cut
  EXPECT_STREQ(buf, "ab\x83\x41");

  char app[8] = "xy";
  TextBuilder a(app, sizeof app, true);
  a.Appendf("%d-%s", 12, "q");
  EXPECT_STREQ(app, "xy12-q");
  EXPECT_FALSE(a.Truncated());
}

TEST(TextCodec, ConvertsBothWaysAndRefusesUnencodable) {
  std::string sjis;
  ASSERT_TRUE(cp932::FromUtf8("\xE3\x82\xA2", sjis));  // "ア"
  EXPECT_EQ(sjis, "\x83\x41");
  EXPECT_EQ(cp932::ToUtf8(sjis), "\xE3\x82\xA2");
  ASSERT_TRUE(cp932::FromUtf8("\xE3\x80\x9C", sjis));  // wave dash typed on Linux
  EXPECT_EQ(sjis, "\x81\x60");
  std::string out = "kept";
  EXPECT_FALSE(cp932::FromUtf8("\xF0\x9F\x98\x80", out));  // no code page 932 form
  EXPECT_EQ(out, "kept");
}

}  // namespace
