/*
 * Builds the version window and fills its list from the version data of the files in FileNames.
 * The constructor lays out the controls at their designed size and then scales the whole dialog;
 * the data is read only when the window is first shown, so FileNames and FileCount can still be
 * replaced in between. FormShow uses the scale the constructor settled on to size the columns. The
 * two page buttons share one routine that tries the desktop first and the help service second.
 */
#include "TAboutBox.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ControlText.h"
#include "DialogScaling.h"
#include "HelpService.h"
#include "ModulePath.h"
#include "RcVersion.h"
#include "SharedTables.h"
#include "ShellOpener.h"
#include "TgData.h"

namespace {

constexpr int kClientWidth = 430;
constexpr int kClientHeight = 259;
constexpr int kIconSize = 48;
constexpr size_t kVersionText = 513;

struct TColumn {
  const char16_t* caption;
  int width;
};
// The order here is the column order: FormShow fills the cells by number, 0 to 4, and takes the
// designed width at the same index.
const TColumn kColumns[] = {{u"ファイル", 70}, {u"バージョン", 70}, {u"会社/作者", 70}, {u"ファイル説明", 436},
                            {u"著作権表示", 300}};
// Room between a column's longest text and the next column's line.
constexpr int kColumnGap = 6;

// The width a column needs to show its heading and each of its texts whole,
// with the margins the style draws them in.
int NeededWidth(const QTreeWidget* list, int column) {
  const QStyle* style = list->style();
  const int headerMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
  int width = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(column)) + 2 * headerMargin;
  // Qt's item views draw a cell's text in by the focus frame margin plus one pixel on either side,
  // so the same amount is added twice below.
  const int cellMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const QFontMetrics cells = list->fontMetrics();
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    width = std::max(width, cells.horizontalAdvance(list->topLevelItem(i)->text(column)) + 2 * cellMargin);
  }
  return width + kColumnGap;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : DialogBase(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FileNames(kFileNames),
      FileCount(kFileNameCount) {
  setObjectName(QStringLiteral("AboutBox"));
  // Controls here without a context of their own lead up to the dialog, so F1 on them asks for
  // topic 1016.
  SetHelpContext(this, 1016);
  setWindowTitle(QStringLiteral("バージョン情報"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(ProportionalFont(12));

  auto* panel = WithName(new QFrame(this), QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  CONTROL(ProgramIcon, new QLabel(panel));
  QIcon icon = QApplication::windowIcon();
  // A program started without a window icon still shows a picture.
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
  ProgramIcon->setPixmap(icon.pixmap(kIconSize, kIconSize));
  ProgramIcon->setFixedSize(kIconSize, kIconSize);

  CONTROL(ProductName, new QLabel(QStringLiteral("Brannock Integrated"), panel));
  QFont bold = ProductName->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  ProductName->setFont(bold);
  CONTROL(Version, new QLabel(panel));
  CONTROL(Copyright, new QLabel(panel));
  // The notice comes out of a file's version data; as plain text, characters such as < are shown
  // and not taken for markup.
  Copyright->setTextFormat(Qt::PlainText);
  CONTROL(Comments, new QLabel(QStringLiteral("ＡＫの設計データを作成・編集するエディタです"), panel));

  CONTROL(ListViewVersion, new QTreeWidget(panel));
  ListViewVersion->setRootIsDecorated(false);
  ListViewVersion->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListViewVersion->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows stay in the order of FileNames, with the program first.
  ListViewVersion->setSortingEnabled(false);
  ListViewVersion->header()->setSectionsClickable(false);
  // The last column keeps the width FormShow gives it, and the list scrolls sideways when the
  // columns are wider than the view.
  ListViewVersion->header()->setStretchLastSection(false);
  QStringList captions;
  for (const TColumn& column : kColumns) captions << UiText(column.caption);
  ListViewVersion->setHeaderLabels(captions);
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) ListViewVersion->setColumnWidth(i, kColumns[i].width);

  CONTROL(OKButton, MakeButtonOk());
  CONTROL(ButtonSupport, new QPushButton(QStringLiteral("サポート情報"), this));
  // Push buttons in a dialog are auto-default unless told otherwise, and would then answer Enter
  // while focused.
  ButtonSupport->setAutoDefault(false);
  CONTROL(ButtonCredit, new QPushButton(QStringLiteral("クレジット"), this));
  ButtonCredit->setAutoDefault(false);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(ProductName);
  texts->addWidget(Version);
  texts->addWidget(Copyright);
  texts->addWidget(Comments);
  auto* top = new QHBoxLayout;
  top->addWidget(ProgramIcon, 0, Qt::AlignTop);
  top->addSpacing(8);
  top->addLayout(texts, 1);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(8, 8, 8, 8);
  panelLayout->addLayout(top);
  panelLayout->addWidget(ListViewVersion, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonSupport);
  buttons->addWidget(ButtonCredit);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(panel, 1);
  layout->addLayout(buttons);

  connect(ButtonSupport, &QPushButton::clicked, this, &TAboutBox::ButtonSupportClick);
  connect(ButtonCredit, &QPushButton::clicked, this, &TAboutBox::ButtonCreditClick);

  // Scaled as the other dialogs, by the resolution row unless dialogs keep
  // their size.
  if (gData != nullptr && !gData->FixDialog) {
    scale_ = ResolutionValue(gData->Resolution, rcScale);
    ScaleWidget(this, scale_);
  }
  OKButton->setFocus();
}

void TAboutBox::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimized window is restored.
  // Testing for an empty list as well keeps a later show from reading the files again.
  if (!event->spontaneous() && ListViewVersion->topLevelItemCount() == 0) FormShow();
  OKButton->setFocus();
}

void TAboutBox::FormShow() {
  RcVersion reader;
  char text[kVersionText];
  // A getter that finds no block leaves the buffer alone: an empty column.
  auto read = [&text](bool (RcVersion::*get)(char*, size_t) const, const RcVersion& from) {
    // One buffer serves all the getters, so without this a missing entry would repeat the text of
    // the column before it.
    text[0] = '\0';
    (from.*get)(text, sizeof text);
    return UiText(text);
  };
  ListViewVersion->clear();
  for (int i = 0; i < FileCount; ++i) {
    reader.LoadInfo(FileNames[i]);
    auto* row = new QTreeWidgetItem(ListViewVersion);
    row->setText(0, QFile::decodeName(FileNames[i]));
    const QString version = read(&RcVersion::GetFileVersion, reader);
    row->setText(1, version);
    row->setText(2, read(&RcVersion::GetCompanyName, reader));
    row->setText(3, read(&RcVersion::GetFileDescription, reader));
    const QString legal = read(&RcVersion::GetLegalCopyright, reader);
    row->setText(4, legal);
    // Entry 0 is the program, and its texts also head the window.
    if (i == 0) {
      Version->setText(QStringLiteral("Version %1").arg(version));
      Copyright->setText(legal);
    }
    reader.FreeInfo();
  }
  // Each column at least as the form has it, wider where its texts need
  // (the fonts follow the dialog's scale).
  for (int column = 0; column < ListViewVersion->columnCount(); ++column) {
    // Integer percent: at a scale of 150 the 70 pixel column becomes 105 and the 436 pixel one
    // 654. The longer texts can only widen this.
    const int designed = kColumns[column].width * scale_ / 100;
    ListViewVersion->setColumnWidth(column, std::max(designed, NeededWidth(ListViewVersion, column)));
  }
}

void TAboutBox::OpenDocument(const char* name) {
  // The path stays in the file system's bytes, as HelpService::Page expects it; the shell opener
  // gets it decoded.
  const std::string path = ProgramDir() + "/" + name;
  // A desktop with no program for web pages opens nothing: the help window
  // shows the page instead.
  if (!ShellOpener::Current().Open(this, QFile::decodeName(path.c_str()))) HelpService::Current().Page(path);
}

void TAboutBox::ButtonSupportClick() { OpenDocument("Doc/support.htm"); }

void TAboutBox::ButtonCreditClick() { OpenDocument("Doc/credit.htm"); }
