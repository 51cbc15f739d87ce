/*
 * Lays out a table of nine distance columns and lets the user pick one by mouse or arrow keys. The
 * caller fills in Weapon, TwoHandBonus, StartDistance and CanCancel before showing the dialog;
 * FormShow then computes the table, fills the cells and selects the starting column. Clicks and
 * arrow keys both lead to SelectColumn, which moves the highlight and decides whether OK is
 * enabled. Columns count from 0 and distances from 1, and InputAcceptable converts between them.
 */
#include "TFormSelectRange.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ControlText.h"
#include "FormSupport.h"
#include "TgData.h"

namespace {

constexpr int kLabelWidth = 52;
constexpr int kColumnWidth = 40;
constexpr int kCellHeight = 20;

const QColor kBlue(0, 0, 255);
const QColor kGray(128, 128, 128);
const QColor kTeal(0, 128, 128);

// Works on a copy of the widget's palette and sets it back. Without autoFillBackground a plain
// label or frame would not paint the Window colour.
void Paint(QWidget* widget, const QColor& back, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::WindowText, text);
  widget->setAutoFillBackground(true);
  widget->setPalette(palette);
}

QLabel* Cell(QWidget* owner, const QString& name, const QString& text) {
  auto* cell = WithName(new QLabel(text, owner), name);
  cell->setAlignment(Qt::AlignCenter);
  cell->setFixedHeight(kCellHeight);
  cell->setFrameShape(QFrame::Panel);
  cell->setFrameShadow(QFrame::Raised);
  return cell;
}

}  // namespace

// The first size is built from the table: margins of 8 on both sides, the row labels and nine
// columns, 8 + 52 + 360 + 8 = 428.
TFormSelectRange::TFormSelectRange(QWidget* owner) : DialogBase(owner, 8 + kLabelWidth + 9 * kColumnWidth + 8, 140, true) {
  setObjectName(QStringLiteral("FormSelectRange"));
  setWindowTitle(QStringLiteral("目標距離の設定：　射程外の設定が"));
  setFont(forms::DialogFont());

  auto* table = new QHBoxLayout;
  table->setSpacing(0);
  auto* labels = new QVBoxLayout;
  labels->setSpacing(0);
  const struct {
    const char16_t* name;
    const char16_t* text;
    QColor colour;
  } rows[] = {{u"LabelDistance", u"距離", kBlue}, {u"LabelHit", u"命中率", kTeal}, {u"LabelPower", u"威力", kGray}};
  for (const auto& row : rows) {
    QLabel* label = Cell(this, UiText(row.name), UiText(row.text));
    label->setFixedWidth(kLabelWidth);
    Paint(label, row.colour, Qt::white);
    labels->addWidget(label);
  }
  table->addLayout(labels);
  for (int32_t i = 0; i < 9; ++i) {
    auto* column = WithName(new QFrame(this), QStringLiteral("PanelG%1").arg(i + 1));
    // Three cells of 20 fill the 60 exactly, because the layout below has neither margins nor
    // spacing.
    column->setFixedSize(kColumnWidth, 3 * kCellHeight);
    auto* cells = new QVBoxLayout(column);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(0);
    PanelD[i] = Cell(column, QStringLiteral("PanelD%1").arg(i + 1), QString::number(i + 1));
    PanelH[i] = Cell(column, QStringLiteral("PanelH%1").arg(i + 1), QString());
    PanelP[i] = Cell(column, QStringLiteral("PanelP%1").arg(i + 1), QString());
    cells->addWidget(PanelD[i]);
    cells->addWidget(PanelH[i]);
    cells->addWidget(PanelP[i]);
    PanelG[i] = column;
    table->addWidget(column);
  }
  table->addStretch();

  ButtonCancel->setEnabled(false);
  ButtonOk->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  CONTROL(TabControl1, new QWidget(this));
  TabControl1->setFixedSize(5, 5);
  TabControl1->setFocusPolicy(Qt::StrongFocus);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(TabControl1);
  buttons->addStretch();
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);

  auto* status = WithName(new QFrame(this), QStringLiteral("StatusBarRange"));
  status->setFixedHeight(22);
  auto* panels = new QHBoxLayout(status);
  panels->setContentsMargins(0, 0, 0, 0);
  panels->setSpacing(2);
  CONTROL(StatusMelee, new QLabel(QStringLiteral("白兵修正"), status));
  StatusMelee->setFixedWidth(230);
  CONTROL(StatusTwoHand, new QLabel(QStringLiteral("両手持ち修正"), status));
  for (QLabel* panel : {StatusMelee, StatusTwoHand}) {
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panels->addWidget(panel);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 4);
  layout->addLayout(table);
  layout->addLayout(buttons);
  layout->addWidget(status);

  // Has to come last: FormCreate hooks the column panels and installs the event filter on the
  // children that exist at that moment, so a control created later would miss the arrow key
  // handling.
  FormCreate();
}

void TFormSelectRange::FormCreate() {
  for (int32_t i = 0; i < 9; ++i) {
    // The frame and its three cells all report the same index, so a press anywhere in a column
    // selects it.
    for (QWidget* part : std::initializer_list<QWidget*>{PanelG[i], PanelD[i], PanelH[i], PanelP[i]}) {
      forms::OnPress(part, [this, i] { PanelDClick(i); });
      forms::OnDoubleClick(part, [this] { PanelH1DblClick(); });
    }
  }
  // The window sees the arrow keys before the control that has the focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TFormSelectRange::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFormSelectRange::FormShow() {
  ButtonCancel->setEnabled(CanCancel);
  setWindowTitle(UiText(RangeCaption()));
  // Without a weapon only the title and the Cancel button are brought up to date; the cells and
  // the selection stay as they were.
  if (Weapon == nullptr) return;
  table_ = MakeRangeTable(Weapon, TwoHandBonus);
  StatusMelee->setText(UiText(table_.MeleeText));
  StatusTwoHand->setText(UiText(table_.TwoHandText));
  for (int32_t i = 0; i < 9; ++i) {
    // The distance cell's colour shows whether the weapon reaches that far. PaintColumn leaves
    // this cell out, so the colour stays visible when the column is selected.
    Paint(PanelD[i], table_.Reaches[i] ? kBlue : kGray, Qt::white);
    PanelH[i]->setText(QString::number(table_.Hit[i]));
    PanelP[i]->setText(QString::number(table_.Power[i]));
    PaintColumn(i, false);
  }
  // The loop has just painted all columns as unselected, so there is no old highlight for
  // SelectColumn to remove.
  selected_ = -1;
  SelectColumn(RangeStartColumn(table_, StartDistance));
  TabControl1->setFocus();
}

void TFormSelectRange::PaintColumn(int32_t column, bool selected) {
  // Unselected columns take their colours from the dialog's own palette rather than from fixed
  // values.
  const QColor back = selected ? kTeal : palette().color(QPalette::Button);
  const QColor text = selected ? QColor(Qt::white) : palette().color(QPalette::WindowText);
  for (QWidget* part : std::initializer_list<QWidget*>{PanelG[column], PanelH[column], PanelP[column]}) {
    Paint(part, back, text);
  }
}

void TFormSelectRange::SelectColumn(int32_t column) {
  // A column outside 0..8 is ignored, which leaves the highlight, Column and the OK button
  // unchanged.
  if (column < 0 || column > 8) return;
  if (selected_ >= 0 && selected_ != column) PaintColumn(selected_, false);
  PaintColumn(column, true);
  selected_ = column;
  Column = column;
  const bool reachable = Weapon != nullptr && Weapon->HitRate[column] != 0;
  // A column where the weapon's hit rate is 0 can be confirmed only if WpOutRange is set. With
  // WpOutRange off and HitRate[4] at 0, selecting distance 5 disables OK.
  ButtonOk->setEnabled(gData->WpOutRange || reachable);
}

void TFormSelectRange::FormKeyDown(int key) {
  // The selection wraps round: Left from column 0 goes to 8, and Right from 8 goes to 0.
  if (key == Qt::Key_Left) SelectColumn(Column == 0 ? 8 : Column - 1);
  if (key == Qt::Key_Right) SelectColumn(Column == 8 ? 0 : Column + 1);
}

void TFormSelectRange::PanelDClick(int32_t tag) {
  if (tag != Column) SelectColumn(tag);
}

void TFormSelectRange::PanelH1DblClick() {
  // The press has already selected the column, so a disabled OK means this distance may not be
  // taken and the double click does nothing.
  if (ButtonOk->isEnabled()) ButtonOk->click();
}

bool TFormSelectRange::InputAcceptable() {
  // Column 0 gives distance 1 and column 8 gives 9. Distance is written only here, so moving the
  // selection or cancelling leaves it alone.
  Distance = Column + 1;
  return true;
}

void TFormSelectRange::reject() {
  if (CanCancel) DialogBase::reject();
}

bool TFormSelectRange::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      FormKeyDown(key);
      // Returning true consumes the key, so the focused control does not also act on it, for
      // instance by moving the focus to another button. Other keys pass on to the base class.
      return true;
    }
  }
  return DialogBase::eventFilter(watched, event);
}

void TFormSelectRange::keyPressEvent(QKeyEvent* event) {
  // The event filter sits on the child widgets only; this covers arrow keys that reach the dialog
  // itself.
  if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
    FormKeyDown(event->key());
    return;
  }
  DialogBase::keyPressEvent(event);
}
