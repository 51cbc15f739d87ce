#include "TFormMemoEdit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ControlText.h"
#include "HelpService.h"
#include "Libcom.h"
#include "PageTexts.h"
#include "SharedTables.h"
#include "TgData.h"

namespace {

constexpr int kBaseHeight = 240;
constexpr int kButtonGap = 20;
constexpr int kLabelFontPixels = 16;

}  // namespace

TFormMemoEdit::TFormMemoEdit(QWidget* owner) : DialogBase(owner, kWidth, kBaseHeight, true) {
  setObjectName(QStringLiteral("FormMemoEdit"));
  SetHelpContext(this, 6019);
  // The window takes its height from the user, within its limits; its width
  // stays (the formula of the memo's columns would give more than the limit
  // allows for every column count the settings take).
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  setMinimumSize(kWidth, kMinHeight);
  setMaximumSize(kWidth, kMaxHeight);
  setFont(FixedPitchFont(ResolutionValue(gData->Resolution, rcDialogFont)));

  CONTROL(MemoMsg, new QPlainTextEdit(this));
  SetHelpContext(MemoMsg, 6019);
  MemoMsg->setTabChangesFocus(true);
  // The memo's filter comes first, so the change handler sees the mended text.
  SetTypedLimit(MemoMsg, -1);
  MemoMsg->installEventFilter(this);
  connect(MemoMsg->document(), &QTextDocument::contentsChanged, this, &TFormMemoEdit::MemoMsgChange);

  CONTROL(Panel1, new QFrame(this));
  CONTROL(LabelLeft, new QLabel(Panel1));
  LabelLeft->setFont(ProportionalFont(kLabelFontPixels));
  ButtonOk->setParent(Panel1);
  ButtonCancel->setParent(Panel1);
  for (QPushButton* button : {ButtonOk, ButtonCancel}) {
    button->setFixedSize(kButtonWidth, kButtonHeight);
    SetHelpContext(button, 6019);
  }
  RestoreWindowPos("DlgMsg", this);
  PlaceControls();
}

void TFormMemoEdit::PlaceControls() {
  const int h = height();
  MemoMsg->setGeometry(0, 0, width(), h - kPanelHeight);
  Panel1->setGeometry(0, h - kPanelHeight, width(), kPanelHeight);
  const int top = (kPanelHeight - kButtonHeight) / 2;
  ButtonCancel->move(width() - kButtonWidth - kButtonGap, top);
  ButtonOk->move(ButtonCancel->x() - kButtonWidth - kButtonGap, top);
  LabelLeft->setGeometry(8, 0, ButtonOk->x() - 12, kPanelHeight);
}

void TFormMemoEdit::resizeEvent(QResizeEvent* event) {
  DialogBase::resizeEvent(event);
  PlaceControls();
}

void TFormMemoEdit::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  if (!event->spontaneous() && !shown_) {
    shown_ = true;
    FormShow();
  }
}

void TFormMemoEdit::FormShow() {
  SetTypedLimit(MemoMsg, MaxLen);
  MemoMsg->setFocus();
  MemoMsg->moveCursor(QTextCursor::End);
  ShowRemaining();
}

void TFormMemoEdit::MemoMsgChange() {
  // A widened text raises this handler again, which finds nothing more to
  // widen and shows the count.
  if (gData->ChrConvert && WidenText(MemoMsg, std::max(ByteLimit(MemoMsg), static_cast<int>(MaxLen)))) return;
  ShowRemaining();
}

void TFormMemoEdit::ShowRemaining() {
  LabelLeft->setText(UiText(MemoRemainText(MaxLen, MemoBytes(MemoMsg->toPlainText()))));
}

bool TFormMemoEdit::eventFilter(QObject* watched, QEvent* event) {
  // Enter makes no line break: it is the dialog's OK, as in a one-line edit.
  if (watched == MemoMsg && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ButtonOk->click();
      return true;
    }
  }
  return DialogBase::eventFilter(watched, event);
}

void TFormMemoEdit::done(int result) {
  SaveWindowPos("DlgMsg", y(), x(), height());
  DialogBase::done(result);
}
