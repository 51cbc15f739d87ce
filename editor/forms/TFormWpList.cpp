/*
 * Runs the weapon shop's selection-file dialog on two stacked pages, a list of files and a detail
 * page for one file's title and comment. In list mode chosen_ drives the rest: ListView1Change and
 * SpeedButtonUpClick set it, ChangeDetail reads that file into image_, shownFile_ and writable_,
 * and ShowImage puts the image into the edits. The texts come back through StoreTexts, either for
 * ButtonWriteClick, which writes the file, or for the caller after the window has closed. The
 * constructor leaves the list empty, so ListSelectFiles or SetCommentMode is to be called before
 * the window runs.
 */
#include "TFormWpList.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Captions.h"
#include "Colors.h"
#include "ControlText.h"
#include "Cp932.h"
#include "Cp932Edit.h"
#include "DialogScaling.h"
#include "FormSupport.h"
#include "Libcom.h"
#include "Libunit.h"
#include "MessageBox.h"
#include "SelectionFiles.h"
#include "SelectionListOrder.h"
#include "SharedTables.h"
#include "TgData.h"

namespace {

// The constructor restores the position under this name and done() saves it there, so both must
// use the same one.
constexpr char kPositionName[] = "DlgWpList";
// Widths of the name, title and count columns at scale 100; the constructor multiplies them by the
// window's scale.
constexpr int kColumnWidths[] = {120, 325, 80};
constexpr int kFixedFontHeight = 12;

const char16_t* const kRegisterHints[kQuickLoadPlaces] = {u"武装ファイル１への登録", u"武装ファイル２への登録",
                                                          u"武装ファイル３への登録", u"武装ファイル４への登録",
                                                          u"武装ファイル５への登録"};
const char16_t* const kRegisterCaptions[kQuickLoadPlaces] = {u"登録１", u"登録２", u"登録３", u"登録４", u"登録５"};

// A memo shows a stored CR LF as one line break.
QString MemoString(const char* field, size_t size) {
  QString text = FieldText(field, size);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// A row of the list: the file's name, title and count as shown, and its
// name and title as stored (file-system bytes, code page 932).
class FileItem : public QTreeWidgetItem {
 public:
  // Passing the list to the base constructor appends the row to it and makes the list its owner,
  // so clear() deletes the row.
  FileItem(QTreeWidget* list, const TSelectionFileRow& row) : QTreeWidgetItem(list), name_(row.Name) {
    setText(0, QFile::decodeName(row.Name.c_str()));
    SetTitle(row.Title);
    setText(2, row.Readable ? QString::number(row.Count) : QString());
    setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    SetReadable(row.Readable);
  }

  const std::string& Name() const { return name_; }
  // Whether the reader took the file when it was last read.
  bool Readable() const { return readable_; }
  void SetReadable(bool readable) {
    readable_ = readable;
    const QString why = readable ? QString() : QStringLiteral("武装選択ファイルとして読めません。");
    for (int column = 0; column < 3; ++column) setToolTip(column, why);
  }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) {
    title_ = title;
    setText(1, UiText(title));
  }

  // The order of the column sorted last, in the direction ListSortAscending
  // says (the list itself always sorts ascending).
  bool operator<(const QTreeWidgetItem& other) const override {
    // An item outside a list has no sort column and is compared by column 0, the file name.
    const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    return CompareListItems(this, &other, column) < 0;
  }

 private:
  std::string name_;
  std::string title_;
  bool readable_ = false;
};

// The cast is unchecked. It holds because ListSelectFiles puts nothing but FileItem objects into
// ListView1; a plain QTreeWidgetItem added there would break it.
FileItem* AsFile(QTreeWidgetItem* item) { return static_cast<FileItem*>(item); }

QToolButton* MakeToolButton(QWidget* owner, const QString& text, const QString& hint) {
  auto* button = new QToolButton(owner);
  button->setText(text);
  button->setToolTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

QLabel* MakeNavyLabel(QWidget* owner, const QString& text) {
  auto* label = new QLabel(text, owner);
  label->setFont(forms::FixedFont(kFixedFontHeight));
  SetColour(label, QPalette::WindowText, clNavy);
  return label;
}

}  // namespace

TFormWpList::TFormWpList(QWidget* owner) : DialogBase(owner, kClientWidth, kClientHeight, true) {
  setObjectName(QStringLiteral("FormWpList"));
  setWindowTitle(QStringLiteral("武装選択ファイル"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  setFont(ProportionalFont(kFixedFontHeight));

  CONTROL(Notebook1, new QStackedWidget(this));

  CONTROL(DefaultPg, new QWidget(Notebook1));
  CONTROL(ListView1, new QTreeWidget(DefaultPg));
  ListView1->setRootIsDecorated(false);
  ListView1->setItemsExpandable(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setHeaderLabels({QStringLiteral("ファイル名"), QStringLiteral("タイトル"), QStringLiteral("武装個数")});
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSectionsMovable(false);
  ListView1->header()->setStretchLastSection(false);
  auto* listLayout = new QVBoxLayout(DefaultPg);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(ListView1);

  CONTROL(Detail, new QWidget(Notebook1));
  CONTROL(LabelTitle, MakeNavyLabel(Detail, QStringLiteral("武装選択ファイルのタイトル")));
  CONTROL(PanelWpFile, new QLabel(Detail));
  PanelWpFile->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelWpFile->setAutoFillBackground(true);
  PanelWpFile->setContentsMargins(4, 1, 4, 1);
  SetColour(PanelWpFile, QPalette::Window, clWhite);
  SetColour(PanelWpFile, QPalette::WindowText, clNavy);
  CONTROL(EditTitle, new QLineEdit(Detail));
  LimitCp932Bytes(EditTitle, kTitleBytes);
  CONTROL(LabelComment, MakeNavyLabel(Detail, QStringLiteral("武装選択ファイルのコメント")));
  CONTROL(Memo1, new QPlainTextEdit(Detail));
  // Tab moves on to the next control instead of being typed into the comment.
  Memo1->setTabChangesFocus(true);
  LimitCp932Bytes(Memo1, kCommentBytes);
  LabelTitle->setBuddy(EditTitle);
  LabelComment->setBuddy(Memo1);
  CONTROL(SpeedButtonUp,
          MakeToolButton(Detail, QStringLiteral("前のファイル"), QStringLiteral("前の武装選択ファイルを見る")));
  CONTROL(SpeedButtonDown,
          MakeToolButton(Detail, QStringLiteral("次のファイル"), QStringLiteral("次の武装選択ファイルを見る")));
  CONTROL(ButtonWrite, new QPushButton(QStringLiteral("保存"), Detail));
  // Keeps the button from becoming the dialog's default when it has the focus, so that Enter does
  // not save the file by accident.
  ButtonWrite->setAutoDefault(false);
  ButtonWrite->setEnabled(false);

  auto* detailLayout = new QGridLayout(Detail);
  detailLayout->setContentsMargins(0, 2, 0, 0);
  detailLayout->setVerticalSpacing(4);
  detailLayout->addWidget(LabelTitle, 0, 0);
  detailLayout->addWidget(PanelWpFile, 0, 1);
  detailLayout->addWidget(EditTitle, 1, 0, 1, 2);
  detailLayout->addWidget(LabelComment, 2, 0, 1, 2);
  detailLayout->addWidget(Memo1, 3, 0, 1, 2);
  auto* stepRow = new QHBoxLayout;
  stepRow->addWidget(SpeedButtonUp);
  stepRow->addWidget(SpeedButtonDown);
  stepRow->addStretch(1);
  stepRow->addWidget(ButtonWrite);
  detailLayout->addLayout(stepRow, 4, 0, 1, 2);
  detailLayout->setColumnStretch(1, 1);
  detailLayout->setRowStretch(3, 1);

  Notebook1->addWidget(DefaultPg);
  Notebook1->addWidget(Detail);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(2);
  for (int t = 0; t < kQuickLoadPlaces; ++t) {
    FileButtons[t] = WithName(MakeToolButton(this, UiText(kRegisterCaptions[t]), UiText(kRegisterHints[t])),
                              QStringLiteral("SpeedButtonFile%1").arg(t + 1));
    // Off until UpdateTakeButtons finds a chosen file that can be read. Title-and-comment mode
    // never turns them on, since that function returns early there.
    FileButtons[t]->setEnabled(false);
    bottom->addWidget(FileButtons[t]);
  }
  bottom->addStretch(1);
  CONTROL(ButtonDetail, new QPushButton(QStringLiteral("詳細表示"), this));
  ButtonDetail->setAutoDefault(false);
  ButtonDetail->setEnabled(false);
  // Wide enough for either of its two captions.
  ButtonDetail->setMinimumWidth(ButtonDetail->fontMetrics().horizontalAdvance(QStringLiteral("ファイル一覧")) + 24);
  bottom->addSpacing(8);
  bottom->addWidget(ButtonDetail);
  ButtonOk->setText(QStringLiteral("開く"));
  ButtonOk->setEnabled(false);
  bottom->addWidget(ButtonOk);
  bottom->addWidget(ButtonCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(Notebook1, 1);
  layout->addLayout(bottom);

  RefuseQuotesIn(this);

  // The resolution row: the window's scale, the memo's and the list's fonts.
  int listFont = kFixedFontHeight;
  int memoFont = kFixedFontHeight;
  int scale = 100;
  // With FixDialog set the window keeps scale 100 and both fonts keep height 12; otherwise all
  // three values come from the row of the current resolution.
  if (!gData->FixDialog) {
    scale = ResolutionValue(gData->Resolution, rcScale);
    ScaleWidget(this, scale);
    memoFont = ResolutionValue(gData->Resolution, rcWeaponFont);
    listFont = ResolutionValue(gData->Resolution, rcDialogFont);
  }
  Memo1->setFont(forms::FixedFont(memoFont));
  ListView1->setFont(ProportionalFont(listFont));
  // Integer arithmetic, multiplied before it is divided: at scale 150 the title column gets 325 *
  // 150 / 100 = 487 pixels. Dividing first would lose the scale's fraction.
  for (int c = 0; c < 3; ++c) ListView1->setColumnWidth(c, kColumnWidths[c] * scale / 100);

  // The detail page starts with a copy of the shop's image. writable_ is still false here, so
  // nothing can be saved until ChangeDetail or SetCommentMode has decided about the file.
  shownFile_ = cp932::FieldText(gData->WpSelFileName, kPathSize);
  image_ = gData->WpSelFile;
  ShowImage(shownFile_.c_str());
  for (int t = 0; t < kQuickLoadPlaces; ++t) {
    // A place whose file exists shows the registered title as its hint; the others keep the
    // general hint given when the button was made.
    if (RegisteredFileExists(t)) FileButtons[t]->setToolTip(FieldText(gData->WpFileTitles[t], kPathSize));
  }

  // Connected only after the controls have been filled, so building the window runs none of the
  // handlers.
  connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TFormWpList::ListView1Change);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1DblClick(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &TFormWpList::ListView1ColumnClick);
  connect(ButtonDetail, &QPushButton::clicked, this, &TFormWpList::ButtonDetailClick);
  connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { SpeedButtonUpClick(0); });
  connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { SpeedButtonUpClick(1); });
  connect(EditTitle, &QLineEdit::textChanged, this, &TFormWpList::Memo1Change);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormWpList::Memo1Change);
  connect(ButtonWrite, &QPushButton::clicked, this, &TFormWpList::ButtonWriteClick);
  for (int t = 0; t < kQuickLoadPlaces; ++t) {
    // t is captured by value, so each button keeps its own place number after the loop has ended.
    connect(FileButtons[t], &QToolButton::clicked, this, [this, t] { SpeedButtonFileClick(t); });
  }

  RestoreWindowPos(kPositionName, this);
}

void TFormWpList::ListSelectFiles(const char* mask) {
  commentMode_ = false;
  {
    // The block ends this object's life once the list is filled, before the page is switched.
    forms::WaitCursor busy;
    // Dropped before clear(), which deletes the rows: chosen_ would otherwise point to a deleted
    // item, and the handlers look at it whenever it is not null.
    chosen_ = nullptr;
    ListView1->clear();
    ButtonOk->setText(QStringLiteral("開く"));
    ButtonOk->setEnabled(false);
    ButtonDetail->setEnabled(false);
    const std::string dir = SelectionFileDir();
    // A null mask stands for kSelectionFileMask. The rows are added in the order in which
    // ListSelectionFiles returns them.
    for (const TSelectionFileRow& row : ListSelectionFiles(dir, mask != nullptr ? mask : kSelectionFileMask)) {
      new FileItem(ListView1, row);
    }
  }
  Notebook1->setCurrentWidget(DefaultPg);
  ButtonDetail->setText(QStringLiteral("詳細表示"));
}

// Switches to the detail page and shuts every way off it: without ButtonDetail and the step
// buttons no other file can replace the shop's image. The image is copied again here because the
// shop's may have changed since the window was built.
void TFormWpList::SetCommentMode() {
  commentMode_ = true;
  Notebook1->setCurrentWidget(Detail);
  ButtonOk->setText(QStringLiteral("OK"));
  ButtonOk->setEnabled(true);
  ButtonDetail->setEnabled(false);
  SpeedButtonUp->setEnabled(false);
  SpeedButtonDown->setEnabled(false);
  shownFile_ = cp932::FieldText(gData->WpSelFileName, kPathSize);
  image_ = gData->WpSelFile;
  ShowImage(shownFile_.c_str());
  // Saving needs a file name and an image that belongs to that file. If either is missing the
  // texts can still be edited and taken with OK, but the write button stays off.
  writable_ = !shownFile_.empty() && ShopImageIsFile(SelectionFileDir() + shownFile_);
}

std::string TFormWpList::ChosenFileName() const { return chosen_ != nullptr ? AsFile(chosen_)->Name() : std::string(); }

bool TFormWpList::StoreTitleAndComment(TWpSelectFile& image) { return StoreTexts(image); }

bool TFormWpList::OnListPage() const { return Notebook1->currentWidget() == DefaultPg; }

void TFormWpList::ListView1Change() {
  // On the detail page the step buttons decide which file is current, so a selection change in the
  // hidden list must not replace chosen_.
  if (!OnListPage()) return;
  const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
  // An emptied selection keeps the last choice, and the buttons stay as they are.
  if (selected.isEmpty()) return;
  chosen_ = selected.first();
  ButtonDetail->setEnabled(true);
  UpdateTakeButtons();
}

// A file the reader refuses would only be refused again once the window has
// closed: neither opened (nor combined) nor registered from here.
void TFormWpList::UpdateTakeButtons() {
  // In title-and-comment mode no file is chosen, so the test below would turn OK off.
  if (commentMode_) return;
  const bool takeable = chosen_ != nullptr && AsFile(chosen_)->Readable();
  ButtonOk->setEnabled(takeable);
  for (QToolButton* button : FileButtons) button->setEnabled(takeable);
}

void TFormWpList::ListView1DblClick() {
  // Goes through the button, so a double click ends the window by the same path as a press and
  // does nothing for a file that cannot be read.
  if (!ListView1->selectedItems().isEmpty() && ButtonOk->isEnabled()) ButtonOk->click();
}

void TFormWpList::ListView1ColumnClick(int column) {
  // A new column starts ascending and a repeated click reverses it. From SortColumn -1, clicking
  // column 1 sorts ascending, clicking it again descending, and clicking column 2 ascending again.
  SortColumnAscending = column == SortColumn ? !SortColumnAscending : true;
  SortColumn = column;
  // Must be set before sortItems, because the rows' comparison takes its direction from it.
  ListSortAscending = SortColumnAscending;
  // The direction is already in the comparison; asking for descending order here would reverse it
  // a second time.
  ListView1->sortItems(column, Qt::AscendingOrder);
  ListView1->header()->setSortIndicatorShown(true);
  // sortItems has just set the header's arrow to ascending, so the real direction is put there
  // afterwards.
  ListView1->header()->setSortIndicator(column, SortColumnAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Toggles the two pages; the caption names the page that the next press leads to. The file is read
// anew each time the detail page opens.
void TFormWpList::ButtonDetailClick() {
  if (OnListPage()) {
    Notebook1->setCurrentWidget(Detail);
    ButtonDetail->setText(QStringLiteral("ファイル一覧"));
    ChangeDetail();
  } else {
    Notebook1->setCurrentWidget(DefaultPg);
    ButtonDetail->setText(QStringLiteral("詳細表示"));
  }
}

// Loads the chosen file into the detail page. The read comes first because its result decides the
// rest: whether saving is allowed, what is shown, and which buttons the row permits.
void TFormWpList::ChangeDetail() {
  if (chosen_ == nullptr) return;
  shownFile_ = AsFile(chosen_)->Name();
  // A file that cannot be read shows empty texts and cannot be saved over:
  // the image would give it another file's weapons.
  writable_ = ReadSelectionFile(SelectionFileDir() + shownFile_, image_);
  // Blanks the image so that the page does not show texts of the file displayed before.
  if (!writable_) image_ = TWpSelectFile{};
  // The file may have changed since it was listed, so the row takes over the new result, and
  // UpdateTakeButtons below relies on it.
  AsFile(chosen_)->SetReadable(writable_);
  ShowImage(shownFile_.c_str());
  UpdateStepButtons();
  UpdateTakeButtons();
}

void TFormWpList::ShowImage(const char* fileName) {
  // Setting the texts fires textChanged, which leads to Memo1Change; the flag keeps that from
  // counting as an edit and enabling the write button.
  filling_ = true;
  PanelWpFile->setText(QFile::decodeName(fileName));
  EditTitle->setText(FieldText(image_.Title, sizeof image_.Title));
  Memo1->setPlainText(MemoString(image_.Comment, sizeof image_.Comment));
  filling_ = false;
  // The edits now match the image, so there is nothing to save until the user types.
  ButtonWrite->setEnabled(false);
}

// Each step button is enabled while there is a file that way to step to.
void TFormWpList::UpdateStepButtons() {
  if (commentMode_ || chosen_ == nullptr) return;
  // The neighbours follow the list's present order, so after a click on a header the steps go
  // through the files as sorted.
  SpeedButtonUp->setEnabled(ListView1->itemAbove(chosen_) != nullptr);
  SpeedButtonDown->setEnabled(ListView1->itemBelow(chosen_) != nullptr);
}

void TFormWpList::SpeedButtonUpClick(int tag) {
  if (chosen_ == nullptr) return;
  QTreeWidgetItem* to = tag == 0 ? ListView1->itemAbove(chosen_) : ListView1->itemBelow(chosen_);
  if (to == nullptr) {
    (tag == 0 ? SpeedButtonUp : SpeedButtonDown)->setEnabled(false);
    return;
  }
  // Only chosen_ moves, not the list's selection. ChosenFileName and the register buttons
  // therefore act on the file stepped to.
  chosen_ = to;
  ChangeDetail();
}

// Serves the title and the comment alike. An edit enables the write button only where writable_
// allows a save.
void TFormWpList::Memo1Change() {
  if (!filling_) ButtonWrite->setEnabled(writable_);
}

void TFormWpList::ButtonWriteClick() {
  if (!writable_ || shownFile_.empty()) return;
  // The texts go into a copy. If a text cannot be stored or the write fails, image_ keeps its old
  // contents and the button stays on for another try.
  TWpSelectFile image = image_;
  if (!StoreTexts(image)) return;
  const std::string path = SelectionFileDir() + shownFile_;
  if (!WriteSelectionFile(path, image)) {
    WarnNotWritten(this, path);
    return;
  }
  image_ = image;
  ButtonWrite->setEnabled(false);
  // The list shows the title now in the file.
  if (!commentMode_ && chosen_ != nullptr && AsFile(chosen_)->Name() == shownFile_) {
    AsFile(chosen_)->SetTitle(cp932::FieldText(image_.Title));
  }
}

void TFormWpList::SpeedButtonFileClick(int tag) {
  // The row's own flag is tested again, so a call that does not come from an enabled button cannot
  // register an unreadable file.
  if (tag < 0 || tag >= kQuickLoadPlaces || chosen_ == nullptr || !AsFile(chosen_)->Readable()) return;
  // An occupied place is overwritten only after OK; any other answer leaves it alone. An empty
  // place is filled without a question.
  if (gData->WpFileNames[tag][0] != '\0' &&
      DorvMessageBox(this, "登録されている武装データファイルを上書きしますか？", kCaptionQuestion,
                     MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    return;
  }
  const FileItem* item = AsFile(chosen_);
  RegisterSelectionFile(tag, item->Name(), item->Title());
  // Read back from the shared table, so it has to follow the registration.
  FileButtons[tag]->setToolTip(FieldText(gData->WpFileTitles[tag], kPathSize));
}

// Stores the title first and the comment only if that worked. When the comment is refused the
// title may already be in the image, so a caller that needs all or nothing passes a copy, as
// ButtonWriteClick does.
bool TFormWpList::StoreTexts(TWpSelectFile& image) {
  return StoreText(EditTitle, EditTitle->text(), image.Title, kCaptionWarning) &&
         StoreMemoText(Memo1, Memo1->toPlainText(), image.Comment, kCaptionWarning);
}

bool TFormWpList::InputAcceptable() {
  // List mode accepts only a readable chosen file, even if OK is pressed by some other way than an
  // enabled button.
  if (!commentMode_) return chosen_ != nullptr && AsFile(chosen_)->Readable();
  // The texts are taken after the window has closed: make sure they can be.
  TWpSelectFile scratch = {};
  // A trial run: the result is thrown away, but the user hears of a text that cannot be stored
  // while it can still be corrected.
  return StoreTexts(scratch);
}

void TFormWpList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    if (ButtonDetail->isEnabled()) ButtonDetailClick();
    // A plain Space is used up even when the button is off, as in title-and-comment mode; it does
    // not reach the base class.
    return;
  }
  DialogBase::keyPressEvent(event);
}

void TFormWpList::done(int result) {
  // The top comes before the left edge. Both OK and cancel end in done(), so the position is kept
  // either way.
  SaveWindowPos(kPositionName, y(), x(), -1);
  DialogBase::done(result);
}
