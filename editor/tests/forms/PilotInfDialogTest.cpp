// The pilot information dialog as the main window's command opens it: the
// output file's default name, the flags and texts handed to the text maker,
// the two pages and their OK button, the file choice and the file write
// (the overwrite question, failures, characters without a code page 932
// form), and the dialog on both pages as a user sees it.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Captions.h"
#include "Cp932.h"
#include "FileUtil.h"
#include "MainFormFixture.h"
#include "MessageBox.h"
#include "QtText.h"
#include "Screenshot.h"
#include "TFormPilotInf.h"

namespace {

// Opens the dialog through the main window's own command and checks what it shows, makes and
// writes. Run hands a callback to the scripted dialogs of the fixture and triggers the command, so
// the checks on the widgets execute inside that callback while the dialog is up. Answers to
// message boxes and to the file chooser are queued beforehand, and what was asked is read back
// afterwards. Make presses OK on the first page, which has to happen before the second page can be
// used. The free helpers prepare fixed-size design fields and compare files byte by byte.
template <size_t N>
void SetField(char (&field)[N], const std::string& text) {
  // The whole field is cleared first, so that no byte of a longer name stays behind a shorter one,
  // as when "a.b.dat" follows "dorv_ak.dat".
  std::memset(field, 0, N);
  cp932::StoreText(field, text);
}

// Reads in binary mode, so the CR LF line ends under test arrive unchanged. A file that cannot be
// opened gives an empty string, not a failure.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the contents are in the
// file when the caller goes on.
void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// A failed conversion is recorded as a test failure but does not stop the caller, which goes on
// with whatever bytes there are.
std::string Cp932(const QString& text) {
  std::string bytes;
  EXPECT_TRUE(cp932::FromQString(text, bytes));
  return bytes;
}

// Puts the flags in one string so that a row compares them at once: five switches, -1 for on and 0
// for off, then the numbers of the chosen condition and header. "-1 -1 -1 0 -1 0 0" is everything
// shown except the condition.
std::string Flags(const TPilotInfFlags& f) {
  return std::to_string(f.ShowProfile) + " " + std::to_string(f.ShowComment) + " " + std::to_string(f.ShowRanking) +
         " " + std::to_string(f.ShowCondition) + " " + std::to_string(f.ShowHeader) + " " +
         std::to_string(f.ConditionChoice) + " " + std::to_string(f.HeaderChoice);
}

class PilotInfDialog : public MainFormTest {
 protected:
  // Runs the pilot information command; `user` acts on the dialog while it
  // shows, which Cancel closes afterwards.
  void Run(std::function<void(TFormPilotInf&)> user) {
    // The runs add up over a test that calls Run in a loop, so the count is compared with the one
    // before. Without this check a dialog that never opened would silently skip every expectation
    // in `user`.
    const size_t runs = dialogs.Runs().size();
    dialogs.On<TFormPilotInf>([user](TFormPilotInf& pilot) {
      user(pilot);
      return DialogBase::mrCancel;
    });
    form->ButtonPilotInfClick();
    ASSERT_EQ(dialogs.Runs().size(), runs + 1);
  }

  // Makes the text on the first page; the memo's text, lines ending in LF.
  static QString Make(TFormPilotInf& pilot) {
    // OK acts on the page that shows: from the second page the same click would write the file
    // instead of making the text.
    pilot.PageControl1->setCurrentIndex(0);
    pilot.ButtonOk->click();
    return pilot.MemoPilot->toPlainText();
  }

  QTemporaryDir dir;
};

// The name is cut at its first dot, not its last, before ".TXT" is added: "a.b.dat" becomes
// "a.TXT". A name without a dot just gets the extension, and a folder that already ends in a slash
// gets no second one.
TEST_F(PilotInfDialog, OpensOnTheChoicesWithTheDesignsNameAsTheFile) {
  const struct {
    const char* fileName;
    const char* folder;
    const char* shown;
  } cases[] = {
      {"dorv_ak.dat", "/data/designs", "/data/designs/dorv_ak.TXT"},
      {"a.b.dat", "/data/designs/", "/data/designs/a.TXT"},
      {"abc", "/data/designs", "/data/designs/abc.TXT"},
  };
  for (const auto& c : cases) {
    SetField(gData->AkFileName, c.fileName);
    SetField(gData->AkDir, c.folder);
    Run([&](TFormPilotInf& pilot) {
      EXPECT_EQ(pilot.EditPilotFileName->text(), QString::fromUtf8(c.shown)) << c.fileName;
      EXPECT_EQ(pilot.EditPilotFileName->toolTip(), pilot.EditPilotFileName->text()) << c.fileName;
      EXPECT_EQ(Flags(pilot.Flags), "-1 -1 -1 -1 -1 0 0") << c.fileName;
      EXPECT_EQ(pilot.windowTitle(), u"パイロット情報");
      EXPECT_EQ(pilot.ButtonOk->text(), u"情報の更新");
      EXPECT_EQ(pilot.PageControl1->currentIndex(), 0);
      // The text page stays hidden until a text has been made.
      EXPECT_FALSE(pilot.PageControl1->isTabVisible(1));
    });
  }
}

// Each row opens the dialog anew, and choices do not carry over: "no condition" sets the fourth
// flag to 0, and the row after it expects -1 again.
TEST_F(PilotInfDialog, TheChoicesDecideTheTextsHandedToTheTextMaker) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  const struct {
    const char* label;
    std::function<void(TFormPilotInf&)> choose;
    const char* condition;
    const char* header;
    const char* flags;
    QString seen;  // in the text made
    // Told apart from an empty condition text: an own condition left empty still prints its line
    // with nothing after the colon, while the unchecked box drops the line.
    bool conditionLine;
  } cases[] = {
      {"as opened", [](TFormPilotInf&) {}, "なし", "対戦相手募集中", "-1 -1 -1 -1 -1 0 0",
       QStringLiteral("条件 :なし\n"), true},
      {"no condition", [](TFormPilotInf& p) { p.CheckBoxGame->click(); }, "", "対戦相手募集中", "-1 -1 -1 0 -1 0 0",
       QStringLiteral("----《対戦相手募集中》"), false},
      {"own condition, left empty", [](TFormPilotInf& p) { p.RadioButton5->click(); }, "", "対戦相手募集中",
       "-1 -1 -1 -1 -1 4 0", QStringLiteral("\n条件 :\n"), true},
      {"own condition",
       [](TFormPilotInf& p) {
         p.RadioButton5->click();
         p.EditGame->setText(QStringLiteral("同Ｃｒ限定"));
       },
       "同Ｃｒ限定", "対戦相手募集中", "-1 -1 -1 -1 -1 4 0", QStringLiteral("条件 :同Ｃｒ限定\n"), true},
      {"another header", [](TFormPilotInf& p) { p.RadioButton7->click(); }, "なし", "選手紹介", "-1 -1 -1 -1 -1 0 1",
       QStringLiteral("----《選手紹介》"), true},
      {"no header",
       [](TFormPilotInf& p) {
         // An own header is chosen and typed before the box is cleared, to show that the box wins:
         // the choice stays 4, yet the header text is empty and the rule is plain dashes.
         p.RadioButton10->click();
         p.EditHead->setText(QStringLiteral("見出し"));
         p.CheckBoxHead->click();
       },
       "なし", "", "-1 -1 -1 -1 0 0 4", QString(76, u'-') + QStringLiteral("\nPILOT:"), true},
  };
  for (const auto& c : cases) {
    Run([&](TFormPilotInf& pilot) {
      c.choose(pilot);
      EXPECT_EQ(Flags(pilot.Flags), c.flags) << c.label;
      EXPECT_EQ(pilot.GroupBoxGame->isEnabled(), pilot.CheckBoxGame->isChecked()) << c.label;
      EXPECT_EQ(pilot.GroupBoxHead->isEnabled(), pilot.CheckBoxHead->isChecked()) << c.label;
      std::string condition;
      std::string header;
      // A failed assertion leaves only this callback; Run still cancels the dialog and the next
      // row follows.
      ASSERT_TRUE(pilot.ConditionText(condition));
      ASSERT_TRUE(pilot.HeaderText(header));
      EXPECT_EQ(condition, c.condition) << c.label;
      EXPECT_EQ(header, c.header) << c.label;
      const QString text = Make(pilot);
      EXPECT_TRUE(text.contains(c.seen)) << c.label << "\n" << text.toStdString();
      EXPECT_EQ(text.contains(QStringLiteral("条件 :")), c.conditionLine) << c.label;
      EXPECT_TRUE(text.contains(cp932::ToQString("PILOT:風間　隼人"))) << c.label;
    });
  }
}

TEST_F(PilotInfDialog, OkMakesTheTextOnTheFirstPageAndWritesTheFileOnTheSecond) {
  const std::string path = dir.path().toStdString() + "/pilot.txt";
  Run([&](TFormPilotInf& pilot) {
    pilot.EditPilotFileName->setText(QFile::decodeName(path.c_str()));
    const QString made = Make(pilot);
    EXPECT_TRUE(pilot.PageControl1->isTabVisible(1));
    EXPECT_EQ(pilot.PageControl1->currentIndex(), 1);
    EXPECT_EQ(pilot.ButtonOk->text(), u"ファイル出力");
    pilot.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(pilot.ButtonOk->text(), u"情報の更新");
    pilot.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(pilot.ButtonOk->text(), u"ファイル出力");

    // Edited text is written as edited; making it again replaces the edits.
    pilot.MemoPilot->setPlainText(QStringLiteral("abc\n日本語"));
    pilot.ButtonOk->click();
    EXPECT_TRUE(pilot.isVisible());
    // Line feeds are written as CR LF, and the last line gets one too although the memo's text
    // ends without it.
    EXPECT_EQ(Contents(path), "abc\r\n" + Cp932(QStringLiteral("日本語")) + "\r\n");
    // The file did not exist before the click, so there was nothing to ask about.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Make(pilot), made);
  });
}

// The question comes only when the target itself exists, so the two rows with an unusable folder
// go straight to the failure message. Whatever the outcome, the dialog stays open and the old file
// is either wholly replaced or untouched.
TEST_F(PilotInfDialog, AnExistingFileIsReplacedOnlyOnYesAndAFailedWriteKeepsIt) {
  const std::string folder = dir.path().toStdString();
  const std::string existing = folder + "/pilot.txt";
  const std::string plainFile = folder + "/plain";
  WriteFile(plainFile, "not a folder");
  const std::string written = "abc\r\n";
  const struct {
    const char* label;
    std::string path;
    int32_t answer;     // to the overwrite question
    // A budget of 2 breaks off within the 5 bytes of "abc\r\n", and the existing file must still
    // hold "old" afterwards.
    int64_t writeBudget;  // bytes written before a write fails; -1 never
    bool asked;
    bool replaced;
    const char* reason;  // of a failed write
  } cases[] = {
      {"No", existing, IDNO, -1, true, false, ""},
      {"Yes", existing, IDYES, -1, true, true, ""},
      {"the disk is full", existing, IDYES, 2, true, false, "ディスクに空きがありません。"},
      {"a file where the folder should be", plainFile + "/pilot.txt", IDYES, -1, false, false,
       "パスの途中にフォルダではない名前があります。"},
      {"the folder is gone", folder + "/gone/pilot.txt", IDYES, -1, false, false, "保存先のフォルダがありません。"},
  };
  for (const auto& c : cases) {
    // The "Yes" row replaces the file, so each row puts the old contents back.
    WriteFile(existing, "old");
    // The boxes of earlier rows have to go, since the checks below count from index 0.
    boxes.Clear();
    boxes.Answer(c.answer);
    Run([&](TFormPilotInf& pilot) {
      pilot.EditPilotFileName->setText(QFile::decodeName(c.path.c_str()));
      Make(pilot);
      pilot.MemoPilot->setPlainText(QStringLiteral("abc"));
      // The failure is armed only around the click and switched off right after, so that it cannot
      // reach a later row.
      DorvInjectWriteFailure(c.writeBudget);
      pilot.ButtonOk->click();
      DorvInjectWriteFailure(-1);
      EXPECT_TRUE(pilot.isVisible()) << c.label;
    });
    EXPECT_EQ(Contents(existing), c.replaced ? written : std::string("old")) << c.label;
    // Index of the failure message: 1 when the overwrite question came first, otherwise 0.
    size_t next = 0;
    if (c.asked) {
      ASSERT_GE(boxes.Boxes().size(), 1u) << c.label;
      EXPECT_EQ(boxes.Boxes()[0].text, c.path + " を上書きしても良いですか？") << c.label;
      EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionWarning) << c.label;
      EXPECT_EQ(boxes.Boxes()[0].style, MB_YESNO | MB_ICONQUESTION) << c.label;
      next = 1;
    }
    // Answering No also leaves the old file but is no failure. For the full disk the answer is Yes
    // and nothing is replaced, so two boxes are expected: the question and the message.
    const bool failed = c.answer == IDYES && !c.replaced;
    ASSERT_EQ(boxes.Boxes().size(), next + (failed ? 1 : 0)) << c.label;
    if (failed) {
      EXPECT_EQ(boxes.Boxes()[next].text, "ファイルを保存できませんでした。\r\n" + c.path + "\r\n" + c.reason) << c.label;
      EXPECT_EQ(boxes.Boxes()[next].style, MB_OK | MB_ICONEXCLAMATION) << c.label;
    }
  }
  // No file is left behind by the failed writes.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(PilotInfDialog, ACharacterWithoutACodePage932FormIsRefused) {
  const std::string path = dir.path().toStdString() + "/pilot.txt";
  WriteFile(path, "old");
  Run([&](TFormPilotInf& pilot) {
    pilot.EditPilotFileName->setText(QFile::decodeName(path.c_str()));
    Make(pilot);
    pilot.MemoPilot->setPlainText(QStringLiteral("ハングル：한"));
    pilot.ButtonOk->click();
  });
  // The file exists, yet the refusal is the only box: no overwrite question is asked for a text
  // that cannot be written.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("U+D55C"), std::string::npos);
  EXPECT_EQ(Contents(path), "old");

  // Typed into the own condition: no text is made.
  boxes.Clear();
  Run([&](TFormPilotInf& pilot) {
    pilot.RadioButton5->click();
    pilot.EditGame->setText(QStringLiteral("한"));
    pilot.ButtonOk->click();
    EXPECT_FALSE(pilot.PageControl1->isTabVisible(1));
  });
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(PilotInfDialog, TheFileIsChosenThroughTheSaveFileChooser) {
  const QString chosen = QStringLiteral("/data/他の場所/情報.txt");
  // The answers are used up in order: the first click on the button gets the path, the second is
  // cancelled and must leave the path as it was.
  saveFiles.Choose(chosen);
  saveFiles.Cancel();
  Run([&](TFormPilotInf& pilot) {
    const QString start = pilot.EditPilotFileName->text();
    pilot.ButtonFileSelect->click();
    EXPECT_EQ(pilot.EditPilotFileName->text(), chosen);
    EXPECT_EQ(pilot.EditPilotFileName->toolTip(), chosen);
    pilot.ButtonFileSelect->click();  // cancelled
    EXPECT_EQ(pilot.EditPilotFileName->text(), chosen);
    ASSERT_EQ(saveFiles.Requests().size(), 2u);
    const SaveFileRequest& request = saveFiles.Requests()[0];
    EXPECT_EQ(request.title, u"パイロット情報を出力するファイル名を指定してください");
    EXPECT_EQ(request.start, start);
    EXPECT_EQ(request.filters, u"テキストファイル (*.txt);;すべてのファイル (*)");
    EXPECT_EQ(request.defaultSuffix, u"txt");
    // The chooser does not ask about overwriting because the dialog asks itself when it writes the
    // file.
    EXPECT_FALSE(request.overwritePrompt);
    EXPECT_EQ(saveFiles.Requests()[1].start, chosen);
  });
}

TEST_F(PilotInfDialog, TheCommandShowsWhatWasTypedOnTheOpenPage) {
  form->ExecuteCommand(TMainForm::cmPilot);
  Type(form->EditPilotName, QStringLiteral("入力したばかり"));
  Run([](TFormPilotInf& pilot) {
    EXPECT_TRUE(Make(pilot).contains(QStringLiteral("PILOT:入力したばかり")));
  });
  // The typed name has to reach the design as well, not just the text made from it.
  EXPECT_STREQ(ak().PilotName, "入力したばかり");
}

TEST_F(PilotInfDialog, BothPagesAsTheUserSeesThem) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Run([](TFormPilotInf& pilot) {
    EXPECT_EQ(pilot.size(), QSize(TFormPilotInf::kClientWidth, TFormPilotInf::kClientHeight));
    EXPECT_FALSE(SaveScreenshot(pilot, "pilot-information-choices").empty());
    // Making the text moves the dialog to its second page, so the choices are captured before
    // this.
    Make(pilot);
    EXPECT_FALSE(SaveScreenshot(pilot, "pilot-information-text").empty());
  });
}

}  // namespace
