// The part dialogs run as their creator runs them, through the dialog
// runner: on the sample's complete design the refund while open, cancel (the
// creator's ButtonCancelClick and RecalcAk) putting back every byte, the
// books after a purchase and a sale; on a new design the sales that a new
// frame or computer forces, the coating, the amplifier's start time and the
// keys.
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "Captions.h"
#include "Libcom.h"
#include "MessageBox.h"
#include "PartDialogFixture.h"

namespace {

// Two sums are tested: the total must equal the design's value plus the money left, and the value
// must equal a fresh price count over the design's parts. A purchase booked without its fields, or
// the reverse, breaks the second.
void ExpectBooksBalance() {
  EXPECT_EQ(+gData->Ak.MoneyTotal, gData->Ak.Value + gData->Ak.MoneyLeft);
  EXPECT_EQ(+gData->Ak.Value, VelaAk().CalkAkPrice(&gData->Ak));
}

// N is taken from the array itself, so the text is cut to N - 1 bytes and keeps its terminator.
// The rest of the field is zero, with no bytes of an earlier name after the new one.
template <size_t N>
void SetText(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// Looks at each byte, not just the first, so the tail of an old name behind an early terminator is
// noticed too.
template <size_t N>
bool AllZero(const char (&field)[N]) {
  for (char c : field) {
    if (c != 0) return false;
  }
  return true;
}

// The design's name field of the part.
std::string DesignNameOf(TPartKind kind) {
  const TAkData& ak = gData->Ak;
  const char* name = nullptr;
  switch (kind) {
    case pkFrame: name = ak.FrameName; break;
    case pkEngine: name = ak.EngineName; break;
    case pkComp: name = ak.CompModel; break;
    case pkDisk: name = ak.DiskName; break;
    case pkSensor: name = ak.SensorName; break;
    case pkMove: name = ak.MoveName; break;
    case pkEsc: name = ak.EscName; break;
    default: name = ak.TurboName; break;
  }
  // Ends at the first zero byte, or after 80 bytes when there is none.
  return std::string(name, strnlen(name, 80));
}

// Each test starts from the opened sample design, and `before` holds the reference copy that the
// sums and the byte comparison use.
class PartDialogOnDesign : public SampleDataTest, public ::testing::WithParamInterface<PartMemberCase> {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    // Copied only once the design is open; an earlier copy would hold the state from before the
    // file was read.
    before = ak();
  }

  TPartKind kind() const { return GetParam().kind; }

  TAkData before;
};

// Cancelling takes two parties: the dialog returns mrCancel, and the caller then has to undo the
// refund made at opening and whatever the highlights left in the design.
TEST_P(PartDialogOnDesign, OpeningRefundsThePartAndCancelPutsBackEveryByte) {
  std::unique_ptr<TPartDialog> form = GetParam().make();
  form->FillList();
  // Read before the dialog runs, because opening it refunds the fitted part.
  const int32_t p0 = FittedPrice(kind());
  const int32_t w0 = FittedWeight(kind());
  ASSERT_GT(p0, 0);
  OnForm(dialogs, *form, [&](TPartDialog& shown) {
    EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + p0);
    EXPECT_EQ(+ak().Value, before.Value - p0);
    EXPECT_EQ(+ak().Weight, before.Weight - w0);
    // Dialogs whose part cannot be sold have no such button, so null is a valid case here.
    if (shown.ButtonSell != nullptr) {
      EXPECT_TRUE(shown.ButtonSell->isEnabled());
    }
    // Walks the list from the bottom up, so the what-if figures of many parts pass through the
    // design before the cancel.
    for (int row = shown.ColorListBox1->count() - 1; row >= 0; --row) Highlight(shown, row);
    if (auto* frame = dynamic_cast<TFormSelectFrame*>(&shown)) frame->CheckBoxMc->click();
    return DialogBase::mrCancel;
  });
  EXPECT_EQ(RunDialog(*form), DialogBase::mrCancel);
  form->ButtonCancelClick();
  // Derived figures have to be worked out again before the bytes are compared.
  gData->RecalcAk();
  EXPECT_EQ(std::memcmp(&before, &ak(), sizeof(TAkData)), 0);
}

TEST_P(PartDialogOnDesign, BuyingAnotherPartKeepsTheBooks) {
  std::unique_ptr<TPartDialog> form = GetParam().make();
  form->FillList();
  std::string bought;
  OnForm(dialogs, *form, [&](TPartDialog& shown) {
    for (int row = 0; row < shown.ColorListBox1->count(); ++row) {
      // Skips the row of the part already fitted, so that the purchase is a real exchange.
      if (row == shown.InitialRow) continue;
      Highlight(shown, row);
      if (shown.ButtonBuy->isEnabled()) {
        // The name is fetched before the click, since that closes the dialog. Blanks are trimmed
        // because catalogue names may be padded.
        bought = TrimBlanks(PartName(kind(), row));
        shown.ButtonBuy->click();
        break;
      }
    }
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(RunDialog(*form), DialogBase::mrOk);
  // Catches the case in which no other row could be bought, which would make the prefix test below
  // pass on an empty name.
  ASSERT_FALSE(bought.empty());
  gData->RecalcAk();
  EXPECT_EQ(+ak().MoneyTotal, +before.MoneyTotal);
  // A prefix test, since a coated frame carries a mark after its catalogue name: ＲＶＬ−１０ is stored
  // as ＲＶＬ−１０／ＭＣ.
  EXPECT_EQ(DesignNameOf(kind()).rfind(bought, 0), 0u) << "bought " << bought;
  ExpectBooksBalance();
}

INSTANTIATE_TEST_SUITE_P(EightDialogs, PartDialogOnDesign, ::testing::ValuesIn(PartMemberCases()), PartCaseName);

// A class of its own lets these tests run over the selling members only, while the fixture stays
// the same.
class SellingDialog : public PartDialogOnDesign {};

// Filters by the member table's CanSell, so the tests may use ButtonSell without a null check.
std::vector<PartMemberCase> SellingMembers() {
  std::vector<PartMemberCase> selling;
  for (const PartMemberCase& c : PartMemberCases()) {
    if (PartMember(c.kind).CanSell) selling.push_back(c);
  }
  return selling;
}

// The refund was already made at opening, so selling just keeps it: the money rises by p0 once,
// and ButtonCancelClick must not follow, as it would belong to a cancel.
TEST_P(SellingDialog, SellClosesWithAbortAndKeepsTheRefund) {
  std::unique_ptr<TPartDialog> form = GetParam().make();
  form->FillList();
  const int32_t p0 = FittedPrice(kind());
  const int32_t w0 = FittedWeight(kind());
  OnForm(dialogs, *form, [](TPartDialog& shown) {
    shown.ButtonSell->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(RunDialog(*form), DialogBase::mrAbort);
  EXPECT_EQ(FittedPrice(kind()), 0);
  EXPECT_EQ(FittedWeight(kind()), 0);
  EXPECT_TRUE(DesignNameOf(kind()).empty());
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + p0);
  EXPECT_EQ(+ak().Weight, before.Weight - w0);
  gData->RecalcAk();
  ExpectBooksBalance();
}

// The same key is sent twice: with the focus on the Buy button the dialog stays open, with the
// focus on the list it closes as a sale.
TEST_P(SellingDialog, BackspaceSellsOnlyFromTheList) {
  std::unique_ptr<TPartDialog> form = GetParam().make();
  form->FillList();
  OnForm(dialogs, *form, [](TPartDialog& shown) {
    shown.ButtonBuy->setFocus();
    QTest::keyClick(shown.ButtonBuy, Qt::Key_Backspace);
    EXPECT_TRUE(shown.isVisible());
    shown.ColorListBox1->setFocus();
    QTest::keyClick(shown.ColorListBox1, Qt::Key_Backspace);
    EXPECT_FALSE(shown.isVisible());
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(RunDialog(*form), DialogBase::mrAbort);
  EXPECT_EQ(FittedPrice(kind()), 0);
}

INSTANTIATE_TEST_SUITE_P(FiveDialogs, SellingDialog, ::testing::ValuesIn(SellingMembers()), PartCaseName);

// ---------------------------------------------------------------------------
// On a new design (2000 Cr).

class PartDialogOnNewDesign : public SampleDataTest {
 public:
  // Runs the form as its creator does, with the user's part in between.
  int Run(TPartDialog& form, std::function<void(TPartDialog&)> user) {
    form.FillList();
    OnForm(dialogs, form, [user](TPartDialog& shown) {
      user(shown);
      // A form the user's part left open is cancelled; one that closed itself keeps its own
      // result.
      return shown.isVisible() ? DialogBase::mrCancel : ScriptedDialogRunner::kClosedWith;
    });
    const int result = RunDialog(form);
    // Only mrOk (bought) and mrAbort (sold) leave the change in the design; any other result is
    // undone here, as the creator must do.
    if (result != DialogBase::mrOk && result != DialogBase::mrAbort) form.ButtonCancelClick();
    gData->RecalcAk();
    return result;
  }

  // A failed ASSERT leaves only this helper, so the dialog stays open and Run then cancels it.
  void Buy(TPartDialog& shown, int row) {
    Highlight(shown, row);
    ASSERT_TRUE(shown.ButtonBuy->isEnabled()) << "row " << row;
    shown.ButtonBuy->click();
  }

  // Writes the fields directly and books the same price and weight through BuyPart; the two must
  // agree or the books no longer balance. Only the power varies, because it is what the frame's
  // level is held against.
  void FitEngine(int32_t power) {
    SetText(ak().EngineName, "ＧＸ−３");
    ak().EnginePower = power;
    ak().EnginePrice = 150;
    ak().EngineWeight = 30;
    gData->BuyPart(150, 30);
  }

  // Price and weight go by the plate: 4 plates cost 20 and weigh 4. They all sit on the left arm,
  // so that one place alone can exceed the frame's level.
  void FitArmour(int32_t leftArmPlates) {
    SetText(ak().ArmorName, "軽量樹脂");
    ak().ArmorUnitPrice = 5;
    ak().ArmorUnitWeight = 1;
    ak().ArmorPlates[bpLeftArm] = leftArmPlates;
    gData->BuyPart(5 * leftArmPlates, leftArmPlates);
  }

  // Booked with weight 0, since a disk weighs nothing.
  void FitDisk(int32_t level) {
    SetText(ak().DiskName, "格闘制御ディスク");
    ak().DiskLevel = level;
    ak().DiskPrice = 900;
    ak().DiskAttack = 3;
    ak().DiskEvasion = 3;
    gData->BuyPart(900, 0);
  }

  // Checks the caption and style of each box on the way, so callers need compare only the texts,
  // in the order shown.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) {
      EXPECT_EQ(box.caption, kCaptionWarning);
      EXPECT_EQ(box.style, MB_OK | MB_ICONEXCLAMATION);
      texts.push_back(box.text);
    }
    return texts;
  }
};

// What a newly bought frame or computer no longer supports is sold, after a
// warning; what it supports stays.
struct ForcedSaleCase {
  const char* label;
  // Fits the part under test before the dialog opens.
  std::function<void(PartDialogOnNewDesign&)> fit;
  bool computer;  // buys the computer ＣＰ−２ (level 2), else a frame of level 3
  const char* warning;  // null: no sale
};

void PrintTo(const ForcedSaleCase& c, std::ostream* os) { *os << c.label; }

class ForcedSale : public PartDialogOnNewDesign, public ::testing::WithParamInterface<ForcedSaleCase> {};

TEST_P(ForcedSale, SellsWhatTheNewPartNoLongerSupports) {
  // Changes the loaded catalogue record, which is safe because each test loads the sample afresh.
  static_cast<TFrameData*>(Record(pkFrame, 0))->Level = 3;
  ak().EnginePower = 0;
  GetParam().fit(*this);
  // The disk rows fit no engine, so power is set by hand; price and weight stay untouched.
  if (GetParam().computer && ak().EnginePower == 0) ak().EnginePower = 1000;
  // Taken after the fitting, so that a part which stays is compared with its fitted state.
  const TAkData fitted = ak();
  std::unique_ptr<TPartDialog> form;
  if (GetParam().computer) form = std::make_unique<TFormSelectComp>();
  else form = std::make_unique<TFormSelectFrame>();
  EXPECT_EQ(Run(*form, [this](TPartDialog& shown) { Buy(shown, GetParam().computer ? 1 : 0); }), DialogBase::mrOk);

  const int32_t paid = GetParam().computer ? 400 : 600 + kCoatingPrice;
  if (GetParam().warning == nullptr) {
    EXPECT_TRUE(BoxTexts().empty());
    // The fitted part stays paid for: with the engine of power 300 that is 2000 - 150 - 800 =
    // 1050.
    EXPECT_EQ(+ak().MoneyLeft, fitted.MoneyLeft - paid);
    EXPECT_EQ(+ak().EnginePower, +fitted.EnginePower);
    EXPECT_EQ(+ak().ArmorPlates[bpLeftArm], +fitted.ArmorPlates[bpLeftArm]);
    EXPECT_EQ(+ak().DiskLevel, +fitted.DiskLevel);
  } else {
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{GetParam().warning});
    // The sold part is fully refunded, so only the new one is paid: 2000 - 800 = 1200 for the
    // frame, 2000 - 400 = 1600 for the computer. The weight is likewise the new part's alone.
    EXPECT_EQ(+ak().MoneyLeft, 2000 - paid);
    EXPECT_EQ(+ak().Weight, GetParam().computer ? 10 : 100);
  }
  EXPECT_EQ(+ak().MoneyTotal, ak().Value + ak().MoneyLeft);
}

// Pairs on either side of each limit. A frame of level 3 carries power up to 300 and 3 plates at
// one place; a computer of level 2 runs a disk of level 2.
const ForcedSaleCase kForcedSales[] = {
    {"engine301", [](PartDialogOnNewDesign& t) { t.FitEngine(301); }, false,
     "エンジンレベルがフレームのレベルを越えていますので、エンジンを売却します"},
    {"engine300", [](PartDialogOnNewDesign& t) { t.FitEngine(300); }, false, nullptr},
    {"plates4", [](PartDialogOnNewDesign& t) { t.FitArmour(4); }, false,
     "装甲値がフレームのレベルを越えていますので、装甲を売却します"},
    {"plates3", [](PartDialogOnNewDesign& t) { t.FitArmour(3); }, false, nullptr},
    {"disk3", [](PartDialogOnNewDesign& t) { t.FitDisk(3); }, true, "ミッションディスクが複雑すぎますので、売却します"},
    {"disk2", [](PartDialogOnNewDesign& t) { t.FitDisk(2); }, true, nullptr},
};

INSTANTIATE_TEST_SUITE_P(FrameAndComputer, ForcedSale, ::testing::ValuesIn(kForcedSales),
                         [](const ::testing::TestParamInfo<ForcedSaleCase>& info) { return info.param.label; });

TEST_F(PartDialogOnNewDesign, ASoldPartLeavesNothingOfItBehind) {
  // 2000 would not do: the frame leaves 1200, the disk then 300, and the computer costs 400 before
  // the disk is refunded. Total and remainder are raised together to keep the books even.
  ak().MoneyTotal = ak().MoneyLeft = 5000;
  static_cast<TFrameData*>(Record(pkFrame, 0))->Level = 3;
  FitEngine(400);
  FitArmour(5);
  TFormSelectFrame frame;
  Run(frame, [this](TPartDialog& shown) { Buy(shown, 0); });
  EXPECT_TRUE(AllZero(ak().EngineName));
  EXPECT_EQ(ak().EnginePower + ak().EnginePrice + ak().EngineWeight, 0);
  EXPECT_TRUE(AllZero(ak().ArmorName));
  EXPECT_EQ(ArmorPlateSum() + ak().ArmorUnitPrice + ak().ArmorUnitWeight, 0);

  // The engine was sold with the frame purchase, so the power has to be set again for the
  // computer.
  ak().EnginePower = 1000;
  FitDisk(3);
  TFormSelectComp comp;
  Run(comp, [this](TPartDialog& shown) { Buy(shown, 1); });
  EXPECT_TRUE(AllZero(ak().DiskName));
  // Joined by OR, not added, because disk figures can be negative and might cancel out in a sum.
  EXPECT_EQ(ak().DiskLevel | ak().DiskAttack | ak().DiskEvasion | ak().DiskPrice, 0);
}

TEST_F(PartDialogOnNewDesign, TheCoatingAddsItsMarkAndPriceAndIsJudgedWhenBought) {
  // With 2000 left the bare frame fits exactly, while the coating brings it to 2200.
  RecordPrice(pkFrame, 1) = ak().MoneyLeft;  // affordable only without the coating
  TFormSelectFrame frame;
  frame.FillList();
  EXPECT_EQ(RowColor(frame, 1), clWindowText);  // the list judges the catalogue price
  Run(frame, [](TPartDialog& shown) {
    auto& form = static_cast<TFormSelectFrame&>(shown);
    Highlight(form, 1);
    EXPECT_TRUE(form.CheckBoxMc->isChecked());
    EXPECT_FALSE(form.ButtonBuy->isEnabled());
    form.CheckBoxMc->click();
    EXPECT_TRUE(form.ButtonBuy->isEnabled());
    form.ColorListBox1->setFocus();
    QTest::keyClick(form.ColorListBox1, Qt::Key_Space);  // Space ticks it again
    EXPECT_TRUE(form.CheckBoxMc->isChecked());
    Highlight(form, 0);
    form.ButtonBuy->click();
  });
  EXPECT_EQ(std::string(ak().FrameName), "ＲＶＬ−１０／ＭＣ");
  EXPECT_EQ(+ak().FramePrice, 600 + 200);
  EXPECT_EQ(+ak().MoneyLeft, 2000 - 800);
}

TEST_F(PartDialogOnNewDesign, DoubleClickBuysOnlyWhatCanBeBought) {
  ak().EnginePower = 1000;
  TFormSelectComp comp;
  EXPECT_EQ(Run(comp,
                [](TPartDialog& shown) {
                  Highlight(shown, 5);  // 4200 Cr: red
                  // Calls the handler directly, so the refusal has to come from the handler and
                  // not from a disabled button.
                  shown.ColorListBox1DblClick();
                  EXPECT_TRUE(shown.isVisible());
                  Highlight(shown, 0);
                  shown.ColorListBox1DblClick();
                }),
            DialogBase::mrOk);
  EXPECT_EQ(std::string(ak().CompModel), "ＣＰ−１");
}

// The amplifier's start time: what the edit shows when the dialog opens, and
// what Buy stores.
struct StartTimeCase {
  int32_t fitted;  // -1: no amplifier fitted
  const char* shown;
};

void PrintTo(const StartTimeCase& c, std::ostream* os) { *os << "start " << c.fitted; }

class AmplifierStartTime : public PartDialogOnNewDesign, public ::testing::WithParamInterface<StartTimeCase> {};

TEST_P(AmplifierStartTime, ShowsTheFittedTimeWithinTheBarAndBuysWhatItShows) {
  ak().EnginePower = 1000;
  // Zero is a real start time, so only -1 means that nothing is fitted.
  if (GetParam().fitted >= 0) {
    SetText(ak().TurboName, "ブーストＩ");
    ak().TurboPrice = 300;
    ak().TurboWeight = 5;
    ak().TurboAmount = 10;
    ak().TurboStart = GetParam().fitted;
    gData->BuyPart(300, 5);
  }
  TFormSelectTurbo form;
  Run(form, [this](TPartDialog& shown) {
    auto& turbo = static_cast<TFormSelectTurbo&>(shown);
    EXPECT_EQ(turbo.EditTime->text(), QString::fromLatin1(GetParam().shown));
    Buy(turbo, 1);
  });
  // What is stored is the time shown, not the one fitted: a fitted 45 opens as 30 and is bought as
  // 30.
  EXPECT_EQ(+ak().TurboStart, std::atoi(GetParam().shown));
}

// Above the bar's end of 30 the time is cut to 30, 0 is kept, and without an amplifier the edit
// starts at 1.
const StartTimeCase kStartTimes[] = {{45, "30"}, {30, "30"}, {12, "12"}, {1, "1"}, {0, "0"}, {-1, "1"}};

INSTANTIATE_TEST_SUITE_P(Fitted, AmplifierStartTime, ::testing::ValuesIn(kStartTimes));

TEST_F(PartDialogOnNewDesign, TheTimeEditTakesDigitsAndMakesOtherCharactersZero) {
  ak().EnginePower = 1000;
  TFormSelectTurbo form;
  Run(form, [this](TPartDialog& shown) {
    auto& turbo = static_cast<TFormSelectTurbo&>(shown);
    EXPECT_FALSE(turbo.EditTime->testAttribute(Qt::WA_InputMethodEnabled));
    // Each Type replaces the previous text. Letters and the full-width digit turn into 0, while
    // the percent sign and the apostrophe stay as typed.
    Type(turbo.EditTime, QStringLiteral("1x"));
    EXPECT_EQ(turbo.EditTime->text(), u"10");
    Type(turbo.EditTime, QStringLiteral("%'a"));
    EXPECT_EQ(turbo.EditTime->text(), u"%'0");
    Type(turbo.EditTime, QStringLiteral("２7"));
    EXPECT_EQ(turbo.EditTime->text(), u"07");
    // Typing never moves the bar; the bar writes the edit.
    EXPECT_EQ(turbo.TrackBarTurbo->value(), 1);
    Type(turbo.EditTime, QStringLiteral("25"));
    // The bar still stands at 1 here, so the 25 stored below can only come from the edit.
    Buy(turbo, 0);
  });
  EXPECT_EQ(+ak().TurboStart, 25);
}

TEST_F(PartDialogOnNewDesign, ArrowsMoveTheBarAndBackspaceInTheTimeEditSellsNothing) {
  ak().EnginePower = 1000;
  SetText(ak().TurboName, "簡易ブースト");
  ak().TurboPrice = 120;
  ak().TurboWeight = 3;
  ak().TurboStart = 3;
  gData->BuyPart(120, 3);
  TFormSelectTurbo form;
  EXPECT_EQ(Run(form,
                [](TPartDialog& shown) {
                  auto& turbo = static_cast<TFormSelectTurbo&>(shown);
                  turbo.ColorListBox1->setFocus();
                  // Arrow keys pressed in the list act on the time bar: from 3 one step right
                  // gives 4, then two steps left give 2.
                  QTest::keyClick(turbo.ColorListBox1, Qt::Key_Right);
                  EXPECT_EQ(turbo.TrackBarTurbo->value(), 4);
                  EXPECT_EQ(turbo.EditTime->text(), u"4");
                  QTest::keyClick(turbo.ColorListBox1, Qt::Key_Left);
                  QTest::keyClick(turbo.ColorListBox1, Qt::Key_Left);
                  EXPECT_EQ(turbo.EditTime->text(), u"2");
                  turbo.EditTime->setFocus();
                  // In the edit, Backspace deletes the single digit and leaves the text empty,
                  // where in the list it would sell the amplifier.
                  QTest::keyClick(turbo.EditTime, Qt::Key_Backspace);
                  EXPECT_TRUE(turbo.isVisible());
                  EXPECT_EQ(turbo.EditTime->text(), QString());
                }),
            DialogBase::mrCancel);
  EXPECT_EQ(+ak().TurboPrice, 120);
  // The cancel brings back the fitted 3, although the edit was empty at the end.
  EXPECT_EQ(+ak().TurboStart, 3);
  EXPECT_EQ(+ak().MoneyLeft, 2000 - 120);
}

}  // namespace
