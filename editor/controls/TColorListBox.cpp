/*
 * Shows rows of text in one font, each row in a colour of its own. The model holds the rows in one
 * of two modes, kept texts with measured heights or a count with a function that makes texts on
 * demand, and the other classes read both through the same calls. Adding rows runs MeasureItem
 * through the model, and painting goes from the delegate back to DrawItem, so a subclass can
 * override either. Colours are stored by row index apart from the rows, so they stay when the list
 * is cleared or refilled. The font height has to be set before rows are added.
 */
#include "TColorListBox.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QPainter>
#include <utility>
#include <vector>

// The rows of a colour list: texts kept with the height each was measured
// with, or a count of rows whose texts the caller makes when they are shown,
// all of one height.
class TColorListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid()) return 0;
    // A set source_ is what marks the on-demand mode; texts_ is empty then.
    return source_ ? sourceRows_ : static_cast<int>(texts_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    return Text(index.row());
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
  }

  // The range check also guards the caller's function: it is never asked for a row outside
  // 0..sourceRows_ - 1.
  QString Text(int row) const {
    if (row < 0 || row >= rowCount()) return QString();
    return source_ ? source_(row) : texts_[static_cast<size_t>(row)];
  }

  int Height(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return source_ ? sourceHeight_ : heights_[static_cast<size_t>(row)];
  }

  void Clear() {
    beginResetModel();
    Forget();
    endResetModel();
  }

  // Rows made when shown become kept rows before more are added.
  template <class Measure>
  void Append(const QStringList& texts, Measure measure) {
    if (texts.isEmpty()) return;
    // Must run before the count is taken: with 3 on-demand rows and 2 new texts, Keep leaves 3
    // kept rows, so the insertion is announced as rows 3 to 4.
    if (source_) Keep();
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(texts.size()) - 1);
    for (const QString& text : texts) {
      // Before the text is pushed, texts_.size() is the index of the row being added. MeasureItem
      // therefore cannot read that row's text yet.
      heights_.push_back(measure(static_cast<int>(texts_.size())));
      texts_.push_back(text);
    }
    endInsertRows();
  }

  void SetSource(int rows, std::function<QString(int)> text, int height) {
    beginResetModel();
    Forget();
    // Tests text before the next line moves it away. A count of zero or less, or an empty
    // function, leaves no rows.
    sourceRows_ = rows > 0 && text ? rows : 0;
    source_ = std::move(text);
    sourceHeight_ = height;
    endResetModel();
  }

 private:
  // Sends no notice to the view, so callers wrap it in a model reset.
  void Forget() {
    texts_.clear();
    heights_.clear();
    source_ = nullptr;
    sourceRows_ = 0;
  }
  // Needs no notice to the view, since row count, texts and heights stay the same. It calls the
  // function once for every row, so 800 rows are all formatted here.
  void Keep() {
    for (int row = 0; row < sourceRows_; ++row) {
      texts_.push_back(source_(row));
      heights_.push_back(sourceHeight_);
    }
    source_ = nullptr;
    sourceRows_ = 0;
  }

  // texts_ and heights_ run in parallel: entry i of both describes row i.
  std::vector<QString> texts_;
  std::vector<int> heights_;
  std::function<QString(int)> source_;
  int sourceRows_ = 0;
  int sourceHeight_ = 0;
};

namespace {

// Hands painting and measuring to the list's own DrawItem; a row's height is
// the one it was measured with.
class ColorRowDelegate : public QAbstractItemDelegate {
 public:
  ColorRowDelegate(TColorListBox* list, const TColorListModel* rows)
      : QAbstractItemDelegate(list), list_(list), rows_(rows) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // DrawItem changes the painter's font and pen, which must not leak into the next row.
    painter->save();
    list_->DrawItem(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    QFont font = list_->font();
    font.setPixelSize(list_->ItemHeightValue());
    // The 2 extra pixels leave one on each side of the text, as DrawItem starts it at left + 1.
    const int width = QFontMetrics(font).horizontalAdvance(rows_->Text(index.row())) + 2;
    return QSize(width, rows_->Height(index.row()));
  }

 private:
  TColorListBox* list_;
  const TColorListModel* rows_;
};

}  // namespace

TColorListBox::TColorListBox(QWidget* owner) : QListView(owner), rows_(new TColorListModel(this)) {
  // Has to come before the connections below: setModel gives the view a new selection model, and
  // they attach to that one.
  setModel(rows_);
  setUniformItemSizes(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  QFont f(QStringLiteral("IPAGothic"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(12);
  setFont(f);
  for (TColor& c : itemColors_) c = clWindowText;
  setItemDelegate(new ColorRowDelegate(this, rows_));
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit itemSelectionChanged(); });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit rowDoubleClicked(index.row());
  });
}

void TColorListBox::SetItemHeight(int32_t height) { itemHeightValue_ = height; }

void TColorListBox::SetItemColor(int32_t index, TColor color) {
  // Index 800 is still valid, because the array has kMaxColoredRow + 1 entries; 801 is ignored.
  if (index < 0 || index > kMaxColoredRow) return;
  itemColors_[index] = color;
  viewport()->update();
}

TColor TColorListBox::ItemColor(int32_t index) const {
  return (index < 0 || index > kMaxColoredRow) ? clWhite : itemColors_[index];
}

// A 12-pixel font gives 14-pixel rows, whatever the index.
void TColorListBox::MeasureItem(int32_t, int32_t& height) { height = itemHeightValue_ + 2; }

void TColorListBox::DrawItem(QPainter& canvas, int32_t index, const QRect& rect, bool selected) {
  const QPalette& p = palette();
  canvas.fillRect(rect, selected ? p.color(QPalette::Highlight) : p.color(QPalette::Base));
  QColor text = selected ? QColor(Qt::white) : ToQColor(ItemColor(index), p);
  QFont f = font();
  f.setPixelSize(itemHeightValue_);
  canvas.setFont(f);
  canvas.setPen(text);
  // The rectangle is moved by a pixel, not shrunk, and text longer than the row is not clipped to
  // it.
  QRect at(rect.left() + 1, rect.top() + 1, qMax(rect.width(), 1), qMax(rect.height(), 1));
  canvas.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, rows_->Text(index));
}

int TColorListBox::count() const { return rows_->rowCount(); }

void TColorListBox::clear() {
  // Clearing the selection first lets the row signals fire, with -1 as the current row; a model
  // reset alone drops the selection silently. Handlers still see the old rows.
  selectionModel()->clear();
  rows_->Clear();
}

void TColorListBox::addItem(const QString& text) { addItems(QStringList{text}); }

void TColorListBox::addItems(const QStringList& texts) {
  rows_->Append(texts, [this](int row) {
    int32_t height = 0;
    MeasureItem(row, height);
    return height;
  });
}

void TColorListBox::SetRows(int rows, std::function<QString(int)> text) {
  selectionModel()->clear();
  setUniformItemSizes(true);
  int32_t height = 0;
  // Row 0 stands for all rows and is measured while the list still holds the rows being replaced.
  MeasureItem(0, height);
  rows_->SetSource(rows, std::move(text), height);
}

QString TColorListBox::ItemText(int row) const { return rows_->Text(row); }

int TColorListBox::currentRow() const { return currentIndex().row(); }

void TColorListBox::setCurrentRow(int row) {
  // The command follows the selection mode: single selection replaces the selected row, and no
  // selection moves the current row without selecting it.
  QItemSelectionModel::SelectionFlags command = QItemSelectionModel::SelectCurrent;
  if (selectionMode() == QAbstractItemView::SingleSelection) {
    command = QItemSelectionModel::ClearAndSelect;
  } else if (selectionMode() == QAbstractItemView::NoSelection) {
    command = QItemSelectionModel::NoUpdate;
  }
  setCurrentRow(row, command);
}

void TColorListBox::setCurrentRow(int row, QItemSelectionModel::SelectionFlags command) {
  // A row outside the list gives an invalid index, so no row is current afterwards.
  selectionModel()->setCurrentIndex(rows_->index(row), command);
}

int TColorListBox::SelectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  // With several rows selected this is just the first one the selection model lists.
  return selected.isEmpty() ? -1 : selected.front().row();
}

QRect TColorListBox::RowRect(int row) const { return visualRect(rows_->index(row)); }
