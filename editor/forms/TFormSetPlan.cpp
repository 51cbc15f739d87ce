/*
 * Builds a dialog of three sliders whose positions, counted in steps of 5 %, share a total of 20
 * steps. FormInitial fills the row tables that the other methods index, so it has to run before
 * the first show; the show then loads the bars from the design. Slider moves and arrow keys end in
 * TrackBarChange, which keeps the total within 20, refreshes the figures and enables OK once the
 * total is reached. The design is written only by ButtonOkClick.
 */
#include "TFormSetPlan.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "Colors.h"
#include "ControlText.h"
#include "HelpService.h"
#include "KeyPreview.h"
#include "TgData.h"

namespace {

constexpr int kClientWidth = 400;
constexpr int kClientHeight = 190;
constexpr int kRowHeight = 24;
constexpr int kPercentStep = 5;
// These limits must stay equal to kMinPosition and kMaxPosition times kPercentStep: 1 * 5 = 5 and
// 18 * 5 = 90.
constexpr int kMinPercent = 5;
constexpr int kMaxPercent = 90;
// The largest remainder in steps: with all three bars at position 1, 20 - 3 = 17.
constexpr int kRestMax = 17;

QLabel* ValuePanel(QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  SetColour(panel, QPalette::Window, clWhite);
  // Disabled, so no click reaches it, yet as legible as the Windows panel.
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
  panel->setPalette(palette);
  panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panel->setMargin(2);
  panel->setFixedSize(48, kRowHeight);
  panel->setEnabled(false);
  return panel;
}

QLabel* NamePanel(QWidget* parent, const QString& caption) {
  auto* panel = new QLabel(caption, parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFixedSize(110, kRowHeight);
  return panel;
}

// A bar of a row (its tag) from 5 % to 90 %.
QSlider* Bar(QWidget* parent, int32_t row) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  // A new slider stands at 0, so setting this range lifts it to 1. No signal is connected yet, and
  // the three bars start with a sum of 3.
  bar->setRange(TFormSetPlan::kMinPosition, TFormSetPlan::kMaxPosition);
  bar->setPageStep(1);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  bar->setProperty("Tag", row);
  return bar;
}

// A stored value outside the bars' range counts as 5.
int32_t Counted(int32_t value) { return value < kMinPercent || value > kMaxPercent ? kMinPercent : value; }

}  // namespace

TFormSetPlan::TFormSetPlan(QWidget* owner) : DialogBase(owner, kClientWidth, kClientHeight, true) {
  setObjectName(QStringLiteral("FormSetPlan"));
  setWindowTitle(QStringLiteral("行動計画設定"));
  SetHelpContext(this, 4021);

  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  CONTROL(PanelAttack, NamePanel(this, QStringLiteral("移動攻撃確率")));
  CONTROL(PanelStop, NamePanel(this, QStringLiteral("静止攻撃確率")));
  CONTROL(PanelDefence, NamePanel(this, QStringLiteral("防御移動確率")));
  CONTROL(TrackBarAttack, Bar(this, 0));
  CONTROL(TrackBarStop, Bar(this, 1));
  CONTROL(TrackBarDefence, Bar(this, 2));
  CONTROL(PanelCompAttack, ValuePanel(this));
  CONTROL(PanelCompStop, ValuePanel(this));
  CONTROL(PanelCompDefence, ValuePanel(this));
  // The order here, the tags given to Bar and the tables in FormInitial must agree, since one row
  // number indexes them all.
  const std::array<QLabel*, kRows> names = {PanelAttack, PanelStop, PanelDefence};
  const std::array<QSlider*, kRows> sliders = {TrackBarAttack, TrackBarStop, TrackBarDefence};
  const std::array<QLabel*, kRows> values = {PanelCompAttack, PanelCompStop, PanelCompDefence};
  for (int32_t row = 0; row < kRows; ++row) {
    grid->addWidget(names[row], row, 0);
    grid->addWidget(sliders[row], row, 1);
    grid->addWidget(values[row], row, 2);
  }
  CONTROL(Panel1, new QLabel(QStringLiteral("残りの確率"), this));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFixedSize(110, kRowHeight);
  CONTROL(ProgressBarRest, new QProgressBar(this));
  ProgressBarRest->setRange(0, kRestMax);
  ProgressBarRest->setValue(0);
  ProgressBarRest->setTextVisible(false);
  ProgressBarRest->setFixedHeight(kRowHeight - 6);
  CONTROL(PanelRest, ValuePanel(this));
  grid->addWidget(Panel1, kRows, 0);
  grid->addWidget(ProgressBarRest, kRows, 1);
  grid->addWidget(PanelRest, kRows, 2);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addLayout(ButtonRow());

  // A one-pixel widget that only takes the focus. With the focus here instead of on a slider, the
  // arrow keys reach FormKeyDown.
  CONTROL(TabControl1, new QWidget(this));
  TabControl1->setFixedSize(1, 1);
  TabControl1->setFocusPolicy(Qt::StrongFocus);
  TabControl1->move(0, 0);

  ButtonOk->setEnabled(false);
  SetHelpContext(ButtonOk, 6033);
  SetHelpContext(ButtonCancel, 6033);
  for (QSlider* bar : sliders) {
    // Handing the focus back after each change means a bar dragged with the mouse doesn't keep the
    // arrow keys for itself.
    connect(bar, &QSlider::valueChanged, this, [this, bar] {
      TrackBarChange(bar->property("Tag").toInt());
      TabControl1->setFocus();
    });
  }
  // QLabel has no clicked signal, so eventFilter picks up the mouse release on the names.
  for (QLabel* name : names) name->installEventFilter(this);
  keyPreview_ = new KeyPreview(this, [this](QWidget* focused, QKeyEvent* event) {
    // A focused slider handles the arrow keys itself; passing them on as well would move a bar
    // twice for one key.
    if (qobject_cast<QSlider*>(focused) == nullptr) FormKeyDown(VirtualKey(event));
    return false;
  });
}

void TFormSetPlan::FormInitial() {
  // Deliberately not the first row: FormShow moves the highlight from here to row 0, and
  // PanelFoucusMove does nothing when both rows are equal.
  CurRow = 1;
  namePanels_ = {PanelAttack, PanelStop, PanelDefence};
  valuePanels_ = {PanelCompAttack, PanelCompStop, PanelCompDefence};
  trackBars_ = {TrackBarAttack, TrackBarStop, TrackBarDefence};
}

void TFormSetPlan::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  // Only the first show by the program loads the design. Loading again, for instance when the
  // window is restored, would discard the user's unsaved moves.
  if (!event->spontaneous() && !shown_) {
    shown_ = true;
    FormShow();
  }
}

void TFormSetPlan::FormShow() {
  TabControl1->setFocus();
  const TAkData& ak = gData->Ak;
  const int32_t stored[kRows] = {Counted(ak.PlanMoveAttack), Counted(ak.PlanStillAttack), Counted(ak.PlanDefendMove)};
  // Each move runs the bar's change as a user's would: a bar that would bring
  // the sum past 100 % is pushed back.
  for (int32_t row = 0; row < kRows; ++row) trackBars_[row]->setValue(stored[row] / kPercentStep);
  // The panels show the stored values, also where a bar was pushed back.
  int32_t sum = 0;
  for (int32_t row = 0; row < kRows; ++row) {
    valuePanels_[row]->setText(QString::number(stored[row]));
    sum += stored[row];
  }
  const int32_t rest = 100 - sum;
  PanelRest->setText(QString::number(rest));
  // Stored values may add up to more than 100, so the remainder can be negative; the clamp keeps
  // the bar within its range.
  ProgressBarRest->setValue(std::clamp(rest / kPercentStep, 0, kRestMax));
  PanelFoucusMove(0, CurRow);
  CurRow = 0;
}

int32_t TFormSetPlan::PositionSum() const {
  int32_t sum = 0;
  for (QSlider* bar : trackBars_) sum += bar->value();
  return sum;
}

// Does nothing until FormInitial has filled the tables, which PositionSum relies on.
void TFormSetPlan::TrackBarChange(int32_t row) {
  if (row < 0 || row >= kRows || trackBars_[row] == nullptr) return;
  const int32_t sum = PositionSum();
  QSlider* bar = trackBars_[row];
  if (sum <= kFullSum) {
    valuePanels_[row]->setText(QString::number(bar->value() * kPercentStep));
    // The Windows bar clamped its position; Qt's ignores a value outside.
    ProgressBarRest->setValue(std::clamp(kFullSum - sum, 0, kRestMax));
    PanelRest->setText(QString::number(100 - kPercentStep * sum));
  } else {
    // Sets the bar to what the other two leave. With 10 and 8 in the others and this bar moved to
    // 5, the sum is 23 and the bar goes to 20 - (23 - 5) = 2.
    bar->setValue(kFullSum - (sum - bar->value()));  // runs this again, within the sum
  }
  // After a push-back the outer call still holds the old sum above 20, while the bars now total
  // exactly 20, so both calls enable OK.
  ButtonOk->setEnabled(sum >= kFullSum);
}

void TFormSetPlan::PanelFoucusMove(int32_t newRow, int32_t oldRow) {
  if (newRow == oldRow || newRow < 0 || newRow >= kRows || oldRow < 0 || oldRow >= kRows) return;
  QLabel* now = namePanels_[newRow];
  SetColour(now, QPalette::Window, clTeal);
  SetColour(now, QPalette::WindowText, clWhite);
  // An empty palette drops the row's own colours, so the label takes the inherited ones again.
  namePanels_[oldRow]->setPalette(QPalette());
}

void TFormSetPlan::PanelAttackClick(int32_t row) {
  const int32_t old = CurRow;
  CurRow = row;
  PanelFoucusMove(row, old);
}

void TFormSetPlan::FormKeyDown(int32_t key) {
  if (trackBars_[0] == nullptr) return;  // before FormInitial
  QSlider* bar = trackBars_[CurRow];
  const int32_t old = CurRow;
  switch (key) {
    case vkLeft:
      bar->setValue(std::max(bar->value() - 1, kMinPosition));
      // setValue emits nothing when the bar is already at its minimum; this call refreshes the
      // figures in that case too.
      TrackBarChange(CurRow);
      break;
    case vkRight:
      // With no steps left, the key is ignored rather than letting the bar move and be pushed
      // back.
      if (PositionSum() >= kFullSum) break;
      bar->setValue(std::min(bar->value() + 1, kMaxPosition));
      TrackBarChange(CurRow);
      break;
    case vkUp:
      // The rows wrap round: up from row 0 goes to row 2, and down from row 2 to row 0.
      CurRow = CurRow == 0 ? kRows - 1 : CurRow - 1;
      PanelFoucusMove(CurRow, old);
      break;
    case vkDown:
      CurRow = CurRow == kRows - 1 ? 0 : CurRow + 1;
      PanelFoucusMove(CurRow, old);
      break;
    default: break;
  }
}

void TFormSetPlan::ButtonOkClick() {
  TAkData& ak = gData->Ak;
  // Positions become percentages again: 10, 6 and 4 are stored as 50, 30 and 20.
  ak.PlanMoveAttack = TrackBarAttack->value() * kPercentStep;
  ak.PlanStillAttack = TrackBarStop->value() * kPercentStep;
  ak.PlanDefendMove = TrackBarDefence->value() * kPercentStep;
}

bool TFormSetPlan::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int32_t row = 0; row < kRows; ++row) {
      // Before FormInitial the table holds null pointers, which match no watched object.
      if (watched == namePanels_[row]) PanelAttackClick(row);
    }
  }
  return DialogBase::eventFilter(watched, event);
}
