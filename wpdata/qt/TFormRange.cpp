#include "TFormRange.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Cp932Edit.h"

namespace {

QLabel* Panel(QWidget* parent, const char* name) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

TFormRange::TFormRange(QWidget* owner) : DialogBase(owner, 327, 131, false) {
  setObjectName(QStringLiteral("FormRange"));
  setWindowTitle(QStringLiteral("範囲を入力してください"));
  PanelLow = Panel(this, "PanelLow");
  PanelHigh = Panel(this, "PanelHigh");
  EditLow = Edit(this, "EditLow");
  EditHigh = Edit(this, "EditHigh");
  PanelLow->setBuddy(EditLow);
  PanelHigh->setBuddy(EditHigh);
  SetMaxBytes(16);

  auto* grid = new QGridLayout;
  grid->addWidget(PanelLow, 0, 0);
  grid->addWidget(EditLow, 0, 1);
  grid->addWidget(PanelHigh, 1, 0);
  grid->addWidget(EditHigh, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(ButtonRow());
  setTabOrder(EditLow, EditHigh);
  EditLow->setFocus();
}

void TFormRange::SetMaxBytes(int maxBytes) {
  LimitCp932Bytes(EditLow, maxBytes);
  LimitCp932Bytes(EditHigh, maxBytes);
}

// A refused text is named under the dialog's own caption, as the library's
// other messages of its dialogs are.
bool TFormRange::InputAcceptable() {
  return EditTextCp932(this, EditLow, LowText, nullptr) && EditTextCp932(this, EditHigh, HighText, nullptr);
}

void TFormRange::showEvent(QShowEvent* event) {
  // Centred on the screen, whoever owns it.
  if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  // Asked again for a bound that was no number, the dialog opens on that
  // bound, ready to be typed over.
  QLineEdit* focus = WrongEdit == 1 ? EditHigh : EditLow;
  focus->setFocus();
  if (WrongEdit == 0 || WrongEdit == 1) focus->selectAll();
  DialogBase::showEvent(event);
}
