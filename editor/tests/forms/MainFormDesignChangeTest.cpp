// Every way the user changes the design from the main window, driven as the
// user drives it (dialogs scripted, questions answered), with every page
// filled before: afterwards the status row, the modified mark and every page
// the window holds as shown agree with the design, as a window built afresh
// on it shows it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Cp932.h"
#include "Libraries.h"
#include "Libunit.h"
#include "MainFormFixture.h"
#include "PanelDrag.h"
#include "TColorListBox.h"
#include "TFormInput.h"
#include "TFormSelectFrame.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSensor.h"
#include "TFormSelectWeapon.h"
#include "TFormSetPlan.h"
#include "TFormWpOption.h"
#include "TPanelButton.h"
#include "TShape.h"
#include "TStatusRow.h"
#include "WeaponFit.h"

namespace {

// Runs tables of user commands on the main window and checks that its views still match the
// design. For each command, Run calls Start for a freshly opened design with its pages filled,
// carries out the action, then calls ExpectViewsFollowTheDesign. That check works both ways:
// storing a shown page must not alter a byte of the design, and a second window built on the same
// design must display the same things. Both windows share the global design, so a stale page in
// one shows up as a difference. Dialog scripts and box answers have to be queued before the action
// that needs them.
bool SameDesign(const TAkData& a, const TAkData& b) { return std::memcmp(&a, &b, sizeof(TAkData)) == 0; }

// The text colour as #rrggbb, so that two colours compare and print as plain text.
std::string Colour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText).name().toStdString(); }

// What a page shows that no store takes back, by control name: panels and
// their hints and colours, marks, buttons, fixed lists, what is enabled.
// The typed controls are checked by storing the page (ExpectPagesAgree).
// An inner sheet not shown is filled when it is.
std::map<std::string, std::string> Display(QWidget* page) {
  std::map<std::string, std::string> shown;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // isVisibleTo asks whether the control would show if the page did. A page behind another tab
    // and a window that was never shown can thus be compared, where isVisible would reject all
    // their controls.
    if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !w->isVisibleTo(page)) continue;
    QString text = w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // An enabled label reading 52, with no hint and black text, ends up as on|52||#000000.
      text += u'|' + label->text() + u'|' + label->toolTip();
    } else if (auto* panel = qobject_cast<TPanelButton*>(w)) {
      text += u'|' + panel->Caption() + u'|' + QString::number(panel->Color());
    } else if (auto* mark = qobject_cast<TShape*>(w)) {
      text += u'|' + QString::number(mark->BrushColor());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      text += u'|' + button->text() + u'|' + QString::number(button->isChecked());
    } else if (auto* list = qobject_cast<QComboBox*>(w); list != nullptr && !list->isEditable()) {
      // The entries count as well as the index, since a change of weapon can alter what a list
      // offers while the same row stays chosen. Editable lists and writable memos match no branch
      // and add only their state and colour.
      text += u'|' + QString::number(list->currentIndex());
      for (int i = 0; i < list->count(); ++i) text += u'|' + list->itemText(i);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo != nullptr && memo->isReadOnly()) {
      text += u'|' + memo->toPlainText();
    }
    shown[name.toStdString()] = text.toStdString() + '|' + Colour(w);
  }
  return shown;
}

// The actions are run by Run while the test's body is still active, so they may capture its locals
// and the fixture by reference.
struct Command {
  const char* what;
  int page;  // where the user is (MainFormDesignChange::kWeaponMode: in weapon mode)
  std::function<void()> act;
  bool modified;  // the design is marked modified afterwards
};

// The command tables' design: ok.dat (ハンドガン＋ in the right hand,
// 小型シールド in the left, ミサイルポッド on the right shoulder, グレネード
// on the left arm; slots 4 and 5 empty), every page shown once, the user on
// one page (or in weapon mode).
class MainFormDesignChange : public MainFormTest {
 protected:
  // Page indexes start at 0, so a negative value cannot be taken for a page.
  static constexpr int kWeaponMode = -1;

  // Opens the design again for every command, so that no command builds on what the one before it
  // changed.
  void Start(int page) {
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    BuildForm();
    Show();
    for (int p = 0; p < TMainForm::kPageCount; ++p) {
      // Each page is filled before the change on purpose. A page never shown has its flag at 0 and
      // the check would pass over it, hiding a page that kept old values.
      form->SetActivePage(p);
      form->ShowPage(p);
    }
    if (page == kWeaponMode) {
      form->ExecuteCommand(TMainForm::cmWeapon);
      ASSERT_TRUE(form->WeaponPage->InWeaponMode());
    } else {
      ClickTab(page);
    }
    // Clears the mark last, so that a mark found afterwards comes from the command and not from
    // this preparation.
    form->ClearModified();
    boxes.Clear();
  }

  // Each command from its start, then the check.
  void Run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
      SCOPED_TRACE(c.what);
      Start(c.page);
      c.act();
      ExpectViewsFollowTheDesign(c.modified);
    }
  }

  // The status row, the modified mark and every page the window holds as
  // shown agree with the design.
  void ExpectViewsFollowTheDesign(bool modified) {
    // A separate row filled from the design as it is now gives the expected texts and colours,
    // without any figures written into the test.
    TStatusRow status;
    ShowAkStatus(&status);
    for (int i = 0; i < TStatusRow::kPanelCount; ++i) {
      EXPECT_EQ(form->StatusBar1->Panel(i)->text(), status.Panel(i)->text()) << "status panel " << i;
      EXPECT_EQ(Colour(form->StatusBar1->Panel(i)), Colour(status.Panel(i))) << "status panel " << i;
    }
    // The mark is -1 when set and 0 when clear, so it is not compared with the bool directly.
    EXPECT_EQ(form->Modified, modified ? -1 : 0);
    EXPECT_EQ(form->SpeedButtonFileSave->isEnabled(), modified);
    EXPECT_EQ(form->MenuSave->isEnabled(), modified);
    EXPECT_EQ(form->PageShown[form->ActivePage()], -1) << "the active page is shown";
    ExpectPagesAgree();
  }

  // A page holds the design's values when storing it changes no byte of the
  // design and it shows what a window built afresh shows: the design's
  // figures computed, nothing typed in it that the design lacks, nothing
  // shown from before the change.
  void ExpectPagesAgree() {
    for (int p = 0; p < TMainForm::kPageCount; ++p) {
      // A flag of 0 means the window does not hold the page as shown, so old values in it are no
      // error.
      if (form->PageShown[p] == 0) continue;
      // Copied anew for each page, so that a page which writes old values back is the one named,
      // and not those after it.
      const TAkData before = ak();
      form->StorePage(p);
      EXPECT_TRUE(SameDesign(before, ak())) << "page " << p << " holds what the design lacks";
    }
    // Taken before the second window is built, because building and showing it may compute figures
    // into the shared design. A difference at the end means the command left them uncomputed.
    const TAkData before = ak();
    TMainForm fresh;
    for (int32_t p = 0; p < TMainForm::kPageCount; ++p) fresh.EnsurePage(p);
    fresh.InitialiseControls();
    fresh.FillTalkLists();
    // Mode, cursors, the chosen radio button and the inner sheet are the user's position and not
    // part of the design. They are carried over, or the two windows would differ with nothing
    // wrong.
    if (form->WeaponPage->InWeaponMode()) {
      fresh.ExecuteCommand(TMainForm::cmWeapon);
      fresh.WeaponPage->SetSlotCursor(form->WeaponPage->SlotCursor);
      fresh.WeaponPage->SetOpCursor(form->WeaponPage->OpCursor);
    }
    fresh.WeaponPage->RadioButtonWp2->setChecked(form->WeaponPage->RadioButtonWp2->isChecked());
    fresh.WeaponPage->PageControlWp->setCurrentIndex(form->WeaponPage->PageControlWp->currentIndex());
    for (int p = 0; p < TMainForm::kPageCount; ++p) {
      if (form->PageShown[p] == 0) continue;
      fresh.ShowPage(p);
      const std::map<std::string, std::string> shown = Display(form->PageControlAK->widget(p));
      const std::map<std::string, std::string> expected = Display(fresh.PageControlAK->widget(p));
      // Goes through what the fresh window shows, so a control that is hidden in the tested window
      // is reported by name as not shown.
      for (const auto& [name, text] : expected) {
        const auto found = shown.find(name);
        EXPECT_EQ(found != shown.end() ? found->second : "(not shown)", text) << "page " << p << ", " << name;
      }
    }
    EXPECT_TRUE(SameDesign(before, ak())) << "the design's figures were not computed";
  }

  // The next dialog of the class closes by a click on one of its buttons.
  template <class Form, class Button>
  void ScriptClick(Button button) {
    // The member pointer is captured by value because the script runs later, when this call and
    // its parameter are gone.
    dialogs.On<Form>([button](Form& f) {
      (f.*button)->click();
      return ScriptedDialogRunner::kClosedWith;
    });
  }

  // The user types into an edit or a memo of the page shown.
  void TypeInto(QWidget* control, const QString& text) {
    // Focus comes first, as a user must be in the control before typing.
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      Type(edit, text);
    } else {
      TypeKeys(control, text);
    }
  }

  // The user picks entry index of a list.
  static void Choose(QComboBox* list, int index) {
    // Qt emits activated only when the user picks an entry, not when code sets the index, so the
    // signal is sent by hand after the index is in place.
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // A drag of slot `source`'s button released over `target`.
  void Drag(int source, QWidget* target, bool ctrl) {
    TPanelButton* button = form->WeaponPage->SlotButtons[static_cast<size_t>(source)];
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QTest::mousePress(button, Qt::LeftButton, modifiers);
    // The button that took the press also gets the move and the release, in its own coordinates.
    // The target's centre is therefore mapped through the screen to a point outside the button.
    const QPoint over = button->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    QTest::mouseMove(button, over);
    QTest::mouseRelease(button, Qt::LeftButton, modifiers, over);
  }
};

TEST_F(MainFormDesignChange, ThePartAndCrewCommands) {
  const std::vector<Command> commands = {
      {"a frame bought", TMainForm::pgFrame,
       [&] {
         dialogs.On<TFormSelectFrame>([](TFormSelectFrame& frame) {
           // The box is cleared before the row is chosen, so that row 1 is picked from the list as
           // it stands without the tick.
           if (frame.CheckBoxMc->isChecked()) frame.CheckBoxMc->click();
           frame.ColorListBox1->setCurrentRow(1);
           frame.ButtonBuy->click();
           return ScriptedDialogRunner::kClosedWith;
         });
         form->ButtonFrameBodyClick();
       },
       true},
      {"the sensor sold in its dialog", TMainForm::pgOpt,
       [&] {
         ScriptClick<TFormSelectSensor>(&TFormSelectSensor::ButtonSell);
         form->ButtonOtherSensorClick();
       },
       true},
      {"a part dialog cancelled", TMainForm::pgOpt,
       [&] {
         dialogs.On<TFormSelectSensor>([](TFormSelectSensor& sensor) {
           // A candidate is selected before the cancel, so that anything the selection worked out
           // for it must be gone from the design and the views afterwards.
           sensor.ColorListBox1->setCurrentRow(0);
           return DialogBase::mrCancel;
         });
         form->ButtonOtherSensorClick();
       },
       false},
      {"the armour sold", TMainForm::pgFrame,
       [&] {
         // The answer is queued first, because the question comes up inside the call below.
         boxes.Answer(IDOK);
         form->ButtonFrameArmor3Click();
       },
       true},
      {"the plan", TMainForm::pgComp,
       [&] {
         dialogs.On<TFormSetPlan>([](TFormSetPlan& plan) {
           // 90 %, 5 %, 5 %, whatever the plan was.
           plan.TrackBarStop->setValue(1);
           // One step is 5 %, so 1, 1 and 18 make 20 steps, or 100 %. The two small shares are set
           // first, which leaves room for the 18.
           plan.TrackBarDefence->setValue(1);
           plan.TrackBarAttack->setValue(18);
           plan.ButtonOk->click();
           return ScriptedDialogRunner::kClosedWith;
         });
         form->ButtonCompPlan->click();
       },
       true},
      {"every part sold", TMainForm::pgMain,
       [&] {
         boxes.Answer(IDOK);
         form->SpeedButtonSellAllClick();
       },
       true},
      {"every weapon sold, the weapon page open", TMainForm::pgWeapon,
       [&] {
         // Sold with the weapon page in front, so the page the user is looking at must itself be
         // refreshed.
         boxes.Answer(IDOK);
         form->SpeedButtonSellWeaponClick();
       },
       true},
      {"a new pilot", TMainForm::pgPilot,
       [&] {
         boxes.Answer(IDOK);
         form->ButtonPilotNew->click();
       },
       true},
      {"a new mechanic team", TMainForm::pgTeam,
       [&] {
         // Two things are asked here, a question and then the team's name; both replies must be
         // waiting before the button is clicked.
         boxes.Answer(IDOK);
         dialogs.On<TFormInput>([](TFormInput& input) {
           Type(input.EditInput, QStringLiteral("新チーム"));
           input.ButtonOk->click();
           return ScriptedDialogRunner::kClosedWith;
         });
         form->ButtonMechaNew->click();
       },
       true},
      {"the owner and the team profile from the team record", TMainForm::pgTeam,
       [&] {
         cp932::StoreText(gData->Teams[1].Comment, "チーム記録");
         cp932::StoreText(gData->Teams[1].Owner, "記録のオーナー");
         cp932::StoreText(gData->Teams[1].ID, "ID-0001");
         cp932::StoreText(gData->Teams[1].Profile, "記録のプロフィール");
         // The record gets the folder already loaded, so that choosing this team brings in no
         // other weapon data and only the two read buttons change the design.
         std::memcpy(gData->Teams[1].WpDir, gData->WpDir, kPathSize);
         // The list is filled again so that entry 1 stands for the record just written.
         form->FillTeamCombo();
         Choose(form->ComboBoxMecha, 1);
         // One answer for each of the two buttons below.
         boxes.Answer(IDOK);
         boxes.Answer(IDOK);
         form->ButtonOwnerRead->click();
         form->ButtonTeamRead->click();
       },
       true},
  };
  Run(commands);
}

TEST_F(MainFormDesignChange, TheWeaponPage) {
  const std::vector<Command> commands = {
      {"a weapon bought", kWeaponMode,
       [&] {
         // Slot 4 is empty in this design, so the purchase adds a weapon instead of replacing one.
         form->WeaponPage->SetSlotCursor(4);
         // Buying leads through three dialogs, for the part, the weapon and the range, and then a
         // question answered No. Scripts are found by the dialog's class, so each one waits for
         // its own dialog.
         ScriptClick<TFormSelectPart>(&TFormSelectPart::ButtonOk);
         dialogs.On<TFormSelectWeapon>([](TFormSelectWeapon& shop) {
           const TWpData* gun = LoadedWeaponNamed("肩部機銃");
           const TWpSelectBuffer& b = gData->WpSelBuf;
           for (int row = 0; row < b.ListCount[b.Cur]; ++row) {
             // The list holds indexes from 0 while a weapon's No counts from 1: the weapon with No
             // 12 is the row whose entry is 11.
             if (b.List[b.Cur][row] == gun->No - 1) shop.ColorListBox1->setCurrentRow(row);
           }
           shop.ButtonBuyClick();
           return ScriptedDialogRunner::kClosedWith;
         });
         ScriptClick<TFormSelectRange>(&TFormSelectRange::ButtonOk);
         boxes.Answer(IDNO);
         form->WeaponPage->PanelOpBuyClick();
       },
       true},
      {"the shop cancelled", kWeaponMode,
       [&] {
         // The first dialog is accepted and only the shop is cancelled, so a purchase broken off
         // halfway must leave no trace.
         ScriptClick<TFormSelectPart>(&TFormSelectPart::ButtonOk);
         dialogs.On<TFormSelectWeapon>([](TFormSelectWeapon&) { return static_cast<int>(DialogBase::mrCancel); });
         form->WeaponPage->PanelOpBuyClick();
       },
       false},
      {"a weapon sold", kWeaponMode,
       [&] {
         form->WeaponPage->SetSlotCursor(3);
         boxes.Answer(IDYES);
         // One step to the right moves from the first operation to selling, and Return runs it on
         // the slot set above.
         Press(Qt::Key_Right);
         Press(Qt::Key_Return);
       },
       true},
      {"a target distance", kWeaponMode,
       [&] {
         dialogs.On<TFormSelectRange>([](TFormSelectRange& range) {
           range.PanelDClick(6);
           range.ButtonOk->click();
           return ScriptedDialogRunner::kClosedWith;
         });
         form->WeaponPage->PanelOpDistanceClick();
       },
       true},
      {"the options dialog", kWeaponMode,
       [&] {
         // Unlike a cancelled part dialog, this one is expected to leave the design marked as
         // modified even when it ends with Cancel.
         dialogs.On<TFormWpOption>([](TFormWpOption&) { return DialogBase::mrCancel; });
         form->WeaponPage->PanelOpOptionClick();
       },
       true},
      {"a mount place swapped with the other hand's", kWeaponMode,
       [&] {
         ScriptClick<TFormSelectPlace>(&TFormSelectPlace::ButtonBoth);
         boxes.Answer(IDYES);
         form->WeaponPage->PanelOpPlaceClick();
       },
       true},
      {"an option ticked", kWeaponMode,
       [&] {
         // The options sheet is brought to the front first, so that the mouse click lands on a box
         // that is showing.
         form->WeaponPage->PageControlWp->setCurrentIndex(WeaponPageView::wsOptions);
         QTest::mouseClick(form->WeaponPage->WpOptionBoxes[0][woSpareMagazine], Qt::LeftButton);
       },
       true},
      {"a shield type", kWeaponMode,
       [&] {
         // Replaces the design's weapons with a single large shield in slot 1.
         gData->SellAllWeapons();
         FitWeapon(1, LoadedWeaponNamed("大型シールド"), mpRightArm, {woShield});
         // The weapons were changed directly in the design, so the window has to be told to renew
         // its figures, pages and status before the click.
         form->DesignChanged(dcFigures | dcPages | dcStatus);
         form->WeaponPage->PageControlWp->setCurrentIndex(WeaponPageView::wsOptions);
         QTest::mouseClick(form->WeaponPage->ShieldButtons[1], Qt::LeftButton);
       },
       true},
      {"two slots swapped by keyboard", kWeaponMode,
       [&] {
         // The first Space picks up slot 0, Down moves to slot 1, and the second Space swaps the
         // two.
         Press(Qt::Key_Space);
         Press(Qt::Key_Down);
         Press(Qt::Key_Space);
       },
       true},
      {"two slots swapped by a drag", kWeaponMode, [&] { Drag(2, form->WeaponPage->WpNamePanels[5], false); }, true},
      {"a slot copied by a drag with Ctrl", kWeaponMode, [&] { Drag(2, form->WeaponPage->WpNamePanels[5], true); },
       true},
      {"the detail of the cursor's slot", kWeaponMode,
       [&] {
         // Only the view changes here, so the design must stay unmarked. The check copies the
         // radio button and the cursor to its fresh window and can so compare the detail shown.
         form->WeaponPage->PageControlWp->setCurrentIndex(WeaponPageView::wsDetail);
         QTest::mouseClick(form->WeaponPage->RadioButtonWp2, Qt::LeftButton);
         Press(Qt::Key_Down);
       },
       false},
  };
  Run(commands);
}

TEST_F(MainFormDesignChange, TheFileCommands) {
  // Declared outside the table because the save action uses it while Run is at work; the folder is
  // removed when the test ends.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::vector<Command> commands = {
      {"a new design", TMainForm::pgFrame, [&] { form->SpeedButtonFileNewClick(); }, false},
      {"a new design after an answer No", TMainForm::pgPilot,
       [&] {
         // The typed name makes the design modified, which brings up the question. After No, the
         // name must be gone from the page as well as from the design.
         TypeInto(form->EditPilotName, QStringLiteral("捨てる名前"));
         boxes.Answer(IDNO);
         form->SpeedButtonFileNewClick();
       },
       false},
      {"another design opened", TMainForm::pgMain,
       [&] { ASSERT_EQ(form->OpenDesignAt(SampleDesign("newweapon.dat")), 0); }, false},
      {"saved", TMainForm::pgPilot,
       [&] {
         TypeInto(form->EditPilotName, QStringLiteral("保存する名前"));
         // Typed text stays in its page until the page is stored, so without this the file would
         // lack the new name.
         for (int p = 0; p < TMainForm::kPageFlags; ++p) form->StorePage(p);
         form->SaveTo(dir.filePath(QStringLiteral("saved.dat")).toStdString());
       },
       false},
  };
  Run(commands);
}

// An edit reaches the design when its page is stored, which happens on leaving it. Each row
// therefore edits a control and then leaves, each in one of the ways a user has: Escape, a tab, a
// command or the main page.
TEST_F(MainFormDesignChange, ThePageEdits) {
  const std::vector<Command> commands = {
      {"a name typed, then the main page", TMainForm::pgPilot,
       [&] {
         TypeInto(form->EditPilotName, QStringLiteral("新しい名前"));
         Press(Qt::Key_Escape);
       },
       true},
      {"a memo typed, then another page by its tab", TMainForm::pgFrame,
       [&] {
         TypeInto(form->MemoAkProfile, QStringLiteral("追記"));
         ClickTab(TMainForm::pgComp);
       },
       true},
      {"the age, then the owner's page by its command", TMainForm::pgPilot,
       [&] {
         form->SpinEditPilotAge->stepUp();
         form->ExecuteCommand(TMainForm::cmTeam);
       },
       true},
      {"a talk word chosen, then the main page", TMainForm::pgComp,
       [&] {
         Choose(form->ComboBoxCompTalk, 1);
         form->ShowMainPage();
       },
       true},
      {"the sex by its radio button", TMainForm::pgPilot,
       [&] {
         form->RadioButtonPilotSex3->click();
         form->ShowMainPage();
       },
       true},
      {"a game message's condition", TMainForm::pgMsg1,
       [&] {
         Choose(form->ComboBoxGameWin, 1);
         form->ShowMainPage();
       },
       true},
      {"a weapon message's mode", TMainForm::pgMsg3,
       [&] {
         // The last entry is taken by count, since the number of modes in the list depends on the
         // weapon.
         Choose(form->ComboBoxWp1, form->ComboBoxWp1->count() - 1);
         form->ShowMainPage();
       },
       true},
  };
  Run(commands);
}

// A team record whose data lies in another folder: the design takes that
// data's version, and is not marked modified for it.
TEST_F(MainFormDesignChange, ATeamSwitchThatLoadsOtherData) {
  QTemporaryDir copy;
  ASSERT_TRUE(copy.isValid());
  const std::string dir = copy.path().toStdString() + "/sample";
  std::filesystem::copy(SampleDir(), dir, std::filesystem::copy_options::recursive);
  // Gives the copied data a version of its own. The stream is a temporary and closes at the end of
  // the statement, so the file is complete before the team switch reads it. The line end is not
  // part of the version expected below.
  std::ofstream(dir + "/wver.$$$", std::ios::binary | std::ios::trunc) << "Ver.13 改訂武装データ\r\n";
  Start(TMainForm::pgMain);
  cp932::StoreText(gData->Teams[1].Comment, "改訂版");
  // A folder other than the loaded one is what makes the switch load data.
  cp932::StoreText(gData->Teams[1].WpDir, dir);
  form->FillTeamCombo();
  Choose(form->ComboBoxMecha, 1);
  EXPECT_STREQ(ak().WeaponVersion, "Ver.13 改訂武装データ");
  ExpectViewsFollowTheDesign(false);
}

// Slots swapped in weapon mode, after the weapon messages' page was shown:
// the detail command (key I, weapon mode staying on) stores every page
// shown, and each message must stay with its weapon.
TEST_F(MainFormDesignChange, SwappedSlotsKeepTheirMessagesThroughTheDetailCommand) {
  // The library's functions sit in a table shared by the whole program, so the original entry is
  // kept and put back before the checks.
  const DorvConfImports saved = DorvConf();
  DorvConf().DispAkDetail = &CountedDetailWindow;
  gDetailWindowCalls = 0;
  Start(TMainForm::pgMsg3);
  form->ExecuteCommand(TMainForm::cmWeapon);  // stores the page left
  // Copied after the page was left, so that what storing it wrote is already in and only the swap
  // can make a difference.
  const TAkData before = ak();
  Press(Qt::Key_Space);
  Press(Qt::Key_Down);
  Press(Qt::Key_Space);
  Press(Qt::Key_I);
  DorvConf().DispAkDetail = saved.DispAkDetail;
  EXPECT_EQ(gDetailWindowCalls, 1);
  EXPECT_TRUE(form->WeaponPage->InWeaponMode());
  // Compared crosswise, since slots 0 and 1 were swapped. Had the message page kept its old texts,
  // the detail command's store would have put them back in their former slots.
  EXPECT_STREQ(ak().WeaponMsg[0].Text, before.WeaponMsg[1].Text);
  EXPECT_STREQ(ak().WeaponMsg[1].Text, before.WeaponMsg[0].Text);
  // The plus makes a plain copy of the value, because the check takes its arguments by reference
  // and a field of a packed record cannot be bound to one.
  EXPECT_EQ(+ak().WeaponMsg[0].Cond, +before.WeaponMsg[1].Cond);
  EXPECT_EQ(+ak().WeaponMsg[1].Cond, +before.WeaponMsg[0].Cond);
}

}  // namespace
