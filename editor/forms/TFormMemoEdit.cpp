#include "TFormMemoEdit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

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
constexpr int kLabelLeft = 8;
constexpr int kLabelGap = 4;
// The widest count the label shows: an empty text of 255 bytes leaves 126.
constexpr int32_t kLongestMemo = 255;

// A memo whose lines are a set width of text, whatever its own width: the
// line the game prints a message in. Where the window is wider (its bottom
// row needs more room than the columns at a small screen size), the lines
// still end at their width and the rest of the memo stays blank.
class ColumnMemo : public QPlainTextEdit {
 public:
  explicit ColumnMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // A scroll bar that came and went would move where every line ends.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip beside the lines is the memo's own white, not the window's.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
  }

  // Lines hold `columns` characters `advance` wide and not one more.
  void SetColumns(int columns, qreal advance) {
    // A line breaks once its text is wider than the viewport less the
    // document's margins and the caret: half a character of room to spare
    // holds the last character whatever the rounding, and never one more.
    const qreal text = columns * advance + advance / 2;
    viewportWidth_ = static_cast<int>(std::ceil(text + 2 * document()->documentMargin() + cursorWidth()));
    Fit();
  }

  // The memo's width at which its viewport is just the lines' width.
  int WidthForColumns() const { return viewportWidth_ + Chrome(); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QPlainTextEdit::resizeEvent(event);
    Fit();
  }

 private:
  int Chrome() const { return 2 * frameWidth() + verticalScrollBar()->sizeHint().width(); }

  void Fit() {
    if (viewportWidth_ <= 0) return;
    const int spare = std::max(0, width() - Chrome() - viewportWidth_);
    if (viewportMargins().right() == spare) return;
    setViewportMargins(0, 0, spare, 0);
    // The lines are laid out again for a new width of the memo, not of its
    // viewport alone.
    QResizeEvent resized(viewport()->size(), QSize());
    QCoreApplication::sendEvent(viewport(), &resized);
  }

  int viewportWidth_ = 0;
};

}  // namespace

TFormMemoEdit::TFormMemoEdit(QWidget* owner) : DialogBase(owner, kMinWidth, kBaseHeight, true) {
  setObjectName(QStringLiteral("FormMemoEdit"));
  SetHelpContext(this, 6019);
  // The window takes its height from the user, within its limits; its width
  // is what the memo's columns and the bottom row need.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  setFont(FixedPitchFont(ResolutionValue(gData->Resolution, rcDialogFont)));

  auto* memo = new ColumnMemo(this);
  CONTROL(MemoMsg, memo);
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
  // The buttons keep their size where their captions fit, and grow with
  // the dialog's font where they would not.
  QSize button(kButtonWidth, kButtonHeight);
  for (QPushButton* b : {ButtonOk, ButtonCancel}) button = button.expandedTo(b->sizeHint());
  for (QPushButton* b : {ButtonOk, ButtonCancel}) {
    b->setFixedSize(button);
    SetHelpContext(b, 6019);
  }
  panelHeight_ = std::max(kPanelHeight, button.height() + 16);

  // As many full-width characters a line as the settings say, in the
  // dialog's font: the player sees a message's lines as the game prints them.
  const QFontMetricsF metrics(MemoMsg->font());
  memo->SetColumns(std::clamp(gData->MsgColumns, kMinMsgColumns, kMaxMsgColumns),
                   metrics.horizontalAdvance(QStringLiteral("　")));
  const int label = QFontMetrics(LabelLeft->font()).horizontalAdvance(UiText(MemoRemainText(kLongestMemo, 0)));
  const int row = kLabelLeft + label + kLabelGap + 2 * (button.width() + kButtonGap);
  const int width = std::max({kMinWidth, memo->WidthForColumns(), row});
  setMinimumSize(width, kMinHeight);
  setMaximumSize(width, kMaxHeight);
  resize(width, kBaseHeight);
  RestoreWindowPos("DlgMsg", this);
  PlaceControls();
}

void TFormMemoEdit::PlaceControls() {
  const int h = height();
  MemoMsg->setGeometry(0, 0, width(), h - panelHeight_);
  Panel1->setGeometry(0, h - panelHeight_, width(), panelHeight_);
  const int top = (panelHeight_ - ButtonCancel->height()) / 2;
  ButtonCancel->move(width() - ButtonCancel->width() - kButtonGap, top);
  ButtonOk->move(ButtonCancel->x() - ButtonOk->width() - kButtonGap, top);
  LabelLeft->setGeometry(kLabelLeft, 0, ButtonOk->x() - kLabelLeft - kLabelGap, panelHeight_);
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
