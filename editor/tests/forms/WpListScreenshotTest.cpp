/*
 * Takes pictures of the selection-file window in its list, detail and comment modes and at several
 * resolutions. Each test fills the team folder or the shared image, builds a fresh window, and
 * hands it to one helper that scripts the dialog, saves the picture and cancels. The checks cover
 * only that a picture was saved and, for an unreadable file, that 開く is off.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "DialogBase.h"
#include "Screenshot.h"
#include "TFormWpList.h"
#include "WpListFixture.h"

namespace {

class WpListScreens : public SelectionFolderTest {
 protected:
  void WriteFolder() {
    Write("hand.wpn", SelectionImage("手持ち武器", {0, 1, 2, 20, 3, 4},
                                     "ネット名：北方ネット\r\n大会名　：春季リーグ\r\nコメント：手に持てる射撃武器と白兵武器"));
    Write("shoulder.wpn", SelectionImage("肩の武装（ミサイル・キャノン）", {6, 7, 14, 17, 22}, "ネット名：\r\n大会名　：\r\nコメント："));
    Write("cheap.wpn", SelectionImage("安い武装ばかり集めた選択ファイル", {0, 5, 12, 9, 3, 1, 2, 4, 8, 10},
                                      "価格の安い順"));
    // With no indices CountMinusOne becomes 0 - 1 = -1, the stored form of an empty list.
    Write("empty.wpn", SelectionImage("空の選択", {}, "武器を一つも含まない"));
  }

  // The window as the shop runs it, shown, saved as a picture, then cancelled.
  void Shoot(TFormWpList& form, const std::string& name, const std::function<void(TFormWpList&)>& before) {
    // The handler must be registered before RunDialog, which hands it the running window.
    dialogs.On<TFormWpList>([&](TFormWpList& f) {
      before(f);
      EXPECT_FALSE(SaveScreenshot(f, name).empty());
      return DialogBase::mrCancel;
    });
    RunDialog(form);
  }
};

// By name the rows are cheap, empty, hand, shoulder: row 1 is empty.wpn, row 2 hand.wpn and row 0
// cheap.wpn.
TEST_F(WpListScreens, ListDetailAndCommentMode) {
  WriteFolder();
  {
    TFormWpList form;
    form.ListSelectFiles(kSelectionFileMask);
    Shoot(form, "wplist-list", [](TFormWpList& f) { f.ListView1->topLevelItem(1)->setSelected(true); });
  }
  {
    TFormWpList form;
    form.ListSelectFiles(kSelectionFileMask);
    Shoot(form, "wplist-detail", [](TFormWpList& f) {
      f.ListView1->topLevelItem(2)->setSelected(true);
      f.ButtonDetailClick();
    });
  }
  {
    // Comment mode takes its texts from this shared image, so no folder is listed.
    gData->WpSelFile = SelectionImage("無題", {1, 2}, "ネット名：\r\n大会名　：\r\nコメント：");
    TFormWpList form;
    form.SetCommentMode();
    Shoot(form, "wplist-comment", [](TFormWpList&) {});
  }
  {
    gData->Resolution = 8;
    TFormWpList form;
    form.ListSelectFiles(kSelectionFileMask);
    Shoot(form, "wplist-list-125", [](TFormWpList& f) { f.ListView1->topLevelItem(0)->setSelected(true); });
  }
}

// A file the reader refuses, chosen: no title or count, 開く and the register
// buttons off, at the three screen sizes.
TEST_F(WpListScreens, AFileItCannotReadChosen) {
  WriteFolder();
  WriteBytes("broken.wpn", std::string(100, '\x01'));
  for (const int32_t resolution : {0, 3, 8}) {
    gData->Resolution = resolution;
    TFormWpList form;
    form.ListSelectFiles(kSelectionFileMask);
    Shoot(form, "wplist-unreadable-" + std::to_string(resolution), [](TFormWpList& f) {
      f.ListView1->topLevelItem(0)->setSelected(true);  // broken.wpn, first by name
      EXPECT_FALSE(f.ButtonOk->isEnabled());
    });
  }
}

}  // namespace
