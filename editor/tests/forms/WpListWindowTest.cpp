/*
 * Tests the selection-file window against real files in a temporary team folder: listing, sorting,
 * choosing, stepping on the detail page, saving titles and comments, registering files, and the
 * comment mode the shop uses. Most tests write the files first, build the window, list the folder
 * and then call its handlers or click its buttons. Where the closing result matters, a handler is
 * scripted before RunDialog. The window and the tests share gData, so many checks compare its
 * fields or the bytes on disk before and after.
 */
#include <QHeaderView>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "Captions.h"
#include "DialogBase.h"
#include "QtText.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "TFormWpList.h"
#include "WpListFixture.h"

namespace {

QString Q(const char* text) { return cp932::ToQString(text); }

// Reads file name, title and count as displayed, top to bottom, so the result also shows the
// current sort order.
std::vector<std::vector<QString>> Rows(const TFormWpList& form) {
  std::vector<std::vector<QString>> rows;
  for (int i = 0; i < form.ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = form.ListView1->topLevelItem(i);
    rows.push_back({item->text(0), item->text(1), item->text(2)});
  }
  return rows;
}

// Column must be 0 to 2, the three texts Rows collects.
std::vector<QString> Column(const TFormWpList& form, int column) {
  std::vector<QString> texts;
  for (const auto& row : Rows(form)) texts.push_back(row[static_cast<size_t>(column)]);
  return texts;
}

// Row is the place in the current display order, counted from 0, and must exist: topLevelItem
// gives null beyond the last row.
void Choose(TFormWpList& form, int row) { form.ListView1->topLevelItem(row)->setSelected(true); }

class WpListWindow : public SelectionFolderTest {
 protected:
  // Three files of 10, 9 and 2 weapons, a file of another kind, a folder
  // whose name fits the mask and a file one byte short.
  void WriteFolder() {
    Write("b.wpn", SelectionImage("近接戦用", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "ネット名：Ｂ"));
    Write("A.WPN", SelectionImage("射撃戦用", {0, 1, 2, 3, 4, 5, 6, 7, 8}, "ネット名：Ａ"));
    Write("c.wpn", SelectionImage("あいう", {22, 21}, "ネット名：Ｃ"));
    // A valid image, so that only its name can keep it out of the list.
    Write("notes.txt", SelectionImage("ほか", {1}));
    std::filesystem::create_directory(Path("d.wpn"));
    // Needs c.wpn written before it: dropping the first of its 1940 bytes leaves 1939, which the
    // reader refuses.
    WriteBytes("e.wpn", Bytes("c.wpn").substr(1));
  }
};

TEST_F(WpListWindow, ListsTheSelectionFilesOfTheTeamFolderInNameOrder) {
  WriteFolder();
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  const std::vector<std::vector<QString>> expected = {
      {QStringLiteral("A.WPN"), Q("射撃戦用"), QStringLiteral("9")},
      {QStringLiteral("b.wpn"), Q("近接戦用"), QStringLiteral("10")},
      {QStringLiteral("c.wpn"), Q("あいう"), QStringLiteral("2")},
      // Refused by the reader: no title, no count.
      {QStringLiteral("e.wpn"), QString(), QString()},
  };
  EXPECT_EQ(Rows(form), expected);
  EXPECT_EQ(form.Notebook1->currentWidget(), form.DefaultPg);
  EXPECT_EQ(form.ButtonOk->text(), QString::fromUtf16(u"開く"));
  EXPECT_FALSE(form.ButtonOk->isEnabled());
  EXPECT_FALSE(form.ButtonDetail->isEnabled());
  // Listing alone chooses no file, so everything that acts on a file is still off.
  for (QToolButton* button : form.FileButtons) EXPECT_FALSE(button->isEnabled());
}

TEST_F(WpListWindow, AFolderWithoutSelectionFilesListsNothingAndOffersNothing) {
  for (bool folderExists : {true, false}) {
    SCOPED_TRACE(folderExists);
    // Only the path in gData changes. Write goes through the fixture's own folder, which still
    // exists, so the next line succeeds in both rounds.
    if (!folderExists) std::strcpy(gData->Teams[1].WpDir, (Dir() + "missing").c_str());
    Write("notes.txt", SelectionImage("ほか", {1}));
    TFormWpList form;
    form.ListSelectFiles(kSelectionFileMask);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(form.ButtonOk->isEnabled());
    EXPECT_FALSE(form.ButtonDetail->isEnabled());
  }
}

TEST_F(WpListWindow, HeaderClicksSortByCountThenTheOtherWayThenByTitle) {
  WriteFolder();
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  QHeaderView* header = form.ListView1->header();
  // The clicks build on each other: the first on a column sorts ascending, a second on the same
  // column turns the order round, and a click on another column starts ascending again. As text
  // the counts would sort 10, 2, 9. The title order puts 近 before 射, as code page 932 does; by
  // Unicode (U+8FD1 and U+5C04) it would be the other way.
  const struct {
    int column;
    std::vector<QString> names;
  } clicks[] = {
      // Counts as numbers: 9 before 10, the unreadable file (no count) first.
      {2, {QStringLiteral("e.wpn"), QStringLiteral("c.wpn"), QStringLiteral("A.WPN"), QStringLiteral("b.wpn")}},
      {2, {QStringLiteral("b.wpn"), QStringLiteral("A.WPN"), QStringLiteral("c.wpn"), QStringLiteral("e.wpn")}},
      // Titles ascending by the collation: empty, hiragana, then kanji by code.
      {1, {QStringLiteral("e.wpn"), QStringLiteral("c.wpn"), QStringLiteral("b.wpn"), QStringLiteral("A.WPN")}},
  };
  for (const auto& click : clicks) {
    // Emitting the signal stands in for a mouse click, so the window need not be shown.
    emit header->sectionClicked(click.column);
    EXPECT_EQ(Column(form, 0), click.names) << "column " << click.column;
    EXPECT_EQ(form.SortColumn, click.column);
  }
  EXPECT_TRUE(form.SortColumnAscending);
}

TEST_F(WpListWindow, ChoosingAFileOffersOpenDetailAndRegisteringAndOpensIt) {
  WriteFolder();
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  Choose(form, 1);
  EXPECT_TRUE(form.ButtonOk->isEnabled());
  EXPECT_TRUE(form.ButtonDetail->isEnabled());
  for (QToolButton* button : form.FileButtons) EXPECT_TRUE(button->isEnabled());
  // The click on 開く closes the window itself. kClosedWith leaves the result to that click, and
  // RunDialog returns mrOk.
  dialogs.On<TFormWpList>([](TFormWpList& f) {
    f.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(RunDialog(form), DialogBase::mrOk);
  EXPECT_EQ(form.ChosenFileName(), "b.wpn");
  EXPECT_EQ(gData->WpListItem, nullptr);
}

// A file the reader refuses is listed and can be looked at, but it is never
// taken: 開く (which also combines the list with it in the shop) and the
// register buttons stay off while it is the file chosen, on the list or
// stepped to, and Enter and a double click do nothing.
TEST_F(WpListWindow, AFileItCannotReadIsNeitherOpenedNorRegistered) {
  WriteFolder();
  // The whole table of registered names is copied, so a change to any place shows in the
  // comparison at the end.
  char registered[sizeof gData->WpFileNames];
  std::memcpy(registered, gData->WpFileNames, sizeof registered);
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  // Tells whether the chosen file may be taken. The register buttons count as on only when all of
  // them are, and that must agree with 開く.
  auto takeable = [](const TFormWpList& f) {
    bool registering = true;
    for (QToolButton* button : f.FileButtons) registering = registering && button->isEnabled();
    EXPECT_EQ(registering, f.ButtonOk->isEnabled());
    return f.ButtonOk->isEnabled();
  };
  dialogs.On<TFormWpList>([&](TFormWpList& f) {
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    QTreeWidgetItem* unreadable = f.ListView1->topLevelItem(3);
    EXPECT_EQ(unreadable->text(0), QStringLiteral("e.wpn"));
    // A readable file comes first, so the buttons are seen to go from on to off and not merely to
    // have stayed off.
    f.ListView1->setCurrentItem(f.ListView1->topLevelItem(2));
    EXPECT_TRUE(takeable(f));
    f.ListView1->setCurrentItem(unreadable);
    EXPECT_FALSE(takeable(f));
    EXPECT_TRUE(f.ButtonDetail->isEnabled());  // looking is no taking
    EXPECT_FALSE(unreadable->toolTip(0).isEmpty());
    QTest::keyClick(f.ListView1, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    const QRect place = f.ListView1->visualItemRect(unreadable);
    QTest::mouseDClick(f.ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    EXPECT_TRUE(f.isVisible());
    // Stepped to on the detail page, as chosen on the list.
    f.ButtonDetailClick();
    // The argument is the direction: 0 goes one file back, here from e.wpn to c.wpn, and 1 goes
    // one file on.
    f.SpeedButtonUpClick(0);
    EXPECT_EQ(f.PanelWpFile->text(), QStringLiteral("c.wpn"));
    EXPECT_TRUE(takeable(f));
    f.SpeedButtonUpClick(1);
    EXPECT_EQ(f.PanelWpFile->text(), QStringLiteral("e.wpn"));
    EXPECT_FALSE(takeable(f));
    // This time Enter goes to the window itself, on the detail page; the earlier key went to the
    // list.
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    f.ButtonCancel->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(RunDialog(form), DialogBase::mrCancel);
  // The chosen name is kept even after a cancel, so a caller has to look at the dialog's result
  // before using it.
  EXPECT_EQ(form.ChosenFileName(), "e.wpn");  // chosen, never taken
  EXPECT_EQ(std::memcmp(registered, gData->WpFileNames, sizeof registered), 0);
}

TEST_F(WpListWindow, SpaceShowsTheDetailPageOnceAFileIsChosen) {
  WriteFolder();
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  // With no file chosen there is no detail to show, so this first Space must leave the list page
  // in place.
  QTest::keyClick(&form, Qt::Key_Space);
  EXPECT_EQ(form.Notebook1->currentWidget(), form.DefaultPg);
  Choose(form, 2);
  QTest::keyClick(&form, Qt::Key_Space);
  EXPECT_EQ(form.Notebook1->currentWidget(), form.Detail);
  EXPECT_EQ(form.PanelWpFile->text(), QStringLiteral("c.wpn"));
  EXPECT_EQ(form.ButtonDetail->text(), QString::fromUtf16(u"ファイル一覧"));
}

TEST_F(WpListWindow, StepsThroughTheFilesInTheListsOrderAndOpensTheLastOneSteppedTo) {
  WriteFolder();
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  Choose(form, 0);
  form.ButtonDetailClick();
  EXPECT_EQ(form.PanelWpFile->text(), QStringLiteral("A.WPN"));
  EXPECT_EQ(form.EditTitle->text(), Q("射撃戦用"));
  EXPECT_EQ(form.Memo1->toPlainText(), Q("ネット名：Ａ"));

  // Back from the first file: the button is off and the file stays.
  form.SpeedButtonUpClick(0);
  EXPECT_FALSE(form.SpeedButtonUp->isEnabled());
  EXPECT_EQ(form.PanelWpFile->text(), QStringLiteral("A.WPN"));

  // Three steps on from A.WPN. Back is on at each of them, and next goes off only at e.wpn, the
  // last. The unreadable e.wpn must show an empty title, not the one left from c.wpn.
  const struct {
    const char* file;
    const char* title;
    bool upEnabled;
    bool downEnabled;
  } steps[] = {{"b.wpn", "近接戦用", true, true}, {"c.wpn", "あいう", true, true}, {"e.wpn", "", true, false}};
  for (const auto& step : steps) {
    form.SpeedButtonUpClick(1);
    EXPECT_EQ(form.PanelWpFile->text(), QString::fromLatin1(step.file));
    EXPECT_EQ(form.EditTitle->text(), Q(step.title));
    EXPECT_EQ(form.SpeedButtonUp->isEnabled(), step.upEnabled) << step.file;
    EXPECT_EQ(form.SpeedButtonDown->isEnabled(), step.downEnabled) << step.file;
    // Filling the fields while stepping must not count as an edit by the user.
    EXPECT_FALSE(form.ButtonWrite->isEnabled());
  }
  // Next from the last file: nothing changes.
  form.SpeedButtonUpClick(1);
  EXPECT_FALSE(form.SpeedButtonDown->isEnabled());
  EXPECT_EQ(form.PanelWpFile->text(), QStringLiteral("e.wpn"));
  form.SpeedButtonUpClick(0);
  EXPECT_EQ(form.PanelWpFile->text(), QStringLiteral("c.wpn"));
  // Stepping leaves the list's selection where it was.
  EXPECT_EQ(form.ListView1->selectedItems().value(0), form.ListView1->topLevelItem(0));

  // The list still has A.WPN selected, yet 開く must take c.wpn, the file on the detail page.
  dialogs.On<TFormWpList>([](TFormWpList& f) {
    f.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(RunDialog(form), DialogBase::mrOk);
  EXPECT_EQ(form.ChosenFileName(), "c.wpn");
}

TEST_F(WpListWindow, SavingAfterADetailViewChangesOnlyTheTitleAndCommentOfTheFile) {
  // Entries beyond the count carry bytes of their own, kept as they are.
  TWpSelectFile image = SelectionImage("旧タイトル", {4, 2, 7}, "ネット名：\r\n大会名　：");
  // The count is 3, so places 3 to 799 lie beyond it. A save that rebuilt the index table from the
  // counted entries alone would lose these two values.
  image.Index[3] = 0x1234;
  image.Index[799] = -7;
  Write("x.wpn", image);
  const std::string before = Bytes("x.wpn");
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  Choose(form, 0);
  form.ButtonDetailClick();
  // The file's line ends are CR LF and the memo's are LF alone. Saving has to put the CR back,
  // which the check of the written comment shows.
  EXPECT_EQ(form.Memo1->toPlainText(), Q("ネット名：\n大会名　："));
  EXPECT_FALSE(form.ButtonWrite->isEnabled());
  Type(form.EditTitle, QString::fromUtf16(u"新タイトル"));
  EXPECT_TRUE(form.ButtonWrite->isEnabled());
  form.Memo1->setPlainText(QString::fromUtf16(u"ネット名：北\n大会名　：春"));
  form.ButtonWrite->click();
  EXPECT_FALSE(form.ButtonWrite->isEnabled());

  const std::string after = Bytes("x.wpn");
  ASSERT_EQ(after.size(), 1940u);
  // The title fills bytes 0 to 79, the count 80 to 83, the comment 84 to 339 and the 800 two-byte
  // indices 340 to 1939. Only the title and comment ranges may differ.
  EXPECT_EQ(after.substr(80, 4), before.substr(80, 4)) << "count";
  EXPECT_EQ(after.substr(340), before.substr(340)) << "indices";
  TWpSelectFile written = {};
  ASSERT_TRUE(ReadSelectionFile(Path("x.wpn"), written));
  EXPECT_EQ(cp932::FieldText(written.Title), "新タイトル");
  EXPECT_EQ(cp932::FieldText(written.Comment), "ネット名：北\r\n大会名　：春");
  // The list shows the new title.
  EXPECT_EQ(form.ListView1->topLevelItem(0)->text(1), QString::fromUtf16(u"新タイトル"));
}

TEST_F(WpListWindow, AFileThatCannotBeReadShowsNoTextsAndIsNeverSavedOver) {
  // One byte short of the 1940 the reader needs. The bytes are not zero, so texts taken from the
  // file anyway would not look empty.
  WriteBytes("short.wpn", std::string(1939, '\x01'));
  const std::string before = Bytes("short.wpn");
  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  Choose(form, 0);
  form.ButtonDetailClick();
  EXPECT_EQ(form.EditTitle->text(), QString());
  EXPECT_EQ(form.Memo1->toPlainText(), QString());
  Type(form.EditTitle, QStringLiteral("x"));
  EXPECT_FALSE(form.ButtonWrite->isEnabled());
  // The handler is called directly because a disabled button ignores click(). It must refuse by
  // itself, or the file would be overwritten.
  form.ButtonWriteClick();
  EXPECT_EQ(Bytes("short.wpn"), before);
}

TEST_F(WpListWindow, RegistersTheChosenFileAskingOnlyBeforeReplacingARegistration) {
  WriteFolder();
  // All cases use place 3. A question comes only when the place is taken, and only Cancel keeps
  // the old registration.
  const struct {
    const char* what;
    const char* registered;  // "" : the place is empty
    int32_t answer;
    bool asked;
    bool replaced;
  } cases[] = {
      {"empty place", "", IDOK, false, true},
      {"occupied, OK", "b.wpn", IDOK, true, true},
      {"occupied, Cancel", "b.wpn", IDCANCEL, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Boxes recorded in an earlier case would upset the count checked below.
    boxes.Clear();
    std::memset(gData->WpFileNames, 0, sizeof gData->WpFileNames);
    std::memset(gData->WpFileTitles, 0, sizeof gData->WpFileTitles);
    // Set before the window is built, because it makes its button hints from the registrations at
    // construction.
    std::strcpy(gData->WpFileNames[3], c.registered);
    std::strcpy(gData->WpFileTitles[3], *c.registered ? "近接戦用" : "");
    TFormWpList form;
    form.ListSelectFiles(kSelectionFileMask);
    Choose(form, 2);  // c.wpn
    boxes.Answer(c.answer);
    form.FileButtons[3]->click();

    ASSERT_EQ(boxes.Boxes().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(boxes.Boxes()[0].text, "登録されている武装データファイルを上書きしますか？");
      EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionQuestion);
      EXPECT_EQ(boxes.Boxes()[0].style, MB_OKCANCEL | MB_ICONQUESTION);
    }
    EXPECT_STREQ(gData->WpFileNames[3], c.replaced ? "c.wpn" : c.registered);
    // The only case that replaces nothing starts with b.wpn registered, so the title kept is that
    // file's.
    EXPECT_STREQ(gData->WpFileTitles[3], c.replaced ? "あいう" : "近接戦用");
    EXPECT_EQ(form.FileButtons[3]->toolTip(), c.replaced ? Q("あいう") : Q("近接戦用"));
    // Registering in one place must leave the other places empty.
    for (int t : {0, 1, 2, 4}) EXPECT_STREQ(gData->WpFileNames[t], "");
  }
}

TEST_F(WpListWindow, HintsNameTheRegisteredFilesThatExist) {
  WriteFolder();
  std::strcpy(gData->WpFileNames[0], "b.wpn");
  std::strcpy(gData->WpFileTitles[0], "近接戦用");
  // No such file is in the folder, so place 1 gets the general hint although it has a title. That
  // hint counts from one: index 1 reads ２ and index 4 reads ５.
  std::strcpy(gData->WpFileNames[1], "gone.wpn");
  std::strcpy(gData->WpFileTitles[1], "消えた");
  TFormWpList form;
  EXPECT_EQ(form.FileButtons[0]->toolTip(), Q("近接戦用"));
  EXPECT_EQ(form.FileButtons[1]->toolTip(), QString::fromUtf16(u"武装ファイル２への登録"));
  EXPECT_EQ(form.FileButtons[4]->toolTip(), QString::fromUtf16(u"武装ファイル５への登録"));
  // The window itself drops nothing.
  EXPECT_STREQ(gData->WpFileNames[1], "gone.wpn");
}

TEST_F(WpListWindow, ListingSteppingAndCancelLeaveTheShopsImageAndFileName) {
  WriteFolder();
  // The image and the name differ from anything in the folder, so text carried over from a listed
  // or stepped file would show in the comparisons.
  gData->WpSelFile = SelectionImage("未保存のタイトル", {3, 3, 3}, "未保存のコメント");
  std::strcpy(gData->WpSelFileName, "mine.wpn");
  const TWpSelectFile image = gData->WpSelFile;
  char name[kPathSize];
  std::memcpy(name, gData->WpSelFileName, sizeof name);

  TFormWpList form;
  form.ListSelectFiles(kSelectionFileMask);
  Choose(form, 1);
  form.ButtonDetailClick();
  form.SpeedButtonUpClick(1);
  Type(form.EditTitle, QStringLiteral("changed"));
  EXPECT_EQ(RunDialog(form), DialogBase::mrCancel);  // unscripted: cancelled

  // Compares the whole image, unused index entries included, and not just its texts.
  EXPECT_EQ(std::memcmp(&gData->WpSelFile, &image, sizeof image), 0);
  EXPECT_EQ(std::memcmp(gData->WpSelFileName, name, sizeof name), 0);
}

// Comment mode edits the title and comment of the shop's image in gData and has no file list, so
// stepping, registering and the detail button are off.
class WpListCommentMode : public SelectionFolderTest {};

TEST_F(WpListCommentMode, ShowsTheShopsTextsAndHandsTheEditsBackWithoutWriting) {
  // The file holds the same texts as the image in memory, so its bytes can show that OK writes
  // nothing to disk.
  Write("shop.wpn", SelectionImage("店のタイトル", {1, 2}, "ネット名：\r\n大会名　：\r\nコメント："));
  gData->WpSelFile = SelectionImage("店のタイトル", {1, 2}, "ネット名：\r\n大会名　：\r\nコメント：");
  std::strcpy(gData->WpSelFileName, "shop.wpn");
  const std::string before = Bytes("shop.wpn");

  TFormWpList form;
  form.SetCommentMode();
  EXPECT_EQ(form.Notebook1->currentWidget(), form.Detail);
  EXPECT_EQ(form.PanelWpFile->text(), QStringLiteral("shop.wpn"));
  EXPECT_EQ(form.EditTitle->text(), Q("店のタイトル"));
  EXPECT_EQ(form.Memo1->toPlainText(), Q("ネット名：\n大会名　：\nコメント："));
  EXPECT_EQ(form.ButtonOk->text(), QStringLiteral("OK"));
  EXPECT_TRUE(form.ButtonOk->isEnabled());
  EXPECT_FALSE(form.ButtonDetail->isEnabled());
  EXPECT_FALSE(form.SpeedButtonUp->isEnabled());
  EXPECT_FALSE(form.SpeedButtonDown->isEnabled());
  for (QToolButton* button : form.FileButtons) EXPECT_FALSE(button->isEnabled());

  dialogs.On<TFormWpList>([](TFormWpList& f) {
    Type(f.EditTitle, QString::fromUtf16(u"新しい題"));
    f.Memo1->setPlainText(QString::fromUtf16(u"一行目\n二行目"));
    f.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  ASSERT_EQ(RunDialog(form), DialogBase::mrOk);
  // The window hands the edits back only through StoreTitleAndComment, which changes the image it
  // is given. A copy is used here, and its count must stay at 2 weapons, stored as 1.
  TWpSelectFile image = gData->WpSelFile;
  ASSERT_TRUE(form.StoreTitleAndComment(image));
  EXPECT_EQ(cp932::FieldText(image.Title), "新しい題");
  EXPECT_EQ(cp932::FieldText(image.Comment), "一行目\r\n二行目");
  // The unary plus passes the value and not a reference to the field.
  EXPECT_EQ(+image.CountMinusOne, 1);
  EXPECT_EQ(Bytes("shop.wpn"), before);
}

TEST_F(WpListCommentMode, SavesOnlyAnImageLoadedFromOrSavedAsItsFile) {
  Write("shop.wpn", SelectionImage("店のタイトル", {5, 6, 7}));
  // The start-up case has to run first, while nothing has been loaded or saved in this test. All
  // cases set the same file name, so the name alone must not make the file writable.
  const struct {
    const char* what;
    bool loaded;
    bool saved;
    bool writable;
  } cases[] = {
      {"the image at start-up", false, false, false},
      {"loaded from the file", true, false, true},
      {"saved as the file", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::strcpy(gData->WpSelFileName, "shop.wpn");
    if (c.loaded) {
      ASSERT_TRUE(LoadSelectionIntoList(nullptr, Path("shop.wpn"), suOpen));
    }
    if (c.saved) {
      // A list other than the file's three weapons, so this save changes the file before the
      // window opens.
      SetCurrentSelection({9, 8});
      ASSERT_TRUE(SaveListAsSelectionFile(nullptr, Path("shop.wpn")));
    }
    // Taken after the load or save above, so that any later difference comes from the window's own
    // save.
    const std::string before = Bytes("shop.wpn");
    TFormWpList form;
    form.SetCommentMode();
    Type(form.EditTitle, QString::fromUtf16(u"保存する題"));
    EXPECT_EQ(form.ButtonWrite->isEnabled(), c.writable);
    form.ButtonWriteClick();
    const std::string after = Bytes("shop.wpn");
    if (!c.writable) {
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(after.substr(80, 4), before.substr(80, 4)) << "count";
    EXPECT_EQ(after.substr(340), before.substr(340)) << "indices";
    // c_str() ends the comparison at the first zero, leaving out the rest of the 80-byte title
    // field.
    EXPECT_EQ(after.substr(0, 80).c_str(), std::string("保存する題"));
  }
}

}  // namespace

namespace {

// The first window is closed and destroyed before the second is built. The second must have its
// place from construction on, as it is not shown before the check.
TEST_F(WpListWindow, KeepsItsPlaceButNotAHeight) {
  {
    TFormWpList form;
    form.show();
    form.move(40, 30);
    form.reject();
  }
  TFormWpList again;
  EXPECT_EQ(again.pos(), QPoint(40, 30));
  TRegIniFile settings(kDorvSettingsKey);
  // The default asked for is 0, so -1 must really have been stored as the height.
  EXPECT_EQ(settings.ReadInteger("Window", "DlgWpListHeight", 0), -1);
}

}  // namespace
