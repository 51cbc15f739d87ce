/*
 * Shows up to 64 characters row by row and keeps the choice in Flags, where the cell at a row and
 * column has index row * 8 + column. A press or a menu action changes Flags and then asks for a
 * repaint; the delegate sends each cell back to the form, which takes the colours from Flags.
 * Mouse moves arrive through an event filter and change only the description line. Flags is filled
 * between construction and exec.
 */
#include "TFormAttrib.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Hands the drawing of every cell to the form.
class AttribCellDelegate : public QStyledItemDelegate {
 public:
  // The form is also the QObject parent and deletes the delegate; setItemDelegate does not take
  // ownership.
  explicit AttribCellDelegate(TFormAttrib* form) : QStyledItemDelegate(form), form_(form) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    form_->StringGridAttribDrawCell(painter, index.column(), index.row(), option.rect);
  }

 private:
  TFormAttrib* form_;
};

}  // namespace

TFormAttrib::TFormAttrib(QWidget* owner, const QStringList& chars, const QStringList& docs, const QString& hint)
    : DialogBase(owner, 352, 335, true), chars_(chars), docs_(docs) {
  setObjectName(QStringLiteral("FormAttrib"));
  setWindowTitle(QStringLiteral("武装の属性を指定します"));
  while (chars_.size() > kColumns * kRows) chars_.removeLast();

  StringGridAttrib = new QTableWidget(kRows, kColumns, this);
  StringGridAttrib->setObjectName(QStringLiteral("StringGridAttrib"));
  StringGridAttrib->horizontalHeader()->hide();
  StringGridAttrib->verticalHeader()->hide();
  // Lowered first, because a header accepts no default section size below its minimum, which
  // otherwise depends on style and font. The cells must measure exactly 42 × 24 pixels, as
  // StringGridAttribMouseMove divides by these sizes.
  StringGridAttrib->horizontalHeader()->setMinimumSectionSize(1);
  StringGridAttrib->verticalHeader()->setMinimumSectionSize(1);
  StringGridAttrib->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  StringGridAttrib->verticalHeader()->setDefaultSectionSize(kRowHeight);
  StringGridAttrib->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGridAttrib->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGridAttrib->setShowGrid(true);
  StringGridAttrib->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridAttrib->setSelectionMode(QAbstractItemView::NoSelection);
  StringGridAttrib->setFrameStyle(QFrame::NoFrame);
  // 8 × 42 + 1 = 337 by 8 × 24 + 1 = 193 pixels. The whole grid fits, so it never scrolls and a
  // viewport position converts to a cell without an offset.
  StringGridAttrib->setFixedSize(kColumns * kColumnWidth + 1, kRows * kRowHeight + 1);
  StringGridAttrib->setItemDelegate(new AttribCellDelegate(this));
  // Without tracking, moves are reported only while a button is held. The table passes the setting
  // on to its viewport, which is where the mouse events arrive and so where the filter sits.
  StringGridAttrib->setMouseTracking(true);
  StringGridAttrib->viewport()->installEventFilter(this);

  StaticTextAttrib = new QLabel(hint, this);
  StaticTextAttrib->setObjectName(QStringLiteral("StaticTextAttrib"));
  StaticTextAttrib->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticTextAttrib->setWordWrap(true);
  StaticTextAttrib->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  MenuSelectAll = new QAction(QStringLiteral("全部選ぶ"), this);
  MenuSelectAll->setObjectName(QStringLiteral("MenuSelectAll"));
  MenuClearAll = new QAction(QStringLiteral("全部選ばない"), this);
  MenuClearAll->setObjectName(QStringLiteral("MenuClearAll"));
  MenuReverseAll = new QAction(QStringLiteral("反転する"), this);
  MenuReverseAll->setObjectName(QStringLiteral("MenuReverseAll"));
  StringGridAttrib->setContextMenuPolicy(Qt::ActionsContextMenu);
  StringGridAttrib->addAction(MenuSelectAll);
  StringGridAttrib->addAction(MenuClearAll);
  StringGridAttrib->addAction(MenuReverseAll);
  connect(MenuSelectAll, &QAction::triggered, this, &TFormAttrib::MenuSelectAllClick);
  connect(MenuClearAll, &QAction::triggered, this, &TFormAttrib::MenuClearAllClick);
  connect(MenuReverseAll, &QAction::triggered, this, &TFormAttrib::MenuReverseAllClick);
  // The signal gives the row first, the form's method takes the column first.
  connect(StringGridAttrib, &QTableWidget::cellPressed, this,
          [this](int row, int column) { StringGridAttribSelectCell(column, row); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGridAttrib, 0, Qt::AlignHCenter);
  layout->addWidget(StaticTextAttrib, 1);
  layout->addLayout(ButtonRow());

  FormCreate();
}

void TFormAttrib::FormCreate() {
  for (int i = 0; i < chars_.size(); ++i) {
    // Character 10 goes to row 10 / 8 = 1, column 10 % 8 = 2. The table owns the items.
    StringGridAttrib->setItem(i / kColumns, i % kColumns, new QTableWidgetItem(chars_[i]));
  }
}

void TFormAttrib::StringGridAttribDrawCell(QPainter* painter, int column, int row, const QRect& rect) {
  const int index = row * kColumns + column;
  // Cells past the last character have no text to draw and keep the plain background.
  if (index >= chars_.size()) return;
  const QPalette& colours = palette();
  const bool chosen = Flags[index] != 0;
  painter->fillRect(rect, chosen ? colours.highlight() : colours.base());
  painter->setPen(chosen ? colours.highlightedText().color() : colours.text().color());
  const QRect text = rect.adjusted(12, 3, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, chars_[index]);
}

void TFormAttrib::StringGridAttribSelectCell(int column, int row) {
  const int index = row * kColumns + column;
  // Empty cells can be pressed too; their index has no character, so the press is ignored.
  if (column < 0 || row < 0 || index >= chars_.size()) return;
  Flags[index] = Flags[index] != 0 ? 0 : 1;
  Repaint();
}

void TFormAttrib::StringGridAttribMouseMove(int x, int y) {
  // Must precede the divisions, which round towards zero: x = -5 would otherwise count as column
  // 0.
  if (x < 0 || y < 0) return;
  const int column = x / kColumnWidth;
  const int row = y / kRowHeight;
  // The grid's extra pixel at x = 336 gives column 8, which in row 0 would pass for index 8, the
  // first cell of row 1. The row needs no such test: row 8 starts at index 64, past the last
  // possible character.
  if (column >= kColumns) return;
  const int index = column + row * kColumns;
  // A character without a description clears the line, while an empty cell leaves the last
  // description standing.
  if (index < chars_.size()) StaticTextAttrib->setText(index < docs_.size() ? docs_[index] : QString());
}

void TFormAttrib::MenuSelectAllClick() {
  // Sets all 64 flags, so a set flag need not belong to a shown character.
  for (uint8_t& f : Flags) f = 1;
  Repaint();
}

void TFormAttrib::MenuClearAllClick() {
  for (uint8_t& f : Flags) f = 0;
  Repaint();
}

void TFormAttrib::MenuReverseAllClick() {
  for (uint8_t& f : Flags) f = f != 0 ? 0 : 1;
  Repaint();
}

bool TFormAttrib::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, which is valid only for mouse events. The move is not
  // consumed here but goes on to the base class.
  if (watched == StringGridAttrib->viewport() && event->type() == QEvent::MouseMove) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    StringGridAttribMouseMove(at.x(), at.y());
  }
  return DialogBase::eventFilter(watched, event);
}

// Flags is unknown to the table, so a change there triggers no painting by itself. The cells are
// drawn on the viewport, and updating the table widget alone would not redraw them.
void TFormAttrib::Repaint() { StringGridAttrib->viewport()->update(); }
