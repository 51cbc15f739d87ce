#include "TColorListBox.h"

#include <QAbstractItemDelegate>
#include <QPainter>

namespace {

// Row heights are measured once, when a row is added, and kept with the row.
constexpr int kMeasuredHeightRole = Qt::UserRole + 0x4C42;

// Hands painting and measuring to the list's own DrawItem.
class ColorRowDelegate : public QAbstractItemDelegate {
 public:
  explicit ColorRowDelegate(TColorListBox* list) : QAbstractItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    list_->DrawItem(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    int height = index.data(kMeasuredHeightRole).toInt();
    if (height <= 0) {
      int32_t h = 0;
      list_->MeasureItem(index.row(), h);
      height = h;
    }
    QFont font = list_->font();
    font.setPixelSize(list_->ItemHeightValue());
    int width = QFontMetrics(font).horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2;
    return QSize(width, height);
  }

 private:
  TColorListBox* list_;
};

}  // namespace

TColorListBox::TColorListBox(QWidget* owner) : QListWidget(owner) {
  setSortingEnabled(false);
  setUniformItemSizes(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(12);
  setFont(f);
  for (TColor& c : itemColors_) c = clWindowText;
  setItemDelegate(new ColorRowDelegate(this));
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { MeasureInserted(first, last); });
}

void TColorListBox::SetItemHeight(int32_t height) { itemHeightValue_ = height; }

void TColorListBox::SetItemColor(int32_t index, TColor color) {
  if (index < 0 || index > kMaxColoredRow) return;
  itemColors_[index] = color;
  viewport()->update();
}

TColor TColorListBox::ItemColor(int32_t index) const {
  return (index < 0 || index > kMaxColoredRow) ? clWhite : itemColors_[index];
}

void TColorListBox::MeasureItem(int32_t, int32_t& height) { height = itemHeightValue_ + 2; }

void TColorListBox::MeasureInserted(int first, int last) {
  for (int row = first; row <= last; ++row) {
    int32_t height = 0;
    MeasureItem(row, height);
    if (QListWidgetItem* it = item(row)) it->setData(kMeasuredHeightRole, height);
  }
}

void TColorListBox::DrawItem(QPainter& canvas, int32_t index, const QRect& rect, bool selected) {
  const QPalette& p = palette();
  canvas.fillRect(rect, selected ? p.color(QPalette::Highlight) : p.color(QPalette::Base));
  QColor text = selected ? QColor(Qt::white) : ToQColor(ItemColor(index), p);
  QFont f = font();
  f.setPixelSize(itemHeightValue_);
  canvas.setFont(f);
  canvas.setPen(text);
  QListWidgetItem* it = item(index);
  QRect at(rect.left() + 1, rect.top() + 1, qMax(rect.width(), 1), qMax(rect.height(), 1));
  canvas.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                  it ? it->text() : QString());
}
