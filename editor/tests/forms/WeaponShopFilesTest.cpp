/*
 * Drives the weapon shop's file commands against real selection files in a temporary folder: open,
 * merge, save, quick-load, title and comment. The selection-file window, the save dialog and the
 * message boxes are scripted, so an answer has to be queued before the command that asks for it. A
 * test then compares what the command left in gData (the current list and its ring, the file
 * image, the file name) and on disk. Quick-load registrations are written to gData before the shop
 * opens, because opening it settles which buttons are enabled.
 */
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <sys/stat.h>

#include <cstdio>
#include <functional>

#include "Captions.h"
#include "DialogBase.h"
#include "FileUtil.h"
#include "TFormWpList.h"
#include "WeaponShopFixture.h"
#include "WpListFixture.h"

namespace {

QString Q(const char16_t* text) { return QString::fromUtf16(text); }

// The weapon shop opened on the sample's weapons (every weapon listed), with
// a temporary folder of selection files as the current team's data folder.
class ShopListFiles : public WeaponShopTest {
 protected:
  // The base set-up comes first, so that the temporary folder is put in place over the sample data
  // and not the other way round.
  void SetUp() override {
    WeaponShopTest::SetUp();
    files.Use();
  }

  // The user's act in the selection-file window: chooses the row of the
  // file and opens it.
  // The user picks the file in the selection-file window and opens it; the
  // window is cancelled when it does not take the file. `meanwhile` runs
  // once the window has listed the files.
  void ChooseInWindow(const std::string& name, std::function<void()> meanwhile = nullptr) {
    // The handler runs only when a later command opens the window, after this method has returned,
    // so it captures its arguments by value.
    dialogs.On<TFormWpList>([name, meanwhile](TFormWpList& window) {
      if (meanwhile) meanwhile();
      for (int i = 0; i < window.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = window.ListView1->topLevelItem(i);
        // A name that is not listed selects nothing and raises no failure here; the button state
        // below then decides how the window closes.
        if (item->text(0) == QString::fromStdString(name)) item->setSelected(true);
      }
      (window.ButtonOk->isEnabled() ? window.ButtonOk : window.ButtonCancel)->click();
      return ScriptedDialogRunner::kClosedWith;
    });
  }

  // The shop's image and file name, for before-and-after comparisons.
  static std::string ShopImage() {
    // Takes both fields by size and not as C strings, so bytes behind a terminating zero count in
    // the comparison too.
    return std::string(reinterpret_cast<const char*>(&gData->WpSelFile), sizeof gData->WpSelFile) +
           std::string(gData->WpSelFileName, sizeof gData->WpSelFileName);
  }

  // Outlasts the shop: TearDown destroys the form before the fixture's members go.
  SelectionFolder files;
};

// OR keeps the current list in its order and appends the file's weapons that it lacks, repeats
// included: {3, 1, 5} with {5, 7, 7, 1} gives {3, 1, 5, 7, 7}. AND keeps the current list's order,
// not the file's, which gives {1, 5}. A weapon that the file names twice drops out of AND, so {5,
// 5, 1} leaves {1}.
TEST_F(ShopListFiles, OpenOrAndAndMakeANewListFromTheChosenFile) {
  const struct {
    const char* what;
    std::vector<int16_t> file;
    void (TFormSelectWeapon::*command)();
    std::vector<int16_t> list;
  } cases[] = {
      {"open", {5, 7, 7, 1}, &TFormSelectWeapon::MnOpenSelFileClick, {5, 7, 7, 1}},
      {"OR", {5, 7, 7, 1}, &TFormSelectWeapon::MnSelFile1Click, {3, 1, 5, 7, 7}},
      {"AND", {5, 7, 7, 1}, &TFormSelectWeapon::MnSelFile2Click, {1, 5}},
      {"AND, a weapon twice in the file", {5, 5, 1}, &TFormSelectWeapon::MnSelFile2Click, {1}},
      {"AND, nothing in common", {8, 9}, &TFormSelectWeapon::MnSelFile2Click, {}},
      {"open, an empty selection", {}, &TFormSelectWeapon::MnOpenSelFileClick, {}},
  };
  OpenShop(0, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TWpSelectFile image = SelectionImage("選択", c.file, "コメント");
    files.Write("chosen.wpn", image);
    // Each pass starts again from the same list at ring position 0; the check for Cur == 1 below
    // depends on that.
    SetCurrentSelection({3, 1, 5});
    ChooseInWindow("chosen.wpn");
    (shop().*c.command)();

    EXPECT_EQ(CurrentSelection(), c.list);
    // The unary plus hands the macro a value instead of a reference to the field.
    EXPECT_EQ(+gData->WpSelBuf.Cur, 1) << "one step along the ring";
    EXPECT_EQ(+gData->WpSelBuf.Oldest, 0);
    EXPECT_EQ(shop().ColorListBox1->count(), static_cast<int>(c.list.size()));
    // The number in the title counts entries, not distinct weapons: {5, 7, 7, 1} shows 4.
    EXPECT_EQ(shop().windowTitle(), Q(u"武装 (%1 種類)").arg(c.list.size()));
    EXPECT_STREQ(gData->WpSelFileName, "chosen.wpn");
    // The image is the chosen file byte for byte, also after OR and AND, where the current list
    // differs from it.
    EXPECT_EQ(std::memcmp(&gData->WpSelFile, &image, sizeof image), 0) << "the image holds the file";
    EXPECT_TRUE(boxes.Boxes().empty());
  }
}

TEST_F(ShopListFiles, AnOrListStopsAt800Entries) {
  OpenShop(0, 1);
  files.Write("many.wpn", SelectionImage("多い", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Weapon 0 is not in the file, so all ten of its weapons are candidates, but 795 + 5 reaches 800
  // and weapons 6 to 10 are left out.
  SetCurrentSelection(std::vector<int16_t>(795, 0));
  ChooseInWindow("many.wpn");
  shop().MnSelFile1Click();
  const std::vector<int16_t> list = CurrentSelection();
  // Has to stop the test on a shorter list, since begin() + 795 below would then run past the end.
  ASSERT_EQ(list.size(), 800u);
  EXPECT_EQ(std::vector<int16_t>(list.begin() + 795, list.end()), (std::vector<int16_t>{1, 2, 3, 4, 5}));
}

// A file the reader refuses changes nothing: the window does not take one it
// listed as such; one spoilt after the listing, or a registered one, is
// refused with a warning that names it.
TEST_F(ShopListFiles, AFileThatIsRefusedOrNotChosenChangesNothing) {
  files.Write("good.wpn", SelectionImage("良い", {1, 2}));
  const std::string truncated = files.Bytes("good.wpn").substr(0, 1939);
  files.WriteBytes("short.wpn", truncated);
  // Registered before the shop opens, for the quick-load case. The file exists, so opening the
  // shop leaves the entry in place although its content is refused.
  std::strcpy(gData->WpFileNames[0], "short.wpn");
  std::strcpy(gData->WpFileTitles[0], "短い");
  OpenShop(0, 1);
  // Returns an action for ChooseInWindow to run after the listing. It holds its own copy of the
  // image, because the temporary passed in is gone by then.
  auto spoilt = [this](const TWpSelectFile& image) {
    return [this, image] { files.Write("late.wpn", image); };
  };
  // The same for the truncated bytes; the inner lambda copies them and so does not depend on this
  // one.
  auto cut = [this, truncated] { return [this, truncated] { files.WriteBytes("late.wpn", truncated); }; };
  const struct {
    const char* what;
    const char* file;  // chosen in the window; null: the window is cancelled
    std::function<void()> meanwhile;
    std::function<void(TFormSelectWeapon&)> command;
    const char* warned;  // the file the warning names, or null
  } cases[] = {
      {"open, truncated after the listing", "late.wpn", cut(), [](TFormSelectWeapon& s) { s.MnOpenSelFileClick(); },
       "late.wpn"},
      {"OR, truncated after the listing", "late.wpn", cut(), [](TFormSelectWeapon& s) { s.MnSelFile1Click(); },
       "late.wpn"},
      // Weapon 23 is beyond the 23 loaded (0 to 22).
      {"AND, an index beyond the weapons", "late.wpn", spoilt(SelectionImage("知らない武装", {1, 23})),
       [](TFormSelectWeapon& s) { s.MnSelFile2Click(); }, "late.wpn"},
      {"open, listed as unreadable: not taken", "short.wpn", nullptr,
       [](TFormSelectWeapon& s) { s.MnOpenSelFileClick(); }, nullptr},
      {"quick-load, truncated", nullptr, nullptr, [](TFormSelectWeapon& s) { s.SpeedButtonFileClick(0); },
       "short.wpn"},
      {"open, cancelled", nullptr, nullptr, [](TFormSelectWeapon& s) { s.MnOpenSelFileClick(); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    // Made whole again on every pass, as the case before may have spoilt it. The window therefore
    // lists a good file, and only `meanwhile` damages it between listing and reading.
    files.Write("late.wpn", SelectionImage("後で壊れる", {4}));
    SetCurrentSelection({3, 1, 5});
    const std::string image = ShopImage();
    // With no file nothing is queued: quick-load opens no window, and the last case leaves its
    // window without a choice.
    if (c.file != nullptr) ChooseInWindow(c.file, c.meanwhile);
    c.command(shop());

    EXPECT_EQ(CurrentSelection(), (std::vector<int16_t>{3, 1, 5}));
    // No step along the ring either, so a refused file leaves no extra undo-like position behind.
    EXPECT_EQ(+gData->WpSelBuf.Cur, 0);
    EXPECT_EQ(ShopImage(), image);
    // Guards the index below as well: Boxes()[0] exists only when exactly one warning came.
    ASSERT_EQ(boxes.Boxes().size(), c.warned != nullptr ? 1u : 0u);
    if (c.warned != nullptr) {
      EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionWarning);
      EXPECT_NE(boxes.Boxes()[0].text.find(c.warned), std::string::npos);
    }
  }
  // A present file that cannot be read keeps its registration.
  EXPECT_STREQ(gData->WpFileNames[0], "short.wpn");
}

TEST_F(ShopListFiles, SavesTheCurrentListAndOpensItAgain) {
  OpenShop(0, 1);
  std::strcpy(gData->WpSelFileName, "WpList.wpn");
  // The image has an empty weapon list, so the count and weapons found in the saved file can only
  // come from the current list, while the title comes from the image.
  gData->WpSelFile = SelectionImage("無題", {}, "ネット名：");
  SetCurrentSelection({4, 0, 22, 4});
  saveFiles.Choose(QString::fromStdString(files.Path("saved.wpn")));
  shop().SpeedButtonSaveAs->defaultAction()->trigger();

  ASSERT_EQ(saveFiles.Requests().size(), 1u);
  const SaveFileRequest& request = saveFiles.Requests()[0];
  EXPECT_EQ(request.title, Q(u"武装選択ファイルの保存"));
  EXPECT_EQ(request.start, QString::fromStdString(files.Path("WpList.wpn")));
  EXPECT_EQ(request.filters, Q(u"武装選択ファイル (*.wpn);;すべてのファイル (*)"));
  EXPECT_EQ(request.defaultSuffix, QStringLiteral("wpn"));
  EXPECT_TRUE(request.overwritePrompt);

  TWpSelectFile written = {};
  ASSERT_TRUE(ReadSelectionFile(files.Path("saved.wpn"), written));
  // The count is stored less one: four entries are written as 3.
  EXPECT_EQ(+written.CountMinusOne, 3);
  EXPECT_EQ((std::vector<int16_t>{written.Index[0], written.Index[1], written.Index[2], written.Index[3]}),
            (std::vector<int16_t>{4, 0, 22, 4}));
  EXPECT_EQ(cp932::FieldText(written.Title), "無題");
  // The chosen name replaces WpList.wpn, which only served as the proposal in the dialog.
  EXPECT_STREQ(gData->WpSelFileName, "saved.wpn");

  // Opened again: the same list.
  SetCurrentSelection({1});
  ChooseInWindow("saved.wpn");
  shop().SpeedButtonLoad->defaultAction()->trigger();
  EXPECT_EQ(CurrentSelection(), (std::vector<int16_t>{4, 0, 22, 4}));

  // A title saved from the window keeps the count and the weapons.
  const std::string before = files.Bytes("saved.wpn");
  // Writing leaves the window open, so a second click closes it. Cancelling afterwards does not
  // take back what was written.
  dialogs.On<TFormWpList>([](TFormWpList& window) {
    Type(window.EditTitle, Q(u"名前をつけた"));
    window.ButtonWrite->click();
    window.ButtonCancel->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  shop().SpeedButtonComment->defaultAction()->trigger();
  const std::string after = files.Bytes("saved.wpn");
  // Bytes 80 to 83 hold the count and those from 340 on the weapons. The range between them is
  // left out of the comparison.
  EXPECT_EQ(after.substr(80, 4), before.substr(80, 4));
  EXPECT_EQ(after.substr(340), before.substr(340));
  // c_str() ends at the first zero byte, which reads just the title at the start of the file.
  EXPECT_EQ(std::string(after.c_str()), "名前をつけた");
}

// Only the failed save brings up a message; a cancelled one is silent. In both cases the image and
// the file name stay as they were.
TEST_F(ShopListFiles, ASaveThatIsCancelledOrFailsChangesNothing) {
  OpenShop(0, 1);
  SetCurrentSelection({2, 3});
  const std::string image = ShopImage();
  const struct {
    const char* what;
    std::string path;  // empty: cancelled
  } cases[] = {{"cancelled", ""}, {"a folder that does not exist", files.Path("none/saved.wpn")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Clear();
    if (c.path.empty()) {
      saveFiles.Cancel();
    } else {
      saveFiles.Choose(QString::fromStdString(c.path));
    }
    shop().MnSaveSelFile->trigger();
    EXPECT_EQ(ShopImage(), image);
    EXPECT_EQ(boxes.Boxes().size(), c.path.empty() ? 0u : 1u);
  }
}

// Whatever the shop writes (a selection file, a name or a detail list), a
// file that cannot be written is named with the reason and the old one kept.
TEST_F(ShopListFiles, AFileTheShopCannotWriteIsNamedWithTheReason) {
  OpenShop(0, 1);
  SetCurrentSelection({2, 3});
  const std::string readOnly = files.Path("kept.txt");
  files.WriteBytes("kept.txt", "old");
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const struct {
    const char* what;
    // A pointer to the form's data member, so the table can name a menu item without having a shop
    // at hand.
    QAction* TFormSelectWeapon::*item;
  } commands[] = {
      {"a selection file", &TFormSelectWeapon::MnSaveSelFile},
      {"a name list", &TFormSelectWeapon::MnSaveWpList},
      {"a detail list", &TFormSelectWeapon::MnSaveWpDetail},
  };
  const struct {
    const char* what;
    std::string path;
    int64_t writeBudget;  // bytes written before a write fails as on a full disk; -1 never
    const char* reason;
  } failures[] = {
      {"the folder is gone", files.Path("gone/file"), -1, "保存先のフォルダがありません。"},
      {"the disk is full", files.Path("full"), 0, "ディスクに空きがありません。"},
      {"made read-only by its owner", readOnly, -1, "ファイルが読み取り専用になっています。"},
  };
  for (const auto& command : commands) {
    for (const auto& failure : failures) {
      SCOPED_TRACE(std::string(command.what) + ", " + failure.what);
      boxes.Clear();
      saveFiles.Choose(QString::fromStdString(failure.path));
      // Switched on just before the command, so that the test's own file writes are not hit.
      DorvInjectWriteFailure(failure.writeBudget);
      (shop().*command.item)->trigger();
      // Switched off before the checks: the ASSERT below leaves the test at once and would
      // otherwise carry the failure into later tests.
      DorvInjectWriteFailure(-1);
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].text, "ファイルを保存できませんでした。\r\n" + failure.path + "\r\n" + failure.reason);
      EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionWarning);
    }
  }
  // Checked after all the passes, so the read-only file has withstood all three commands.
  EXPECT_EQ(files.Bytes("kept.txt"), "old");
  EXPECT_TRUE(files.Bytes("full").empty());
}

// The expected text is not spelt out: the vela_wp export is called directly on the same buffer,
// and its file must equal the one the menu item wrote.
TEST_F(ShopListFiles, NameAndDetailListsAreThoseOfTheCurrentList) {
  OpenShop(0, 1);
  SetCurrentSelection({20, 0, 6});
  const struct {
    QAction* TFormSelectWeapon::*item;
    const char16_t* title;
    const char* fileName;
    int32_t (*write)(const char*, TWpSelectBuffer*);
  } cases[] = {
      {&TFormSelectWeapon::MnSaveWpList, u"武装名リストの保存", "wplist.txt", VelaWp().SaveWeaponList},
      {&TFormSelectWeapon::MnSaveWpDetail, u"武装詳細リストの保存", "wpdetail.txt", VelaWp().SaveWeaponDetail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    // Differs from the proposed name, which shows that the path chosen in the dialog is the one
    // written.
    const std::string path = files.Path(std::string("mine-") + c.fileName);
    saveFiles.Cancel();
    (shop().*c.item)->trigger();
    EXPECT_TRUE(files.Bytes(std::string("mine-") + c.fileName).empty()) << "nothing written when cancelled";

    saveFiles.Choose(QString::fromStdString(path));
    (shop().*c.item)->trigger();
    // The latest request, so an entry left by the cancelled run cannot be taken for it.
    const SaveFileRequest& request = saveFiles.Requests().back();
    EXPECT_EQ(request.title, Q(c.title));
    EXPECT_EQ(request.start, QString::fromStdString(files.Path(c.fileName)));
    EXPECT_EQ(request.filters, Q(u"テキスト文書 (*.txt);;すべてのファイル (*)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(request.overwritePrompt);

    const std::string expected = files.Path(std::string("expected-") + c.fileName);
    ASSERT_EQ(c.write(expected.c_str(), &gData->WpSelBuf), 0);
    // Without this, two empty files would pass the comparison below.
    EXPECT_FALSE(SelectionFolder::FileBytes(path).empty());
    EXPECT_EQ(SelectionFolder::FileBytes(path), SelectionFolder::FileBytes(expected));
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Slot 1 names an existing file, slot 3 a file that is not there, and the others are empty.
// Opening the shop must enable only button 1 and wipe slot 3, name and title.
TEST_F(ShopListFiles, QuickLoadButtonsFollowTheRegisteredFiles) {
  files.Write("hand.wpn", SelectionImage("手持ち", {0, 1, 2}));
  std::strcpy(gData->WpFileNames[1], "hand.wpn");
  std::strcpy(gData->WpFileTitles[1], "手持ち");
  std::strcpy(gData->WpFileNames[3], "gone.wpn");
  std::strcpy(gData->WpFileTitles[3], "消えた");
  OpenShop(0, 1);

  const char zeros[kPathSize] = {};
  for (int t = 0; t < 5; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(shop().FileButtons[static_cast<size_t>(t)]->isEnabled(), t == 1);
    if (t != 1) {
      // Compares the whole field with zeros, so a lone terminator in front of old text would not
      // pass.
      EXPECT_EQ(std::memcmp(gData->WpFileNames[t], zeros, kPathSize), 0);
      EXPECT_EQ(std::memcmp(gData->WpFileTitles[t], zeros, kPathSize), 0);
    }
  }
  EXPECT_EQ(shop().FileButtons[1]->toolTip(), Q(u"手持ち"));

  SetCurrentSelection({9});
  shop().FileButtons[1]->click();
  EXPECT_EQ(CurrentSelection(), (std::vector<int16_t>{0, 1, 2}));
  EXPECT_EQ(+gData->WpSelBuf.Cur, 1);
  EXPECT_STREQ(gData->WpSelFileName, "hand.wpn");

  // Gone while the shop is open: the click drops it.
  std::remove(files.Path("hand.wpn").c_str());
  // Leaves only the message from the click below to be counted.
  boxes.Clear();
  shop().FileButtons[1]->click();
  EXPECT_FALSE(shop().FileButtons[1]->isEnabled());
  EXPECT_STREQ(gData->WpFileNames[1], "");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(ShopListFiles, ARegistrationInTheWindowReachesTheQuickLoadButtonsWhenItCloses) {
  files.Write("arm.wpn", SelectionImage("腕の武装", {8, 10, 13}));
  OpenShop(0, 1);
  EXPECT_FALSE(shop().FileButtons[2]->isEnabled());
  // The window ends with mrCancel, yet the registration holds: it takes effect on the button
  // click, and the shop refreshes its own buttons after the window closes. Item 0 is arm.wpn, the
  // only file in the folder.
  dialogs.On<TFormWpList>([](TFormWpList& window) {
    window.ListView1->topLevelItem(0)->setSelected(true);
    window.FileButtons[2]->click();
    return DialogBase::mrCancel;
  });
  shop().MnOpenSelFile->trigger();
  EXPECT_TRUE(shop().FileButtons[2]->isEnabled());
  EXPECT_EQ(shop().FileButtons[2]->toolTip(), Q(u"腕の武装"));
  EXPECT_STREQ(gData->WpFileNames[2], "arm.wpn");
}

TEST_F(ShopListFiles, TitleAndCommentReachTheImageOnOkOnly) {
  OpenShop(0, 1);
  gData->WpSelFile = SelectionImage("無題", {1}, "ネット名：\r\n大会名　：\r\nコメント：");
  std::strcpy(gData->WpSelFileName, "WpList.wpn");
  // Cancel goes first, while the image is still the starting one; the OK pass then changes it.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    const TWpSelectFile before = gData->WpSelFile;
    dialogs.On<TFormWpList>([ok](TFormWpList& window) {
      Type(window.EditTitle, Q(u"大会用"));
      window.Memo1->setPlainText(Q(u"ネット名：北\n大会名　：春"));
      (ok ? window.ButtonOk : window.ButtonCancel)->click();
      return ScriptedDialogRunner::kClosedWith;
    });
    shop().MnSetComment->trigger();
    if (!ok) {
      EXPECT_EQ(std::memcmp(&gData->WpSelFile, &before, sizeof before), 0);
      continue;
    }
    EXPECT_EQ(cp932::FieldText(gData->WpSelFile.Title), "大会用");
    // The memo's plain \n is stored as \r\n.
    EXPECT_EQ(cp932::FieldText(gData->WpSelFile.Comment), "ネット名：北\r\n大会名　：春");
    // Still one weapon, stored as 0: editing the texts leaves the count alone.
    EXPECT_EQ(+gData->WpSelFile.CountMinusOne, 0);
  }
  EXPECT_TRUE(files.Bytes("WpList.wpn").empty()) << "nothing written";
}

}  // namespace
