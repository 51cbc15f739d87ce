// The main window's file commands on the sample database: open with its
// repairs and warnings, a failed open, save and save as with their questions
// and refusals, the unsaved-changes question of close, new and open, the
// re-open lists, the check window, help and context help.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QMenuBar>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBrowser>
#include <QToolButton>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Captions.h"
#include "ControlText.h"
#include "DesignFile.h"
#include "FileUtil.h"
#include "HelpService.h"
#include "HelpViewer.h"
#include "Libraries.h"
#include "MainFormFixture.h"
#include "MessageBoxLines.h"
#include "QtMessageBox.h"
#include "QtText.h"
#include "Screenshot.h"
#include "TAboutBox.h"
#include "TFormAkCheck.h"
#include "TPanelButton.h"
#include "TShape.h"
#include "TStatusRow.h"
#include "TRegIniFile.h"
#include "TeamData.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

// vela_wp's weapon loader, counted.
int32_t weaponLoads = 0;
// Null until the re-open test stores the loader here. CountingLoadWpData calls through it without
// a check, so it must be set before the counter is installed.
decltype(VelaWpImports::LoadWpData) realLoadWpData = nullptr;
// Counts the call and passes it on, so the weapon table is really loaded and the caller sees the
// loader's own result.
int32_t CountingLoadWpData(const char* path, TWpData** table) {
  ++weaponLoads;
  return realLoadWpData(path, table);
}

// What the settings library's file chooser answers: the file the test names,
// in the folder as the chooser spells it when the test says so.
std::string chosenFile;
// Empty means the folder part of chosenFile is used. A test sets it to hand over the same folder
// in another spelling, such as without its last slash.
std::string chosenFolder;
// Counts cancelled choices too. The open command asks about unsaved changes first, so a count of 1
// shows that it got past the question.
int32_t selectCalls = 0;
// Returns 0, as for a cancelled chooser, while no file is named. Otherwise it writes folder and
// name into the TgData it is handed and returns 1, before anything has tried to load the file.
int32_t FakeSelectAkFile(QWidget*, TgData** data) {
  ++selectCalls;
  if (chosenFile.empty()) return 0;
  SetPathField((*data)->AkDir, chosenFolder.empty() ? FolderPart(chosenFile) : chosenFolder);
  SetPathField((*data)->AkFileName, NamePart(chosenFile));
  return 1;
}

// Compared byte for byte with the recorded box texts, which Shown decodes as cp932, so the narrow
// literals here have to reach the program in that encoding.
constexpr char kUnsavedChanges[] =
    "データが変更されています。上書きでデータを保存して、終了しますか？\r\n"
    "（「いいえ」の場合、編集した機体データは残りません）";
// Only the head of the weight message. The lines naming the parts follow it, and each case appends
// the start of the first one it expects.
constexpr char kWeightHead[] =
    "以下のパーツの重量がパーツデータと異なります。\r\n「重」属性の影響と思われますので、一度売却してください。\r\n\r\n";

// Joins the main window's fixture with a scripted file chooser and a temporary folder. Tests queue
// the answers to message boxes and save dialogs first, run a command, then look at the boxes
// recorded, the design in gData and the files on disk.
class FileCommands : public MainFormTest {
 protected:
  // The chooser's variables are globals and outlive a test, so they are cleared here; otherwise a
  // file named by one test would be chosen in the next.
  void SetUp() override {
    MainFormTest::SetUp();
    saved_ = DorvConf();
    DorvConf().SelectAkFile = &FakeSelectAkFile;
    chosenFile.clear();
    chosenFolder.clear();
    selectCalls = 0;
  }
  // Puts back SelectAkFile alone. A test that replaces another entry of DorvConf, as the one for
  // the detail window does, has to restore it itself.
  void TearDown() override {
    DorvConf().SelectAkFile = saved_.SelectAkFile;
    MainFormTest::TearDown();
  }

  // A sample design copied where the test may write.
  std::string Copy(const std::string& sample, const std::string& name = std::string()) {
    // An empty name keeps the sample's own. Working on a copy keeps saves away from the shared
    // sample folder.
    return temp.Write(name.empty() ? sample : name, testfiles::ReadBytes(SampleDesign(sample)));
  }

  // The sample design shown in a fresh window as the file at a path that
  // holds "the file before"; the path.
  std::string ShowSampleSavedAt() {
    // The placeholder text is no design, so any write by a save shows up as a change of these
    // bytes.
    const std::string path = temp.Write("save.dat", "the file before");
    // EXPECT is used because gtest's ASSERT macros need a function returning void. Callers check
    // HasFailure() afterwards to stop the case.
    EXPECT_TRUE(OpenSampleDesign("ok.dat"));
    EXPECT_TRUE(SetCurrentDesignPath(path));
    BuildForm();
    // Marks the design as one that already has its file, so the save command writes to path
    // instead of asking for a name.
    form->DesignHasFile = true;
    Show();
    return path;
  }

  // The user opens path through the open command.
  void OpenThroughChooser(const std::string& path) {
    // The chooser reads this variable during MenuOpenClick, so it is set first. If the design is
    // modified, the answer to the unsaved-changes question must be queued before this call as
    // well.
    chosenFile = path;
    form->MenuOpenClick();
  }

  // Gives the texts in the order shown, still in the encoding of the boxes, so they can be
  // compared directly with the narrow literals.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
    return texts;
  }

  // The boxes shown, readable in a failure's message.
  std::string Shown() const {
    std::string shown;
    // Decoded to UTF-8, since the raw bytes of a box would be unreadable in gtest's output.
    for (const auto& box : boxes.Boxes()) shown += cp932::ToQString(box.text).toStdString() + "\n";
    return shown;
  }

  testfiles::ScopedTempDir temp{"filecmd"};

 private:
  DorvConfImports saved_;
};

// --- Open ------------------------------------------------------------------------

TEST_F(FileCommands, OpeningRepairsAndWarnsAsTheDesignNeeds) {
  // A weapon whose weight differs from its catalogue: ok.dat with its first
  // weapon made heavier.
  TAkData heavy{};
  // The library loads and saves the design itself, so heavy.dat is a well-formed file that differs
  // from its catalogue only by the 5 added to the first weapon's weight.
  ASSERT_EQ(VelaAk().LoadAkData(&heavy, SampleDesign("ok.dat").c_str()), 0);
  heavy.WeaponSlots[0].Weight = heavy.WeaponSlots[0].Weight + 5;
  const std::string heavyPath = temp.File("heavy.dat");
  ASSERT_EQ(VelaAk().SaveAkData(&heavy, heavyPath.c_str()), 0);

  const std::string kRepair = "フレームの修理を行います。";
  const std::string kOtherVersion =
      "ロードしたデータの武装バージョンが現在のものと異なります。\r\n装備を全て売却した後、ＡＫデータを編集して下さい";
  // value.dat stores 4000 while its parts add up to 3915. The same 3915 is expected in the design
  // after the open.
  const std::string kValue = "機体価値が計算した価格と異なります\r\nデータ： 4000  計算値： 3915";
  const struct {
    const char* design;
    std::string path;
    // The beginnings of the boxes expected after the unsaved-changes question, in order; empty
    // when the design opens without remark.
    std::vector<std::string> boxStarts;
  } cases[] = {
      {"ok.dat", SampleDesign("ok.dat"), {}},
      {"damaged.dat", SampleDesign("damaged.dat"), {kRepair}},
      {"value.dat", SampleDesign("value.dat"), {kValue}},
      {"oldver.dat", SampleDesign("oldver.dat"), {kOtherVersion}},
      {"badframe.dat", SampleDesign("badframe.dat"), {std::string(kWeightHead) + "ムーバルフレーム： "}},
      {"heavy.dat", heavyPath, {std::string(kWeightHead) + "武装順位１： ハンドガン＋\r\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    boxes.Clear();
    // Marking the design modified makes every case begin with the same question, so the box for
    // boxStarts[i] is texts[i + 1].
    form->SetModified();
    boxes.Answer(IDNO);  // New's question first
    OpenThroughChooser(c.path);
    const std::vector<std::string> texts = BoxTexts();
    // Has to be an ASSERT: the lines below index texts up to this size.
    ASSERT_EQ(texts.size(), c.boxStarts.size() + 1) << Shown();
    EXPECT_EQ(texts[0], kUnsavedChanges);
    for (size_t i = 0; i < c.boxStarts.size(); ++i) {
      // Only the beginning is compared, as the weight message goes on with a list whose full
      // length the table does not spell out.
      EXPECT_EQ(texts[i + 1].substr(0, c.boxStarts[i].size()), c.boxStarts[i]) << texts[i + 1];
    }
    EXPECT_EQ(form->Modified, 0);
    EXPECT_TRUE(form->DesignHasFile);
    EXPECT_EQ(CurrentDesignPath(), c.path);
    // The open stamps the editor's current version into the design, also for oldver.dat, whose own
    // data brought the version warning.
    EXPECT_EQ(std::string(ak().EditorVersion), std::string(gData->VersionId));
    EXPECT_EQ(form->windowTitle(), DesignCaption());
    // A file opened through the chooser goes to the front of the recent files, unlike one opened
    // by OpenDesignAt or by a re-open.
    EXPECT_EQ(PathField(gData->RecentFiles[0]), c.path);
    // The total must stay the sum of value and money left even when the open has corrected the
    // value. The unary plus makes a plain temporary, because EXPECT_EQ takes its arguments by
    // reference.
    EXPECT_EQ(+ak().MoneyTotal, ak().Value + ak().MoneyLeft);
  }
  // The value warning corrected the value.
  OpenThroughChooser(SampleDesign("value.dat"));
  // No answer is queued for this open: the last case left Modified at 0, so no question comes
  // first.
  EXPECT_EQ(+ak().Value, 3915);
  // A weapon of both hands occupies both hand places.
  OpenThroughChooser(SampleDesign("missing.dat"));
  EXPECT_EQ(+ak().MountUsed[0], 1);
  EXPECT_EQ(+ak().MountUsed[1], 1);
}

// All cases run against the same open design, so each also shows that the failures before it left
// the window usable.
TEST_F(FileCommands, AFailedOpenChangesNoByteOfTheDesignOrItsFileNames) {
  const std::string current = Copy("ok.dat", "current.dat");
  // OpenDesignAt returns 0 on success and adds nothing to the recent files, which is why their
  // first entry is still expected empty below.
  ASSERT_EQ(form->OpenDesignAt(current), 0);
  // This text is on the page but not yet in the record. If a failed open filled the pages again,
  // it would be lost.
  form->EditPilotName->setText(QStringLiteral("typed"));
  form->SetModified();
  const std::string notADesign = temp.Write("notes.dat", "hello\r\n");
  // The explicit length of 18 keeps the NUL bytes; built from the literal alone, the string would
  // end at the first one, after 8 bytes.
  const std::string junk = temp.Write("junk.dat", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18));
  const std::string loop = temp.File("loop.dat");
  // The relative target is resolved in the link's own folder, so the link leads to itself and
  // opening it fails with too many links.
  fs::create_symlink("loop.dat", loop);
  const std::string folder = temp.File("folder.dat");
  fs::create_directories(folder);
  const std::string huge = temp.Write("huge.dat", testfiles::ReadBytes(SampleDesign("ok.dat")));
  // 2u << 20 is 2,097,152 bytes, twice the limit of 1,048,576. The file still begins with a whole
  // design, so its size alone is what refuses it.
  fs::resize_file(huge, 2u << 20);
  // The message names the file and says why it could not be opened.
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"a missing file", temp.File("gone.dat"), "ファイルが見つかりません。"},
      {"a file without a design", notADesign, "ファイルの中に読みこめるデータが見つかりません。"},
      {"binary junk", junk, "ファイルの中に読みこめるデータが見つかりません。"},
      {"a link to itself", loop, "シンボリックリンクが循環しているか、たどるリンクが多すぎます。"},
      {"a folder", folder, "ファイルではなくフォルダです。"},
      {"a file far larger than a design", huge, "ファイルの大きさ（2,097,152バイト）が上限の1,048,576バイトを超えています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Clear();
    const TAkData before = ak();
    boxes.Answer(IDNO);
    OpenThroughChooser(c.path);
    // Comparing the whole record also covers fields that no page displays.
    EXPECT_EQ(std::memcmp(&before, &ak(), sizeof(TAkData)), 0);
    // The chooser had already written the new folder and name into the TgData it was given, yet
    // after the failure the path has to be the old one again.
    EXPECT_EQ(CurrentDesignPath(), current);
    // The first box is the unsaved-changes question, the second the reason for the failure.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "機体データをファイル(" + c.path + ")から読みこめません\r\n" + c.reason);
    // A file that could not be opened must not appear in the recent files.
    EXPECT_EQ(PathField(gData->RecentFiles[0]), "");
    // The page keeps what was typed; the design stays modified.
    EXPECT_EQ(form->EditPilotName->text(), QStringLiteral("typed"));
    // Modified holds -1 when set and 0 when clear, so a comparison with 1 would fail.
    EXPECT_EQ(form->Modified, -1);
  }
}

// A design file cut short opens as far as it goes, with the messages that
// follow from its missing lines (another weapon data, a value that is not
// the price), and a warning before them says where the file ends.
TEST_F(FileCommands, ADesignCutShortSaysWhereItEndsBeforeWhatFollowsFromIt) {
  const std::string whole = testfiles::ReadBytes(SampleDesign("ok.dat"));
  ASSERT_EQ(whole.size(), 1532u);
  std::string eightLines;
  // Each turn copies one line with its line feed and moves behind it. The sample needs at least 8
  // line feeds: for a missing one npos + 1 would be 0, and the search would start over at the top.
  for (size_t at = 0, lines = 0; lines < 8; ++lines) {
    const size_t end = whole.find('\n', at) + 1;
    eightLines += whole.substr(at, end - at);
    at = end;
  }
  const std::string kOtherVersion = "ロードしたデータの武装バージョンが現在のものと異なります。";
  const std::string kValue = "機体価値が計算した価格と異なります";
  const struct {
    const char* name;
    std::string bytes;
    // The line the warning should name. A line cut in the middle counts as the line where the file
    // ends, hence 34 for the 1,000 bytes.
    int endsAt;
  } cases[] = {
      {"the first 8 of its 66 lines", eightLines, 8},
      {"its first 1,000 of 1,532 bytes", whole.substr(0, 1000), 34},  // inside line 34
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = temp.Write("cut.dat", c.bytes);
    boxes.Clear();
    OpenThroughChooser(path);
    const std::vector<std::string> texts = BoxTexts();
    // At least the cut warning, the version message and the value message. Others may come between
    // them, so no exact count is required.
    ASSERT_GE(texts.size(), 3u) << Shown();
    EXPECT_EQ(texts[0], "機体データのファイル(" + path + ")が途中で切れています。\r\n66行のうち" +
                            std::to_string(c.endsAt) +
                            "行目で終わっています。\r\n"
                            "足りない行の項目は、空または0として開きます。続いて出るメッセージは、"
                            "そのためのものかもしれません。");
    EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionWarning);
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
    bool version = false, value = false;
    // Starts at 1 because the cut warning must come first. The other two are searched for in any
    // order; rfind with position 0 tests whether a text begins with the phrase.
    for (size_t i = 1; i < texts.size(); ++i) {
      version = version || texts[i].rfind(kOtherVersion, 0) == 0;
      value = value || texts[i].rfind(kValue, 0) == 0;
    }
    EXPECT_TRUE(version) << Shown();
    EXPECT_TRUE(value) << Shown();
    EXPECT_TRUE(form->DesignHasFile);
    // A shortened file still becomes the current design, in contrast to the failed opens, which
    // keep the old path.
    EXPECT_EQ(CurrentDesignPath(), path);
  }
  // A whole design says nothing of its end.
  boxes.Clear();
  // The design just opened is unmodified, so even the unsaved-changes question is absent and the
  // list of boxes must be empty.
  OpenThroughChooser(SampleDesign("ok.dat"));
  EXPECT_TRUE(boxes.Boxes().empty()) << Shown();
}

// --- Save ------------------------------------------------------------------------

TEST_F(FileCommands, AnExtensionOtherThanDatIsQuestioned) {
  const struct {
    const char* name;
    int32_t answer;  // 0: no question
    // The name the file should end up with. Yes replaces .txt but appends to a name without
    // extension, so "c" becomes "c.dat"; "d.Dat" passes without a question and keeps its spelling.
    const char* written;
  } cases[] = {
      {"a.txt", IDNO, "a.txt"},
      {"b.txt", IDYES, "b.dat"},
      {"c", IDYES, "c.dat"},
      {"d.Dat", 0, "d.Dat"},
  };
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Clear();
    // Queued only where a question is expected, so that no answer is left over for a later case.
    if (c.answer != 0) boxes.Answer(c.answer);
    // Set in every case, so that the 0 expected below comes from this save and not from the one
    // before.
    form->SetModified();
    form->SaveTo(temp.File(c.name));
    ASSERT_EQ(boxes.Boxes().size(), c.answer != 0 ? 1u : 0u);
    if (c.answer != 0) {
      EXPECT_EQ(boxes.Boxes()[0].text, "拡張子が標準の「dat」ではありません。「dat」に変更しますか？");
    }
    EXPECT_TRUE(fs::exists(temp.File(c.written)));
    // The design takes the name really written, not the one asked for, so the next save goes to
    // the same file.
    EXPECT_EQ(PathField(gData->AkFileName), c.written);
    EXPECT_EQ(PathField(gData->AkDir), temp.Path() + "/");
    EXPECT_EQ(form->Modified, 0);
    EXPECT_EQ(form->windowTitle(), DesignCaption());
  }
  // After Yes the name is changed before writing; nothing may be left under the name first given.
  EXPECT_FALSE(fs::exists(temp.File("b.txt")));
}

// Whichever command names the design's file, and however its folder was
// spelled, the caption shows the folder in one form: absolute, with one
// trailing "/".
TEST_F(FileCommands, TheCaptionShowsTheDesignsFolderInOneForm) {
  const std::string design = Copy("ok.dat", "c.dat");
  const std::string folder = FolderPart(design);
  // The folder without its last slash, from which the cases build the other spellings.
  const std::string bare = folder.substr(0, folder.size() - 1);
  // Needed on disk, since "sub/../c.dat" can only be resolved if sub exists; it also serves as the
  // working folder for the relative path.
  fs::create_directories(folder + "sub");
  // The working folder belongs to the whole process, so the case that changes it goes back here
  // before the next one runs.
  const fs::path working = fs::current_path();
  const struct {
    const char* command;
    std::function<void()> run;
  } cases[] = {
      {"open, the folder as browsed",
       [&] {
         chosenFolder = bare;
         OpenThroughChooser(design);
       }},
      {"open, the folder as typed",
       [&] {
         chosenFolder = bare + "/.//";
         OpenThroughChooser(design);
       }},
      {"command line, a relative path",
       [&] {
         fs::current_path(folder + "sub");
         form->OpenDesignAt("../c.dat");
         fs::current_path(working);
       }},
      {"command line, through another folder", [&] { form->OpenDesignAt(folder + "sub/../c.dat"); }},
      {"re-open",
       [&] {
         // Tag 20 is the first recent file, RecentFiles[0]. The doubled slash is the spelling the
         // re-open has to tidy.
         SetPathField(gData->RecentFiles[0], bare + "//c.dat");
         gData->FileTeamIdx[20] = 0;
         form->ReopenItemClick(20);
       }},
      {"save as",
       [&] {
         // The save dialog answers with the design's own file, spelled through "/./", so the save
         // writes over it under the same name.
         saveFiles.Choose(QFile::decodeName((bare + "/./c.dat").c_str()));
         form->SpeedButtonFileNameClick();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Folder and caption are emptied first; otherwise the correct values left by the case before
    // would pass for this one's.
    SetPathField(gData->AkDir, "");
    form->setWindowTitle(QString());
    c.run();
    EXPECT_EQ(PathField(gData->AkDir), folder);
    // Both sides are turned into UTF-8 so that a difference can be read in the failure's message.
    EXPECT_EQ(form->windowTitle().toStdString(),
              (QStringLiteral("DORV [") + cp932::ToQString(gData->Ak.PilotName) + QStringLiteral(" / c.dat (") +
               QFile::decodeName(folder.c_str()) + QStringLiteral(")]"))
                  .toStdString());
    // Nothing was modified and every file is a whole design, so none of the ways in may ask or
    // warn.
    EXPECT_TRUE(boxes.Boxes().empty()) << Shown();
  }
}

// Every way a save can end is judged by the same four signs: the boxes, Modified, the save button
// and the bytes on disk.
TEST_F(FileCommands, TheSaveCommandAsksRefusesAndKeepsModifiedUntilTheFileIsWritten) {
  const std::string blocked = temp.Write("plain", "a file where a folder should be");
  // What is spoiled before the save. The first two after sNone change the design, the rest make
  // the writing itself fail.
  enum TSetup { sNone, sMandatoryMissing, sOverspent, sWriteFails, sNoFolder, sFolderGone };
  const struct {
    const char* name;
    TSetup setup;
    std::vector<int32_t> answers;
    size_t boxCount;
    bool written;
    const char* reason;  // why the file could not be written
  } cases[] = {
      {"complete", sNone, {}, 0, true, nullptr},
      {"mandatory items missing, OK", sMandatoryMissing, {IDOK}, 1, true, nullptr},
      {"mandatory items missing, Cancel", sMandatoryMissing, {IDCANCEL}, 1, false, nullptr},
      {"money overspent", sOverspent, {}, 1, false, nullptr},
      {"a full disk", sWriteFails, {}, 1, false, "ディスクに空きがありません。"},
      {"a plain file where the folder should be", sNoFolder, {}, 1, false,
       "パスの途中にフォルダではない名前があります。"},
      {"the folder is gone", sFolderGone, {}, 1, false, "保存先のフォルダがありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The sFolderGone case deletes this folder between naming the design and saving it, so each
    // case begins by making it anew.
    fs::remove_all(temp.File("gone"));
    fs::create_directories(temp.File("gone"));
    // Only the last branch puts a file on disk. For the other two, both readings of the path are
    // compared with each other, and no write may make them differ.
    const std::string path = c.setup == sNoFolder      ? blocked + "/ak.dat"
                             : c.setup == sFolderGone ? temp.File("gone/ak.dat")
                                                      : temp.Write("save.dat", "the file before");
    const std::string old = testfiles::ReadBytes(path);
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    ASSERT_TRUE(SetCurrentDesignPath(path));
    BuildForm();
    form->DesignHasFile = true;
    // An empty first byte makes the whole name empty, which is enough for a mandatory item to
    // count as missing.
    if (c.setup == sMandatoryMissing) ak().PilotName[0] = '\0';
    if (c.setup == sOverspent) ak().MoneyLeft = -1;
    form->SetModified();
    // Drops the boxes the preparation may have shown, so that the count below belongs to the save
    // alone.
    boxes.Clear();
    for (int32_t answer : c.answers) boxes.Answer(answer);
    // Armed right before the save and disarmed with -1 right after it, so neither the preparation
    // nor a later case runs into the injected failure.
    if (c.setup == sWriteFails) DorvInjectWriteFailure(10);
    if (c.setup == sFolderGone) fs::remove_all(temp.File("gone"));
    form->SpeedButtonFileSaveClick();
    DorvInjectWriteFailure(-1);

    ASSERT_EQ(boxes.Boxes().size(), c.boxCount);
    if (c.reason != nullptr) {
      // The cases with a reason show a single box, so it is the first one. It names the path and
      // then, on its own line, the cause.
      EXPECT_EQ(boxes.Boxes()[0].text, "機体データをファイル(" + path + ")に作成できません\r\n" + c.reason);
    }
    EXPECT_EQ(form->Modified, c.written ? 0 : -1);
    // The save button follows Modified: enabled while there is something unsaved, disabled once
    // the file is written.
    EXPECT_EQ(form->SpeedButtonFileSave->isEnabled(), !c.written);
    // Checked both ways: a successful save must change the bytes, and a refused or failed one must
    // leave them as they were.
    EXPECT_EQ(testfiles::ReadBytes(path) != old, c.written);
    // The design has its file, so even a failed save does not turn into a question for another
    // name.
    EXPECT_TRUE(saveFiles.Requests().empty());
  }
}

// The question of a save with mandatory items missing, as the message box
// shows it: its lines end where the text's do or after 、 and 。, never
// inside a word ("…終了しま" / "すか？").
TEST_F(FileCommands, TheMissingItemsQuestionBreaksOnlyWhereJapaneseAllows) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  ak().PilotName[0] = '\0';
  form->SetModified();
  // Cancel ends the save at the question; only the text of the box is wanted here.
  boxes.Answer(IDCANCEL);
  // The save-as command asks for a file first, so it needs an answer to get as far as the question
  // about missing items.
  saveFiles.Choose(QString::fromStdString(temp.File("asked.dat")));
  form->SpeedButtonFileNameClick();
  ASSERT_EQ(boxes.Boxes().size(), 1u) << Shown();
  const ScriptedPresenter::Box& asked = boxes.Boxes()[0];
  // Makes sure the recorded box is the one with the long sentence before its line breaks are
  // judged.
  ASSERT_NE(asked.text.find("このままデータを保存して、終了しますか？"), std::string::npos) << asked.text;

  // The fixture only records boxes, so the real one is built from the recorded text, caption and
  // style. It is declared after the form and therefore destroyed before its parent.
  std::unique_ptr<QMessageBox> box(
      CreateDorvMessageBox(form.get(), asked.text.c_str(), asked.caption.c_str(), asked.style));
  box->show();
  // The box text uses CR LF while the check works on single line feeds, so they are converted
  // first.
  ExpectMessageLines(*box, cp932::ToQString(asked.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  SaveScreenshot(*box, "message-box-missing-items");
}

// A text the design cannot hold, put into a page other than by typing (which
// refuses it): the save stops there, with a warning that names the field as
// the page labels it, and the player is taken to the character on its page.
TEST_F(FileCommands, ASaveStopsAtATextTheDesignCannotHoldAndTakesThePlayerToIt) {
  const QString bad = QStringLiteral("\u00F1");
  const struct {
    int32_t page;
    const char* field;
    // A plain function pointer is enough, as these lambdas capture nothing. The control returned
    // is the one that should have the focus after the stopped save.
    QWidget* (*put)(TMainForm& form, const QString& text);  // appends text, gives the control
  } cases[] = {
      {TMainForm::pgPilot, "パイロット名",
       [](TMainForm& f, const QString& t) -> QWidget* {
         f.EditPilotName->setText(f.EditPilotName->text() + t);
         return f.EditPilotName;
       }},
      {TMainForm::pgFrame, "ＡＫプロフィール",
       [](TMainForm& f, const QString& t) -> QWidget* {
         f.MemoAkProfile->setPlainText(f.MemoAkProfile->toPlainText() + t);
         return f.MemoAkProfile;
       }},
      {TMainForm::pgTeam, "オーナー口調",
       [](TMainForm& f, const QString& t) -> QWidget* {
         f.ComboBoxOwnerTalk->setEditText(f.ComboBoxOwnerTalk->currentText() + t);
         return f.ComboBoxOwnerTalk;
       }},
      {TMainForm::pgMsg3, "ハンドガン＋",  // a weapon's message, named as its panel names the weapon
       [](TMainForm& f, const QString& t) -> QWidget* {
         f.MemoWp1->setPlainText(f.MemoWp1->toPlainText() + t);
         return f.MemoWp1;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // A fresh window with the sample for every case, so the character put in by the case before is
    // gone.
    const std::string path = ShowSampleSavedAt();
    // The helper can only report its failures with EXPECT; this check ends the test if the
    // preparation went wrong.
    ASSERT_FALSE(HasFailure());
    form->ShowPage(c.page);
    QWidget* control = c.put(*form, bad);
    form->SetModified();
    boxes.Clear();
    form->SpeedButtonFileSaveClick();

    ASSERT_EQ(boxes.Boxes().size(), 1u) << Shown();
    EXPECT_EQ(boxes.Boxes()[0].text,
              std::string("「") + c.field + "」にシフトJISにない文字 (U+00F1) があります。この文字を消してください。");
    EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionWarning);
    // The texts are checked before the file is touched, so a refused save leaves the old file
    // whole.
    EXPECT_EQ(testfiles::ReadBytes(path), "the file before");
    EXPECT_EQ(form->Modified, -1);
    EXPECT_EQ(form->ActivePage(), c.page);
    EXPECT_EQ(QApplication::focusWidget(), control);
    // The three kinds of control give their selection in different ways. Only one of the casts
    // succeeds for a given control, so selected is set once.
    QString selected;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) selected = memo->textCursor().selectedText();
    if (auto* combo = qobject_cast<QComboBox*>(control)) selected = combo->lineEdit()->selectedText();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) selected = edit->selectedText();
    // Exactly the one appended character is selected, so typing or Delete at once replaces or
    // removes it.
    EXPECT_EQ(selected, bad);
  }
}

// A stopped save loses nothing typed: the other fields of the refused text's
// page and the pages after it are stored, and leaving weapon mode on the way
// to the refused text fills no page again from the record.
TEST_F(FileCommands, AStoppedSaveKeepsEverythingTypedBesideTheRefusedText) {
  const QString bad = QStringLiteral("\u00F1");
  // Run from both places, because the way back to the refused text leads out of weapon mode only
  // in the second.
  for (const bool weaponMode : {false, true}) {
    SCOPED_TRACE(weaponMode ? "from weapon mode" : "from the main page");
    const std::string path = ShowSampleSavedAt();
    ASSERT_FALSE(HasFailure());
    form->ShowPage(TMainForm::pgPilot);
    form->EditPilotName->setText(form->EditPilotName->text() + bad);
    // A second field on the page of the refused text; storing must not stop at the first field
    // that fails.
    const QString profile = form->MemoPilotProfile->toPlainText() + QStringLiteral("追記");
    form->MemoPilotProfile->setPlainText(profile);
    form->ShowPage(TMainForm::pgTeam);
    form->EditOwnerName->setText(QStringLiteral("新オーナー"));
    if (weaponMode) {
      form->ExecuteCommand(TMainForm::cmWeapon);
      // Without this check the second pass could silently repeat the first.
      ASSERT_TRUE(form->WeaponPage->InWeaponMode());
    }
    form->SetModified();
    boxes.Clear();
    form->SpeedButtonFileSaveClick();

    ASSERT_EQ(boxes.Boxes().size(), 1u) << Shown();
    EXPECT_EQ(testfiles::ReadBytes(path), "the file before");
    EXPECT_EQ(form->ActivePage(), TMainForm::pgPilot);
    EXPECT_EQ(QApplication::focusWidget(), form->EditPilotName);
    EXPECT_EQ(form->EditPilotName->selectedText(), bad);
    // Page and record are compared separately: the page shows that nothing was filled again from
    // an older record, the record that the text was really stored.
    EXPECT_EQ(form->MemoPilotProfile->toPlainText(), profile);
    EXPECT_EQ(FieldText(gData->Ak.PilotProfile), profile);
    EXPECT_EQ(form->EditOwnerName->text(), QStringLiteral("新オーナー"));
    // The team page comes after the page with the refused text, so this shows that storing went on
    // past it.
    EXPECT_EQ(FieldText(gData->Ak.OwnerName), QStringLiteral("新オーナー"));
  }
}

// Several texts the design cannot hold stop a save with one warning: it
// names the first field as the pages run (the player is taken there) and
// says how many other fields hold such characters.
TEST_F(FileCommands, AStoppedSaveNamesTheFirstRefusedTextAndCountsTheOthersInOneWarning) {
  const QString n = QStringLiteral("\u00F1");
  const QString e = QStringLiteral("\u00E9");
  const struct {
    const char* name;
    // The first case visits the team page before the pilot page and still expects the pilot's
    // field, so the order of the pages decides, not the order of typing.
    std::vector<int32_t> pages;  // where each text is put, in the order put
    // A std::function, unlike the pointer in the test above, because these lambdas capture the two
    // characters.
    std::function<QWidget*(TMainForm&)> put;  // puts the texts, gives the first field
    const char* field;
    const char* code;
    const char* more;  // the second line, or nothing
    int32_t firstPage;
  } cases[] = {
      {"two fields on two pages", {TMainForm::pgTeam, TMainForm::pgPilot},
       [&](TMainForm& f) -> QWidget* {
         f.EditOwnerName->setText(f.EditOwnerName->text() + e);
         f.EditPilotName->setText(f.EditPilotName->text() + n);
         return f.EditPilotName;
       },
       "パイロット名", "U+00F1", "ほか 1 項目にもシフトJISにない文字があります。", TMainForm::pgPilot},
      {"three fields, two of them on one page", {TMainForm::pgFrame, TMainForm::pgMsg3},
       [&](TMainForm& f) -> QWidget* {
         f.MemoWp1->setPlainText(f.MemoWp1->toPlainText() + n);
         // Put in before the name and with its character at the very front, yet EditAkName on the
         // same page is expected first: neither counts for the order of the fields.
         f.MemoAkProfile->setPlainText(e + f.MemoAkProfile->toPlainText());
         f.EditAkName->setText(f.EditAkName->text() + n);
         return f.EditAkName;
       },
       "ＡＫ名称", "U+00F1", "ほか 2 項目にもシフトJISにない文字があります。", TMainForm::pgFrame},
      {"one field with two such characters", {TMainForm::pgPilot},
       [&](TMainForm& f) -> QWidget* {
         // Two characters in one field count as one field, so no second line is expected, and the
         // code named is that of the character nearer the front, U+00E9.
         f.EditPilotName->setText(e + f.EditPilotName->text() + n);
         return f.EditPilotName;
       },
       "パイロット名", "U+00E9", nullptr, TMainForm::pgPilot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = ShowSampleSavedAt();
    ASSERT_FALSE(HasFailure());
    for (int32_t page : c.pages) form->ShowPage(page);
    QWidget* first = c.put(*form);
    form->SetModified();
    boxes.Clear();
    form->SpeedButtonFileSaveClick();

    ASSERT_EQ(boxes.Boxes().size(), 1u) << Shown();
    std::string expected = std::string("「") + c.field + "」にシフトJISにない文字 (" + c.code +
                           ") があります。この文字を消してください。";
    // The count of the other fields stands on a second line of the same box, so even three refused
    // fields give a single warning.
    if (c.more != nullptr) expected += std::string("\r\n") + c.more;
    EXPECT_EQ(boxes.Boxes()[0].text, expected);
    EXPECT_EQ(testfiles::ReadBytes(path), "the file before");
    EXPECT_EQ(form->ActivePage(), c.firstPage);
    EXPECT_EQ(QApplication::focusWidget(), first);
  }
}

// Compares the file saved through the window with one made by the library alone from the same
// sample. Any field altered on its way through the pages would show as a difference.
TEST_F(FileCommands, ADesignOpenedAndSavedUnchangedIsWrittenAsTheLibraryWritesIt) {
  const std::string path = Copy("ok.dat", "same.dat");
  ASSERT_EQ(form->OpenDesignAt(path), 0);
  // Showing each page puts every field of the design through its controls before the save stores
  // them.
  for (int32_t page = 0; page < TMainForm::kPageCount; ++page) form->ShowPage(page);
  // Nothing was edited and visiting pages marks nothing, so the design is marked by hand.
  form->SetModified();
  form->SpeedButtonFileSaveClick();
  ASSERT_EQ(form->Modified, 0);

  TAkData reference{};
  ASSERT_EQ(VelaAk().LoadAkData(&reference, SampleDesign("ok.dat").c_str()), 0);
  // CheckAfterLoad works on the design in gData, so the reference has to take the place of the
  // live one. The window's own save is already on disk by then.
  std::memcpy(&gData->Ak, &reference, sizeof reference);
  gData->CheckAfterLoad();
  // The field is cleared first because the copy below brings no terminator and would leave the end
  // of a longer version text behind.
  std::memset(ak().EditorVersion, 0, sizeof ak().EditorVersion);
  std::memcpy(ak().EditorVersion, gData->VersionId, std::strlen(gData->VersionId));
  const std::string expected = temp.File("expected.dat");
  ASSERT_EQ(VelaAk().SaveAkData(&gData->Ak, expected.c_str()), 0);
  EXPECT_EQ(testfiles::ReadBytes(path), testfiles::ReadBytes(expected));
}

TEST_F(FileCommands, TheFirstSaveOfANewDesignAsksForItsFile) {
  // Given without a last slash; the start path expected below shows that the dialog's folder and
  // name are still joined with one.
  SetPathField(gData->Teams[0].AkDir, temp.Path());
  form->SpeedButtonFileNewClick();
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));  // a complete design, still never saved
  form->SetModified();

  // A cancelled dialog must leave the design modified and without a file, so that the next save
  // asks again.
  saveFiles.Cancel();
  form->SpeedButtonFileSaveClick();
  ASSERT_EQ(saveFiles.Requests().size(), 1u);
  const SaveFileRequest& request = saveFiles.Requests()[0];
  EXPECT_EQ(request.title, QStringLiteral("ファイルの保存"));
  EXPECT_EQ(request.filters,
            QStringLiteral("ＡＫデータファイル (*.dat);;返却データファイル (*.da?);;すべてのファイル (*)"));
  // A design never saved is offered the name dorv_ak.dat in the team's folder.
  EXPECT_EQ(request.start, QString::fromStdString(temp.Path() + "/dorv_ak.dat"));
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(form->Modified, -1);

  saveFiles.Choose(QString::fromStdString(temp.File("first.dat")));
  form->SpeedButtonFileSaveClick();
  EXPECT_EQ(form->Modified, 0);
  EXPECT_TRUE(form->DesignHasFile);
  EXPECT_TRUE(fs::exists(temp.File("first.dat")));
  // Now the save command writes there without asking.
  form->SetModified();
  form->SpeedButtonFileSaveClick();
  // Still two requests, the cancelled one and the answered one: the save just made went straight
  // to first.dat.
  EXPECT_EQ(saveFiles.Requests().size(), 2u);
  EXPECT_EQ(form->Modified, 0);

  // Without a design folder the dialog starts in the home folder.
  SetPathField(gData->Teams[0].AkDir, "");
  // Save as asks even though the design has a file. It offers the current name, but the folder
  // comes from the team's setting and not from where the file was saved.
  form->SpeedButtonFileNameClick();
  ASSERT_EQ(saveFiles.Requests().size(), 3u);
  EXPECT_EQ(saveFiles.Requests()[2].start, QDir::homePath() + QStringLiteral("/first.dat"));
}

// --- The unsaved-changes question -------------------------------------------------

TEST_F(FileCommands, CloseNewAndOpenAskAliceBeforeAModifiedDesignGoes) {
  const std::string path = Copy("ok.dat", "mine.dat");
  enum TCommand { cClose, cNew, cOpen };
  const struct {
    const char* name;
    TCommand command;
    std::vector<int32_t> answers;
    // Whether the command may carry on. The save started by Yes counts as stopped when its own
    // question is cancelled, and then the command must stop too.
    bool goesOn;
  } cases[] = {
      {"close, Cancel", cClose, {IDCANCEL}, false},
      {"close, Yes, then Cancel at the mandatory question", cClose, {IDYES, IDCANCEL}, false},
      {"close, No", cClose, {IDNO}, true},
      {"new, Cancel", cNew, {IDCANCEL}, false},
      {"new, Yes, then Cancel at the mandatory question", cNew, {IDYES, IDCANCEL}, false},
      {"new, No", cNew, {IDNO}, true},
      {"open, Cancel", cOpen, {IDCANCEL}, false},
      {"open, Yes, then Cancel at the mandatory question", cOpen, {IDYES, IDCANCEL}, false},
      {"open, No", cOpen, {IDNO}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings every case back to the same design, since a New or Open that went on has replaced it.
    ASSERT_EQ(form->OpenDesignAt(path), 0);
    // With this name missing, the save behind Yes asks its own question, so a second answer can
    // stop it halfway.
    ak().PilotName[0] = '\0';  // a mandatory item missing
    BuildForm();
    form->DesignHasFile = true;
    form->SetModified();
    const TAkData before = ak();
    const std::string file = testfiles::ReadBytes(path);
    boxes.Clear();
    for (int32_t answer : c.answers) boxes.Answer(answer);
    selectCalls = 0;
    chosenFile = SampleDesign("value.dat");

    // Each command shows in its own way that it went on: close by its flag, New by a design that
    // is no longer modified, Open by reaching the file chooser.
    bool went = false;
    switch (c.command) {
      case cClose: {
        // Begins as true, so only a refusal by FormCloseQuery can turn it to false.
        bool canClose = true;
        form->FormCloseQuery(canClose);
        went = canClose;
        break;
      }
      case cNew:
        form->SpeedButtonFileNewClick();
        went = form->Modified == 0;
        break;
      case cOpen:
        form->MenuOpenClick();
        went = selectCalls == 1;
        break;
    }
    EXPECT_EQ(went, c.goesOn) << Shown();
    // Not an exact count: the mandatory question or the value warning of the newly opened design
    // may follow.
    ASSERT_GE(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kUnsavedChanges);
    // The mask leaves only the bits for the buttons, so the icon does not matter to the
    // comparison.
    EXPECT_EQ(boxes.Boxes()[0].style & MB_TYPEMASK, MB_YESNOCANCEL);
    // Holds for every case: No gives up the changes, Cancel writes nothing, and Yes is stopped
    // before the writing.
    EXPECT_EQ(testfiles::ReadBytes(path), file);
    if (!c.goesOn) {
      // As the mandatory-item check of a save that was stopped leaves it.
      TAkData expected = before;
      // The check of the mandatory items may itself write into the record. Running the same
      // library call on the copy gives the expected bytes without listing its changes here.
      if (c.answers[0] == IDYES) VelaAk().CheckMustItem(&expected);
      EXPECT_EQ(std::memcmp(&expected, &ak(), sizeof(TAkData)), 0);
      EXPECT_EQ(form->Modified, -1);
    }
  }
}

// --- Re-open ------------------------------------------------------------------------

TEST_F(FileCommands, TheReOpenMenuListsTheRegisteredThenTheRecentFilesThatExist) {
  const std::string a = Copy("ok.dat", "a.dat"), b = Copy("value.dat", "b.dat"), c = Copy("missing.dat", "c.dat");
  struct TItem {
    bool separator;
    int32_t tag;
    std::string path;
  };
  const struct {
    const char* name;
    // Tags 0 to 19 stand for the registered files and tags from 20 for the recent ones: 19 is
    // RegistFiles[19], 23 is RecentFiles[3].
    std::vector<std::pair<int32_t, std::string>> files;  // tag, path
    std::vector<TItem> items;
  } cases[] = {
      {"nothing registered: the separator comes first", {{20, a}, {23, b}}, {{true, 0, ""}, {false, 20, a}, {false, 23, b}}},
      {"both lists; a missing file is left out",
       {{0, c}, {4, temp.File("gone.dat")}, {19, a}, {21, b}},
       {{false, 0, c}, {false, 19, a}, {true, 0, ""}, {false, 21, b}}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // Both lists are emptied, or the files of the first case would show up in the menus of the
    // second.
    std::memset(gData->RegistFiles, 0, sizeof gData->RegistFiles);
    std::memset(gData->RecentFiles, 0, sizeof gData->RecentFiles);
    for (const auto& [tag, path] : cs.files) {
      SetPathField(tag < 20 ? gData->RegistFiles[tag] : gData->RecentFiles[tag - 20], path);
    }
    form->BuildReopenMenu();
    form->SpeedButtonReOpenClick();
    // The main menu's list and the button's popup must hold the same entries.
    for (QMenu* menu : {form->MenuReOpen, form->PopupMenuReopen}) {
      const QList<QAction*> actions = menu->actions();
      ASSERT_EQ(actions.size(), static_cast<qsizetype>(cs.items.size()));
      for (size_t i = 0; i < cs.items.size(); ++i) {
        const TItem& item = cs.items[i];
        QAction* action = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action->isSeparator(), item.separator);
        // A separator has neither tag nor text worth comparing; the 0 and the empty path in its
        // row only fill the fields.
        if (item.separator) continue;
        EXPECT_EQ(action->data().toInt(), item.tag);
        // The pilot's name is read from the file through the library, so the expected label does
        // not depend on the code that builds the menu.
        TAkData design{};
        ASSERT_EQ(VelaAk().LoadAkData(&design, item.path.c_str()), 0);
        // A design without a pilot is named by its path alone.
        const QString path = QString::fromStdString(item.path);
        EXPECT_EQ(action->text(), design.PilotName[0] == '\0'
                                      ? path
                                      : cp932::ToQString(design.PilotName) + QStringLiteral(" (") + path +
                                            QStringLiteral(")"));
      }
    }
    // The popup would otherwise stay open into the next case.
    form->PopupMenuReopen->hide();
  }
}

// An entry reads "<pilot> (<path>)"; a design without a pilot name is named
// by its path alone, with no blank before it.
TEST_F(FileCommands, AReOpenEntryWithoutAPilotIsItsPathAlone) {
  const struct {
    const char* name;
    int32_t tag;
    const char* sample;
    // Written out here rather than read from the file, so the label is checked against a known
    // name.
    const char16_t* pilot;  // null: the design has none
  } cases[] = {
      {"registered, with a pilot", 0, "ok.dat", u"風間　隼人"},
      {"registered, without a pilot", 1, "missing.dat", nullptr},
      {"recent, with a pilot", 20, "value.dat", u"会計　守"},
      {"recent, without a pilot", 21, "missing.dat", nullptr},
  };
  std::memset(gData->RegistFiles, 0, sizeof gData->RegistFiles);
  std::memset(gData->RecentFiles, 0, sizeof gData->RecentFiles);
  // Filled in the order of the cases, which run by rising tag just as the menus do, so both can be
  // compared by index.
  std::vector<QString> expected;
  for (const auto& c : cases) {
    // The tag in the name gives every entry its own path, although missing.dat is used twice.
    const std::string path = Copy(c.sample, "entry" + std::to_string(c.tag) + ".dat");
    SetPathField(c.tag < 20 ? gData->RegistFiles[c.tag] : gData->RecentFiles[c.tag - 20], path);
    const QString shown = QString::fromStdString(path);
    expected.push_back(c.pilot != nullptr ? QString::fromUtf16(c.pilot) + QStringLiteral(" (") + shown + QStringLiteral(")")
                                          : shown);
  }
  form->BuildReopenMenu();
  form->SpeedButtonReOpenClick();
  for (QMenu* menu : {form->MenuReOpen, form->PopupMenuReopen}) {
    SCOPED_TRACE(menu->objectName().toStdString());
    std::vector<QAction*> items;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) items.push_back(action);
    }
    // Guards the indexing of cases and expected in the loop below.
    ASSERT_EQ(items.size(), std::size(cases));
    for (size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(cases[i].name);
      EXPECT_EQ(items[i]->data().toInt(), cases[i].tag);
      EXPECT_EQ(items[i]->text().toStdString(), expected[i].toStdString());
      EXPECT_FALSE(items[i]->text().startsWith(QLatin1Char(' ')));
    }
  }
  form->PopupMenuReopen->hide();
}

TEST_F(FileCommands, AReOpenSwitchesTeamsAndReloadsOnlyFromAnotherFolder) {
  const std::string other = temp.File("other");
  fs::create_directories(other);
  // A full copy holds the same data under another path, so a reload can only be caused by the
  // change of folder.
  fs::copy(SampleDir(), other, fs::copy_options::recursive);
  const std::string design = Copy("ok.dat", "r.dat");
  // sizeof of the literal includes its terminator, so the copied name is complete.
  std::memcpy(gData->Teams[1].Comment, "同じフォルダ", sizeof "同じフォルダ");
  SetPathField(gData->Teams[1].WpDir, SampleDir());
  std::memcpy(gData->Teams[2].Comment, "別のフォルダ", sizeof "別のフォルダ");
  SetPathField(gData->Teams[2].WpDir, other);
  SetPathField(gData->Teams[3].WpDir, other);  // a team without a name
  // Called after the teams are set up, since the combo's index is compared with the team's number
  // below.
  form->FillTeamCombo();
  // Team 1's registered selection file, read when the team is switched to.
  {
    // The block ends the object's life before the window reads the settings. Key 0001 belongs to
    // team 1, and File 0000 is the file expected in WpFileNames[0].
    TRegIniFile reg("Software\\Tessarine\\Weapon");
    reg.WritePath("0001", "File 0000", "team1.wpn");
    ASSERT_TRUE(reg.Flush());
  }
  // The order matters: the counting loader calls through this pointer, so the real loader is
  // stored before it is replaced.
  realLoadWpData = VelaWp().LoadWpData;
  VelaWp().LoadWpData = &CountingLoadWpData;
  const struct {
    const char* name;
    int32_t teamIndex;
    // The team expected after the switch. It differs from teamIndex only for the nameless team,
    // where 3 falls back to 0.
    int32_t team;
    // Depends on the folder the case before left behind: sample to sample loads nothing, sample to
    // other loads once, and other back to sample loads once more. The rows cannot be reordered
    // freely.
    bool reloaded;
    std::string dataDir;
  } cases[] = {
      {"the same folder: no reload", 1, 1, false, SampleDir()},
      {"another folder: a reload", 2, 2, true, other},
      {"a nameless team: the built-in one, back to its folder", 3, 0, true, SampleDir()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPathField(gData->RecentFiles[5], design);
    // Indexed by the menu tag, so entry 25 belongs to RecentFiles[5].
    gData->FileTeamIdx[25] = c.teamIndex;
    weaponLoads = 0;
    boxes.Clear();
    form->ReopenItemClick(25);

    EXPECT_EQ(gData->TeamInfIdx, c.team);
    EXPECT_EQ(form->ComboBoxMecha->currentIndex(), c.team);
    // The built-in team 0 has no owner to read, so the button is enabled for the other teams only.
    EXPECT_EQ(form->ButtonOwnerRead->isEnabled(), c.team > 0);
    EXPECT_EQ(PathField(gData->WpDir), c.dataDir);
    EXPECT_EQ(weaponLoads, c.reloaded ? 1 : 0);
    // Whether or not there was a reload, the tables must be there for the design that is opened
    // next.
    EXPECT_NE(gData->Weapons[0], nullptr);
    EXPECT_NE(gData->TriggerTable, nullptr);
    EXPECT_EQ(CurrentDesignPath(), design);
    EXPECT_EQ(form->Modified, 0);
    EXPECT_TRUE(boxes.Boxes().empty()) << Shown();
    if (c.team == 1) {
      EXPECT_EQ(PathField(gData->WpFileNames[0]), "team1.wpn");
    }
  }
  // The loop above uses EXPECT only, so a failed comparison cannot leave the counting loader
  // installed.
  VelaWp().LoadWpData = realLoadWpData;
  // A re-open adds nothing to the recent files.
  EXPECT_EQ(PathField(gData->RecentFiles[0]), "");
}

// --- Check, help, version -------------------------------------------------------------

// The check speaks of the design as the pages show it: a name typed or
// cleared and not yet stored counts, as it does for the save. Storing the
// pages marks nothing modified that the edits had not.
TEST_F(FileCommands, TheCheckRunsOnTheDesignAsThePagesShowIt) {
  const QString akNameMissing = QString::fromUtf16(u"アーマナイト（ＡＫ）名が設定されていない機体");
  const QString pilotMissing = QString::fromUtf16(u"パイロット名が設定されていない機体");
  const QString insufficient = QString::fromUtf16(u"必須項目の設定が不充分です");
  const struct {
    const char* name;
    const char* design;
    // An empty string differs from null: the field is cleared and nothing typed after it, while
    // null leaves the field alone.
    const char16_t* akName;  // typed over the AK name; null: nothing typed
    bool passes;             // the mandatory items all there
    bool akNameReported;
    bool pilotReported;
  } cases[] = {
      {"ok.dat, the AK name cleared", "ok.dat", u"", false, true, false},
      {"missing.dat, an AK name typed", "missing.dat", u"蒼天", false, false, true},
      {"ok.dat, every page visited, nothing typed", "ok.dat", nullptr, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(form->OpenDesignAt(SampleDesign(c.design)), 0);
    Show();
    for (int32_t page = 0; page < TMainForm::kPageCount; ++page) form->ShowPage(page);
    // The check is started from the page with the edited field, and the same page is expected
    // afterwards.
    form->SetActivePage(TMainForm::pgFrame);
    if (c.akName != nullptr) {
      form->EditAkName->setFocus();
      form->EditAkName->selectAll();
      // Real key events are used, so the field's own handling of a change runs and marks the
      // design modified; the test never calls SetModified.
      QTest::keyClick(form->EditAkName, Qt::Key_Backspace);
      TypeKeys(form->EditAkName, QString::fromUtf16(c.akName));
      // The mark beside the field turns red for an empty name and green for a filled one; the
      // first character of the string tells which to expect.
      ASSERT_EQ(form->ShapeAkName->BrushColor(), *c.akName != u'\0' ? clGreen : clRed);
    }
    // Taken after the typing, so a change made by the check itself can be told from one made by
    // the keys.
    const int32_t modified = form->Modified;
    QString shown;
    // The handler runs instead of a user at the modal window. It copies the memo's text out, as
    // the dialog is gone once the command returns.
    dialogs.On<TFormAkCheck>([&shown](TFormAkCheck& check) {
      shown = check.MemoCheck->toPlainText();
      return DialogBase::mrOk;
    });
    const size_t runs = dialogs.Runs().size();
    form->SpeedButtonAkTestClick();
    ASSERT_EQ(dialogs.Runs().size(), runs + 1);
    EXPECT_EQ(shown.contains(insufficient), !c.passes) << shown.toStdString();
    EXPECT_EQ(shown.contains(akNameMissing), c.akNameReported) << shown.toStdString();
    EXPECT_EQ(shown.contains(pilotMissing), c.pilotReported) << shown.toStdString();
    EXPECT_EQ(form->Modified, modified);
    // Together with the line above: typing gives -1, visiting pages alone leaves 0, and the check
    // changes neither.
    EXPECT_EQ(form->Modified, c.akName != nullptr ? -1 : 0);
    EXPECT_EQ(form->ActivePage(), TMainForm::pgFrame);
    EXPECT_TRUE(boxes.Boxes().empty()) << Shown();
  }
}

// A text the design cannot hold, on the screen but not in the design, stops
// the check and the detail window as it stops a save: one warning, the
// player taken to it, and nothing said of a design that differs from the
// screen.
TEST_F(FileCommands, TheCheckAndTheDetailStopAtATextTheDesignCannotHold) {
  // Kept because the fixture's TearDown does not restore DispAkDetail.
  const DorvConfImports saved = DorvConf();
  DorvConf().DispAkDetail = &CountedDetailWindow;
  const struct {
    const char* name;
    // A pointer to a member function lets one loop run both commands through the same checks.
    void (TMainForm::*command)();
  } commands[] = {
      {"check", &TMainForm::SpeedButtonAkTestClick},
      {"detail", &TMainForm::SpeedButtonSwitchDetailClick},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(form->OpenDesignAt(SampleDesign("ok.dat")), 0);
    Show();
    form->ShowPage(TMainForm::pgPilot);
    // setText goes around the refusal that typing meets, so the page holds a text the record
    // cannot take.
    form->EditPilotName->setText(form->EditPilotName->text() + QStringLiteral("\u00F1"));
    // Leaves the pilot page, so that being back on it below can only be the work of the command.
    form->SetActivePage(TMainForm::pgMain);
    boxes.Clear();
    gDetailWindowCalls = 0;
    ((*form).*c.command)();
    // Neither the check window nor the detail window may open, since both would describe the
    // stored design and not the text on the screen.
    EXPECT_TRUE(dialogs.Runs().empty());
    EXPECT_EQ(gDetailWindowCalls, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << Shown();
    EXPECT_EQ(boxes.Boxes()[0].text,
              "「パイロット名」にシフトJISにない文字 (U+00F1) があります。この文字を消してください。");
    EXPECT_EQ(form->ActivePage(), TMainForm::pgPilot);
    EXPECT_EQ(QApplication::focusWidget(), form->EditPilotName);
    EXPECT_EQ(form->EditPilotName->selectedText(), QStringLiteral("\u00F1"));
    // Setting the text by code marks nothing, and the stopped command must not mark the design
    // either.
    EXPECT_EQ(form->Modified, 0);
  }
  DorvConf().DispAkDetail = saved.DispAkDetail;
}

TEST_F(FileCommands, ContextHelpAnswersForTheControlClickedAndEnds) {
  Show();
  // Notes the topics asked for, so the clicks can be judged without a help window opening.
  RecordingHelpService help;
  const struct {
    const char* name;
    QWidget* target;
    int32_t topic;
  } cases[] = {
      {"a command button", form->PCmdFrame, 3002},
      {"a panel of the status row: the row's topic", form->StatusBar1->Panel(1), 5054},
      {"a tool button: the tool bar's topic", form->SpeedButtonFileSave, 5090},
      {"the menu bar: the contents", form->MainMenu1, RecordingHelpService::kContents},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode ends with the first click it answers, so every case has to enter it again.
    QTest::mouseClick(form->SpeedButtonHelp2, Qt::LeftButton);
    ASSERT_TRUE(form->ContextHelpMode());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    const size_t before = help.Requests().size();
    QTest::mouseClick(c.target, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // One click gives one request. A panel or a tool button without a topic of its own must not
    // ask once for itself and again for its parent.
    ASSERT_EQ(help.Requests().size(), before + 1);
    EXPECT_EQ(help.Requests().back(), c.topic);
    EXPECT_FALSE(form->ContextHelpMode());
    // Qt keeps override cursors on a stack; null means that every one set for the mode has been
    // taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // The clicks went to the help, not to the controls.
  EXPECT_EQ(form->CurrentCommand, TMainForm::cmMain);
  // The button pressed again ends the mode without help.
  QTest::mouseClick(form->SpeedButtonHelp2, Qt::LeftButton);
  QTest::mouseClick(form->SpeedButtonHelp2, Qt::LeftButton);
  EXPECT_FALSE(form->ContextHelpMode());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // One request for each of the four cases, so the two clicks on the help button itself added
  // none.
  EXPECT_EQ(help.Requests().size(), 4u);
}

TEST_F(FileCommands, TheHelpPageOpensAtTheTopicAskedFor) {
  Show();
  // This test installs no recording service, so the current one should be the real viewer.
  auto* viewer = dynamic_cast<HelpViewer*>(&HelpService::Current());
  ASSERT_NE(viewer, nullptr) << "the help page's viewer is the service when no other is installed";
  // F1 on the main window: topic 1000, the overview.
  Press(Qt::Key_F1);
  ASSERT_NE(viewer->Window(), nullptr);
  QTextBrowser* window = viewer->Window()->Browser;
  EXPECT_TRUE(viewer->Window()->isVisible());
  EXPECT_TRUE(window->source().toLocalFile().endsWith(QStringLiteral("/Doc/help.htm")));
  EXPECT_EQ(viewer->Window()->windowTitle(), QStringLiteral("ＤＯＲＶ ヘルプ"));
  // Reads the paragraph a few pixels inside the top left corner, which is the section the page was
  // scrolled to.
  const auto topLine = [window] { return window->cursorForPosition(QPoint(4, 4)).block().text().trimmed(); };
  // Whether the heading shows in the window (a section near the end of the
  // page cannot come to its top).
  const auto showing = [window](const QString& heading) {
    // Looks for a paragraph that is exactly the heading and asks whether its start lies inside the
    // visible part; cursorRect already counts in the viewport's coordinates. A heading that is not
    // on the page gives false too.
    for (QTextBlock block = window->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().trimmed() == heading) {
        return window->viewport()->rect().contains(window->cursorRect(QTextCursor(block)).topLeft());
      }
    }
    return false;
  };
  EXPECT_EQ(topLine(), QStringLiteral("概要"));
  viewer->Topic(3004);
  EXPECT_EQ(topLine(), QStringLiteral("コンピュータ（C）"));
  // A topic without a section, and the contents: the start of the page.
  const QString title = QStringLiteral("ＤＯＲＶ ― ＡＫ設計エディタ");
  viewer->Topic(9999);
  EXPECT_EQ(topLine(), title);
  // Moves away from the start first, so the contents command has to scroll back to it.
  viewer->Topic(3004);
  form->MenuContentsClick();
  EXPECT_EQ(topLine(), title);
  // The heading must be out of sight here, or its being visible after the next command would prove
  // nothing.
  EXPECT_FALSE(showing(QStringLiteral("ヘルプの使い方")));
  form->HowtoUseHelp1Click();
  EXPECT_TRUE(showing(QStringLiteral("ヘルプの使い方")));
  // The help goes with the window it belongs to.
  form.reset();
  // Null and not a stale pointer: the viewer has to notice that its window was destroyed along
  // with the main one.
  EXPECT_EQ(viewer->Window(), nullptr);
}

TEST_F(FileCommands, TheVersionCommandShowsTheVersionWindow) {
  form->MenuAboutClick();
  // ASSERT, because the next line reads the first run.
  ASSERT_EQ(dialogs.Runs().size(), 1u);
  EXPECT_EQ(dialogs.Runs()[0].className, "TAboutBox");
}

}  // namespace
