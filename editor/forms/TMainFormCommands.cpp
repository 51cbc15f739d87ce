// The command panel, the dispatch of its seventeen commands, the window's
// keys, the page switching and the two commands that hand the design to the
// settings library.
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>
#include <cstring>

#include "ControlText.h"
#include "Cp932Edit.h"
#include "HelpService.h"
#include "KeyPreview.h"
#include "Libraries.h"
#include "TMainForm.h"
#include "TPageControl.h"
#include "TPanelButton.h"
#include "TStatusRow.h"

namespace {

// Position 1..cmEnd is the command of that number (the main page's has no
// letter); the three after them are the configuration, the pilot information
// and the detail command.
constexpr char kCommandLetters[] = "MNCDSVETAWPOFRGQXLI";
constexpr int32_t kConfigureKey = TMainForm::kCommandCount;
constexpr int32_t kPilotInfKey = TMainForm::kCommandCount + 1;
constexpr int32_t kDetailKey = TMainForm::kCommandCount + 2;
static_assert(sizeof kCommandLetters - 1 == kDetailKey, "a letter for every command but the main page's");
constexpr int32_t kF1Topic = 1000;

// Position of a command key in kCommandLetters (1-based), 0 for none.
int32_t CommandKeyPosition(int32_t key) {
  if (key <= 0 || key > 0x7F) return 0;
  const char* found = std::strchr(kCommandLetters, static_cast<char>(key));
  return found != nullptr ? static_cast<int32_t>(found - kCommandLetters) + 1 : 0;
}

// The controls in which letters and the command panel's keys are text: memos,
// one-line edits and combo boxes (a spin edit's own edit is none of these).
bool TakesText(const QWidget* focused) {
  if (focused == nullptr) return false;
  if (qobject_cast<const QLineEdit*>(focused) != nullptr) {
    return qobject_cast<const QAbstractSpinBox*>(focused->parentWidget()) == nullptr;
  }
  return qobject_cast<const QPlainTextEdit*>(focused) != nullptr || qobject_cast<const QTextEdit*>(focused) != nullptr ||
         qobject_cast<const QComboBox*>(focused) != nullptr;
}

// Char index of the text `bytes` code page 932 bytes after char index `from`,
// on a whole character.
int CharIndexAfter(const QString& text, int from, int bytes) {
  int i = from;
  while (i < text.size() && bytes > 0) {
    const int n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    bytes -= Cp932Bytes(text.mid(i, n));
    i += n;
  }
  return i;
}

}  // namespace

// --- Command panel -------------------------------------------------------------

void TMainForm::EnableCommandPanel() {
  for (TPanelButton* button : CommandButtons) button->SetButtonEnabled(true);
  ActivateCommandPanel();
}

void TMainForm::ActivateCommandPanel() {
  CommandPanelActive = -1;
  CommandButtons[static_cast<size_t>(CurrentCommand)]->SetActive(true);
}

void TMainForm::DeactivateCommandPanel() {
  CommandPanelActive = 0;
  CommandButtons[static_cast<size_t>(CurrentCommand)]->SetActive(false);
}

void TMainForm::MoveCommandHighlight(int32_t newCommand, int32_t oldCommand) {
  if (newCommand == oldCommand || CommandPanelActive == 0) return;
  CommandButtons[static_cast<size_t>(newCommand)]->SetActive(true);
  CommandButtons[static_cast<size_t>(oldCommand)]->SetActive(false);
}

void TMainForm::ExecuteCommand(int32_t command) {
  switch (command) {
    case cmMain: ShowMainPage(); break;
    case cmFrame: ButtonFrameBodyClick(); break;
    case cmEngine: ButtonFrameEngClick(); break;
    case cmComputer: ButtonCompMachineClick(); break;
    case cmDisk: ButtonCompDiskClick(); break;
    case cmSensor: ButtonOtherSensorClick(); break;
    case cmMove: ButtonOtherMoveClick(); break;
    case cmEscape: ButtonOtherEscClick(); break;
    case cmTurbo: ButtonOtherTurboClick(); break;
    case cmArmor:
      StorePage(ActivePage());
      SetActivePage(pgFrame);
      ShowPage(pgFrame);
      ButtonFrameArmor->setFocus();
      break;
    case cmWeapon: EnterWeaponMode(); break;
    case cmPilot:
    case cmTeam:
    case cmMsg1:
    case cmMsg2:
    case cmMsg3: {
      StorePage(ActivePage());
      const int32_t page = PageControlAK->indexOf(CommandPages[static_cast<size_t>(command - cmPilot)]);
      SetActivePage(page);
      ShowPage(page);
      PageControlAK->setFocus();
      break;
    }
    case cmEnd: close(); break;
    default: break;
  }
}

void TMainForm::ExecuteCommandKey(int32_t key) {
  if (key == vkF1) {
    HelpService::Current().Topic(kF1Topic);
    return;
  }
  const int32_t position = CommandKeyPosition(key);
  switch (position) {
    case 0: return;
    case kConfigureKey: KE1Click(); return;
    case kPilotInfKey: ButtonPilotInfClick(); return;
    case kDetailKey: SpeedButtonSwitchDetailClick(); return;
    default: break;
  }
  if (WeaponPage->InWeaponMode() && position != cmWeapon) QuitWeaponMode();
  ExecuteCommand(position);
}

void TMainForm::ShowMainPage() {
  StorePage(ActivePage());
  SetActivePage(pgMain);
  ShowPage(pgMain);
  PageControlAK->setFocus();
  ActivateCommandPanel();
}

// A part dialog has changed parts only, which no page stores: what was typed
// on the active page is stored now, before the pages are filled again. The
// dialog's what-if figures stay in the record's computed fields until they
// are computed again: never shown, never saved.
void TMainForm::RefreshAfterPartChange() {
  DesignChanged(dcPartsChanged, [] {});
}

void TMainForm::DesignChanged(uint32_t what) {
  if ((what & dcFigures) != 0) gData->RecalcAk();
  if ((what & dcModified) != 0) SetModified();
  if ((what & dcUnmodified) != 0) ClearModified();
  if ((what & dcMainPage) != 0) PageShown[pgMain] = 0;
  if ((what & dcPages) != 0) {
    InvalidatePages();
    ShowPage(ActivePage());
  }
  if ((what & dcStatus) != 0) ShowAkStatus(StatusBar1);
}

void TMainForm::DesignChanged(uint32_t what, const std::function<void()>& change) {
  StorePage(ActivePage());
  change();
  DesignChanged(what);
}

void TMainForm::InvalidatePages() { std::fill(std::begin(PageShown), std::end(PageShown), 0); }

void TMainForm::SetModified() {
  Modified = -1;
  SpeedButtonFileSave->setEnabled(true);
  MenuSave->setEnabled(true);
}

void TMainForm::ClearModified() {
  Modified = 0;
  SpeedButtonFileSave->setEnabled(false);
  MenuSave->setEnabled(false);
}

void TMainForm::PanelCmdClick(TPanelButton* sender) {
  const int32_t command = sender->Tag();
  if (WeaponPage->InWeaponMode()) {
    if (command == cmWeapon) return;
    QuitWeaponMode();
  }
  MoveCommandHighlight(command, CurrentCommand);
  CurrentCommand = command;
  ExecuteCommand(command);
}

// Any press moves the highlight, even when its click is then abandoned.
void TMainForm::PCmdMouseDown(TPanelButton* sender, Qt::MouseButton) {
  if (sender->Tag() == CurrentCommand) return;
  MoveCommandHighlight(sender->Tag(), CurrentCommand);
  CurrentCommand = sender->Tag();
}

// --- Keys --------------------------------------------------------------------------

void TMainForm::FormKeyDown(int32_t& key, Qt::KeyboardModifiers shift) {
  const int32_t pressed = key;
  const bool ctrlOrAlt = (shift & (Qt::ControlModifier | Qt::AltModifier)) != 0;
  if (CommandPanelActive != 0 && !ctrlOrAlt && !TakesText(focusWidget())) {
    const int32_t old = CurrentCommand;
    switch (key) {
      case vkReturn:
        key = 0;
        ExecuteCommand(CurrentCommand);
        break;
      case vkUp:
        key = 0;
        CurrentCommand = CurrentCommand == cmMain ? cmEnd : CurrentCommand - 1;
        MoveCommandHighlight(CurrentCommand, old);
        break;
      case vkDown:
        key = 0;
        CurrentCommand = CurrentCommand == cmEnd ? cmMain : CurrentCommand + 1;
        MoveCommandHighlight(CurrentCommand, old);
        break;
      default:
        if (key == vkF1 || CommandKeyPosition(key) != 0) {
          key = 0;
          ExecuteCommandKey(pressed);
        }
        break;
    }
  } else if (WeaponPage->InWeaponMode()) {
    WeaponKeyDown(key);
  }
  // Escape ends on the main page, also from a text control or weapon mode.
  if (pressed == vkEscape) {
    key = 0;
    ShowMainPage();
  }
}

void TMainForm::KeyPressCheck(QWidget* sender, QString& key) {
  if (key == QStringLiteral("\"")) {
    key.clear();
    return;
  }
  if (sender != EditCompProg || key != QStringLiteral("/")) return;
  key.clear();
  // The slash becomes a full-width one at the end of the command, as far as
  // the edit's limit allows.
  const QString text = EditCompProg->text();
  const QString slash = QStringLiteral("／");
  if (Cp932Bytes(text) + Cp932Bytes(slash) > ByteLimit(EditCompProg)) return;
  const int cursor = EditCompProg->cursorPosition();
  const QString changed = text + slash;
  EditCompProg->setText(changed);
  EditCompProg->setCursorPosition(CharIndexAfter(changed, cursor, Cp932Bytes(slash)));
  EditAkChange(EditCompProg);
}

bool TMainForm::PreviewKey(QWidget* focused, QKeyEvent* event) {
  int32_t key = VirtualKey(event);
  if (key != vkNone) {
    FormKeyDown(key, event->modifiers());
    if (key == 0) return true;
  }
  if (!TakesText(focused) && qobject_cast<QAbstractSpinBox*>(focused) == nullptr &&
      qobject_cast<QAbstractSpinBox*>(focused->parentWidget()) == nullptr) {
    return false;
  }
  // Enter makes no line break in the pages' memos and chooses no list entry
  // in their combo boxes.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return TakesText(focused);
  QWidget* control = qobject_cast<QAbstractSpinBox*>(focused->parentWidget()) != nullptr ? focused->parentWidget()
                                                                                        : focused;
  if (!control->property("PageText").toBool() || event->text().isEmpty()) return false;
  QString text = event->text();
  KeyPressCheck(control, text);
  return text.isEmpty();
}

// --- Page switching ------------------------------------------------------------------

int32_t TMainForm::ActivePage() const { return PageControlAK->currentIndex(); }

void TMainForm::SetActivePage(int32_t page) {
  const QSignalBlocker blocker(PageControlAK);
  PageControlAK->setCurrentIndex(page);
}

void TMainForm::PageControlAKChanging(int32_t leaving) {
  StorePage(leaving);
  if (WeaponPage->InWeaponMode()) QuitWeaponMode();
}

void TMainForm::PageControlAKChange() {
  PageControlAK->setFocus();
  // The highlight follows to the command of the page's name (the equipment
  // page, which has none, to its first part), so that Enter runs what the
  // panel shows for the page the player picked.
  static const int32_t kPageCommands[kPageCount] = {cmMain,   cmFrame, cmComputer, cmSensor, cmWeapon,
                                                    cmPilot,  cmTeam,  cmMsg1,     cmMsg2,   cmMsg3};
  const int32_t page = ActivePage();
  if (page >= 0 && page < kPageCount) {
    MoveCommandHighlight(kPageCommands[page], CurrentCommand);
    CurrentCommand = kPageCommands[page];
  }
  ShowPage(page);
}

// The press comes after the change of page: a click on the weapon page's
// tab enters weapon mode, choosing it by keyboard only shows it.
void TMainForm::PageControlAKMouseDown() {
  if (ActivePage() == pgWeapon && !WeaponPage->InWeaponMode()) EnterWeaponMode();
}

// --- Settings library ------------------------------------------------------------------

void TMainForm::KE1Click() {
  // The loaded data and the selection-file registrations belong to the
  // current team record: teams are switched in the combo box, which reloads.
  const int32_t team = gData->TeamInfIdx;
  const int32_t result = DorvConf().ConfigureDorv(this, &gData);
  gData->TeamInfIdx = team;
  if (result != 1) return;
  // Written now as well as at exit: teams and folders just entered outlive
  // an editor that ends without its exit.
  gData->SaveSettings();
  FillTeamCombo();
  BuildReopenMenu();
}

void TMainForm::SpeedButtonSwitchDetailClick() {
  if (!StoreShownPages()) return;
  DorvConf().DispAkDetail(this, &gData, this);
}
