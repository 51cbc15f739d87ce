// Help in the dialogs: F1 and the title bar's help mode ask the help for the
// topic of the control concerned, falling back to its dialog's and then to
// the contents; every topic the program can ask for has its section in the
// help page; the help window itself (its place, its keys, its button).
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTreeWidget>
#include <QWhatsThis>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FileBounds.h"
#include "HelpService.h"
#include "HelpViewer.h"
#include "Libcom.h"
#include "MainFormFixture.h"
#include "ModulePath.h"
#include "PartDialogFixture.h"
#include "RecordingShellOpener.h"
#include "RegistryKeys.h"
#include "TAboutBox.h"
#include "TFormAkCheck.h"
#include "TFormInput.h"
#include "TFormMemoEdit.h"
#include "TFormPilotInf.h"
#include "TFormSelectArmor.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSheild.h"
#include "TFormSelectWeapon.h"
#include "TFormSetPlan.h"
#include "TFormWpList.h"
#include "TFormWpOption.h"
#include "TRegIniFile.h"
#include "TestFiles.h"

namespace {

constexpr int32_t kContents = RecordingHelpService::kContents;

// One row of the table: a dialog, the control that has the focus when F1 is
// pressed (null: none, the dialog itself), the topic the help is asked for.
struct HelpCase {
  const char* label;
  std::function<QWidget*(QWidget& dialog)> control;
  int32_t topic;
};

template <class Form, class Control>
std::function<QWidget*(QWidget&)> Member(Control* Form::*member) {
  return [member](QWidget& dialog) -> QWidget* { return static_cast<Form&>(dialog).*member; };
}

std::function<QWidget*(QWidget&)> Itself() {
  return [](QWidget& dialog) { return &dialog; };
}

struct DialogCases {
  const char* dialog;
  std::function<std::unique_ptr<QWidget>()> make;
  std::vector<HelpCase> cases;
};

template <class Form>
std::unique_ptr<QWidget> MakeForm() {
  return std::make_unique<Form>(nullptr);
}

class DialogHelp : public MainFormTest {
 protected:
  // The topics F1 asks for in each case of a dialog.
  void ExpectF1(const DialogCases& table) {
    const std::unique_ptr<QWidget> dialog = table.make();
    for (const HelpCase& c : table.cases) {
      QWidget* control = c.control(*dialog);
      ASSERT_NE(control, nullptr) << table.dialog << ": " << c.label;
      const size_t before = help.Requests().size();
      // The key goes where the focus is: the control, else the dialog.
      QTest::keyClick(control, Qt::Key_F1);
      ASSERT_EQ(help.Requests().size(), before + 1) << table.dialog << ": " << c.label;
      EXPECT_EQ(help.Requests().back(), c.topic) << table.dialog << ": " << c.label;
    }
  }

  RecordingHelpService help;
};

TEST_F(DialogHelp, F1AsksForTheFocusedControlsTopicElseTheDialogsElseTheContents) {
  const std::vector<DialogCases> tables = {
      {"frame",
       MakeForm<TFormSelectFrame>,
       {{"no control focused", Itself(), 6020},
        {"list", Member(&TSelectDialog::ColorListBox1), 4002},
        {"inside the list", [](QWidget& d) { return static_cast<TSelectDialog&>(d).ColorListBox1->viewport(); }, 4002},
        {"coating box", Member(&TFormSelectFrame::CheckBoxMc), 4032},
        {"buy button", Member(&TSelectDialog::ButtonBuy), 6020},
        {"cancel button", Member(&DialogBase::ButtonCancel), 6020}}},
      {"engine", MakeForm<TFormSelectEngine>, {{"list", Member(&TSelectDialog::ColorListBox1), 4003},
                                               {"buy button", Member(&TSelectDialog::ButtonBuy), 6021}}},
      {"computer", MakeForm<TFormSelectComp>, {{"list", Member(&TSelectDialog::ColorListBox1), 4004},
                                               {"buy button", Member(&TSelectDialog::ButtonBuy), 6022}}},
      {"disk", MakeForm<TFormSelectDisk>, {{"list", Member(&TSelectDialog::ColorListBox1), 4005},
                                           {"sell button", Member(&TPartDialog::ButtonSell), 6023}}},
      {"sensor", MakeForm<TFormSelectSensor>, {{"list", Member(&TSelectDialog::ColorListBox1), 4006},
                                               {"sell button", Member(&TPartDialog::ButtonSell), 6024}}},
      {"propulsion", MakeForm<TFormSelectMove>, {{"list", Member(&TSelectDialog::ColorListBox1), 4007},
                                                 {"cancel button", Member(&DialogBase::ButtonCancel), 6025}}},
      {"escape", MakeForm<TFormSelectEsc>, {{"list", Member(&TSelectDialog::ColorListBox1), 4008},
                                            {"cancel button", Member(&DialogBase::ButtonCancel), 6026}}},
      {"amplifier", MakeForm<TFormSelectTurbo>, {{"list", Member(&TSelectDialog::ColorListBox1), 4009},
                                                 {"start time", Member(&TFormSelectTurbo::EditTime), 6029},
                                                 {"no control focused", Itself(), 6029}}},
      {"armour",
       MakeForm<TFormSelectArmor>,
       {{"material list", Member(&TSelectDialog::ColorListBox1), 4010},
        {"plate page", Member(&TFormSelectArmor::TabSheetNumber), 6028},
        {"a plate bar", Member(&TFormSelectArmor::TrackBarLegLeft), 6028},
        {"decide button", Member(&TSelectDialog::ButtonBuy), 6027},
        {"cancel button", Member(&DialogBase::ButtonCancel), 6027},
        {"no control focused", Itself(), kContents}}},
      {"pilot information",
       MakeForm<TFormPilotInf>,
       {{"no control focused", Itself(), 5051},
        {"first page", Member(&TFormPilotInf::TabSheet1), 5051},
        {"text", Member(&TFormPilotInf::MemoPilot), 5051},
        {"profile", Member(&TFormPilotInf::CheckBoxProfile), 6010},
        {"comment", Member(&TFormPilotInf::CheckBoxComment), 6011},
        {"ranking", Member(&TFormPilotInf::CheckBoxRanking), 6012},
        {"condition box", Member(&TFormPilotInf::CheckBoxGame), 6013},
        {"a condition", Member(&TFormPilotInf::RadioButton3), 6014},
        {"own condition", Member(&TFormPilotInf::EditGame), 6014},
        {"header box", Member(&TFormPilotInf::CheckBoxHead), 6015},
        {"a header", Member(&TFormPilotInf::RadioButton7), 6016},
        {"own header", Member(&TFormPilotInf::EditHead), 6016},
        {"file button", Member(&TFormPilotInf::ButtonFileSelect), 6017},
        {"file name", Member(&TFormPilotInf::EditPilotFileName), 6017},
        {"make/write button", Member(&DialogBase::ButtonOk), 6018},
        {"cancel button", Member(&DialogBase::ButtonCancel), 6018}}},
      {"about", MakeForm<TAboutBox>, {{"OK", Member(&TAboutBox::OKButton), 1016},
                                      {"version list", Member(&TAboutBox::ListViewVersion), 1016},
                                      {"credit", Member(&TAboutBox::ButtonCredit), 1016}}},
      {"plan", MakeForm<TFormSetPlan>, {{"no control focused", Itself(), 4021},
                                        {"OK", Member(&DialogBase::ButtonOk), 6033}}},
      {"memo", MakeForm<TFormMemoEdit>, {{"memo", Member(&TFormMemoEdit::MemoMsg), 6019}}},
      // The weapon shop, its purchase dialogs and the selection-file window
      // have no topic of their own: the contents.
      {"weapon shop", MakeForm<TFormSelectWeapon>, {{"list", Member(&TFormSelectWeapon::ColorListBox1), kContents},
                                                    {"buy", Member(&TFormSelectWeapon::ButtonBuy), kContents}}},
      {"selection files", MakeForm<TFormWpList>, {{"list", Member(&TFormWpList::ListView1), kContents}}},
      {"options", MakeForm<TFormWpOption>, {{"no control focused", Itself(), kContents}}},
      {"body part", MakeForm<TFormSelectPart>, {{"OK", Member(&DialogBase::ButtonOk), kContents}}},
      {"mount place", MakeForm<TFormSelectPlace>, {{"no control focused", Itself(), kContents}}},
      {"distance", MakeForm<TFormSelectRange>, {{"no control focused", Itself(), kContents}}},
      {"shield", MakeForm<TFormSelectSheild>, {{"no control focused", Itself(), kContents}}},
      {"input", MakeForm<TFormInput>, {{"no control focused", Itself(), kContents}}},
  };
  for (const DialogCases& table : tables) ExpectF1(table);
}

TEST_F(DialogHelp, F1OnTheMainWindowStaysItsOverview) {
  Show();
  Press(Qt::Key_F1);
  ASSERT_EQ(help.Requests().size(), 1u);
  EXPECT_EQ(help.Requests()[0], 1000);
}

TEST_F(DialogHelp, TheTitleBarsHelpAnswersTheControlClicked) {
  // The part dialogs, the weapon shop, its option dialog and the
  // selection-file window carry the help button.
  std::vector<std::unique_ptr<QWidget>> withButton;
  for (const PartMemberCase& c : PartMemberCases()) withButton.push_back(c.make());
  withButton.push_back(std::make_unique<TFormSelectArmor>());
  withButton.push_back(std::make_unique<TFormSelectWeapon>());
  withButton.push_back(std::make_unique<TFormWpOption>());
  withButton.push_back(std::make_unique<TFormWpList>());
  for (const auto& dialog : withButton) {
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint)) << dialog->objectName().toStdString();
  }

  TFormSelectEsc dialog;
  dialog.FillList();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  struct Click {
    const char* label;
    QWidget* control;
    int32_t topic;
  };
  const Click clicks[] = {{"a what-if figure", dialog.StatusBar1->Panel(3), 5054},
                          {"the description line", dialog.StatusBar2, 6026},
                          {"the list", dialog.ColorListBox1->viewport(), 4008}};
  for (const Click& c : clicks) {
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(c.control, Qt::LeftButton, Qt::NoModifier, c.control->rect().center());
    ASSERT_FALSE(help.Requests().empty()) << c.label;
    EXPECT_EQ(help.Requests().back(), c.topic) << c.label;
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode()) << c.label;
  }
  EXPECT_EQ(help.Requests().size(), std::size(clicks));
  dialog.done(DialogBase::mrCancel);
  dialog.ButtonCancelClick();
}

// As in the dialogs (see the weapon shop's tests), the main window's keys
// come back to the control that had them once the help that F1 opened from
// the menu bar is closed: the arrows drive the command panel again.
TEST_F(DialogHelp, TheMainWindowsKeysComeBackAfterTheMenusAndTheHelp) {
  Show();
  QWidget* had = QApplication::focusWidget();
  ASSERT_NE(had, nullptr);
  HelpViewer viewer;
  HelpService::Install(&viewer);
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_F, Qt::AltModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier},
                                       std::pair{Qt::Key_F1, Qt::NoModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
    ASSERT_TRUE(PressKey(key, modifiers)) << "no window has the keyboard";
  }
  ASSERT_NE(viewer.Window(), nullptr);
  EXPECT_FALSE(viewer.Window()->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), form.get());
  EXPECT_EQ(QApplication::focusWidget(), had);
  const int32_t command = form->CurrentCommand;
  ASSERT_TRUE(PressKey(Qt::Key_Down));
  EXPECT_EQ(form->CurrentCommand, command + 1);
  HelpService::Install(&help);
}

// Every topic a control of the program carries, and the main window's F1.
TEST_F(DialogHelp, EveryTopicTheProgramAsksForHasItsSection) {
  std::vector<std::unique_ptr<QWidget>> windows;
  for (const PartMemberCase& c : PartMemberCases()) windows.push_back(c.make());
  windows.push_back(std::make_unique<TFormSelectArmor>());
  windows.push_back(std::make_unique<TFormPilotInf>());
  windows.push_back(std::make_unique<TAboutBox>());
  windows.push_back(std::make_unique<TFormSetPlan>(nullptr));
  windows.push_back(std::make_unique<TFormMemoEdit>(nullptr));
  windows.push_back(std::make_unique<TFormSelectWeapon>());
  windows.push_back(std::make_unique<TFormWpList>());
  windows.push_back(std::make_unique<TFormWpOption>());
  windows.push_back(std::make_unique<TFormSelectPart>());
  windows.push_back(std::make_unique<TFormSelectPlace>());
  windows.push_back(std::make_unique<TFormSelectRange>());
  windows.push_back(std::make_unique<TFormSelectSheild>());
  windows.push_back(std::make_unique<TFormInput>());
  windows.push_back(std::make_unique<TFormAkCheck>());

  std::set<int32_t> topics;
  auto collect = [&topics](QWidget* window) {
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
      if (HelpContext(w) != 0) topics.insert(HelpContext(w));
    }
  };
  collect(form.get());
  for (const auto& window : windows) collect(window.get());
  Show();
  Press(Qt::Key_F1);
  ASSERT_EQ(help.Requests().size(), 1u);
  topics.insert(help.Requests()[0]);
  // The topics the dialogs name are among them.
  for (int32_t topic : {6020, 4002, 4032, 6029, 4009, 4010, 6027, 6028, 5051, 6018, 1016, 5054, 4021}) {
    EXPECT_EQ(topics.count(topic), 1u) << topic;
  }

  QFile page(QFile::decodeName(HelpViewer::DefaultPage().c_str()));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  std::set<int32_t> anchors;
  const QRegularExpression anchor(QStringLiteral("<a name=\"(\\d+)\"></a>"));
  for (auto match = anchor.globalMatch(html); match.hasNext();) anchors.insert(match.next().captured(1).toInt());
  for (int32_t topic : topics) EXPECT_EQ(anchors.count(topic), 1u) << "no section for topic " << topic;
}

// --- The help window ---------------------------------------------------------

class HelpWindow : public DataModuleTest {
 protected:
  // The main window the help opens beside, shown and active at that place.
  static bool ShowMainWindow(QMainWindow& main, const QRect& place) {
    main.setGeometry(place);
    main.show();
    return QTest::qWaitForWindowActive(&main);
  }

  static QRect Stored() {
    TRegIniFile reg(kDorvSettingsKey);
    return QRect(reg.ReadInteger("Window", "DlgHelpLeft", -1), reg.ReadInteger("Window", "DlgHelpTop", -1), 0,
                 reg.ReadInteger("Window", "DlgHelpHeight", -1));
  }
};

TEST_F(HelpWindow, ClosesByItsButtonAndByEscape) {
  HelpViewer viewer;
  for (const char* how : {"button", "escape"}) {
    viewer.Topic(1000);
    THelpWindow* window = viewer.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible()) << how;
    EXPECT_EQ(window->ButtonClose->text(), QStringLiteral("閉じる"));
    if (std::string(how) == "button") {
      window->ButtonClose->click();
    } else {
      QTest::keyClick(window->Browser, Qt::Key_Escape);
    }
    EXPECT_FALSE(window->isVisible()) << how;
  }
  delete viewer.Window();
}

TEST_F(HelpWindow, OpensBesideTheMainWindowUntilThePlayerPutsItElsewhere) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  // The main window at the left of the screen, then at its right.
  struct Case {
    const char* label;
    int mainX;
    bool helpRight;
  };
  const Case cases[] = {{"main window at the left", area.left(), true},
                        {"main window at the right", area.right() + 1 - 300, false}};
  for (const Case& c : cases) {
    TempRegistry noPlaceYet;
    QMainWindow main;
    main.setGeometry(c.mainX, area.top() + 20, 300, 400);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    HelpViewer viewer;
    viewer.Topic(1000);
    THelpWindow* window = viewer.Window();
    ASSERT_NE(window, nullptr);
    const QRect help = window->frameGeometry();
    const QRect beside = main.frameGeometry();
    EXPECT_FALSE(help.intersects(beside)) << c.label;
    EXPECT_TRUE(area.contains(help)) << c.label;
    if (c.helpRight) {
      EXPECT_GT(help.left(), beside.right()) << c.label;
    } else {
      EXPECT_LT(help.right(), beside.left()) << c.label;
    }
    EXPECT_GE(window->width(), 400) << c.label;
    delete window;
  }
}

TEST_F(HelpWindow, AskedAgainWhileItIsTheActiveWindowItKeepsItsOwner) {
  // Opened with no window active, it has no owner; asked again while it is
  // itself the active window, it must not be made a window of its own.
  HelpViewer viewer;
  viewer.Topic(1000);
  THelpWindow* window = viewer.Window();
  ASSERT_NE(window, nullptr);
  QApplication::setActiveWindow(window);
  ASSERT_EQ(QApplication::activeWindow(), window);
  viewer.Topic(3004);
  EXPECT_EQ(viewer.Window(), window);
  EXPECT_NE(window->parentWidget(), window);
  EXPECT_TRUE(window->isVisible());
  delete window;
}

TEST_F(HelpWindow, KeepsThePlaceItWasClosedAt) {
  QMainWindow main;
  ASSERT_TRUE(ShowMainWindow(main, QRect(0, 0, 300, 400)));
  {
    HelpViewer viewer;
    viewer.Topic(1000);
    THelpWindow* window = viewer.Window();
    ASSERT_NE(window, nullptr);
    window->move(40, 60);
    window->resize(window->width(), 300);
    window->close();
    EXPECT_EQ(Stored(), QRect(40, 60, 0, 300));
    delete window;
  }
  HelpViewer viewer;
  viewer.Topic(3004);
  THelpWindow* window = viewer.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->pos(), QPoint(40, 60));
  EXPECT_EQ(window->height(), 300);
  // Moved once more, it goes with the dialog that owned it: its place is
  // kept all the same.
  window->move(50, 70);
  delete window;
  EXPECT_EQ(Stored(), QRect(50, 70, 0, 300));
}

// Put narrower beside the main window, moved by the player to the right edge
// of the screen and closed with its dialog, the help comes back through F1
// in another dialog at the width it had, wholly on the screen.
TEST_F(HelpWindow, ComesBackAtItsWidthAndOnTheScreenThroughF1InAnotherDialog) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  QMainWindow main;
  ASSERT_TRUE(ShowMainWindow(main, QRect(area.left(), area.top() + 20, 300, 400)));
  HelpViewer viewer;
  HelpService::Install(&viewer);
  // The help F1 opens in a dialog of the main window, owned by the dialog.
  const auto helpByF1 = [&viewer](TFormInput& dialog) -> THelpWindow* {
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) return nullptr;
    QTest::keyClick(dialog.EditInput, Qt::Key_F1);
    return viewer.Window();
  };
  int width = 0;
  {
    TFormInput first(&main);
    THelpWindow* help = helpByF1(first);
    ASSERT_NE(help, nullptr);
    width = help->width();
    ASSERT_LT(width, THelpWindow::kWidth) << "the room beside the main window narrows it";
    help->move(area.right() + 1 - help->frameGeometry().width(), area.top() + 100);
    help->ButtonClose->click();
    first.reject();
  }
  EXPECT_EQ(viewer.Window(), nullptr);

  TFormInput second(&main);
  THelpWindow* help = helpByF1(second);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->width(), width);
  EXPECT_TRUE(area.contains(help->frameGeometry())) << help->frameGeometry().x() << "+" << help->frameGeometry().width();
  EXPECT_EQ(help->frameGeometry().right(), area.right());
  EXPECT_EQ(help->frameGeometry().top(), area.top() + 100);
  HelpService::Install(nullptr);
  second.reject();
}

// A topic opens with its heading at the top of the view, whole (its letters
// are not cut at the edge), and so does the last one the page holds; the
// heading stays there while the window takes another size.
TEST_F(HelpWindow, ATopicOpensWithItsHeadingAtTheTopOfTheView) {
  QMainWindow main;
  ASSERT_TRUE(ShowMainWindow(main, QRect(0, 0, 300, 400)));
  HelpViewer viewer;
  struct Case {
    const char* label;
    std::function<void()> open;
    QString anchor;
  };
  const Case cases[] = {
      {"overview (F1)", [&viewer] { viewer.Topic(1000); }, QStringLiteral("1000")},
      {"a command", [&viewer] { viewer.Topic(3004); }, QStringLiteral("3004")},
      {"a part dialog", [&viewer] { viewer.Topic(6020); }, QStringLiteral("6020")},
      {"a paragraph of it", [&viewer] { viewer.Topic(4002); }, QStringLiteral("4002")},
      {"the version window, near the end", [&viewer] { viewer.Topic(1016); }, QStringLiteral("1016")},
      {"help on help, the last", [&viewer] { viewer.HelpOnHelp(); }, QStringLiteral("helponhelp")},
  };
  // Where the line holding the section's anchor starts, in the view.
  const auto lineTop = [&viewer](const QString& anchor) -> int {
    QTextBrowser* browser = viewer.Window()->Browser;
    const QTextDocument* page = browser->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().anchorNames().contains(anchor)) continue;
        const QTextLine line = block.layout()->lineForTextPosition(it.fragment().position() - block.position());
        const qreal top = page->documentLayout()->blockBoundingRect(block).top() + line.y();
        return static_cast<int>(top) - browser->verticalScrollBar()->value();
      }
    }
    ADD_FAILURE() << "no section " << anchor.toStdString();
    return -1;
  };
  // The view's first row holds nothing drawn: nothing is cut at its edge.
  const auto topRowBlank = [&viewer] {
    const QImage view = viewer.Window()->Browser->viewport()->grab().toImage();
    for (int x = 0; x < view.width(); ++x) {
      if (qGray(view.pixel(x, 0)) < 160) return false;
    }
    return true;
  };
  for (const QSize size : {QSize(THelpWindow::kWidth, THelpWindow::kHeight), QSize(420, 360)}) {
    for (const Case& c : cases) {
      c.open();
      THelpWindow* window = viewer.Window();
      ASSERT_NE(window, nullptr);
      window->resize(size);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      QApplication::processEvents();
      const int top = lineTop(c.anchor);
      EXPECT_GE(top, 0) << c.label << " at " << size.width();
      EXPECT_LE(top, 24) << c.label << " at " << size.width();
      EXPECT_TRUE(topRowBlank()) << c.label << " at " << size.width();
    }
  }
  delete viewer.Window();
}

// --- The about box's pages ---------------------------------------------------

TEST_F(DialogHelp, AboutPagesOpenInTheHelpWindowWhenTheDesktopCannot) {
  RecordingShellOpener opener;
  const std::string dir = ProgramDir();
  for (bool refuse : {false, true}) {
    opener.Refuse = refuse;
    TAboutBox about;
    about.ButtonSupportClick();
    about.ButtonCreditClick();
  }
  ASSERT_EQ(opener.Opened().size(), 4u);
  // Opened by the desktop, the pages need no help window; refused, they
  // show there.
  EXPECT_EQ(help.Pages(), (std::vector<std::string>{dir + "/Doc/support.htm", dir + "/Doc/credit.htm"}));
}

// A page padded to its bound still shows; above it a page is refused before
// it is read and shows as a missing page does.
TEST_F(HelpWindow, APageAboveItsBoundShowsAsAMissingPageDoes) {
  testfiles::ScopedTempDir dir("help");
  const auto shown = [](const std::string& page) {
    HelpViewer viewer(page);
    viewer.Contents();
    THelpWindow* window = viewer.Window();
    if (window == nullptr) return QStringLiteral("(no window)");
    const QString text = window->isVisible() ? window->Browser->toPlainText() : QStringLiteral("(not shown)");
    delete window;
    return text;
  };
  const QString missing = shown(dir.File("missing.htm"));
  const std::string page = dir.File("help.htm");
  for (const auto& c : testfiles::AroundBound(kHelpPageMaxBytes)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(testfiles::WriteSized(page, "<html><body><a name=\"contents\"></a>The help</body></html><!--", c.size,
                                      'x', "-->"));
    const QString text = shown(page);
    ASSERT_EQ(text.contains(QStringLiteral("The help")), c.read);
    if (!c.read) {
      EXPECT_EQ(text, missing);
    }
  }
}

TEST_F(HelpWindow, ShowsAnInstallationPage) {
  HelpViewer viewer;
  viewer.Page(ProgramDir() + "/Doc/credit.htm");
  THelpWindow* window = viewer.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->Browser->source().toLocalFile().endsWith(QStringLiteral("/Doc/credit.htm")));
  EXPECT_FALSE(window->Browser->toPlainText().isEmpty());
  // The help is there again when asked for.
  viewer.Topic(1000);
  EXPECT_TRUE(window->Browser->source().toLocalFile().endsWith(QStringLiteral("/Doc/help.htm")));
  delete window;
}

}  // namespace
