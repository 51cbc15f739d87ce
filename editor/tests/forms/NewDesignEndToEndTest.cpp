// A whole design made through the main window as a user makes it, on the
// sample database: the mandatory texts typed on their pages, the parts
// bought in their dialogs, a weapon with an option bought on the weapon
// page, the design saved, opened again, and checked.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "MainFormFixture.h"
#include "WeaponShopFixture.h"
#include "QtText.h"
#include "TColorListBox.h"
#include "TFormAkCheck.h"
#include "TFormInput.h"
#include "TFormSelectArmor.h"
#include "TFormSelectComp.h"
#include "TFormSelectDisk.h"
#include "TFormSelectEngine.h"
#include "TFormSelectFrame.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectWeapon.h"

namespace {

// Highlights the first row of the list whose text holds `name` (code page 932).
template <class List>
bool HighlightRow(List* list, const char* name) {
  for (int row = 0; row < list->count(); ++row) {
    if (Cp932(list->ItemText(row)).find(name) != std::string::npos) {
      list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
      return true;
    }
  }
  ADD_FAILURE() << "no row " << name;
  return false;
}

class NewDesignEndToEnd : public MainFormTest {
 protected:
  // The next part dialog of the class buys the part of that name, after
  // `more` has acted on it.
  template <class Form>
  void Buy(const char* name, std::function<void(Form&)> more = nullptr) {
    dialogs.On<Form>([name, more](Form& form) {
      HighlightRow(form.ColorListBox1, name);
      if (more) more(form);
      form.ButtonBuy->click();
      EXPECT_FALSE(form.isVisible()) << name;
      return ScriptedDialogRunner::kClosedWith;
    });
  }
  void TypeOn(int page, QLineEdit* edit, const char16_t* text) {
    ClickTab(page);
    Type(edit, QString::fromUtf16(text));
  }
};

TEST_F(NewDesignEndToEnd, ANewDesignMadeThroughTheWindowIsSavedOpenedAndPassesTheCheck) {
  Show();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());

  // The texts the game requires, each on its page.
  TypeOn(TMainForm::pgFrame, form->EditAkName, u"蒼天");
  TypeOn(TMainForm::pgComp, form->EditCompName, u"ハル");
  TypeOn(TMainForm::pgPilot, form->EditPilotName, u"風間　隼人");
  TypeOn(TMainForm::pgTeam, form->EditOwnerName, u"山田重工");
  Type(form->EditOwnerID, QStringLiteral("OWN-0042"));
  dialogs.On<TFormInput>([](TFormInput& input) {
    Type(input.EditInput, QStringLiteral("チーム蒼"));
    input.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  form->ButtonMechaNewClick();

  // The parts, in their dialogs: the frame with its coating (ticked as the
  // dialog opens), engine,
  // computer, disk, the armour material and eight plates.
  ClickTab(TMainForm::pgFrame);
  Buy<TFormSelectFrame>("ＲＶＬ−１０", [](TFormSelectFrame& frame) { EXPECT_TRUE(frame.CheckBoxMc->isChecked()); });
  QTest::mouseClick(form->ButtonFrameBody, Qt::LeftButton);
  Buy<TFormSelectEngine>("ＧＸ−４");
  QTest::mouseClick(form->ButtonFrameEng, Qt::LeftButton);
  Buy<TFormSelectArmor>("軽量樹脂");
  QTest::mouseClick(form->ButtonFrameArmor, Qt::LeftButton);
  dialogs.On<TFormSelectArmor>([](TFormSelectArmor& armour) {
    armour.TrackBarHead->setValue(1);
    armour.TrackBarBody->setValue(2);
    armour.TrackBarArmRight->setValue(1);
    armour.TrackBarArmLeft->setValue(1);
    armour.TrackBarLegRight->setValue(2);
    armour.TrackBarLegLeft->setValue(1);
    armour.ButtonBuy->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  QTest::mouseClick(form->ButtonFrameArmor2, Qt::LeftButton);
  ClickTab(TMainForm::pgComp);
  Buy<TFormSelectComp>("ＣＰ−１");
  QTest::mouseClick(form->ButtonCompMachine, Qt::LeftButton);
  Buy<TFormSelectDisk>("汎用ディスク");
  QTest::mouseClick(form->ButtonCompDisk, Qt::LeftButton);

  // A hand gun with a spare magazine, bought on the weapon page with the keys.
  form->PageControlAK->setFocus();
  Press(Qt::Key_W);
  ASSERT_TRUE(form->WeaponPage->InWeaponMode());
  dialogs.On<TFormSelectPart>([](TFormSelectPart& part) {
    part.RadioButtons[1]->click();  // 手
    part.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  dialogs.On<TFormSelectWeapon>([](TFormSelectWeapon& shop) {
    HighlightRow(shop.ColorListBox1, "ハンドガン");
    shop.ButtonBuyClick();
    return ScriptedDialogRunner::kClosedWith;
  });
  dialogs.On<TFormSelectPlace>([](TFormSelectPlace& place) {
    place.ButtonRight->click();  // 右手
    return ScriptedDialogRunner::kClosedWith;
  });
  dialogs.On<TFormSelectRange>([](TFormSelectRange& range) {
    range.PanelDClick(2);  // distance 3
    range.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  boxes.Answer(IDNO);   // auto-fire
  boxes.Answer(IDYES);  // spare magazine
  Press(Qt::Key_Return);
  EXPECT_EQ(TEXT(ak().WeaponSlots[0].Name), "ハンドガン＋");
  EXPECT_EQ(Cp932(form->WeaponPage->WpNamePanels[0]->text()), "ハンドガン＋");
  EXPECT_EQ(+ak().TargetRange[0], 3);
  Press(Qt::Key_Escape);
  ASSERT_FALSE(form->WeaponPage->InWeaponMode());
  EXPECT_EQ(+ak().MoneyLeft, 2000 - (800 + 250 + 40 + 150 + 80 + 240));
  EXPECT_EQ(form->Modified, -1);

  // Saved: the first save asks for the file; nothing is missing, so no
  // question comes.
  const QString path = folder.filePath(QStringLiteral("soten.dat"));
  saveFiles.Choose(path);
  const size_t boxesBefore = boxes.Boxes().size();
  form->SpeedButtonFileSaveClick();
  EXPECT_EQ(boxes.Boxes().size(), boxesBefore);
  ASSERT_EQ(form->Modified, 0);
  const TAkData saved = ak();

  // A new design, then the file opened again: what was saved.
  form->SpeedButtonFileNewClick();
  ASSERT_EQ(TEXT(ak().AkName), "");
  ASSERT_EQ(form->OpenDesignAt(QFile::encodeName(path).toStdString()), 0);
  EXPECT_EQ(TEXT(ak().AkName), "蒼天");
  EXPECT_EQ(TEXT(ak().PilotName), "風間　隼人");
  EXPECT_EQ(TEXT(ak().MechanicName), "チーム蒼");
  EXPECT_EQ(TEXT(ak().FrameName), TEXT(saved.FrameName));
  EXPECT_EQ(TEXT(ak().WeaponSlots[0].Name), "ハンドガン＋");
  EXPECT_EQ(TEXT(ak().WeaponSlots[0].Mount), "右手");
  EXPECT_EQ(+ak().MoneyLeft, +saved.MoneyLeft);
  EXPECT_EQ(+ak().Value, +saved.Value);
  EXPECT_EQ(+ak().Weight, +saved.Weight);

  // The check window's report: every line ends "ＯＫ", down to the weapon.
  std::string report;
  dialogs.On<TFormAkCheck>([&report](TFormAkCheck& check) {
    report = Cp932(check.MemoCheck->toPlainText());
    return DialogBase::mrOk;
  });
  form->SpeedButtonAkTestClick();
  std::istringstream lines(report);
  std::vector<std::string> checked;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    checked.push_back(line);
    const std::string ok = " ＯＫ";
    EXPECT_TRUE(line.size() >= ok.size() && line.compare(line.size() - ok.size(), ok.size(), ok) == 0) << line;
  }
  // The mandatory items, the version, the frame, engine, armour, computer,
  // disk and the weapon.
  ASSERT_EQ(checked.size(), 8u) << report;
  EXPECT_NE(checked.back().find("ハンドガン＋"), std::string::npos) << report;
}

}  // namespace
