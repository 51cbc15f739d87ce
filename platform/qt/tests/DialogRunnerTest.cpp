// The dialog runner and the save-file chooser: the program's runner keeps the
// modal results of the Windows forms; the test's runner acts on each dialog
// by its class and never blocks; the save-file chooser asks Qt's own file
// dialog for what the caller wants, and asks before overwriting through the
// message presenter.
#include <gtest/gtest-spi.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "DialogBase.h"
#include "DialogRunner.h"
#include "FolderBrowser.h"
#include "QtTestHarness.h"
#include "SaveFileChooser.h"
#include "Screenshot.h"

namespace {

// Q_OBJECT gives the class a meta-object of its own, so a run of it can be told from other dialogs
// by class name. Having it in a .cpp file is why the generated .moc is included at the end.
class Confirm : public DialogBase {
  Q_OBJECT

 public:
  Confirm() : DialogBase(nullptr, 200, 80, true) { setObjectName(QStringLiteral("Confirm")); }
};

// Derives straight from QDialog and never gets a script, so it covers a plain Qt dialog that the
// scripted runner has to cancel by itself.
class Other : public QDialog {
  Q_OBJECT
};

TEST(DialogRunner, TheModalLoopGivesTheNumbersOfTheWindowsForms) {
  TestApplication();
  struct Case {
    const char* how;
    // Takes the base type, yet the OK row casts down to Confirm; that holds only while the loop
    // below creates nothing but Confirm dialogs.
    std::function<void(QDialog&)> close;
    int result;
  } cases[] = {
      {"done(mrAbort)", [](QDialog& d) { d.done(DialogBase::mrAbort); }, DialogBase::mrAbort},
      {"OK", [](QDialog& d) { static_cast<Confirm&>(d).ButtonOk->click(); }, DialogBase::mrOk},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, DialogBase::mrCancel},
      {"Qt's own reject", [](QDialog& d) { d.QDialog::reject(); }, DialogBase::mrCancel},  // Qt's 0
  };
  for (const Case& c : cases) {
    Confirm dialog;
    // Queued before the modal loop starts and fired by that loop, since RunDialog does not return
    // until the dialog closes. With the dialog as context, the call is dropped if the dialog is
    // gone.
    QTimer::singleShot(0, &dialog, [&dialog, &c] { c.close(dialog); });
    EXPECT_EQ(RunDialog(dialog), c.result) << c.how;
  }
}

TEST(ScriptedDialogRunner, ScriptsActByClassInTurnAndTheRestIsCancelled) {
  TestApplication();
  ScriptedDialogRunner dialogs;
  std::vector<std::string> seen;
  // Scripts for one class queue up and each serves one run. kClosedWith means the script closed
  // the dialog itself and the dialog's own result counts; another value, such as mrAbort below,
  // becomes the result.
  dialogs.On<Confirm>([&](Confirm& form) {
    seen.push_back(form.isVisible() ? "first shown" : "first hidden");
    form.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  dialogs.On<Confirm>([&](Confirm&) {
    seen.push_back("second");
    // A dialog run from a script comes through the runner too.
    Other inner;
    // Runs while the script for b is still active. It is recorded when it ends, before b, so the
    // four runs are listed as a, inner, b, c: index 1 is Other and index 3 the unscripted c.
    EXPECT_EQ(RunDialog(inner), DialogBase::mrCancel);
    return DialogBase::mrAbort;
  });
  Confirm a, b, c;
  EXPECT_EQ(RunDialog(a), DialogBase::mrOk);
  EXPECT_EQ(RunDialog(b), DialogBase::mrAbort);
  EXPECT_EQ(RunDialog(c), DialogBase::mrCancel);  // no script left: cancelled, never waiting
  EXPECT_FALSE(a.isVisible() || b.isVisible() || c.isVisible());
  EXPECT_EQ(seen, (std::vector<std::string>{"first shown", "second"}));
  ASSERT_EQ(dialogs.Runs().size(), 4u);
  EXPECT_EQ(dialogs.Runs()[1].className, "Other");
  EXPECT_FALSE(dialogs.Runs()[1].scripted);
  EXPECT_FALSE(dialogs.Runs()[3].scripted);
  EXPECT_EQ(dialogs.PendingScripts(), 0u);

  // A script that leaves its dialog open fails the test and cancels it.
  dialogs.On<Confirm>([](Confirm&) { return ScriptedDialogRunner::kClosedWith; });
  Confirm d;
  int result = 0;
  // The macro passes only if the statement raises one non-fatal failure whose text contains
  // "left". Assigning inside it keeps the result for the check that follows.
  EXPECT_NONFATAL_FAILURE(result = RunDialog(d), "left");
  EXPECT_EQ(result, DialogBase::mrCancel);
}

class QtChooserTest : public ScriptedQtTest {
 protected:
  QtChooserTest() { SaveFileChooser::Install(nullptr); }  // Qt's dialog, scripted by class

  // The start is a folder without a file name, and the preselected filter is the second one, so a
  // dialog that ignored the request and kept its first filter would be noticed.
  SaveFileRequest Request() {
    SaveFileRequest r;
    r.title = QStringLiteral("名前を付けて保存");
    r.start = dir_.path();
    r.filters = QStringLiteral("ＡＫデータファイル (*.dat);;返却データファイル (*.da?);;すべてのファイル (*)");
    r.selectedFilter = QStringLiteral("返却データファイル (*.da?)");
    r.defaultSuffix = QStringLiteral("dat");
    return r;
  }

  // The user types `name` in the dialog and presses its save button.
  void UserSaves(const QString& name) {
    // Serves a single run; a later dialog in the same test finds no script and is cancelled. The
    // name is captured by value because the script outlives this call. What the dialog was asked
    // for is noted before anything is typed.
    dialogs.On<QFileDialog>([this, name](QFileDialog& d) {
      requests_.push_back({d.acceptMode() == QFileDialog::AcceptSave, d.testOption(QFileDialog::DontUseNativeDialog),
                           d.selectedNameFilter(), d.directory().absolutePath(), d.windowTitle()});
      // An object name inside Qt's own widget dialog, absent from a native one. The lambda returns
      // a value, so ASSERT_NE cannot be used here and the null check guards the typing.
      auto* fileName = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      EXPECT_NE(fileName, nullptr);
      if (fileName != nullptr) Type(fileName, name);
      // accept() is protected in QFileDialog but public in QDialog; being virtual, the call still
      // reaches QFileDialog's version.
      static_cast<QDialog&>(d).accept();  // its save button
      return ScriptedDialogRunner::kClosedWith;
    });
  }

  // Filled by position in UserSaves, so the order of the fields must match the list there.
  struct Seen {
    bool saveMode;
    bool ownDialog;
    QString filter;
    QString folder;
    QString title;
  };
  std::vector<Seen> requests_;
  QTemporaryDir dir_;
};

TEST_F(QtChooserTest, QtsOwnDialogInSaveModeGivesThePathWithItsSuffix) {
  UserSaves(QStringLiteral("design"));
  QString path, filter;
  ASSERT_TRUE(SaveFileChooser::Current().Choose(nullptr, Request(), path, &filter));
  EXPECT_EQ(path, dir_.path() + QStringLiteral("/design.dat"));
  EXPECT_EQ(filter, QStringLiteral("返却データファイル (*.da?)"));
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].saveMode);
  EXPECT_TRUE(requests_[0].ownDialog);
  EXPECT_EQ(requests_[0].filter, QStringLiteral("返却データファイル (*.da?)"));
  EXPECT_EQ(requests_[0].folder, QDir(dir_.path()).absolutePath());
  EXPECT_EQ(requests_[0].title, QStringLiteral("名前を付けて保存"));
  EXPECT_TRUE(boxes.Boxes().empty());

  // Cancelled: no path.
  path.clear();
  // The only script is used up, so this run is cancelled. The path was emptied first, which shows
  // that a cancelled choice writes none.
  EXPECT_FALSE(SaveFileChooser::Current().Choose(nullptr, Request(), path));
  EXPECT_TRUE(path.isEmpty());
}

TEST_F(QtChooserTest, AnExistingFileIsOverwrittenOnlyAfterYes) {
  // Only has to exist: the typed "old" becomes "old.dat" through the default suffix and meets this
  // file.
  QFile existing(dir_.path() + QStringLiteral("/old.dat"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  struct Case {
    bool prompt;
    std::vector<int32_t> answers;
    size_t boxes;
    // Dialog runs, the unscripted one included. For No: "old" is accepted, the box gets IDNO, the
    // dialog runs again without a script and is cancelled, giving 1 box, 2 runs and no choice.
    size_t dialogs;
    bool chosen;
  } cases[] = {
      {true, {IDYES}, 1, 1, true},
      {true, {IDNO}, 1, 2, false},  // No: the dialog comes back (and is cancelled here)
      {false, {}, 0, 1, true},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    requests_.clear();
    for (int32_t a : c.answers) boxes.Answer(a);
    // The list of runs is not cleared between cases, so each case counts from here.
    const size_t runsBefore = dialogs.Runs().size();
    UserSaves(QStringLiteral("old"));
    SaveFileRequest request = Request();
    request.overwritePrompt = c.prompt;
    QString path;
    EXPECT_EQ(SaveFileChooser::Current().Choose(nullptr, request, path), c.chosen) << c.prompt;
    ASSERT_EQ(boxes.Boxes().size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(boxes.Boxes()[0].text, "old.dat は既に存在します。\r\n上書きしますか？");
      EXPECT_EQ(boxes.Boxes()[0].caption, "名前を付けて保存");
      // The mask leaves just the button set, so icon and default-button flags do not matter.
      EXPECT_EQ(boxes.Boxes()[0].style & MB_TYPEMASK, MB_YESNO);
    }
    // Stays 1 even after No, because only the scripted run adds an entry.
    EXPECT_EQ(requests_.size(), 1u);
    EXPECT_EQ(dialogs.Runs().size() - runsBefore, c.dialogs);
  }
}

TEST_F(QtChooserTest, TheFolderChooserIsQtsOwnDialogThroughTheRunner) {
  FolderBrowser::Install(nullptr);
  // The folder must exist beforehand: in Directory mode the dialog accepts only an existing one.
  QDir(dir_.path()).mkdir(QStringLiteral("designs"));
  dialogs.On<QFileDialog>([this](QFileDialog& d) {
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
    EXPECT_EQ(d.directory().absolutePath(), QDir(dir_.path()).absolutePath());
    Type(d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), QStringLiteral("designs"));
    static_cast<QDialog&>(d).accept();
    return ScriptedDialogRunner::kClosedWith;
  });
  QString chosen;
  ASSERT_TRUE(FolderBrowser::Current().Browse(nullptr, QStringLiteral("フォルダの選択"), dir_.path(), chosen));
  EXPECT_EQ(chosen, dir_.path() + QStringLiteral("/designs"));
  EXPECT_FALSE(FolderBrowser::Current().Browse(nullptr, QStringLiteral("フォルダの選択"), dir_.path(), chosen));
}

TEST(Screenshot, AnEmptyOrOneColourImageFailsAndAWindowIsSaved) {
  TestApplication();
  QWidget blank;
  blank.resize(40, 30);
  // The widget has not been shown yet; the next check shows it, but with nothing drawn on it every
  // pixel is alike.
  EXPECT_NONFATAL_FAILURE(SaveScreenshot(blank, "never"), "not showing");
  blank.show();
  EXPECT_NONFATAL_FAILURE(SaveScreenshot(blank, "never"), "one colour");

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The label's text gives the picture a second colour, which the one-colour check needs.
  layout->addWidget(new QLabel(QStringLiteral("ＡＫデータファイル"), &window));
  window.show();
  const std::string path = SaveScreenshot(window, "platform_screenshot_check");
  ASSERT_FALSE(path.empty());
  QImage saved(QString::fromStdString(path));
  // The image is measured in device pixels: at a ratio of 2, a 100 by 40 window gives a 200 by 80
  // picture.
  EXPECT_EQ(saved.size(), window.size() * window.devicePixelRatio());
}

}  // namespace

#include "DialogRunnerTest.moc"
