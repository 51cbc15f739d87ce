// The main window's command panel, keys, page switching and page cache, and
// the two commands that hand the design to the settings library.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QLabel>
#include <cstring>
#include <string>
#include <vector>

#include "HelpService.h"
#include "Libraries.h"
#include "MainFormFixture.h"
#include "RegistryKeys.h"
#include "SharedTables.h"
#include "TPanelButton.h"
#include "TRegIniFile.h"

namespace {

// Offset of the first byte where two designs differ, or -1.
long FirstDifference(const TAkData& a, const TAkData& b) {
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  for (size_t i = 0; i < sizeof(TAkData); ++i) {
    if (x[i] != y[i]) return static_cast<long>(i);
  }
  return -1;
}

class MainFormCommands : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    Show();
    form->PageControlAK->setFocus();
  }

  // The command whose button shows the active look.
  std::vector<int> Highlighted() const {
    std::vector<int> active;
    for (int i = 0; i < TMainForm::kCommandCount; ++i) {
      if (form->CommandButtons[static_cast<size_t>(i)]->IsActive()) active.push_back(i);
    }
    return active;
  }

  int Page() const { return form->ActivePage(); }
};

TEST_F(MainFormCommands, ArrowsWalkTheCommandsRoundAndEnterRunsTheHighlightedOne) {
  Press(Qt::Key_Up);
  EXPECT_EQ(form->CurrentCommand, TMainForm::cmEnd);
  EXPECT_EQ(Highlighted(), std::vector<int>{TMainForm::cmEnd});
  Press(Qt::Key_Down);
  EXPECT_EQ(form->CurrentCommand, TMainForm::cmMain);
  EXPECT_EQ(Highlighted(), std::vector<int>{TMainForm::cmMain});

  for (int i = 0; i < TMainForm::cmTeam; ++i) Press(Qt::Key_Down);
  Press(Qt::Key_Return);
  EXPECT_EQ(Page(), TMainForm::pgTeam);
  EXPECT_EQ(Highlighted(), std::vector<int>{TMainForm::cmTeam});

  // "ＤＯＲＶ終了" asks the window to close.
  form->PageControlAK->setFocus();
  for (int i = 0; i <= TMainForm::cmTeam; ++i) Press(Qt::Key_Up);
  ASSERT_EQ(form->CurrentCommand, TMainForm::cmEnd);
  Press(Qt::Key_Enter);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormCommands, LettersRunCommandsOnlyOutsideTextControlsAndWithoutCtrlOrAlt) {
  struct Case {
    const char* where;
    QWidget* focus;
    Qt::KeyboardModifiers modifiers;
    int page;  // where the key leaves the window
  };
  // The letter O is the owner/team page's command.
  const Case cases[] = {
      {"page control", form->PageControlAK, Qt::NoModifier, TMainForm::pgTeam},
      {"page control, Shift", form->PageControlAK, Qt::ShiftModifier, TMainForm::pgTeam},
      {"page control, Ctrl", form->PageControlAK, Qt::ControlModifier, TMainForm::pgPilot},
      {"page control, Alt", form->PageControlAK, Qt::AltModifier, TMainForm::pgPilot},
      {"one-line edit", form->EditPilotName, Qt::NoModifier, TMainForm::pgPilot},
      {"memo", form->MemoPilotProfile, Qt::NoModifier, TMainForm::pgPilot},
      {"combo box", form->ComboBoxPilotTalk, Qt::NoModifier, TMainForm::pgPilot},
      {"spin edit", form->SpinEditPilotAge, Qt::NoModifier, TMainForm::pgTeam},
  };
  for (const Case& c : cases) {
    form->ExecuteCommand(TMainForm::cmPilot);
    c.focus->setFocus();
    Press(Qt::Key_O, c.modifiers);
    EXPECT_EQ(Page(), c.page) << c.where;
  }
  // The letter went into the text controls as text.
  EXPECT_TRUE(form->EditPilotName->text().endsWith(u'o'));
  EXPECT_TRUE(form->MemoPilotProfile->toPlainText().contains(u'o'));
}

TEST_F(MainFormCommands, EscapeEndsOnTheMainPageFromAnyControl) {
  for (QWidget* focus : std::vector<QWidget*>{form->EditOwnerName, form->MemoMechaProfile, form->ComboBoxOwnerTalk,
                                              form->PageControlAK}) {
    form->ExecuteCommand(TMainForm::cmTeam);
    focus->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_EQ(Page(), TMainForm::pgMain) << focus->objectName().toStdString();
    EXPECT_EQ(form->CommandPanelActive, -1);
  }
}

TEST_F(MainFormCommands, ACommandKeyLeavesTheHighlightAPressMovesItEvenWhenTheClickIsAbandoned) {
  Press(Qt::Key_P);
  EXPECT_EQ(Page(), TMainForm::pgPilot);
  EXPECT_EQ(form->CurrentCommand, TMainForm::cmMain);
  EXPECT_EQ(Highlighted(), std::vector<int>{TMainForm::cmMain});

  // Pressed on "オーナー/チーム", released outside it: no click.
  QTest::mousePress(form->PCmdTeam, Qt::LeftButton);
  QTest::mouseRelease(form->PCmdTeam, Qt::LeftButton, Qt::NoModifier, QPoint(-10, -10));
  EXPECT_EQ(form->CurrentCommand, TMainForm::cmTeam);
  EXPECT_EQ(Highlighted(), std::vector<int>{TMainForm::cmTeam});
  EXPECT_EQ(Page(), TMainForm::pgPilot);

  // A whole click runs it.
  QTest::mouseClick(form->PCmdMsg2, Qt::LeftButton);
  EXPECT_EQ(form->CurrentCommand, TMainForm::cmMsg2);
  EXPECT_EQ(Page(), TMainForm::pgMsg2);
}

// The panel holds every command whole, at the smallest, the usual and the
// largest screen size.
TEST_F(MainFormCommands, EveryCommandStandsWholeInThePanelAtEachScreenSize) {
  for (const int32_t row : {0, 3, 8}) {
    SCOPED_TRACE(ResolutionValue(row, rcScale));
    StartAt(row);
    Show();
    const QRect inside = form->PanelCommand->contentsRect();
    for (const TPanelButton* button : form->CommandButtons) {
      EXPECT_TRUE(inside.contains(button->geometry())) << button->objectName().toStdString();
    }
  }
}

TEST_F(MainFormCommands, CommandsShowTheirPagesAndF1AsksForTopic1000) {
  const struct {
    int command;
    int page;
  } cases[] = {{TMainForm::cmArmor, TMainForm::pgFrame}, {TMainForm::cmPilot, TMainForm::pgPilot},
               {TMainForm::cmTeam, TMainForm::pgTeam},   {TMainForm::cmMsg1, TMainForm::pgMsg1},
               {TMainForm::cmMsg2, TMainForm::pgMsg2},   {TMainForm::cmMsg3, TMainForm::pgMsg3},
               {TMainForm::cmMain, TMainForm::pgMain}};
  for (const auto& c : cases) {
    form->ExecuteCommand(c.command);
    EXPECT_EQ(Page(), c.page) << c.command;
    EXPECT_EQ(form->PageShown[c.page], -1) << c.command;
  }
  form->ExecuteCommand(TMainForm::cmArmor);
  EXPECT_EQ(form->focusWidget(), form->ButtonFrameArmor);

  RecordingHelpService help;
  form->PageControlAK->setFocus();
  Press(Qt::Key_F1);
  EXPECT_EQ(help.Requests(), std::vector<int32_t>{1000});
}

// --- Page cache -----------------------------------------------------------------

// A page picked by its tab takes the panel's highlight to its command, so
// that Enter runs what the panel shows for that page.
TEST_F(MainFormCommands, APageTabMovesTheHighlightToThatPagesCommand) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  Show();
  const struct {
    int page;
    int command;
  } cases[] = {
      {TMainForm::pgPilot, TMainForm::cmPilot}, {TMainForm::pgFrame, TMainForm::cmFrame},
      {TMainForm::pgComp, TMainForm::cmComputer}, {TMainForm::pgOpt, TMainForm::cmSensor},
      {TMainForm::pgTeam, TMainForm::cmTeam},   {TMainForm::pgMsg1, TMainForm::cmMsg1},
      {TMainForm::pgMsg2, TMainForm::cmMsg2},   {TMainForm::pgMsg3, TMainForm::cmMsg3},
      {TMainForm::pgWeapon, TMainForm::cmWeapon}, {TMainForm::pgMain, TMainForm::cmMain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ClickTab(c.page);
    ASSERT_EQ(Page(), c.page);
    EXPECT_EQ(form->CurrentCommand, c.command);
    if (c.page == TMainForm::pgWeapon) {
      // The tab's click enters weapon mode, where the panel shows no highlight.
      EXPECT_TRUE(form->WeaponPage->InWeaponMode());
      EXPECT_TRUE(Highlighted().empty());
    } else {
      EXPECT_EQ(Highlighted(), std::vector<int>{c.command});
    }
  }
  // Enter runs the command the tab highlighted: the frame dialog.
  ClickTab(TMainForm::pgFrame);
  dialogs.On("TFormSelectFrame", [](QDialog&) { return DialogBase::mrCancel; });
  Press(Qt::Key_Return);
  ASSERT_EQ(dialogs.Runs().size(), 1u);
  EXPECT_EQ(dialogs.Runs()[0].className, "TFormSelectFrame");
}

TEST_F(MainFormCommands, LeavingAPageByItsTabStoresItAndValuesSetByCodeMarkNothing) {
  ClickTab(TMainForm::pgFrame);
  EXPECT_EQ(form->Modified, 0);
  Type(form->EditAkName, QStringLiteral("ブルーホーク"));
  EXPECT_EQ(form->Modified, -1);
  EXPECT_STREQ(ak().AkName, "");
  ClickTab(TMainForm::pgComp);
  EXPECT_STREQ(ak().AkName, "ブルーホーク");
  EXPECT_EQ(Page(), TMainForm::pgComp);
  EXPECT_EQ(form->focusWidget(), form->PageControlAK);
}

TEST_F(MainFormCommands, ShowingAndStoringEveryPageChangesNoByteOfTheDesign) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  // A pilot name longer than its edit takes by typing stays whole.
  std::strcpy(ak().PilotName, "あいうえおかきくけこさしすせそたちつてと");
  // The shield's message is stored as "通常", which its list does not offer:
  // the page would store its first mode (see the pages' tests).
  ak().WeaponMsg[1].Cond = 2;
  for (bool convert : {false, true}) {
    gData->ChrConvert = convert;
    BuildForm();
    Show();
    const TAkData before = ak();
    for (int page = 1; page < TMainForm::kPageCount; ++page) ClickTab(page);
    ClickTab(TMainForm::pgMain);
    EXPECT_EQ(FirstDifference(before, ak()), -1) << "ChrConvert " << convert;
    EXPECT_EQ(form->Modified, 0) << "ChrConvert " << convert;
  }
}

TEST_F(MainFormCommands, ARefreshAfterAPartDialogLeavesNoCandidateFiguresInTheDesign) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  BuildForm();
  const TAkData computed = ak();
  // A part dialog's what-if figures for a heavy candidate on a weak engine.
  gData->CalcWhatIf(0, 2000, 100);
  // Packed fields are compared by value.
  ASSERT_NE(int32_t{ak().Reaction}, int32_t{computed.Reaction});
  form->RefreshAfterPartChange();
  EXPECT_EQ(FirstDifference(computed, ak()), -1);
  EXPECT_EQ(form->Modified, -1);
  EXPECT_TRUE(form->SpeedButtonFileSave->isEnabled());
  EXPECT_EQ(form->PanelMainResponse->text(), QString::fromUtf16(u"５２（５７）"));
}

int32_t DetailCalls = 0;
std::string DetailPilot;
int32_t ConfigureResult = 0;

int32_t FakeDispAkDetail(QWidget*, TgData** data, QWidget*) {
  ++DetailCalls;
  DetailPilot = (*data)->Ak.PilotName;
  return 0;
}

// Renames team 3, makes it current and answers ConfigureResult.
int32_t FakeConfigureDorv(QWidget*, TgData** data) {
  std::strcpy((*data)->Teams[3].Comment, "ネットＣ");
  (*data)->TeamInfIdx = 3;
  return ConfigureResult;
}

class MainFormSettingsLibrary : public MainFormCommands {
 protected:
  void SetUp() override {
    MainFormCommands::SetUp();
    saved_ = DorvConf();
    DorvConf().DispAkDetail = &FakeDispAkDetail;
    DorvConf().ConfigureDorv = &FakeConfigureDorv;
    DetailCalls = 0;
  }
  void TearDown() override {
    DorvConf().DispAkDetail = saved_.DispAkDetail;
    DorvConf().ConfigureDorv = saved_.ConfigureDorv;
    MainFormCommands::TearDown();
  }

 private:
  DorvConfImports saved_;
};

TEST_F(MainFormSettingsLibrary, TheDetailCommandStoresTheOpenPageFirstAndNoUnshownPage) {
  const TAkData before = ak();
  Press(Qt::Key_I);
  EXPECT_EQ(DetailCalls, 1);
  EXPECT_EQ(std::memcmp(&before, &ak(), sizeof(TAkData)), 0);

  form->ExecuteCommand(TMainForm::cmPilot);
  Type(form->EditPilotName, QStringLiteral("風間"));
  form->PageControlAK->setFocus();
  Press(Qt::Key_I);
  EXPECT_EQ(DetailCalls, 2);
  EXPECT_EQ(DetailPilot, "風間");
  EXPECT_EQ(Page(), TMainForm::pgPilot);
}

TEST_F(MainFormSettingsLibrary, TheConfigurationRefillsTheTeamsOnlyWhenItChangedSomethingAndKeepsTheTeam) {
  for (int32_t result : {0, 1}) {
    std::memset(gData->Teams[3].Comment, 0, sizeof gData->Teams[3].Comment);
    form->FillTeamCombo();
    ConfigureResult = result;
    form->KE1Click();
    EXPECT_EQ(gData->TeamInfIdx, 0) << result;
    EXPECT_EQ(form->ComboBoxMecha->currentIndex(), 0) << result;
    EXPECT_EQ(form->ComboBoxMecha->itemText(3), result == 1 ? QStringLiteral("ネットＣ") : QString()) << result;
    EXPECT_EQ(form->Modified, 0) << result;
  }
  // The key X runs it too.
  Press(Qt::Key_X);
  EXPECT_EQ(gData->TeamInfIdx, 0);
}

// OK in the settings window writes the settings file at once, not only at
// the exit an editor that is killed never reaches; Cancel (or an OK that
// changed nothing) writes nothing. Only what changed is written: a value
// the editor reads its own way stays as the file has it.
TEST_F(MainFormSettingsLibrary, OkInTheSettingsWindowWritesTheSettingsFileAtOnce) {
  {
    TRegIniFile reg(kDorvSettingsKey);
    reg.WriteString("Screen", "MsgColumns", "abc");
  }
  gData->MsgColumns = 31;  // as "abc" loads
  for (int32_t result : {0, 1}) {
    SCOPED_TRACE(result);
    std::memset(gData->Teams[3].Comment, 0, sizeof gData->Teams[3].Comment);
    ConfigureResult = result;
    form->KE1Click();
    TRegIniFile reg(kDorvSettingsKey);
    EXPECT_EQ(reg.ReadString("Team\\0003", "Comment", "none"), result == 1 ? "ネットＣ" : "none");
    EXPECT_EQ(reg.ReadString("Screen", "MsgColumns", ""), "abc");
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
