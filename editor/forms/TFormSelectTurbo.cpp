#include "TFormSelectTurbo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "ControlText.h"
#include "QtText.h"
#include "TColorListBox.h"

namespace {

constexpr int kMinTime = 1;
constexpr int kMaxTime = 30;
constexpr int kTimePage = 5;
constexpr int kTimeChars = 3;

}  // namespace

TFormSelectTurbo::TFormSelectTurbo(QWidget* owner) : TPartDialog(owner, pkTurbo) {
  setObjectName(QStringLiteral("FormSelectTurbo"));
  WithName(Panel2, QStringLiteral("Panel3"));  // the header's name in this form
  SetExplanation(QStringLiteral("反応増幅装置の有効時間は１～５分(ＭＴＬの修正有り)、停止後は増幅量の１／２のダウン"));

  CONTROL(PanelTime, new QLabel(QStringLiteral("増幅開始時間(分)"), this));
  CONTROL(TrackBarTurbo, new QSlider(Qt::Horizontal, this));
  TrackBarTurbo->setRange(kMinTime, kMaxTime);
  TrackBarTurbo->setPageStep(kTimePage);
  TrackBarTurbo->setValue(kMinTime);
  TrackBarTurbo->setTickPosition(QSlider::TicksBelow);
  TrackBarTurbo->setTickInterval(kTimePage);
  // Three pixels a step at the least; it takes what the row leaves, and the
  // row leaves the form its designed width beside the three buttons.
  TrackBarTurbo->setMinimumWidth(90);
  CONTROL(EditTime, new QLineEdit(this));
  EditTime->setMaxLength(kTimeChars);
  EditTime->setAttribute(Qt::WA_InputMethodEnabled, false);
  EditTime->setFixedWidth(EditTime->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  EditTime->setAlignment(Qt::AlignRight);
  Extras->addWidget(PanelTime);
  Extras->addWidget(TrackBarTurbo);
  Extras->addWidget(EditTime);

  connect(TrackBarTurbo, &QSlider::valueChanged, this, &TFormSelectTurbo::TrackBarTurboChange);
  FormCreate();
}

void TFormSelectTurbo::TrackBarTurboChange() {
  EditTime->setText(QString::number(TrackBarTurbo->value()));
  ColorListBox1->setFocus();
}

TPartChoice TFormSelectTurbo::Choice() const {
  std::string text;
  cp932::FromQString(EditTime->text(), text);
  TPartChoice choice;
  choice.TurboStart = TurboStartFromText(text);
  return choice;
}

void TFormSelectTurbo::MemberShow() {
  const int32_t time = TurboInitialTime();
  EditTime->setText(QString::number(time));
  // A time beyond the bar stands at its end; one below its start leaves the
  // bar where it is and the edit as stored.
  TrackBarTurbo->setValue(time > kMaxTime ? kMaxTime : time);
}

void TFormSelectTurbo::FormKeyDown(QKeyEvent* key) {
  if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && focusWidget() != TrackBarTurbo) {
    const int step = key->key() == Qt::Key_Left ? -1 : 1;
    TrackBarTurbo->setValue(TrackBarTurbo->value() + step);
    EditTime->setText(QString::number(TrackBarTurbo->value()));
    return;
  }
  TPartDialog::FormKeyDown(key);
}

bool TFormSelectTurbo::EditTimeKeyPress(QKeyEvent* key) {
  const QString text = key->text();
  if (text.isEmpty() || key->key() == Qt::Key_Backspace) return true;
  const char32_t typed = text.toUcs4().value(0);
  if (typed < U' ' || typed == 0x7F) return true;  // control keys keep their own work
  const char taken = TurboTimeChar(typed);
  if (taken == static_cast<char>(typed)) return true;
  EditTime->insert(QString(QLatin1Char(taken)));
  return false;
}

bool TFormSelectTurbo::eventFilter(QObject* watched, QEvent* event) {
  // The form previews the key first, then the edit takes or replaces it.
  if (TPartDialog::eventFilter(watched, event)) return true;
  if (watched == EditTime && event->type() == QEvent::KeyPress) {
    return !EditTimeKeyPress(static_cast<QKeyEvent*>(event));
  }
  return false;
}
