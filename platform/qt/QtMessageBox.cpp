#include "QtMessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>
#include <memory>

#include "MessageBox.h"
#include "QtText.h"

namespace {

const char kAnswerProperty[] = "dorvAnswer";

struct ButtonSet {
  QMessageBox::StandardButton buttons[3];
  int32_t answers[3];
  int count;
  int escape;  // index of the button that Esc and the close box stand for
};

const ButtonSet& ButtonsOf(uint32_t style) {
  static const ButtonSet kSets[] = {
      {{QMessageBox::Ok}, {IDOK}, 1, 0},
      {{QMessageBox::Ok, QMessageBox::Cancel}, {IDOK, IDCANCEL}, 2, 1},
      {{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, {IDABORT, IDRETRY, IDIGNORE}, 3, 0},
      {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, {IDYES, IDNO, IDCANCEL}, 3, 2},
      {{QMessageBox::Yes, QMessageBox::No}, {IDYES, IDNO}, 2, 1},
      {{QMessageBox::Retry, QMessageBox::Cancel}, {IDRETRY, IDCANCEL}, 2, 1},
  };
  uint32_t type = style & MB_TYPEMASK;
  return kSets[type <= MB_RETRYCANCEL ? type : MB_OK];
}

QMessageBox::Icon IconOf(uint32_t style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int32_t QtPresenter(void*, void* owner, const char* text, const char* caption, uint32_t style) {
  std::unique_ptr<QMessageBox> box(CreateDorvMessageBox(static_cast<QWidget*>(owner), text, caption, style));
  box->exec();
  return DorvMessageBoxAnswer(*box);
}

}  // namespace

void InstallQtMessageBoxPresenter() { DorvSetMessageBoxPresenter(QtPresenter, nullptr); }

QMessageBox* CreateDorvMessageBox(QWidget* owner, const char* text, const char* caption, uint32_t style) {
  auto* box = new QMessageBox(owner);
  box->setTextFormat(Qt::PlainText);
  box->setWindowTitle(cp932::ToQString(caption));
  box->setText(cp932::ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  box->setIcon(IconOf(style));
  if (style & MB_TOPMOST) box->setWindowFlag(Qt::WindowStaysOnTopHint);

  const ButtonSet& set = ButtonsOf(style);
  uint32_t def = (style & MB_DEFMASK) >> 8;
  if (def >= static_cast<uint32_t>(set.count)) def = 0;
  for (int i = 0; i < set.count; ++i) {
    QPushButton* b = box->addButton(set.buttons[i]);
    b->setProperty(kAnswerProperty, set.answers[i]);
    if (static_cast<uint32_t>(i) == def) box->setDefaultButton(b);
    if (i == set.escape) box->setEscapeButton(b);
  }
  return box;
}

int32_t DorvMessageBoxAnswer(const QMessageBox& box) {
  QAbstractButton* b = box.clickedButton();
  if (b == nullptr) b = box.escapeButton();
  if (b == nullptr) return IDCANCEL;
  bool ok = false;
  int answer = b->property(kAnswerProperty).toInt(&ok);
  return ok ? answer : IDCANCEL;
}
