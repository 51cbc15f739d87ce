// The main window's part and crew commands as the user runs them: the
// preconditions, the part dialogs' protocol (dialogs scripted through the
// dialog runner, boxes through the scripted presenter), the armour sale, the
// two sell-all commands, a new pilot or mechanic team, the owner data and
// team profile taken from the team record, and the change handlers of the
// page texts.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Captions.h"
#include "Colors.h"
#include "ControlText.h"
#include "Cp932.h"
#include "QtText.h"
#include "MainFormFixture.h"
#include "MessageBox.h"
#include "TColorListBox.h"
#include "TFormInput.h"
#include "TFormSelectArmor.h"
#include "TFormSelectComp.h"
#include "TFormSelectEngine.h"
#include "TFormSelectFrame.h"
#include "TFormSetPlan.h"
#include "TPartDialog.h"
#include "TShape.h"
#include "TStatusRow.h"

namespace {

using Command = void (TMainForm::*)();

// The comparison covers the whole struct byte by byte, so bytes left behind a name's terminator
// count as a difference too, not just the visible values.
bool SameDesign(const TAkData& a, const TAkData& b) { return std::memcmp(&a, &b, sizeof(TAkData)) == 0; }

// N is deduced from the array itself, so the fill and the store both work with the field's real
// size; passing a plain pointer would not compile.
template <size_t N>
void SetField(char (&field)[N], const char* text) {
  // Zeroing first keeps the tail of a longer earlier text from staying behind the new one, where a
  // byte comparison would see it.
  std::memset(field, 0, N);
  cp932::StoreText(field, text);
}

// A script for the next dialog of a class: `act` on it, then close it with
// `result`.
void Script(ScriptedDialogRunner& dialogs, const char* className, std::function<void(QDialog&)> act, int result) {
  // Both values are captured by copy because the runner calls this lambda later, when a command
  // opens the dialog and Script has long returned.
  dialogs.On(className, [act, result](QDialog& dialog) {
    if (act) act(dialog);
    // With kClosedWith as the result, the run is recorded with whatever the dialog closed itself
    // with, so an act that clicks a button yields that button's own result.
    return result;
  });
}

// Reads the design at the moment of the call, so it must come after the command whose effect on
// the status row is being compared.
std::string Money() { return std::to_string(gData->Ak.MoneyLeft); }

class MainFormParts : public MainFormTest {
 protected:
  // The sample's complete design, shown on a window built for it.
  void OpenComplete() {
    // The design is loaded before the window is built, so the window starts out showing it and
    // begins with Modified at 0.
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
    BuildForm();
  }

  void ShowPageOf(int page) {
    // Activating a page and filling it are separate steps. The commands refresh the active page,
    // so a check on a panel needs both done beforehand.
    form->SetActivePage(page);
    form->ShowPage(page);
  }

  // Panel 1 of the status row holds the money left as bare digits, for example "1400".
  QString StatusMoney() const { return form->StatusBar1->Panel(1)->text(); }

  // The texts of the boxes shown so far.
  std::vector<std::string> BoxTexts() const {
    // The list grows until boxes.Clear() is called, so comparing it with a one-element vector also
    // proves that no second box appeared.
    std::vector<std::string> texts;
    for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
    return texts;
  }
};

// --- Preconditions -------------------------------------------------------------------

TEST_F(MainFormParts, ACommandWithoutThePartsItNeedsWarnsAndOpensNoDialog) {
  const char* noFrame = "ムーバルフレームを先に購入してください";
  const char* noEngine = "エンジンを先に購入してください";
  const char* noComputer = "コンピュータを先に購入してください";
  // What the design has bought: a frame, an engine, a computer (price only:
  // the precondition reads nothing else).
  const struct {
    const char* label;
    Command command;
    // Rows that lack several parts fix the order of the checks: the amplifier row has neither
    // frame nor engine and expects the frame warning, so the frame is tested first. The sensor row
    // has the frame and gets the engine warning.
    bool frame, engine, computer;
    const char* warning;
  } cases[] = {
      {"engine, no frame", &TMainForm::ButtonFrameEngClick, false, false, false, noFrame},
      {"sensor, frame without engine", &TMainForm::ButtonOtherSensorClick, true, false, false, noEngine},
      {"disk, no computer", &TMainForm::ButtonCompDiskClick, true, true, false, noComputer},
      {"computer, no frame", &TMainForm::ButtonCompMachineClick, false, true, false, noFrame},
      {"armour material, no engine", &TMainForm::ButtonFrameArmorClick, true, false, false, noEngine},
      {"armour plates, no frame", &TMainForm::ButtonFrameArmor2Click, false, false, false, noFrame},
      {"propulsion, no frame", &TMainForm::ButtonOtherMoveClick, false, true, true, noFrame},
      {"escape device, no engine", &TMainForm::ButtonOtherEscClick, true, false, true, noEngine},
      {"amplifier, no frame", &TMainForm::ButtonOtherTurboClick, false, false, false, noFrame},
  };
  for (const auto& c : cases) {
    // A fresh design and window per row keep one row's purchases out of the next. The prices must
    // be set after NewDesign, which resets them.
    gData->NewDesign();
    ak().FramePrice = c.frame ? 600 : 0;
    ak().EnginePrice = c.engine ? 250 : 0;
    ak().CompPrice = c.computer ? 400 : 0;
    BuildForm();
    boxes.Clear();
    // The copy is taken after the window is built, so just the command itself can account for a
    // difference.
    const TAkData before = ak();
    (form.get()->*c.command)();
    // A fatal check, because the lines below index the first box and would read past the end of an
    // empty list.
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.label;
    EXPECT_EQ(boxes.Boxes()[0].text, c.warning) << c.label;
    EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionWarning) << c.label;
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION) << c.label;
    // The runs are not cleared between rows, so this covers the earlier rows as well, and the
    // single run expected after the loop relies on it.
    EXPECT_TRUE(dialogs.Runs().empty()) << c.label;
    EXPECT_TRUE(SameDesign(ak(), before)) << c.label;
    EXPECT_EQ(form->Modified, 0) << c.label;
  }
  // The frame needs nothing: its dialog opens on an empty design.
  gData->NewDesign();
  BuildForm();
  form->ButtonFrameBodyClick();
  ASSERT_EQ(dialogs.Runs().size(), 1u);
  EXPECT_EQ(dialogs.Runs()[0].className, "TFormSelectFrame");
}

// --- The part dialogs' protocol ---------------------------------------------------

TEST_F(MainFormParts, ADialogClosedWithoutAPurchaseLeavesEveryByteOfTheDesign) {
  OpenComplete();
  // The user looks at other parts first: each highlighted frame, engine or
  // sensor stands in the design while the dialog is open.
  const auto highlightTwo = [](QDialog& dialog) {
    // The cast is unchecked; it holds because the script is registered under the class name of a
    // dialog derived from TPartDialog.
    auto& part = static_cast<TPartDialog&>(dialog);
    // Two highlights in a row show that closing restores the design from before the dialog opened,
    // and not the part highlighted just before the last one.
    part.ColorListBox1->setCurrentRow(1);
    part.ColorListBox1->setCurrentRow(3);
  };
  const auto movePlates = [](QDialog& dialog) {
    auto& armour = static_cast<TFormSelectArmor&>(dialog);
    armour.TrackBarHead->setValue(2);
    armour.TrackBarBody->setValue(0);
  };
  const auto highlightMaterial = [](QDialog& dialog) {
    static_cast<TFormSelectArmor&>(dialog).ColorListBox1->setCurrentRow(0);
  };
  // The sensor and disk rows use mrCancel alone. Those dialogs can sell, and for them mrAbort
  // counts as a change, as the next test shows. For the frame, computer and armour dialogs mrAbort
  // must leave the design alone just like mrCancel.
  const struct {
    const char* label;
    Command command;
    const char* className;
    std::function<void(QDialog&)> act;
    int result;
  } cases[] = {
      {"frame, cancelled", &TMainForm::ButtonFrameBodyClick, "TFormSelectFrame", highlightTwo, DialogBase::mrCancel},
      {"frame, closed otherwise", &TMainForm::ButtonFrameBodyClick, "TFormSelectFrame", highlightTwo,
       DialogBase::mrAbort},
      {"engine", &TMainForm::ButtonFrameEngClick, "TFormSelectEngine", highlightTwo, DialogBase::mrCancel},
      {"computer", &TMainForm::ButtonCompMachineClick, "TFormSelectComp", highlightTwo, DialogBase::mrAbort},
      {"sensor", &TMainForm::ButtonOtherSensorClick, "TFormSelectSensor", highlightTwo, DialogBase::mrCancel},
      {"disk", &TMainForm::ButtonCompDiskClick, "TFormSelectDisk", highlightTwo, DialogBase::mrCancel},
      {"armour material", &TMainForm::ButtonFrameArmorClick, "TFormSelectArmor", highlightMaterial,
       DialogBase::mrCancel},
      {"armour plates", &TMainForm::ButtonFrameArmor2Click, "TFormSelectArmor", movePlates, DialogBase::mrAbort},
      {"plan", &TMainForm::ButtonCompPlanClick, "TFormSetPlan",
       [](QDialog& dialog) { static_cast<TFormSetPlan&>(dialog).TrackBarAttack->setValue(10); },
       DialogBase::mrCancel},
  };
  for (const auto& c : cases) {
    const TAkData before = ak();
    // The runner keeps its history across rows, so the count is taken beforehand and must grow by
    // exactly one.
    const size_t runs = dialogs.Runs().size();
    Script(dialogs, c.className, c.act, c.result);
    (form.get()->*c.command)();
    ASSERT_EQ(dialogs.Runs().size(), runs + 1) << c.label;
    EXPECT_EQ(dialogs.Runs().back().result, c.result) << c.label;
    EXPECT_TRUE(SameDesign(ak(), before)) << c.label;
    // Modified is not reset between rows, so a row that set it would make the later rows fail too;
    // look at the first failing label.
    EXPECT_EQ(form->Modified, 0) << c.label;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainFormParts, TheDialogsThatSellCountEveryResultButCancelAsAChange) {
  OpenComplete();
  // ASSERT_TRUE returns from its function without a value, which is why this lambda must return
  // void.
  const auto sell = [](QDialog& dialog) {
    auto& part = static_cast<TPartDialog&>(dialog);
    // click() on a disabled button does nothing, so without this check a missing sale would show
    // up later as a puzzling money mismatch.
    ASSERT_TRUE(part.ButtonSell->isEnabled());
    part.ButtonSell->click();
  };
  const struct {
    const char* label;
    Command command;
    const char* className;
    int page;
    // A pointer to member lets the table name the label without holding a widget; it is resolved
    // against the current form inside the loop.
    QLabel* TMainForm::*panel;  // shows the part's name
    std::function<int32_t(const TAkData&)> price;
    std::function<std::string(const TAkData&)> name;
  } cases[] = {
      {"disk", &TMainForm::ButtonCompDiskClick, "TFormSelectDisk", TMainForm::pgComp, &TMainForm::PanelCompDisk,
       [](const TAkData& a) { return +a.DiskPrice; }, [](const TAkData& a) { return std::string(a.DiskName); }},
      {"sensor", &TMainForm::ButtonOtherSensorClick, "TFormSelectSensor", TMainForm::pgOpt,
       &TMainForm::PanelOtherSensor, [](const TAkData& a) { return +a.SensorPrice; },
       [](const TAkData& a) { return std::string(a.SensorName); }},
      {"propulsion", &TMainForm::ButtonOtherMoveClick, "TFormSelectMove", TMainForm::pgOpt,
       &TMainForm::PanelOtherMove, [](const TAkData& a) { return +a.MovePrice; },
       [](const TAkData& a) { return std::string(a.MoveName); }},
      {"escape device", &TMainForm::ButtonOtherEscClick, "TFormSelectEsc", TMainForm::pgOpt,
       &TMainForm::PanelOtherEscape, [](const TAkData& a) { return +a.EscPrice; },
       [](const TAkData& a) { return std::string(a.EscName); }},
      {"amplifier", &TMainForm::ButtonOtherTurboClick, "TFormSelectTurbo", TMainForm::pgOpt,
       &TMainForm::PanelOtherTurbo, [](const TAkData& a) { return +a.TurboPrice; },
       [](const TAkData& a) { return std::string(a.TurboName); }},
  };
  // The rows share one design and one window, so the sales add up. Each row therefore compares
  // with its own copy taken just before the command, and not with the loaded sample.
  for (const auto& c : cases) {
    // The previous row left Modified at -1; without this reset the check at the end of the row
    // would pass even if the command set nothing.
    form->ClearModified();
    ShowPageOf(c.page);
    QLabel* panel = form.get()->*c.panel;
    // The panel must show a name first, otherwise finding it empty after the sale would prove
    // nothing.
    ASSERT_FALSE(panel->text().isEmpty()) << c.label;
    const TAkData before = ak();
    Script(dialogs, c.className, sell, ScriptedDialogRunner::kClosedWith);
    (form.get()->*c.command)();
    EXPECT_EQ(dialogs.Runs().back().result, DialogBase::mrAbort) << c.label;
    EXPECT_EQ(c.name(ak()), "") << c.label;
    // The price is read from the copy, since the sale clears the part in the live design. The
    // unary plus turns the field into a plain value, so the macro does not bind a reference to the
    // struct member.
    EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + c.price(before)) << c.label;
    // The page and the status row show the sale.
    EXPECT_EQ(panel->text(), QString()) << c.label;
    EXPECT_EQ(StatusMoney(), QString::fromStdString(Money())) << c.label;
    EXPECT_EQ(form->Modified, -1) << c.label;
  }
}

TEST_F(MainFormParts, APurchaseShowsTheNewPartOnTheActivePage) {
  ShowPageOf(TMainForm::pgFrame);
  Script(
      dialogs, "TFormSelectFrame",
      [](QDialog& dialog) {
        auto& frame = static_cast<TFormSelectFrame&>(dialog);
        // Clicked just when checked, so the box ends up clear whatever state the dialog opened
        // with. A click also emits clicked(), which setChecked() would not.
        if (frame.CheckBoxMc->isChecked()) frame.CheckBoxMc->click();
        frame.ColorListBox1->setCurrentRow(0);
        frame.ButtonBuy->click();
      },
      ScriptedDialogRunner::kClosedWith);
  form->ButtonFrameBodyClick();
  // A purchase closes the dialog with mrOk, while a sale closes it with mrAbort; the commands tell
  // the outcomes apart by this result.
  EXPECT_EQ(dialogs.Runs().back().result, DialogBase::mrOk);
  EXPECT_EQ(form->PanelFrameBody->text(), cp932::ToQString("ＲＶＬ−１０"));
  EXPECT_EQ(form->ShapeFrame->BrushColor(), clGreen);
  // No sample is loaded here: the design starts with 2000 and the frame in row 0 costs 600, which
  // leaves 1400 in the design and in the status row.
  EXPECT_EQ(+ak().MoneyLeft, 2000 - 600);
  EXPECT_EQ(StatusMoney(), u"1400");
  EXPECT_EQ(form->Modified, -1);
}

// --- Armour sale -----------------------------------------------------------------------

TEST_F(MainFormParts, TheArmourSaleReturnsThePlatesAtTheirUnitPrice) {
  const struct {
    const char* label;
    int32_t unitPrice;
    // Where no question is expected the answer is IDCANCEL, so a box shown by mistake would also
    // stop the sale.
    int32_t answer;  // to the question, when one is asked
    bool asked;
    bool sold;
  } cases[] = {
      {"sold", 5, IDOK, true, true},
      {"cancelled", 5, IDCANCEL, true, false},
      {"no price: nothing to ask", 0, IDCANCEL, false, true},
  };
  for (const auto& c : cases) {
    // Loaded anew for each row, because a completed sale empties the armour that the next row
    // needs.
    OpenComplete();
    ak().ArmorUnitPrice = c.unitPrice;
    ak().ArmorUnitWeight = 2;
    // The six counts add up to 10 plates. At a unit price of 5 and a unit weight of 2 the sale
    // returns 50 and takes 20 off the weight. At a unit price of 0 no money moves, but the weight
    // still drops by 20.
    const int32_t plates[6] = {2, 2, 2, 2, 1, 1};
    std::memcpy(ak().ArmorPlates, plates, sizeof plates);
    ShowPageOf(TMainForm::pgFrame);
    const TAkData before = ak();
    boxes.Clear();
    boxes.Answer(c.answer);
    form->ButtonFrameArmor3Click();
    if (c.asked) {
      ASSERT_EQ(boxes.Boxes().size(), 1u) << c.label;
      EXPECT_EQ(boxes.Boxes()[0].text, "装甲を全て売却しても良いですか？") << c.label;
      EXPECT_EQ(boxes.Boxes()[0].caption, kCaptionQuestion) << c.label;
      EXPECT_EQ(boxes.Boxes()[0].style, MB_OKCANCEL | MB_ICONQUESTION) << c.label;
    } else {
      EXPECT_TRUE(boxes.Boxes().empty()) << c.label;
    }
    if (!c.sold) {
      EXPECT_TRUE(SameDesign(ak(), before)) << c.label;
      EXPECT_EQ(form->Modified, 0) << c.label;
      continue;
    }
    EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + 10 * c.unitPrice) << c.label;
    EXPECT_EQ(+ak().Value, before.Value - 10 * c.unitPrice) << c.label;
    EXPECT_EQ(+ak().Weight, before.Weight - 20) << c.label;
    // A sale moves money from Value to MoneyLeft by the same amount, so the total must not change.
    EXPECT_EQ(+ak().MoneyTotal, before.MoneyTotal) << c.label;
    EXPECT_STREQ(ak().ArmorName, "") << c.label;
    EXPECT_EQ(+ak().ArmorUnitPrice, 0) << c.label;
    EXPECT_EQ(form->PanelFrameArmor->text(), QString()) << c.label;
    // With the armour gone there is nothing left to sell, so the page refresh must also disable
    // the sale button.
    EXPECT_FALSE(form->ButtonFrameArmor3->isEnabled()) << c.label;
    EXPECT_EQ(form->Modified, -1) << c.label;
  }
}

// --- Sell all -----------------------------------------------------------------------------

TEST_F(MainFormParts, SellingAllPartsKeepsTheCrewAndWhatWasTypedOnTheOpenPage) {
  OpenComplete();
  form->ExecuteCommand(TMainForm::cmPilot);
  Type(form->EditPilotName, QStringLiteral("新しい名前"));
  // Typing marks the design modified, so the flag is cleared to let the checks below see the
  // effect of the command alone.
  form->ClearModified();
  const TAkData before = ak();

  // Refusal comes first because it must leave everything as it was, which lets the confirmed sale
  // run on the same window and the same typed name.
  boxes.Answer(IDCANCEL);
  form->SpeedButtonSellAllClick();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"すべてのパーツを売却しても良いですか？\r\n"
                                                 "（オーナー・パイロット・チームの情報は初期化しません）"});
  EXPECT_EQ(boxes.Boxes()[0].style, MB_OKCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(SameDesign(ak(), before));
  EXPECT_EQ(form->Modified, 0);

  boxes.Answer(IDOK);
  form->SpeedButtonSellAllClick();
  // The typed name has to survive in the design and, after the page is filled again, in the edit;
  // a refill from a design without it would wipe the user's input.
  EXPECT_STREQ(ak().PilotName, "新しい名前");
  EXPECT_STREQ(ak().OwnerName, before.OwnerName);
  EXPECT_STREQ(ak().MechanicName, before.MechanicName);
  EXPECT_EQ(+ak().FramePrice, 0);
  EXPECT_EQ(+ak().WeaponSlots[0].Price, 0);
  EXPECT_EQ(+ak().Value, 0);
  // With nothing bought any more, Value is 0 and the money left equals the whole total.
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyTotal);
  EXPECT_EQ(form->EditPilotName->text(), u"新しい名前");
  EXPECT_EQ(StatusMoney(), QString::number(before.MoneyTotal));
  EXPECT_EQ(form->Modified, -1);
}

TEST_F(MainFormParts, SellingAllWeaponsRefundsEverySlotAndKeepsTheParts) {
  OpenComplete();
  const TAkData before = ak();
  int32_t weapons = 0;
  for (int i = 0; i < kWeaponSlots; ++i) weapons += before.WeaponSlots[i].Price;
  // If the sample carried no weapons the sum would be 0, and the refund checks below would pass
  // without anything being sold.
  ASSERT_GT(weapons, 0);

  boxes.Answer(IDOK);
  form->SpeedButtonSellWeaponClick();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"すべての武装を売却しても良いですか？"});
  for (int i = 0; i < kWeaponSlots; ++i) {
    EXPECT_EQ(+ak().WeaponSlots[i].Price, 0) << i;
    // The space a slot's weapon took must be released along with its price, or the mounts would
    // still count as occupied.
    EXPECT_EQ(+ak().MountUsed[i], 0) << i;
  }
  EXPECT_EQ(+ak().Value, before.Value - weapons);
  EXPECT_EQ(+ak().MoneyLeft, before.MoneyLeft + weapons);
  EXPECT_EQ(+ak().FramePrice, before.FramePrice);
  EXPECT_EQ(StatusMoney(), QString::fromStdString(Money()));
  EXPECT_EQ(form->Modified, -1);
}

// --- Crew ---------------------------------------------------------------------------------

TEST_F(MainFormParts, ANewPilotNeedsANameInTheEditAndTheUsersConsent) {
  OpenComplete();
  form->ExecuteCommand(TMainForm::cmPilot);
  const TAkData before = ak();

  // The design still holds its pilot here, so it is the text in the edit that the command looks
  // at. An empty edit ends it silently, before any question.
  form->EditPilotName->clear();
  form->ButtonPilotNewClick();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(SameDesign(ak(), before));

  // Putting text into the edit by code changes neither the design nor Modified, as the checks
  // after the refusal show, so whatever changes later comes from the command.
  PutText(form->EditPilotName, QStringLiteral("風間　隼人"));
  boxes.Answer(IDCANCEL);
  form->ButtonPilotNewClick();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"現在のパイロットを解雇しても良いですか？"});
  EXPECT_TRUE(SameDesign(ak(), before));
  EXPECT_EQ(form->Modified, 0);

  boxes.Answer(IDOK);
  form->ButtonPilotNewClick();
  // The new pilot gets the default name and not the text from the edit, and the page is filled
  // again from the reset record: no wins, age 20.
  EXPECT_STREQ(ak().PilotName, "名前なし");
  EXPECT_EQ(+ak().Wins, 0);
  EXPECT_EQ(form->EditPilotName->text(), u"名前なし");
  EXPECT_EQ(form->SpinEditPilotAge->value(), 20);
  EXPECT_STREQ(ak().OwnerName, before.OwnerName);
  EXPECT_EQ(form->Modified, -1);
}

TEST_F(MainFormParts, ANewMechanicTeamIsResetAndNamedThroughTheInputDialog) {
  const struct {
    const char* label;
    const char* oldName;
    int32_t answer;  // to the question, when one is asked
    bool asked;
    const char16_t* typed;  // null: the name dialog is cancelled
    const char* stored;     // null: nothing changed at all
  } cases[] = {
      {"named", "チーム蒼", IDOK, true, u"新チーム", "新チーム"},
      {"name dialog cancelled", "チーム蒼", IDOK, true, nullptr, ""},
      {"dissolving refused", "チーム蒼", IDCANCEL, true, nullptr, nullptr},
      {"no team yet: nothing to ask", "", IDCANCEL, false, u"\"整備\"班", "整備班"},
      // 46 full-width characters: cut to the field's 79 bytes on a whole one.
      {"long name", "", IDCANCEL, false,
       u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん",
       "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよら"},
  };
  for (const auto& c : cases) {
    OpenComplete();
    SetField(ak().MechanicName, c.oldName);
    // A value other than 0, so that the reset to 0 can be seen.
    ak().Mctl = 250;
    ShowPageOf(TMainForm::pgTeam);
    const TAkData before = ak();
    boxes.Clear();
    boxes.Answer(c.answer);
    const size_t runs = dialogs.Runs().size();
    // When nothing is typed no script is registered, and the runner lets the name dialog end as
    // cancelled. A script serves one run, so the one from an earlier row does not answer here.
    if (c.typed != nullptr) {
      const QString typed = QString::fromUtf16(c.typed);
      dialogs.On<TFormInput>([typed](TFormInput& input) {
        EXPECT_EQ(input.PanelCaption->text(), u"新しいメカニックチーム名を入力してください");
        input.EditInput->setText(typed);  // as pasted: the validator never saw it
        input.ButtonOk->click();
        return ScriptedDialogRunner::kClosedWith;
      });
    }
    form->ButtonMechaNewClick();
    EXPECT_EQ(boxes.Boxes().size(), c.asked ? 1u : 0u) << c.label;
    if (c.asked) {
      EXPECT_EQ(boxes.Boxes()[0].text, "現在のメカニックチームを解散しても良いですか？") << c.label;
    }
    if (c.stored == nullptr) {
      // A refusal must end the command before the name dialog opens, so the number of runs stays
      // the same.
      EXPECT_EQ(dialogs.Runs().size(), runs) << c.label;
      EXPECT_TRUE(SameDesign(ak(), before)) << c.label;
      EXPECT_EQ(form->Modified, 0) << c.label;
      continue;
    }
    ASSERT_EQ(dialogs.Runs().size(), runs + 1) << c.label;
    EXPECT_STREQ(ak().MechanicName, c.stored) << c.label;
    EXPECT_STREQ(ak().MechanicProfile, "詳細不明") << c.label;
    EXPECT_EQ(+ak().Mctl, 0) << c.label;
    EXPECT_EQ(form->PanelMechaName->text(), cp932::ToQString(c.stored)) << c.label;
    // The mark follows the stored name: red after a cancelled name dialog, green once a name is
    // there.
    EXPECT_EQ(form->ShapeTeamName->BrushColor(), *c.stored != '\0' ? clGreen : clRed) << c.label;
    EXPECT_EQ(form->Modified, -1) << c.label;
  }
}

TEST_F(MainFormParts, OwnerDataAndTeamProfileComeFromTheChosenTeamRecord) {
  // The record is prepared once, outside the loop; loading the sample again for each row leaves
  // the team records and the chosen index as they are.
  TTeamInf& team = gData->Teams[2];
  SetField(team.Comment, "ネットＢ");
  SetField(team.ID, "B-7");
  SetField(team.Profile, "ネットＢの整備班");
  // An owner text that fills its field without an end, with a double quote.
  std::memset(team.Owner, 'x', sizeof team.Owner);
  team.Owner[3] = '"';
  // The index has to match the record filled above, since both read commands take their data from
  // the chosen record.
  gData->TeamInfIdx = 2;

  const struct {
    const char* label;
    Command command;
    const char* current;  // the design's owner name or team name
    int32_t answer;
    // The question is asked just when the design already has a name to lose; with an empty owner
    // or team name the copy goes ahead at once.
    const char* question;  // null: none asked
    bool copied;
  } cases[] = {
      {"owner, overwrite confirmed", &TMainForm::ButtonOwnerReadClick, "山田重工", IDOK,
       "オーナー情報を現在のデータに上書きしても良いですか？", true},
      {"owner, refused", &TMainForm::ButtonOwnerReadClick, "山田重工", IDCANCEL,
       "オーナー情報を現在のデータに上書きしても良いですか？", false},
      {"owner, none yet", &TMainForm::ButtonOwnerReadClick, "", IDCANCEL, nullptr, true},
      {"profile, overwrite confirmed", &TMainForm::ButtonTeamReadClick, "チーム蒼", IDOK,
       "チームプロフィールを現在のデータに上書きしても良いですか？", true},
      {"profile, no team name", &TMainForm::ButtonTeamReadClick, "", IDCANCEL, nullptr, true},
  };
  for (const auto& c : cases) {
    OpenComplete();
    ASSERT_TRUE(form->ButtonOwnerRead->isEnabled());
    // Which command runs decides both the field that is prepared and the results checked below.
    // The owner command looks at OwnerName, the profile command at MechanicName.
    const bool owner = c.command == &TMainForm::ButtonOwnerReadClick;
    if (owner) {
      SetField(ak().OwnerName, c.current);
    } else {
      SetField(ak().MechanicName, c.current);
    }
    ShowPageOf(TMainForm::pgTeam);
    const TAkData before = ak();
    boxes.Clear();
    boxes.Answer(c.answer);
    (form.get()->*c.command)();
    if (c.question != nullptr) {
      ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.question}) << c.label;
    } else {
      EXPECT_TRUE(boxes.Boxes().empty()) << c.label;
    }
    if (!c.copied) {
      EXPECT_TRUE(SameDesign(ak(), before)) << c.label;
      continue;
    }
    if (owner) {
      // An unbroken run of 79 x shows two things: the quote was taken out without a gap, and the
      // unterminated source was cut so that the copy ends properly.
      EXPECT_EQ(std::string(ak().OwnerName), std::string(79, 'x')) << c.label;
      EXPECT_STREQ(ak().OwnerId, "B-7") << c.label;
      EXPECT_EQ(form->EditOwnerName->text(), QString(79, u'x')) << c.label;
    } else {
      EXPECT_STREQ(ak().MechanicProfile, "ネットＢの整備班") << c.label;
      EXPECT_EQ(form->MemoMechaProfile->toPlainText(), u"ネットＢの整備班") << c.label;
    }
    EXPECT_EQ(form->Modified, -1) << c.label;
  }

  // A record without a name copies nothing.
  OpenComplete();
  // The name is emptied after the window was built, and the handlers are called directly, so the
  // commands themselves must check the record; the state of their buttons plays no part.
  SetField(team.Comment, "");
  const TAkData before = ak();
  boxes.Clear();
  form->ButtonOwnerReadClick();
  form->ButtonTeamReadClick();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(SameDesign(ak(), before));
}

// --- Change handlers of the page texts -------------------------------------------------

TEST_F(MainFormParts, AnEmptiedNameTurnsItsMarkRedAndHasTheMainPageFilledAgain) {
  OpenComplete();
  // The edits on these pages get their texts when their page is filled, so all four are filled
  // before any name is emptied.
  for (int page : {TMainForm::pgFrame, TMainForm::pgComp, TMainForm::pgPilot, TMainForm::pgTeam}) {
    form->ShowPage(page);
  }
  const struct {
    QLineEdit* edit;
    TShape* mark;
  } names[] = {{form->EditAkName, form->ShapeAkName},
               {form->EditCompName, form->ShapeCompName},
               {form->EditPilotName, form->ShapePilotName},
               {form->EditOwnerName, form->ShapeOwnerName},
               {form->EditOwnerID, form->ShapeOwnerID}};
  for (const auto& n : names) {
    const std::string label = n.edit->objectName().toStdString();
    // Filling the main page sets its PageShown entry again, so finding 0 after the key press means
    // that this edit cleared it.
    form->ShowPage(TMainForm::pgMain);
    form->ClearModified();
    ASSERT_EQ(n.mark->BrushColor(), clGreen) << label;
    n.edit->setFocus();
    n.edit->selectAll();
    // With all the text selected a single Delete empties the edit, and it arrives as a key event,
    // as from the user, instead of through setText().
    QTest::keyClick(n.edit, Qt::Key_Delete);
    EXPECT_EQ(n.mark->BrushColor(), clRed) << label;
    // The entry is cleared so that the main page is filled again when it is next shown and does
    // not keep the old name.
    EXPECT_EQ(form->PageShown[TMainForm::pgMain], 0) << label;
    EXPECT_EQ(form->Modified, -1) << label;
    Type(n.edit, QStringLiteral("X"));
    EXPECT_EQ(n.mark->BrushColor(), clGreen) << label;
  }
}

TEST_F(MainFormParts, WhileThePagesAreFilledNoHandlerMarksTheDesignModified) {
  // Widening is switched on so that the unchanged texts below mean something; with it off they
  // would stay half-width in any case.
  gData->ChrConvert = true;
  form->ShowPage(TMainForm::pgFrame);
  form->ShowPage(TMainForm::pgPilot);
  // Sets by hand the flag that is up while a page is being filled, which the change handlers must
  // respect.
  form->Filling = -1;
  PutText(form->EditAkName, QStringLiteral("abc"));
  PutText(form->MemoAkProfile, QStringLiteral("def"));
  // The handlers are also called directly, so they are exercised with the flag up whether or not
  // putting the texts in triggered them.
  form->EditAkChange(form->MemoAkProfile);
  form->EditAkNameChange(form->EditAkName);
  form->RadioButtonPilotSexClick(form->RadioButtonPilotSex3);
  form->ComboBoxPilotSexChange();
  form->Filling = 0;
  EXPECT_EQ(form->Modified, 0);
  // Nor is the text widened then.
  EXPECT_EQ(form->EditAkName->text(), u"abc");
  EXPECT_EQ(form->MemoAkProfile->toPlainText(), u"def");
  // The age is a number: the user's change marks the design, nothing widens.
  form->SpinEditPilotAge->setFocus();
  // With Filling back at 0 the same window does react, which shows that the flag held the handlers
  // back above. The new value is compared just with 20, since where the digit lands depends on the
  // cursor and the selection.
  QTest::keyClick(form->SpinEditPilotAge, Qt::Key_5);
  EXPECT_NE(form->SpinEditPilotAge->value(), 20);
  EXPECT_EQ(form->Modified, -1);
}

}  // namespace
