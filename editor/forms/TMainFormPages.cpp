// The pages as views of the design: what each shows (ShowPage) and stores
// (StorePage) by the rows its builder bound, the talk and sex rules, the
// change handlers of the page texts with their conversion to full width, and
// the memos: the one list of their numbers, titles and openers, and the memo
// editor.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <utility>

#include "Captions.h"
#include "ControlText.h"
#include "Cp932.h"
#include "Cp932Edit.h"
#include "DialogRunner.h"
#include "Libcom.h"
#include "PageTexts.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TFormMemoEdit.h"
#include "TFormSetPlan.h"
#include "TMainForm.h"
#include "TPageControl.h"
#include "TPanelButton.h"
#include "TShape.h"

namespace {

// A panel's text, and its hint when the text is longer than width bytes.
void ShowWithHint(QLabel* panel, const std::string& text, size_t width) {
  panel->setText(UiText(text));
  panel->setToolTip(NeedsHint(text, width) ? UiText(text) : QString());
}

// The text in code page 932, when it has a form there.
bool Encoded(const QString& text, std::string& bytes) { return cp932::FromQString(text, bytes); }

}  // namespace

// --- The pages, once ------------------------------------------------------------

void TMainForm::Bind(TPageBinding row) {
  row.Page = PageOf(row.Control);
  // A control made outside its page's sheet would never be shown or stored.
  Q_ASSERT(row.Page >= 0);
  PageBindings.push_back(std::move(row));
}

void TMainForm::BindText(QLabel* panel, std::function<std::string()> text) {
  TPageBinding row{bkText, panel};
  row.Text = std::move(text);
  Bind(std::move(row));
}

void TMainForm::BindMark(TShape* mark, std::function<bool()> holds) {
  TPageBinding row{bkMark, mark};
  row.Holds = std::move(holds);
  Bind(std::move(row));
}

void TMainForm::BindEnabled(QWidget* control, std::function<bool()> holds) {
  TPageBinding row{bkEnabled, control};
  row.Holds = std::move(holds);
  Bind(std::move(row));
}

int32_t TMainForm::PageOf(const QWidget* control) const {
  for (int32_t page = 0; page < kPageCount; ++page) {
    const QWidget* sheet = PageControlAK->widget(page);
    if (sheet != nullptr && sheet->isAncestorOf(control)) return page;
  }
  return -1;
}

// --- Show ------------------------------------------------------------------------

void TMainForm::ShowPage(int32_t page) {
  if (page < 0 || page >= kPageCount || PageShown[page] != 0) return;
  EnsurePage(page);
  PageShown[page] = -1;
  Filling = -1;
  // The summary computes the design's figures first.
  if (page == pgMain) ShowMainSummary();
  for (const TPageBinding& row : PageBindings) {
    if (row.Page == page) ShowBinding(row);
  }
  ShowPageRules(page);
  Filling = 0;
}

void TMainForm::ShowBinding(const TPageBinding& row) {
  const TFieldRef field = row.Field != nullptr ? row.Field(gData->Ak) : TFieldRef{nullptr, 0};
  switch (row.Kind) {
    case bkPanel:
    case bkMainPanel: {
      const std::string text = row.Kind == bkMainPanel ? MainPanelText(field.Bytes, field.Size)
                                                       : std::string(field.Bytes, strnlen(field.Bytes, field.Size));
      auto* panel = static_cast<QLabel*>(row.Control);
      if (row.Hint > 0) {
        ShowWithHint(panel, text, row.Hint);
      } else {
        panel->setText(UiText(text));
      }
      break;
    }
    case bkLine:
    case bkName:
      PutText(static_cast<QLineEdit*>(row.Control), FieldText(field.Bytes, field.Size));
      if (row.Kind == bkName) SetNameMark(row.Control);
      break;
    case bkMemo: PutText(static_cast<QPlainTextEdit*>(row.Control), FieldText(field.Bytes, field.Size)); break;
    case bkTalk: ShowTalk(static_cast<QComboBox*>(row.Control), field.Bytes, field.Size); break;
    case bkSex: ShowSex(); break;
    case bkNumber: {
      int32_t value = 0;
      std::memcpy(&value, field.Bytes, sizeof value);
      auto* spin = static_cast<QSpinBox*>(row.Control);
      const QSignalBlocker blocker(spin);
      spin->setValue(value);
      break;
    }
    case bkList:
    case bkEscapeList: {
      int16_t cond = 0;
      std::memcpy(&cond, field.Bytes, sizeof cond);
      auto* list = static_cast<QComboBox*>(row.Control);
      const QSignalBlocker blocker(list);
      list->setCurrentIndex(cond >= 0 && cond < list->count() ? cond : -1);
      break;
    }
    case bkText: static_cast<QLabel*>(row.Control)->setText(UiText(row.Text())); break;
    case bkMark: static_cast<TShape*>(row.Control)->SetPresent(row.Holds()); break;
    case bkEnabled: row.Control->setEnabled(row.Holds()); break;
  }
}

void TMainForm::ShowPageRules(int32_t page) {
  switch (page) {
    case pgWeapon:
      WeaponPage->PageControlWpChange();
      WeaponPage->ShowWeaponTotals();
      break;
    case pgMsg3: ShowWeaponMessages(); break;
    default: break;
  }
}

void TMainForm::ShowMainSummary() {
  const TMainSummary s = MainSummary();
  const TColor money = s.MoneyNegative ? clRed : clBlack;
  PanelMainCr->setText(UiText(s.Value));
  SetColour(PanelMainCr, QPalette::WindowText, money);
  PanelMainCrAll->setText(UiText(s.MoneyTotal));
  SetColour(PanelMainCrAll, QPalette::WindowText, money);
  PanelMainWeight->setText(UiText(s.Weight));
  PanelMainEngPow->setText(UiText(s.EnginePower));
  PanelMainResponse->setText(UiText(s.Reaction));
  PanelMainMove->setText(UiText(s.Move));
  PanelMainAttack->setText(UiText(s.Attack));
  PanelMainDefence->setText(UiText(s.Defence));
  PanelMainEsc->setText(UiText(s.Escape));
}

void TMainForm::ShowTalk(QComboBox* combo, const char* word, size_t size) {
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(-1);
  PutText(combo, FieldText(word, size));
}

void TMainForm::ShowSex() {
  const QString sex = FieldText(gData->Ak.PilotSex);
  const QSignalBlocker blocker(ComboBoxPilotSex);
  ComboBoxPilotSex->setCurrentIndex(-1);
  if (sex == QStringLiteral("男") || sex == QStringLiteral("女")) {
    (sex == QStringLiteral("男") ? RadioButtonPilotSex1 : RadioButtonPilotSex2)->setChecked(true);
    PutText(ComboBoxPilotSex, QString());
    ComboBoxPilotSex->setEnabled(false);
    ShapePilotSex->SetPresent(true);
  } else {
    RadioButtonPilotSex3->setChecked(true);
    PutText(ComboBoxPilotSex, sex);
    ComboBoxPilotSex->setEnabled(true);
    ShapePilotSex->SetPresent(!sex.isEmpty());
  }
}

void TMainForm::FillMsgModeCombo(int32_t slot) {
  QComboBox* list = WpMsgCombos[static_cast<size_t>(slot)];
  const QSignalBlocker blocker(list);
  list->clear();
  const std::vector<std::string> items = MsgModeItems(slot);
  for (const std::string& item : items) list->addItem(UiText(item));
  list->setCurrentIndex(MsgModeItemIndex(items, gData->Ak.WeaponMsg[slot].Cond));
}

void TMainForm::ShowWeaponMessages() {
  TAkData& ak = gData->Ak;
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    TPanelButton* panel = WpMsgPanels[static_cast<size_t>(i)];
    QPlainTextEdit* memo = WpMsgMemos[static_cast<size_t>(i)];
    QComboBox* list = WpMsgCombos[static_cast<size_t>(i)];
    const bool bought = ak.WeaponSlots[i].Price > 0;
    if (bought) {
      FillMsgModeCombo(i);
      panel->SetCaption(FieldText(ak.WeaponSlots[i].Name));
      memo->setAccessibleName(FieldText(ak.WeaponSlots[i].Name));  // named as the panel beside it
      panel->SetColor(clBlue);
      SetColour(panel, QPalette::WindowText, clWhite);
      PutText(memo, FieldText(ak.WeaponMsg[i].Text));
    } else {
      panel->SetCaption(QStringLiteral("（武装なし）"));
      panel->SetColor(clBtnFace);
      SetColour(panel, QPalette::WindowText, clNavy);
      PutText(memo, QString());
      const QSignalBlocker blocker(list);
      list->setCurrentIndex(-1);
    }
    panel->setEnabled(bought);
    memo->setEnabled(bought);
    list->setEnabled(bought);
  }
}

// --- Store -----------------------------------------------------------------------

// The parts, the figures and the marks are never stored: only what the user
// types or chooses. A refused text keeps the record's value and the page
// goes on: what else was typed there is stored, never lost to a page filled
// again from the record.
bool TMainForm::StorePage(int32_t page, Cp932Refusals* refusals) {
  if (page < 0 || page >= kPageCount || PageShown[page] == 0) return true;
  Cp932Refusals own;
  Cp932Refusals& refused = refusals != nullptr ? *refusals : own;
  bool stored = true;
  for (const TPageBinding& row : PageBindings) {
    if (row.Page == page && !StoreBinding(row, refused)) stored = false;
  }
  if (page == pgPilot) SetCaption(UiText(PilotCaption()));
  if (page == pgMsg3 && !StoreWeaponMessages(refused)) stored = false;
  own.Warn(kCaptionWarning);
  return stored;
}

bool TMainForm::StoreShownPages() {
  // Every page is stored, so that nothing typed waits on a page the way to
  // a refused text might fill again; the player is taken to the first one.
  Cp932Refusals refused;
  for (int32_t page = 0; page < kPageFlags; ++page) StorePage(page, &refused);
  if (refused.Empty()) return true;
  refused.Warn(kCaptionWarning);
  if (QWidget* first = refused.First()) ShowPageOf(first);
  return false;
}

bool TMainForm::StoreBinding(const TPageBinding& row, Cp932Refusals& refusals) {
  const TFieldRef field = row.Field != nullptr ? row.Field(gData->Ak) : TFieldRef{nullptr, 0};
  switch (row.Kind) {
    case bkPanel:
    case bkMainPanel:
    case bkText:
    case bkMark:
    case bkEnabled: break;
    case bkLine:
    case bkName: {
      auto* edit = static_cast<QLineEdit*>(row.Control);
      return StoreText(edit, edit->text(), field.Bytes, field.Size, refusals);
    }
    case bkMemo: {
      auto* memo = static_cast<QPlainTextEdit*>(row.Control);
      return StoreText(memo, memo->toPlainText(), field.Bytes, field.Size, refusals);
    }
    case bkTalk: return StoreTalk(static_cast<QComboBox*>(row.Control), row.Words, field.Bytes, field.Size, refusals);
    case bkSex: return StoreSex(refusals);
    case bkNumber: {
      const int32_t value = static_cast<QSpinBox*>(row.Control)->value();
      std::memcpy(field.Bytes, &value, sizeof value);
      break;
    }
    case bkList:
    case bkEscapeList: {
      // Nothing chosen stores -1.
      const auto cond = static_cast<int16_t>(static_cast<QComboBox*>(row.Control)->currentIndex());
      std::memcpy(field.Bytes, &cond, sizeof cond);
      break;
    }
  }
  return true;
}

bool TMainForm::StoreTalk(QComboBox* combo, int32_t list, char* field, size_t size, Cp932Refusals& refusals) {
  if (combo->currentIndex() < 0) return StoreText(combo, combo->currentText(), field, size, refusals);
  const std::string extra = TalkStoreText(list, combo->currentIndex(), std::string());
  cp932::StoreField(field, size, extra.data(), extra.size());
  return true;
}

bool TMainForm::StoreSex(Cp932Refusals& refusals) {
  char* field = gData->Ak.PilotSex;
  const size_t size = sizeof gData->Ak.PilotSex;
  if (RadioButtonPilotSex1->isChecked()) {
    cp932::StoreField(field, size, "男");
  } else if (RadioButtonPilotSex2->isChecked()) {
    cp932::StoreField(field, size, "女");
  } else {
    return StoreTalk(ComboBoxPilotSex, tlPilot, field, size, refusals);
  }
  return true;
}

bool TMainForm::StoreWeaponMessages(Cp932Refusals& refusals) {
  TAkData& ak = gData->Ak;
  bool stored = true;
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    if (ak.WeaponSlots[i].Price <= 0) continue;  // an empty slot's message keeps its values
    QPlainTextEdit* memo = WpMsgMemos[static_cast<size_t>(i)];
    if (!StoreText(memo, memo->toPlainText(), ak.WeaponMsg[i].Text, refusals)) stored = false;
    std::string mode;
    Encoded(WpMsgCombos[static_cast<size_t>(i)]->currentText(), mode);
    ak.WeaponMsg[i].Cond = static_cast<int16_t>(MsgModeCode(mode.c_str()));
  }
  return stored;
}

void TMainForm::ShowPageOf(QWidget* control) {
  const int32_t page = PageOf(control);
  if (page < 0) return;
  // The page's controls keep what was typed on the page left: nothing is
  // stored on the way, as the save that asked has stopped. Weapon mode is
  // left without filling the pages again from the record (QuitWeaponMode
  // would): they hold what the save stored and the text to mend.
  if (WeaponPage->InWeaponMode()) {
    WeaponPage->LeaveWeaponMode();
    EnableCommandPanel();
  }
  if (page != ActivePage()) {
    SetActivePage(page);
    ShowPage(page);
  }
  control->setFocus();
}

// --- Change handlers of the page texts ---------------------------------------------

// The mark of a name edit: green while the edit holds a text.
void TMainForm::SetNameMark(QWidget* edit) {
  for (const TPageBinding& row : PageBindings) {
    if (row.Kind == bkName && row.Control == edit) {
      row.Mark->SetPresent(!static_cast<QLineEdit*>(edit)->text().isEmpty());
    }
  }
}

// Every text control of the pages: its typed limit, quotes refused, the
// character filter (the PageText property) and its change handler.
void TMainForm::WatchBinding(const TPageBinding& row) {
  switch (row.Kind) {
    case bkLine:
    case bkName: WatchText(static_cast<QLineEdit*>(row.Control), row.Limit, row.Kind == bkName); break;
    case bkMemo: WatchText(static_cast<QPlainTextEdit*>(row.Control), row.Limit); break;
    case bkTalk: WatchTalk(static_cast<QComboBox*>(row.Control), row.Limit, false); break;
    case bkSex:
      WatchTalk(static_cast<QComboBox*>(row.Control), row.Limit, true);
      for (QRadioButton* radio : {RadioButtonPilotSex1, RadioButtonPilotSex2, RadioButtonPilotSex3}) {
        connect(radio, &QRadioButton::clicked, this, [this, radio] { RadioButtonPilotSexClick(radio); });
      }
      break;
    case bkNumber: {
      auto* spin = static_cast<QSpinBox*>(row.Control);
      spin->setProperty("PageText", true);
      connect(spin, &QSpinBox::valueChanged, this, [this, spin] { EditAkChange(spin); });
      break;
    }
    case bkList: {
      auto* list = static_cast<QComboBox*>(row.Control);
      connect(list, &QComboBox::activated, this, [this, list] { EditAkChange(list); });
      break;
    }
    case bkEscapeList:
      connect(static_cast<QComboBox*>(row.Control), &QComboBox::activated, this, [this] { ComboBoxCmtEscapeChange(); });
      break;
    case bkPanel:
    case bkMainPanel:
    case bkText:
    case bkMark:
    case bkEnabled: break;
  }
}

void TMainForm::WatchPage(int32_t page) {
  for (const TPageBinding& row : PageBindings) {
    if (row.Page == page) WatchBinding(row);
  }
  if (page != pgMsg3) return;
  for (QPlainTextEdit* memo : WpMsgMemos) WatchText(memo, kMemoTypedBytes);
  for (QComboBox* list : WpMsgCombos) connect(list, &QComboBox::activated, this, [this] { ComboBoxWpChange(); });
}

void TMainForm::WatchText(QLineEdit* edit, int bytes, bool name) {
  SetTypedLimit(edit, bytes);
  edit->setProperty("PageText", true);
  connect(edit, &QLineEdit::textEdited, this, [this, edit, name] {
    if (name) {
      EditAkNameChange(edit);
    } else {
      EditAkChange(edit);
    }
  });
}

void TMainForm::WatchText(QPlainTextEdit* memo, int bytes) {
  SetTypedLimit(memo, bytes);
  memo->setProperty("PageText", true);
  // After the memo's own filter has mended the change (it listens first). An
  // edit of the user's that the filter took back whole (a character the code
  // page lacks) leaves the text as it was: no change of the design. Text the
  // program puts in (undo off) always counts, as it did.
  connect(memo->document(), &QTextDocument::contentsChanged, this, [this, memo, seen = QString()]() mutable {
    QString now = memo->toPlainText();
    if (now == seen && memo->document()->isUndoRedoEnabled()) return;
    seen = std::move(now);
    EditAkChange(memo);
  });
}

void TMainForm::WatchTalk(QComboBox* combo, int bytes, bool sex) {
  SetTypedLimit(combo, bytes);
  combo->setProperty("PageText", true);
  // Typing over a chosen word leaves no entry chosen (the typed text is what
  // the page stores); the text itself stays as typed.
  connect(combo->lineEdit(), &QLineEdit::textEdited, this, [combo] {
    if (combo->currentIndex() < 0) return;
    QLineEdit* edit = combo->lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
  });
  if (sex) {
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBoxPilotSexChange(); });
    connect(combo, &QComboBox::activated, this, [this] { ComboBoxPilotSexChange(); });
  } else {
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, combo] { EditAkChange(combo); });
    connect(combo, &QComboBox::activated, this, [this, combo] { EditAkChange(combo); });
  }
}

namespace {

// With ChrConvert on, half-width characters just typed become full width.
void WidenIfAsked(QWidget* sender, const QWidget* exempt) {
  if (!gData->ChrConvert || sender == exempt) return;
  if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
    WidenText(edit);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(sender)) {
    WidenText(memo);
  }
}

}  // namespace

void TMainForm::EditAkChange(QWidget* sender) {
  if (Filling != 0) return;
  // The program command is typed as the game reads it: never widened.
  WidenIfAsked(sender, EditCompProg);
  DesignChanged(dcModified);
}

void TMainForm::EditAkNameChange(QWidget* sender) {
  if (Filling != 0) return;
  WidenIfAsked(sender, nullptr);
  SetNameMark(sender);
  DesignChanged(dcModified | dcMainPage);
}

void TMainForm::RadioButtonPilotSexClick(QRadioButton* sender) {
  const bool other = sender == RadioButtonPilotSex3;
  ComboBoxPilotSex->setEnabled(other);
  ShapePilotSex->SetPresent(!other || !ComboBoxPilotSex->currentText().isEmpty());
  if (Filling == 0) DesignChanged(dcModified);
}

void TMainForm::ComboBoxPilotSexChange() {
  if (Filling != 0) return;
  DesignChanged(dcModified);
  const bool empty = ComboBoxPilotSex->currentText().isEmpty();
  ShapePilotSex->SetPresent(!empty);
  if (empty && ComboBoxPilotSex->currentIndex() >= 0) {
    const QSignalBlocker blocker(ComboBoxPilotSex);
    ComboBoxPilotSex->setCurrentIndex(-1);
    ComboBoxPilotSex->setEditText(QString());
  }
}

void TMainForm::ComboBoxWpChange() { DesignChanged(dcModified); }

void TMainForm::ComboBoxCmtEscapeChange() {
  // A device that blows the AK up always "escapes": no message for a failed
  // escape.
  if (EscapeSelfDestructs() && ComboBoxCmtEscape->currentIndex() > 0) {
    const QSignalBlocker blocker(ComboBoxCmtEscape);
    ComboBoxCmtEscape->setCurrentIndex(0);
  }
  DesignChanged(dcModified);
}

// --- Memo editor and plan ------------------------------------------------------------

namespace {

template <auto Member>
QWidget* ControlOf(const TMainForm& form) {
  return form.*Member;
}

// The memos the memo editor edits, by memo number (no memo has number 14):
// the page memo, the control whose click opens it, the talk list whose word
// the design file keeps with the memo's text (MemoMaxLength), the editor's
// title.
struct TMemoRow {
  int32_t Number;
  QPlainTextEdit* TMainForm::*Memo;
  QWidget* (*Opener)(const TMainForm& form);
  QComboBox* TMainForm::*Talk;
  const char* Title;
};

const TMemoRow kMemos[] = {
    {0, &TMainForm::MemoAkProfile, &ControlOf<&TMainForm::ButtonAkProf>, nullptr, "ＡＫプロフィール編集"},
    {1, &TMainForm::MemoCompProfile, &ControlOf<&TMainForm::ButtonCompProf>, &TMainForm::ComboBoxCompTalk,
     "コンピュータプロフィール編集"},
    {2, &TMainForm::MemoPilotProfile, &ControlOf<&TMainForm::ButtonPilotProf>, &TMainForm::ComboBoxPilotTalk,
     "パイロットプロフィール編集"},
    {3, &TMainForm::MemoMechaProfile, &ControlOf<&TMainForm::ButtonTeamProf>, nullptr, "メカニックプロフィール編集"},
    {4, &TMainForm::MemoGame1, &ControlOf<&TMainForm::ButtonGame1>, nullptr, "試合前コメント編集"},
    {5, &TMainForm::MemoGame2, &ControlOf<&TMainForm::ButtonGame2>, nullptr, "勝利時コメント編集"},
    {6, &TMainForm::MemoGame3, &ControlOf<&TMainForm::ButtonGame3>, nullptr, "敗北時コメント編集"},
    {7, &TMainForm::MemoGame4, &ControlOf<&TMainForm::ButtonGame4>, nullptr, "引き分け時コメント編集"},
    {8, &TMainForm::MemoCmtEscape, &ControlOf<&TMainForm::ButtonCmtEscape>, nullptr, "脱出時コメント編集"},
    {9, &TMainForm::MemoCmtTurbo, &ControlOf<&TMainForm::ButtonCmtTurbo>, nullptr, "ターボ作動時コメント編集"},
    {10, &TMainForm::MemoCmtPunchR, &ControlOf<&TMainForm::ButtonCmtPunchR>, nullptr, "右パンチ決めセリフ編集"},
    {11, &TMainForm::MemoCmtPunchL, &ControlOf<&TMainForm::ButtonCmtPunchL>, nullptr, "左パンチ決めセリフ編集"},
    {12, &TMainForm::MemoCmtKickR, &ControlOf<&TMainForm::ButtonCmtKickR>, nullptr, "右キック決めセリフ編集"},
    {13, &TMainForm::MemoCmtKickL, &ControlOf<&TMainForm::ButtonCmtKickL>, nullptr, "左キック決めセリフ編集"},
    {15, &TMainForm::MemoWp1, &ControlOf<&TMainForm::Panelq1>, nullptr, "第１武装メッセージ編集"},
    {16, &TMainForm::MemoWp2, &ControlOf<&TMainForm::Panelq2>, nullptr, "第２武装メッセージ編集"},
    {17, &TMainForm::MemoWp3, &ControlOf<&TMainForm::Panelq3>, nullptr, "第３武装メッセージ編集"},
    {18, &TMainForm::MemoWp4, &ControlOf<&TMainForm::Panelq4>, nullptr, "第４武装メッセージ編集"},
    {19, &TMainForm::MemoWp5, &ControlOf<&TMainForm::Panelq5>, nullptr, "第５武装メッセージ編集"},
    {20, &TMainForm::MemoWp6, &ControlOf<&TMainForm::Panelq6>, nullptr, "第６武装メッセージ編集"},
};

}  // namespace

void TMainForm::ConnectMemoOpeners(const QWidget* sheet) {
  for (const TMemoRow& row : kMemos) {
    QWidget* opener = row.Opener(*this);
    if (opener == nullptr || !sheet->isAncestorOf(opener)) continue;
    if (auto* panel = qobject_cast<TPanelButton*>(opener)) {
      connect(panel, &TPanelButton::clicked, this, [this, panel] { ButtonAkProfClick(panel); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(opener)) {
      connect(button, &QAbstractButton::clicked, this, [this, button] { ButtonAkProfClick(button); });
    }
  }
}

void TMainForm::ButtonAkProfClick(QWidget* sender) {
  if (sender == nullptr) return;
  for (const TMemoRow& row : kMemos) {
    if (row.Opener(*this) != sender) continue;
    QPlainTextEdit* memo = this->*row.Memo;
    if (memo == nullptr) return;
    const int32_t talkBytes = row.Talk != nullptr ? Cp932Bytes((this->*row.Talk)->currentText()) : 0;
    OpenMemoEditor(UiText(row.Title), memo, MemoMaxLength(row.Number, talkBytes));
    return;
  }
}

void TMainForm::OpenMemoEditor(const QString& title, QPlainTextEdit* memo, int32_t maxLen) {
  TFormMemoEdit form(this);
  form.MaxLen = maxLen;
  form.setWindowTitle(title);
  PutText(form.MemoMsg, memo->toPlainText());
  // The page memo's change handler marks the design modified.
  if (RunDialog(form) == DialogBase::mrOk) PutText(memo, form.MemoMsg->toPlainText());
}

void TMainForm::ButtonCompPlanClick() {
  TFormSetPlan form(this);
  form.FormInitial();
  if (RunDialog(form) == DialogBase::mrOk) RefreshAfterPartChange();
}

void TMainForm::FillTeamCombo() {
  const int32_t team = gData->TeamInfIdx;
  {
    const QSignalBlocker blocker(ComboBoxMecha);
    ComboBoxMecha->clear();
    for (const TTeamInf& record : gData->Teams) ComboBoxMecha->addItem(FieldText(record.Comment));
    // Chosen, a record without a name stands for record 0: the list drops
    // only the records with a name (and record 0), as tall as they are, and
    // neither the keys nor the wheel stop at the others.
    auto* list = qobject_cast<QListView*>(ComboBoxMecha->view());
    auto* items = qobject_cast<QStandardItemModel*>(ComboBoxMecha->model());
    for (int32_t k = 1; k < kTeamCount; ++k) {
      const bool named = gData->Teams[k].Comment[0] != '\0';
      if (list != nullptr) list->setRowHidden(k, !named);
      if (items != nullptr) items->item(k)->setEnabled(named);
    }
    ComboBoxMecha->setCurrentIndex(IsTeamNumber(team) ? team : -1);
  }
  ShowTeamButtons();
}

// The owner and team records can be read from a team record of the user's,
// not from the built-in one.
void TMainForm::ShowTeamButtons() {
  if (!PageBuilt(pgTeam)) return;
  const int32_t team = gData->TeamInfIdx;
  ButtonOwnerRead->setEnabled(team >= 1);
  ButtonTeamRead->setEnabled(team >= 1);
}
