// The armour dialog in its two modes, run as its creator runs it: the
// material picked from the list (one plate judged where none is fitted),
// the six plate counts on their bars within the frame's level, the row
// highlight and its keys, the books after Buy and after the creator's
// cancel, and a stored count above the frame's level.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <functional>

#include "../SampleFixture.h"
#include "Colors.h"
#include "PartMembers.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"
#include "QtText.h"
#include "TColorListBox.h"
#include "TFormSelectArmor.h"
#include "TStatusRow.h"

namespace {

constexpr int kMaterial = 0;
constexpr int kPlates = 1;

class ArmorDialogTest : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    // A frame of level 5 on an engine with power to spare.
    ak().FrameLevel = 5;
    ak().EnginePower = 1000;
  }

  // Material 反応装甲 (35 Cr, 3 a plate) with the counts by body part.
  void FitArmour(std::initializer_list<int32_t> plates, int32_t unitPrice = 35, int32_t unitWeight = 3) {
    std::memset(ak().ArmorName, 0, sizeof ak().ArmorName);
    std::strcpy(ak().ArmorName, "反応装甲");
    ak().ArmorUnitPrice = unitPrice;
    ak().ArmorUnitWeight = unitWeight;
    int i = 0;
    for (int32_t n : plates) ak().ArmorPlates[i++] = n;
    const int32_t sum = ArmorPlateSum();
    gData->BuyPart(unitPrice * sum, unitWeight * sum);
  }

  // Runs the dialog in a mode as its creator does; the user acts in
  // between. The creator's cancel follows any result but mrOk.
  int Run(int mode, std::function<void(TFormSelectArmor&)> user) {
    TFormSelectArmor form;
    form.FillList();
    form.SetMode(mode);
    dialogs.On<TFormSelectArmor>([user](TFormSelectArmor& shown) {
      user(shown);
      return shown.isVisible() ? DialogBase::mrCancel : ScriptedDialogRunner::kClosedWith;
    });
    const int result = RunDialog(form);
    if (result != DialogBase::mrOk) form.ButtonCancelClick();
    gData->RecalcAk();
    return result;
  }

  static void Key(TFormSelectArmor& form, Qt::Key key) {
    QWidget* focused = form.focusWidget() != nullptr ? form.focusWidget() : &form;
    QTest::keyClick(focused, key);
  }

  static QString HighlightedRow(const TFormSelectArmor& form) {
    QString caption;
    for (QLabel* panel : form.RowPanels) {
      if (panel->palette().color(QPalette::Window) == ToQColor(clTeal, panel->palette())) {
        EXPECT_TRUE(caption.isEmpty()) << "two rows highlighted";
        caption = panel->text();
      }
    }
    return caption;
  }

  void ExpectBooksBalance() {
    EXPECT_EQ(+ak().MoneyTotal, ak().Value + ak().MoneyLeft);
    EXPECT_EQ(+ak().Value, VelaAk().CalkAkPrice(&ak()));
  }
};

TEST_F(ArmorDialogTest, TheModesShowOnePageEachWithTheirOwnBuyCaption) {
  Run(kMaterial, [](TFormSelectArmor& form) {
    EXPECT_TRUE(form.PageControlArmor->isTabVisible(0));
    EXPECT_FALSE(form.PageControlArmor->isTabVisible(1));
    EXPECT_EQ(form.ButtonBuy->text(), u"材質決定");
    EXPECT_EQ(form.windowTitle(), u"装甲材/装甲値 (5 種類)");
    EXPECT_EQ(form.ColorListBox1->ItemText(4), cp932::ToQString("反応装甲                35       3"));
  });
  Run(kPlates, [](TFormSelectArmor& form) {
    EXPECT_FALSE(form.PageControlArmor->isTabVisible(0));
    EXPECT_TRUE(form.PageControlArmor->isTabVisible(1));
    EXPECT_EQ(form.ButtonBuy->text(), u"装甲値決定");
    EXPECT_TRUE(form.ButtonBuy->isEnabled());
    // The counts cannot be typed into and look it; their tip names what
    // sets them.
    for (QLabel* count : form.ValuePanels) {
      EXPECT_EQ(count->palette().color(QPalette::Window), form.palette().color(QPalette::Window));
      EXPECT_NE(count->palette().color(QPalette::Window), QColor(Qt::white));
      EXPECT_TRUE(count->toolTip().contains(form.ButtonBuy->text())) << count->toolTip().toStdString();
    }
    form.move(50, 60);
  });
  EXPECT_EQ(TRegIniFile(kDorvSettingsKey).ReadInteger("Window", "DlgArmorTop", -1), 60);
}

TEST_F(ArmorDialogTest, WithoutPlatesAMaterialIsJudgedByOnePlateAndBoughtForNothing) {
  ak().MoneyLeft = 34;
  ak().MoneyTotal = 34;
  Run(kMaterial, [](TFormSelectArmor& form) {
    EXPECT_EQ(form.ColorListBox1->ItemColor(4), clRed);  // 35 Cr a plate
    EXPECT_EQ(form.ColorListBox1->ItemColor(0), clWindowText);
    form.ColorListBox1->setCurrentRow(4);
    EXPECT_FALSE(form.ButtonBuy->isEnabled());
  });
  ak().MoneyLeft = 35;
  ak().MoneyTotal = 35;
  EXPECT_EQ(Run(kMaterial,
                [](TFormSelectArmor& form) {
                  EXPECT_EQ(form.ColorListBox1->ItemColor(4), clWindowText);
                  form.ColorListBox1->setCurrentRow(4);
                  EXPECT_EQ(form.StatusBar2->text(), cp932::ToQString("被弾の瞬間に炸裂して衝撃を打ち消す"));
                  EXPECT_EQ(form.StatusBar1->Panel(1)->text(), u"0");  // the one plate's what-if
                  form.ButtonBuy->click();
                }),
            DialogBase::mrOk);
  EXPECT_STREQ(ak().ArmorName, "反応装甲");
  EXPECT_EQ(+ak().ArmorUnitPrice, 35);
  EXPECT_EQ(ArmorPlateSum(), 0);
  EXPECT_EQ(+ak().MoneyLeft, 35);
}

TEST_F(ArmorDialogTest, WithoutMaterialTheStatusSaysUndecidedAndPlatesCostNothing) {
  EXPECT_EQ(Run(kPlates,
                [](TFormSelectArmor& form) {
                  EXPECT_EQ(form.StatusBar2->text(),
                            cp932::ToQString("装甲材質：未定  （装甲枚数はフレームレベル 5 が上限です）"));
                  form.TrackBarHead->setValue(5);
                  form.TrackBarLegLeft->setValue(2);
                  EXPECT_EQ(form.PanelHead2->text(), u"5");
                  EXPECT_EQ(form.PlateTotal, 7);
                  EXPECT_EQ(form.StatusBar1->Panel(1)->text(), u"2000");
                  form.ButtonBuy->click();
                }),
            DialogBase::mrOk);
  EXPECT_EQ(+ak().ArmorPlates[bpHead], 5);
  EXPECT_EQ(+ak().ArmorPlates[bpLeftLeg], 2);
  EXPECT_EQ(+ak().MoneyLeft, 2000);
}

// Keys on the plate page: what a key does to the highlighted row's bar or to
// the highlight, from a start.
struct PlateKeyCase {
  const char* label;
  int row;          // the highlighted row (0 head .. 5 left leg)
  int32_t count;    // its bar's count before the key
  Qt::Key key;
  int32_t after;    // the count after the key
  const char16_t* highlighted;  // the row highlighted after the key
};

void PrintTo(const PlateKeyCase& c, std::ostream* os) { *os << c.label; }

class PlateKeys : public ArmorDialogTest, public ::testing::WithParamInterface<PlateKeyCase> {};

TEST_P(PlateKeys, MoveTheCountWithinTheFrameLevelOrTheHighlightRoundTheRows) {
  const PlateKeyCase& c = GetParam();
  Run(kPlates, [&c](TFormSelectArmor& form) {
    EXPECT_EQ(HighlightedRow(form), u"頭部");
    for (int i = 0; i < c.row; ++i) Key(form, Qt::Key_Down);
    QSlider* bar = form.TrackBars[form.RowParts[c.row]];
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 5);
    bar->setValue(c.count);
    Key(form, c.key);
    EXPECT_EQ(bar->value(), c.after);
    EXPECT_EQ(form.ValuePanels[form.RowParts[c.row]]->text(), QString::number(c.after));
    EXPECT_EQ(form.PlateTotal, c.after);
    EXPECT_EQ(HighlightedRow(form), QString::fromUtf16(c.highlighted));
  });
}

const PlateKeyCase kPlateKeys[] = {
    {"RightAtTheLevel", 0, 5, Qt::Key_Right, 5, u"頭部"},
    {"Right", 1, 4, Qt::Key_Right, 5, u"胴部"},
    {"LeftAtNone", 2, 0, Qt::Key_Left, 0, u"右腕"},
    {"Left", 3, 2, Qt::Key_Left, 1, u"左腕"},
    {"UpFromTheTop", 0, 0, Qt::Key_Up, 0, u"左脚"},
    {"DownFromTheBottom", 5, 0, Qt::Key_Down, 0, u"頭部"},
    {"Down", 2, 0, Qt::Key_Down, 0, u"左腕"},
};

INSTANTIATE_TEST_SUITE_P(FrameLevel5, PlateKeys, ::testing::ValuesIn(kPlateKeys),
                         [](const ::testing::TestParamInfo<PlateKeyCase>& info) { return info.param.label; });

TEST_F(ArmorDialogTest, TheHighlightedRowIsTealWithWhiteTextAndFollowsAClick) {
  Run(kPlates, [](TFormSelectArmor& form) {
    const QPalette highlighted = form.PanelHead->palette();
    EXPECT_EQ(highlighted.color(QPalette::Window), QColor(0, 128, 128));  // 8421376
    EXPECT_EQ(highlighted.color(QPalette::WindowText), QColor(Qt::white));
    QTest::mouseClick(form.PanelLegRight, Qt::LeftButton);
    EXPECT_EQ(HighlightedRow(form), u"右脚");
    EXPECT_EQ(form.CurRow, 4);
    EXPECT_NE(form.PanelHead->palette().color(QPalette::WindowText), QColor(Qt::white));
  });
}

TEST_F(ArmorDialogTest, BuyIsDisabledOncePlatesCostMoreThanTheMoney) {
  FitArmour({2, 0, 0, 0, 0, 0});
  ak().MoneyLeft = 35;  // with the two refunded: one more plate, not two
  ak().MoneyTotal = ak().MoneyLeft + ak().Value;
  EXPECT_EQ(Run(kPlates,
                [](TFormSelectArmor& form) {
                  form.TrackBarBody->setValue(1);
                  EXPECT_TRUE(form.ButtonBuy->isEnabled());
                  form.TrackBarBody->setValue(2);
                  EXPECT_FALSE(form.ButtonBuy->isEnabled());
                  EXPECT_EQ(form.StatusBar1->Panel(1)->text(), u"-35");
                  form.TrackBarHead->setValue(1);
                  EXPECT_TRUE(form.ButtonBuy->isEnabled());
                  form.ButtonBuy->click();
                }),
            DialogBase::mrOk);
  EXPECT_EQ(+ak().ArmorPlates[bpHead], 1);
  EXPECT_EQ(+ak().ArmorPlates[bpTorso], 2);
  ExpectBooksBalance();
}

TEST_F(ArmorDialogTest, CancelBooksTheOldArmourBackInBothModes) {
  FitArmour({3, 1, 1, 2, 2, 4});
  gData->RecalcAk();
  const TAkData before = ak();
  for (int mode : {kMaterial, kPlates}) {
    EXPECT_EQ(Run(mode,
                  [&before](TFormSelectArmor& form) {
                    EXPECT_EQ(+gData->Ak.MoneyLeft, before.MoneyLeft + 35 * 13);
                    EXPECT_EQ(+gData->Ak.Weight, before.Weight - 3 * 13);
                    form.ColorListBox1->setCurrentRow(0);
                    form.TrackBarHead->setValue(0);
                  }),
              DialogBase::mrCancel);
    EXPECT_EQ(std::memcmp(&before, &ak(), sizeof(TAkData)), 0) << "mode " << mode;
  }
}

TEST_F(ArmorDialogTest, AMaterialBoughtKeepsThePlatesAndBooksThemAtItsPrice) {
  FitArmour({3, 1, 1, 2, 2, 4});
  EXPECT_EQ(Run(kMaterial,
                [](TFormSelectArmor& form) {
                  EXPECT_EQ(form.ColorListBox1->currentRow(), 4);  // the fitted material
                  form.ColorListBox1->setCurrentRow(0);             // 軽量樹脂, 5 and 1 a plate
                  EXPECT_EQ(form.StatusBar1->Panel(1)->text(), QString::number(gData->Ak.MoneyLeft - 5 * 13));
                  form.ButtonBuy->click();
                }),
            DialogBase::mrOk);
  EXPECT_STREQ(ak().ArmorName, "軽量樹脂");
  EXPECT_EQ(ArmorPlateSum(), 13);
  EXPECT_EQ(+ak().MoneyLeft, 2000 - 5 * 13);
  ExpectBooksBalance();
}

TEST_F(ArmorDialogTest, ACountAboveTheFrameLevelIsRefundedAsStoredAndBoughtAsItsBarStands) {
  FitArmour({8, 1, 0, 0, 0, 0});  // 8 on the head of a level-5 frame
  const int32_t moneyBefore = ak().MoneyLeft;
  EXPECT_EQ(Run(kPlates,
                [moneyBefore](TFormSelectArmor& form) {
                  EXPECT_EQ(+gData->Ak.MoneyLeft, moneyBefore + 35 * 9);
                  EXPECT_EQ(form.TrackBarHead->value(), 5);
                  EXPECT_EQ(form.PanelHead2->text(), u"5");
                  EXPECT_EQ(form.PlateTotal, 6);
                  form.ButtonBuy->click();
                }),
            DialogBase::mrOk);
  EXPECT_EQ(+ak().ArmorPlates[bpHead], 5);
  EXPECT_EQ(+ak().MoneyLeft, moneyBefore + 35 * 3);
  ExpectBooksBalance();

  // The same when a material is bought: the counts as their bars stand.
  gData->SellPart(35 * ArmorPlateSum(), 3 * ArmorPlateSum());
  FitArmour({7, 0, 0, 0, 0, 0});
  EXPECT_EQ(Run(kMaterial, [](TFormSelectArmor& form) { form.ButtonBuy->click(); }), DialogBase::mrOk);
  EXPECT_EQ(+ak().ArmorPlates[bpHead], 5);
  ExpectBooksBalance();
}

}  // namespace
