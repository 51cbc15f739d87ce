#include "TSelectDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QShowEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "Colors.h"
#include "ControlText.h"
#include "DialogScaling.h"
#include "HelpService.h"
#include "Libcom.h"
#include "SharedTables.h"
#include "TColorListBox.h"
#include "TStatusRow.h"

namespace {

constexpr int kDialogFontPixels = 12;
// The what-if figures share their topic with the main window's status row.
constexpr int32_t kWhatIfHelp = 5054;

}  // namespace

TSelectDialog::TSelectDialog(QWidget* owner, const char* registryName, const QString& header, int width,
                             int height)
    : DialogBase(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::WindowContextHelpButtonHint),
      registryName_(registryName) {
  setFont(ProportionalFont(kDialogFontPixels));

  CONTROL(ColorListBox1, new TColorListBox(this));

  CONTROL(Panel2, new QLabel(header, this));
  Panel2->setEnabled(false);
  Panel2->setFont(ColorListBox1->font());
  SetColour(Panel2, QPalette::WindowText, clWhite);
  SetColour(Panel2, QPalette::Window, clPurple);
  Panel2->setAutoFillBackground(true);

  CONTROL(ButtonBuy, new QPushButton(QStringLiteral("購入"), this));
  ButtonBuy->setDefault(true);
  ButtonBuy->setEnabled(false);
  MakeButtonCancel();
  // Enter on the focused Cancel cancels; it never buys.
  ButtonCancel->setAutoDefault(true);

  CONTROL(StatusBar2, new QLabel(this));
  StatusBar2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusBar2->setTextFormat(Qt::PlainText);
  StatusBar2->setMinimumWidth(1);
  SetColour(StatusBar2, QPalette::WindowText, clNavy);

  StatusBar1 = new TStatusRow(this);
  SetHelpContext(StatusBar1, kWhatIfHelp);
  StatusBar1->UseDialogLabels();
  StatusBar1->SetWidest(WidestStatusTexts(srPart));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 2);
  layout->setSpacing(3);
  Content = new QVBoxLayout;
  Content->setSpacing(0);
  layout->addLayout(Content, 1);
  auto* bottom = new QHBoxLayout;
  Extras = new QHBoxLayout;
  bottom->addLayout(Extras);
  bottom->addStretch();
  Buttons = new QHBoxLayout;
  Buttons->addWidget(ButtonBuy);
  Buttons->addWidget(ButtonCancel);
  bottom->addLayout(Buttons);
  layout->addLayout(bottom);
  layout->addWidget(StatusBar2);
  layout->addWidget(StatusBar1);
  resize(width, height);

  connect(ButtonBuy, &QPushButton::clicked, this, &TSelectDialog::ButtonBuyClick);
  connect(ColorListBox1, &TColorListBox::currentRowChanged, this, &TSelectDialog::ColorListBox1Click);
  connect(ColorListBox1, &TColorListBox::rowDoubleClicked, this, &TSelectDialog::ColorListBox1DblClick);
}

void TSelectDialog::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  // A window shown again after it was minimised is no new opening.
  if (event->spontaneous() || shown_) return;
  shown_ = true;
  FormShow();
}

void TSelectDialog::ColorListBox1Click() { ShowSelection(); }

void TSelectDialog::ColorListBox1DblClick() {
  if (ColorListBox1->currentRow() >= 0 && ButtonBuy->isEnabled()) ButtonBuy->click();
}

QWidget* TSelectDialog::MakeListPane(QWidget* parent) {
  auto* pane = new QWidget(parent);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel2);
  layout->addWidget(ColorListBox1, 1);
  return pane;
}

void TSelectDialog::FormCreate() {
  ScaleDialog(this, ColorListBox1, rcDialogFont, 16);
  // The header lines up with the list's columns: the same fixed-pitch font
  // and height, its text where the list draws its rows.
  QFont font = ColorListBox1->font();
  font.setPixelSize(ColorListBox1->ItemHeightValue());
  Panel2->setFont(font);
  Panel2->setContentsMargins(ColorListBox1->frameWidth() + 1, 1, 0, 1);
  RestoreWindowPos(registryName_, this);

  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TSelectDialog::done(int result) {
  if (isVisible()) FormClose();
  DialogBase::done(result);
}

void TSelectDialog::FormClose() { SaveWindowPos(registryName_, pos().y(), pos().x(), height()); }

void TSelectDialog::FormKeyDown(QKeyEvent*) {}

bool TSelectDialog::eventFilter(QObject* watched, QEvent* event) {
  // A key goes first to the focused control (the form itself when none has
  // the focus) and then, unless taken, to its parents: it is previewed once,
  // at the first of them.
  if (event->type() == QEvent::KeyPress) {
    QWidget* first = focusWidget() != nullptr ? focusWidget() : this;
    if (watched == first) FormKeyDown(static_cast<QKeyEvent*>(event));
  }
  return DialogBase::eventFilter(watched, event);
}
