/*
 * Builds the editor's main window in code: menus, tool bar, black command panel, page control and
 * status row, and ties their signals to the form's handlers. The constructor makes the frame and
 * the main page only; EnsurePage makes each other page when it is first needed, then scales it,
 * watches it and fills its lists. While a page is built its controls are handed to Bind, BindText,
 * BindMark and BindEnabled together with a field of the design or a function that computes a text
 * or state. FillTalkLists and ResetMessageLists later walk PageBindings instead of naming
 * controls, so a control without a row there is passed by unless it is added by hand.
 * InitialiseControls sets the start state and ShowCurrentDesign asks for pages and status to be
 * shown anew.
 */
#include "TMainForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QtMath>
#include <utility>
#include <vector>

#include "ControlText.h"
#include "DialogScaling.h"
#include "FileBounds.h"
#include "HelpService.h"
#include "KeyPreview.h"
#include "PageTexts.h"
#include "PictureFile.h"
#include "ReadOnlyLook.h"
#include "TPageControl.h"
#include "TPanelButton.h"
#include "TShape.h"
#include "TStatusRow.h"

// A control member with its name, for the pages' tables: a control is named
// after the member that keeps it, as CONTROL names it.
#define NAMED_MEMBER(member) &TMainForm::member, #member

namespace {

constexpr int kToolBarHeight = 29;
constexpr int kSpeedButtonSize = 26;
constexpr int kCommandPanelWidth = 130;
constexpr int kSplitWidth = 4;
// With the panel's 1 pixel frame and the left offset of 4, a button covers x 5 to 122 of the
// panel's 130 pixels. A wider caption column needs kCommandPanelWidth raised as well, since no
// layout adapts the two.
constexpr int kCommandWidth = 118;
constexpr int kCommandHeight = 23;
constexpr int kCommandLeft = 4;
constexpr int kCommandTop = 4;
constexpr int kCommandGroupGap = 16;  // before the second group (commands 11..16)
// Button adds one pixel to this, so a button is 23 high where the panel or edit beside it is 22.
constexpr int kRowHeight = 22;        // panels, edits, buttons of the pages
constexpr int kLabelGap = 6;          // a label and the field it names, side by side
constexpr int kWindowFontPixels = 13;
constexpr int kStatusFontPixels = 12;
constexpr int kCommandFontPixels = 12;

// A panel that shows a value: lowered, in the read-only look, since the
// player never types into it (a part's button, a dialog or the design sets
// it), while the edits beside it are typed into.
QLabel* Panel(QLabel* panel) {
  // Returns the label it was given, so that a call can stand inside addWidget around the
  // expression that makes the control. It sets neither width nor alignment; pages that show
  // numbers set those afterwards.
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ShowAsReadOnly(panel);
  panel->setMargin(1);
  panel->setFixedHeight(kRowHeight);
  // QLabel's default format guesses, and would draw a name such as "<b>X</b>" as bold text. Plain
  // text shows the characters the design holds.
  panel->setTextFormat(Qt::PlainText);
  return panel;
}

// A label without a buddy, for fields that are only shown. Where the player types into the field,
// the overload below is used with that field, mostly an edit or a word list.
QLabel* Label(const char16_t* text, QWidget* parent) {
  auto* label = new QLabel(UiText(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The label of a field: a message about the field names it by this text.
QLabel* Label(const char16_t* text, QWidget* parent, QWidget* field) {
  QLabel* label = Label(text, parent);
  // Once a label has a buddy, QLabel reads an "&" in plain text as a shortcut mark. A caption that
  // should show the character itself has to write it twice.
  label->setBuddy(field);
  return label;
}

// A memo whose label is the button beside it, which opens its editor.
QPlainTextEdit* NamedBy(QPlainTextEdit* memo, const QPushButton* button) {
  // The caption is copied at this moment. If the button's text is changed later, the memo keeps
  // the old name until this is called again.
  memo->setAccessibleName(button->text());
  return memo;
}

// The armour table's headings. The rows are texts formatted by byte columns
// in a fixed-pitch font; each heading stands centred over its column, placed
// from the row's own font and text position, so that it stays there at every
// scale.
class ArmourHeadings : public QWidget {
 public:
  explicit ArmourHeadings(QWidget* parent) : QWidget(parent) {}

  // Keeps the pointer only. The label must be a child of this widget, because Place positions it
  // in this widget's own coordinates.
  void Add(QLabel* heading, TTextColumn column) { headings_.push_back({heading, column}); }
  // The row must have the same parent as this widget, since Place compares the two x positions
  // directly. One row stands for the whole table, so all rows need the same font, frame and left
  // edge.
  void FollowRow(QLabel* row) { row_ = row; }

 protected:
  void showEvent(QShowEvent* event) override {
    // The row's font and position may have changed while the page was hidden, for example by
    // scaling, and that need not bring this widget a resize event. So the headings are placed at
    // each show as well as at each resize.
    Place();
    QWidget::showEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    Place();
    QWidget::resizeEvent(event);
  }

 private:
  // A heading and the span of its column, counted in bytes of the row's text, not in pixels; Place
  // turns it into pixels.
  struct THeading {
    QLabel* label;
    TTextColumn column;
  };

  void Place() {
    // Until FollowRow has been called there is nothing to measure, and the headings stay where
    // they are.
    if (row_ == nullptr) return;
    const QFontMetrics metrics(row_->font());
    // Where a framed label starts its text (its indent, by default half an "x").
    const int indent = row_->indent() >= 0 ? row_->indent()
                                           : (row_->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    // Where the row's first character stands, in this widget's coordinates: the shift between the
    // two siblings, then the row's frame, margin and indent. Leaving one of them out moves all
    // headings sideways by the same amount.
    const int textLeft = row_->x() - x() + row_->contentsRect().left() + row_->margin() + indent;
    // Every byte of the row is half a full-width character wide.
    const double halfWidth = metrics.horizontalAdvance(QStringLiteral("　")) / 2.0;
    for (const THeading& h : headings_) {
      // The middle of the column: its start plus half its length, in half-width steps. With a step
      // of 6.5 pixels, a column from byte 10 with 6 bytes has its middle 6.5 x 13 = 84.5 pixels
      // after the start of the text.
      const double centre = textLeft + halfWidth * (static_cast<double>(h.column.start) + h.column.length / 2.0);
      const QSize size = h.label->sizeHint();
      // Half the label's width is taken off and the result rounded to the nearest pixel. With the
      // text starting at 5, a middle of 89.5 and a label 26 wide, the left edge is 89.5 - 13 + 0.5
      // = 77. No layout holds the labels, so their size has to be given here too.
      h.label->setGeometry(static_cast<int>(centre - size.width() / 2.0 + 0.5), (height() - size.height()) / 2,
                           size.width(), size.height());
    }
  }

  std::vector<THeading> headings_;
  QLabel* row_ = nullptr;
};

// A push button of the pages, made with its caption.
QPushButton* Button(QPushButton* button) {
  button->setFixedHeight(kRowHeight + 1);
  // Set before the width is measured: some styles add room for the default frame to the size hint
  // of an auto-default button.
  button->setAutoDefault(false);
  // Measured from the caption and font the button has now, with 12 pixels to spare. The caption
  // must therefore be set before the call, and a longer one set later does not widen the minimum.
  button->setMinimumWidth(button->sizeHint().width() + 12);
  return button;
}

QLineEdit* Edit(QLineEdit* edit) {
  // No maximum length is set on the edit: QLineEdit counts characters, while the pages' limits are
  // in bytes and go into the binding row instead.
  edit->setFixedHeight(kRowHeight);
  return edit;
}

QPlainTextEdit* Memo(QPlainTextEdit* memo) {
  // Tab moves on to the next control, as in the single-line edits, instead of putting a tab
  // character into the message.
  memo->setTabChangesFocus(true);
  // Wrapping changes only the display; no line breaks enter the stored text.
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return memo;
}

// A fixed drop-down list.
QComboBox* List(QComboBox* list, std::initializer_list<const char16_t*> items) {
  list->setFixedHeight(kRowHeight);
  for (const char16_t* item : items) list->addItem(UiText(item));
  // A combo box selects its first item when items are added to an empty one. Clearing the choice
  // leaves the list undecided until ResetMessageLists or the design sets it; with no items at all
  // the call changes nothing.
  list->setCurrentIndex(-1);
  return list;
}

// A list of words the user may also type over.
QComboBox* Talk(QComboBox* combo) {
  combo->setFixedHeight(kRowHeight);
  // Has to come first: making the box editable creates its line edit together with a default
  // completer, and setCompleter works only on a box that has a line edit.
  combo->setEditable(true);
  // By default Enter would append the typed text to the list, and the player's own words would mix
  // with the given ones.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // What the user types is stored as typed: no completion to a list word.
  combo->setCompleter(nullptr);
  // The layout gives it its width; measuring every word of a long trigger
  // list for a size nobody sees made the page's first show slow.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return combo;
}

// The common grid of the pages. Most of them use column 0 for labels and buttons, column 1 for the
// fields and column 2 for the marks; the main page has two label and panel pairs side by side
// instead.
QGridLayout* PageGrid(QWidget* sheet) {
  auto* grid = new QGridLayout(sheet);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(5);
  return grid;
}

// Kept as a dynamic property, for widgets that have no tag of their own; it is read back under the
// same name, "Tag".
void SetTag(QWidget* widget, int32_t tag) { widget->setProperty("Tag", tag); }

// The style's own picture for a tool button, but only the one size the
// button draws: the style's icon decodes every size it has (up to 128 px)
// at once, a large share of the start and of its memory. The pictures are
// the style's own files, so the bar looks the same; where they are missing
// the style's icon stands in.
QIcon ToolIcon(const QToolButton* button, QStyle::StandardPixmap standard, const char* picture) {
  // Device pixels, rounded up so that the picture is not too small on a screen with a fractional
  // ratio: 16 x 1.25 = 20.
  const int need = qCeil(button->iconSize().width() * button->devicePixelRatioF());
  QImage best;
  // The order must stay ascending, since the loop stops at the first picture that is large enough.
  // For a need of 20 the 16 pixel picture has an area of 256, less than 400, and the 24 pixel one
  // with 576 is taken.
  for (int size : {16, 24, 32, 48, 128}) {
    const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                             .arg(QLatin1String(picture))
                             .arg(size);
    // Not every size is there; asking a reader for a missing one only
    // yields warnings.
    if (!QFile::exists(file)) continue;
    QImage image = ReadPicture(file, kPictureMaxBytes);
    // A file that exists but cannot be read is passed over, so the best picture found so far is
    // kept.
    if (image.isNull()) continue;
    // The smallest picture whose area covers the button's, else the largest
    // there is, as the style's icon chooses (a 15 x 16 picture does not
    // cover 16 x 16).
    best = std::move(image);
    if (best.width() * best.height() >= need * need) break;
  }
  // Reached when none of the sizes gave a picture.
  if (best.isNull()) return button->style()->standardIcon(standard, nullptr, button);
  QIcon icon;
  // The icon holds this one pixmap. QIcon scales a pixmap down when a smaller size is drawn but
  // does not enlarge it, which is why a picture that covers the button is preferred above.
  icon.addPixmap(QPixmap::fromImage(std::move(best)));
  return icon;
}

// Sets up a tool button the caller has made, and returns it so that the call fits inside
// addWidget. The click is connected later, in ConnectSignals.
QToolButton* SpeedButton(QToolButton* button, const char16_t* hint, QStyle::StandardPixmap standard,
                         const char* picture) {
  button->setAutoRaise(true);
  button->setFixedSize(kSpeedButtonSize, kSpeedButtonSize);
  button->setIcon(ToolIcon(button, standard, picture));
  button->setToolTip(UiText(hint));
  // A click leaves the keyboard focus in the field being edited. A handler of these buttons can
  // therefore not count on that field having lost the focus and stored its text for that reason.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QFrame* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  line->setFixedSize(8, kSpeedButtonSize - 4);
  return line;
}

}  // namespace

// The steps depend on each other: the weapon page exists before BuildPages hands it to the page
// control, and ConnectSignals comes after all the builders because it dereferences the controls
// they make. Only controls of the main page and the frame exist when it returns.
TMainForm::TMainForm(QWidget* owner) : QMainWindow(owner), WeaponPage(new WeaponPageView) {
  setObjectName(QStringLiteral("MainForm"));
  // A fixed border with the system menu and the minimise box only.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("DORV [新規]"));
  // Set before any child is made: the children inherit it, and Button takes its minimum widths
  // from the font in force while it runs.
  setFont(ProportionalFont(kWindowFontPixels));

  BuildMenus();
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  // The client area has a fixed size and the layout divides it: tool bar, split and command panel
  // take fixed amounts, and the pages get what is left.
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildToolBar(client);
  layout->addWidget(PanelToolBar);
  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  BuildCommandPanel(client);
  middle->addWidget(PanelCommand);
  CONTROL(PanelSplit, new QFrame(client));
  PanelSplit->setFixedWidth(kSplitWidth);
  middle->addWidget(PanelSplit);
  BuildPages(client);
  // The only stretching item of the row, so the pages take all the width beside the command panel
  // and the split.
  middle->addWidget(PageControlAK, 1);
  layout->addLayout(middle, 1);
  StatusBar1 = new TStatusRow(client);
  // In the dialogs' size, which leaves the largest figures room beside the
  // window's longer labels.
  StatusBar1->setFont(ProportionalFont(kStatusFontPixels));
  StatusBar1->SetWidest(WidestStatusTexts(srDesign));
  SetHelpContext(StatusBar1, 5054);
  layout->addWidget(StatusBar1);

  ConnectSignals();
  keyPreview_ = new KeyPreview(this, [this](QWidget* focused, QKeyEvent* event) { return PreviewKey(focused, event); });
  // A fixed single border: the client area and the menu bar above it.
  setFixedSize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
}

// FormDestroy runs while the members and child widgets still exist; Qt deletes the children
// afterwards, in the base class's destructor.
TMainForm::~TMainForm() { FormDestroy(); }

// --- Menus ---------------------------------------------------------------

void TMainForm::BuildMenus() {
  // Makes the menus and their entries only. What an entry does is connected in ConnectSignals, so
  // a new entry needs a line there too.
  CONTROL(MainMenu1, new QMenuBar(this));
  setMenuBar(MainMenu1);
  CONTROL(MenuFile, MainMenu1->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)")));
  CONTROL(MenuNew, MenuFile->addAction(QStringLiteral("新規作成(&N)")));
  CONTROL(MenuOpen, MenuFile->addAction(QStringLiteral("開く(&O)...")));
  // A submenu that is empty at this point, unlike its neighbours, which are single actions.
  // ConnectSignals has no line for it.
  CONTROL(MenuReOpen, MenuFile->addMenu(QStringLiteral("開き直す(&R)")));
  CONTROL(MenuSave, MenuFile->addAction(QStringLiteral("上書き保存(&S)")));
  CONTROL(MenuSaveAs, MenuFile->addAction(QStringLiteral("名前をつけて保存(&A)...")));
  MenuFile->addSeparator();
  CONTROL(MenuExit, MenuFile->addAction(QStringLiteral("終了(&X)")));

  CONTROL(MenuTool, MainMenu1->addMenu(QStringLiteral("ﾂｰﾙ(&T)")));
  CONTROL(KE1, MenuTool->addAction(QStringLiteral("環境設定(&X)")));
  CONTROL(MenuDetail, MenuTool->addAction(QStringLiteral("詳細表示(&I)")));
  CONTROL(MenuAkTest, MenuTool->addAction(QStringLiteral("ＡＫデータチェック(&C)")));
  CONTROL(MenuPilotInf, MenuTool->addAction(QStringLiteral("パイロット情報出力(&P)")));
  MenuTool->addSeparator();
  CONTROL(MenuSellWeapon, MenuTool->addAction(QStringLiteral("武装の全売却(&W)")));
  CONTROL(MenuSellAll, MenuTool->addAction(QStringLiteral("パーツの全売却(&S)")));

  CONTROL(MenuHelp, MainMenu1->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)")));
  CONTROL(MenuContents, MenuHelp->addAction(QStringLiteral("目次(&C)")));
  CONTROL(SearchforHelpOn1, MenuHelp->addAction(QStringLiteral("トピックの検索(&S)...")));
  CONTROL(HowtoUseHelp1, MenuHelp->addAction(QStringLiteral("ヘルプの使い方(&H)")));
  CONTROL(MenuAbout, MenuHelp->addAction(QStringLiteral("バージョン情報(&A)...")));

  CONTROL(PopupMenuReopen, new QMenu(this));
}

// --- Tool bar --------------------------------------------------------------

void TMainForm::BuildToolBar(QWidget* client) {
  // The order of the addWidget calls is the order on the bar. CONTROL yields the new button, so
  // each line creates, dresses and places one button in a single expression.
  CONTROL(PanelToolBar, new QFrame(client));
  PanelToolBar->setFixedHeight(kToolBarHeight);
  PanelToolBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetHelpContext(PanelToolBar, 5090);
  auto* row = new QHBoxLayout(PanelToolBar);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(0);
  QWidget* p = PanelToolBar;
  row->addWidget(SpeedButton(CONTROL(SpeedButtonFileOpen, new QToolButton(p)), u"ファイルを読み込む",
                             QStyle::SP_DialogOpenButton, "standardbutton-open"));
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonReOpen, new QToolButton(p)), u"ファイルを開き直す", QStyle::SP_BrowserReload, "refresh"));
  row->addWidget(SpeedButton(CONTROL(SpeedButtonFileSave, new QToolButton(p)), u"ファイルを上書き保存する",
                             QStyle::SP_DialogSaveButton, "standardbutton-save"));
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonFileName, new QToolButton(p)), u"名前をつけて保存する", QStyle::SP_DriveFDIcon, "floppy"));
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonFileNew, new QToolButton(p)), u"データを新規に作成する", QStyle::SP_FileIcon, "file"));
  row->addWidget(Separator(p));
  row->addWidget(SpeedButton(CONTROL(SpeedButtonSwitchDetail, new QToolButton(p)), u"ＡＫデータの詳細表示を行う",
                             QStyle::SP_FileDialogDetailedView, "viewdetailed"));
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonScrSwitch, new QToolButton(p)), u"環境設定を行う", QStyle::SP_ComputerIcon, "computer"));
  row->addWidget(SpeedButton(CONTROL(SpeedButtonAkTest, new QToolButton(p)), u"ＡＫのデータチェック",
                             QStyle::SP_DialogApplyButton, "standardbutton-apply"));
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonPilot, new QToolButton(p)), u"パイロット情報出力", QStyle::SP_FileDialogInfoView, "fileinfo"));
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonSellWeapon, new QToolButton(p)), u"武装の全売却", QStyle::SP_DialogDiscardButton, "standardbutton-delete"));
  row->addWidget(SpeedButton(CONTROL(SpeedButtonSellAll, new QToolButton(p)), u"パーツの全売却", QStyle::SP_TrashIcon, "trash"));
  row->addWidget(Separator(p));
  CONTROL(ComboBoxMecha, new QComboBox(p));
  ComboBoxMecha->setToolTip(QStringLiteral("登録したネットの設定を選択します。"));
  // The list can be opened with the mouse, but Tab passes it by, as it passes the buttons, which
  // take no focus at all.
  ComboBoxMecha->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  ComboBoxMecha->setFixedSize(200, kSpeedButtonSize - 4);
  SetHelpContext(ComboBoxMecha, 4034);
  row->addWidget(ComboBoxMecha);
  row->addSpacing(4);
  row->addWidget(
      SpeedButton(CONTROL(SpeedButtonHelp2, new QToolButton(p)), u"ヘルプ表示", QStyle::SP_TitleBarContextHelpButton, "titlebar-contexthelp"));
  // Has the same tip as the button before it but another action: this one opens the topic search,
  // as the menu entry does, and the other has its own handler.
  row->addWidget(SpeedButton(CONTROL(SpeedButtonHelp, new QToolButton(p)), u"ヘルプ表示", QStyle::SP_DialogHelpButton, "standardbutton-help"));
  // Takes up the spare width, so that the buttons stay together at the left.
  row->addStretch(1);
  // Starts disabled; this code has no line that enables it again.
  SpeedButtonFileSave->setEnabled(false);
}

// --- Command panel -----------------------------------------------------------

void TMainForm::BuildCommandPanel(QWidget* client) {
  // Places the command buttons by hand on a black panel, without a layout. The table below is the
  // single source for member, object name, caption, help topic and number of a command.
  CONTROL(PanelCommand, new QFrame(client));
  PanelCommand->setFixedWidth(kCommandPanelWidth);
  PanelCommand->setFrameStyle(QFrame::Box | QFrame::Plain);
  PanelCommand->setLineWidth(1);
  // A child widget does not paint its background by default, and the black of the palette would
  // not be seen.
  PanelCommand->setAutoFillBackground(true);
  QPalette black = PanelCommand->palette();
  black.setColor(QPalette::Window, QColor(0, 0, 0));
  // A plain box frame is drawn in the WindowText colour, so this is the grey of the border. The
  // buttons would inherit it for their captions, which is why they get white of their own below.
  black.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  PanelCommand->setPalette(black);

  struct TCommandSpec {
    TPanelButton* TMainForm::*member;
    const char* name;
    const char16_t* caption;
    int32_t help;
  };
  // The place of a row is the command's number: it becomes the button's tag, its index in
  // CommandButtons and its position on the panel. The rows must stay in the order of the cm
  // constants; the assertion below checks their number but not their order.
  static const TCommandSpec kCommands[] = {
      {NAMED_MEMBER(PCmdDetail), u"メイン", 3001},
      {NAMED_MEMBER(PCmdFrame), u"フレーム", 3002},
      {NAMED_MEMBER(PCmdEngine), u"エンジン", 3003},
      {NAMED_MEMBER(PCmdComp), u"コンピュータ", 3004},
      {NAMED_MEMBER(PCmdMDisk), u"ミッションディスク", 3005},
      {NAMED_MEMBER(PCmdSensor), u"センサー", 3006},
      {NAMED_MEMBER(PCmdMoval), u"補助推進装置", 3007},
      {NAMED_MEMBER(PCmdEscape), u"脱出装置", 3008},
      {NAMED_MEMBER(PCmdTurbo), u"反応増幅装置", 3009},
      {NAMED_MEMBER(PCmdArmor), u"装甲材/装甲値", 3010},
      {NAMED_MEMBER(PCmdWp), u"武装", 3011},
      {NAMED_MEMBER(PCmdPilot), u"パイロット", 3012},
      {NAMED_MEMBER(PCmdTeam), u"オーナー/チーム", 3013},
      {NAMED_MEMBER(PCmdMsg1), u"試合メッセージ", 3014},
      {NAMED_MEMBER(PCmdMsg2), u"各種メッセージ", 3015},
      {NAMED_MEMBER(PCmdMsg3), u"武装メッセージ", 3016},
      {NAMED_MEMBER(PCmdEnd), u"ＤＯＲＶ終了", 3017},
  };
  static_assert(std::size(kCommands) == kCommandCount, "a row for every command");
  const int frame = PanelCommand->frameWidth();
  for (int32_t i = 0; i < kCommandCount; ++i) {
    auto* button = WithName(new TPanelButton(PanelCommand), QString::fromLatin1(kCommands[i].name));
    // The same button is kept twice, under its own member for code that means one command and in
    // CommandButtons for loops and access by number.
    this->*kCommands[i].member = button;
    CommandButtons[static_cast<size_t>(i)] = button;
    button->SetTag(i);
    button->SetCaption(UiText(kCommands[i].caption));
    button->SetAlignment(Qt::AlignLeft);
    button->SetBorderWidth(10);
    button->SetColorActive(clTeal);
    button->SetColorBack(clBlack);
    button->setFont(ProportionalFont(kCommandFontPixels));
    QPalette palette = button->palette();
    // All three groups are set, so that the caption stays white when the window is inactive or the
    // button disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::WindowText, QColor(255, 255, 255));
    }
    button->setPalette(palette);
    SetHelpContext(button, kCommands[i].help);
    // Rows of 23 pixels, with the gap added from cmPilot on. Command 10 starts at 4 + 230 = 234
    // and ends at 257; command 11 starts at 4 + 253 + 16 = 273, which leaves the 16 pixels free
    // between the groups.
    const int top = kCommandTop + i * kCommandHeight + (i >= cmPilot ? kCommandGroupGap : 0);
    // Children are placed from the panel's outer corner, so the frame's width is added in both
    // directions to keep the buttons off the border.
    button->setGeometry(frame + kCommandLeft, frame + top, kCommandWidth, kCommandHeight);
  }
}

// --- Pages -----------------------------------------------------------------

void TMainForm::BuildPages(QWidget* client) {
  // Adds a sheet for each page at once but fills only the main one. The empty sheets give the page
  // control its tabs and their captions, while the cost of the controls is put off.
  CONTROL(PageControlAK, new TPageControl(client));
  struct TSheetSpec {
    QWidget* TMainForm::*member;
    const char* name;
    const char16_t* caption;
    int32_t help;
  };
  // The row's place is the page number that EnsurePage switches on, so the order must match the pg
  // constants. The array has kPageCount elements: a row too few would leave a null member pointer
  // at the end, and the loop would use it.
  static const TSheetSpec kSheets[kPageCount] = {
      {NAMED_MEMBER(TabSheetMain), u"メイン", 1011},
      {NAMED_MEMBER(TabSheetFrame), u"フレーム", 1011},
      {NAMED_MEMBER(TabSheetComp), u"コンピュータ", 1011},
      {NAMED_MEMBER(TabSheetOpt), u"各種装備", 1011},
      {NAMED_MEMBER(TabSheetWP), u"武装購入/設定", 1011},
      {NAMED_MEMBER(TabSheetPilot), u"パイロット", 1011},
      {NAMED_MEMBER(TabSheetTeam), u"オーナー/チーム", 1011},
      {NAMED_MEMBER(TabSheetMsg1), u"試合メッセージ", 5036},
      {NAMED_MEMBER(TabSheetMsg2), u"各種メッセージ", 5037},
      {NAMED_MEMBER(TabSheetMsg3), u"武装メッセージ", 5038},
  };
  for (const TSheetSpec& spec : kSheets) {
    // The weapon page is a view of its own.
    QWidget* sheet =
        WithName(spec.member == &TMainForm::TabSheetWP ? WeaponPage : new QWidget, QString::fromLatin1(spec.name));
    this->*spec.member = sheet;
    SetHelpContext(sheet, spec.help);
    PageControlAK->AddPage(sheet, UiText(spec.caption));
  }
  // In the order of commands 11 to 15 of the command panel, from パイロット to 武装メッセージ. A change of
  // order in one place has to be made in the other.
  CommandPages = {TabSheetPilot, TabSheetTeam, TabSheetMsg1, TabSheetMsg2, TabSheetMsg3};

  // The start shows the main page; the others are made on their first need
  // (EnsurePage).
  BuildMainPage();
  // Marked by hand because the main page is built directly; without it EnsurePage would go through
  // its steps for a page that already has its controls.
  pageBuilt_[pgMain] = true;
  PageControlAK->SetPagePreparer([this](int page) { EnsurePage(page); });
}

void TMainForm::EnsurePage(int32_t page) {
  // Calling it again for a page, or with a number outside the range such as -1, does nothing, so
  // callers need not check first.
  if (page < 0 || page >= kPageCount || pageBuilt_[static_cast<size_t>(page)]) return;
  // Set before the page is built, so that a call for the same page that arrives during the
  // building returns at once instead of making the controls twice.
  pageBuilt_[static_cast<size_t>(page)] = true;
  QWidget* sheet = PageControlAK->widget(page);
  // Made at the base size, in the window's base font, then scaled as the
  // window was: the same page as one made with the window.
  const bool scaled = scale_ != 100;
  // The sheet would otherwise inherit the window's scaled font. Its buttons would be measured in
  // that font, and ScaleContents would then enlarge them a second time.
  if (scaled) sheet->setFont(ProportionalFont(kWindowFontPixels));
  switch (page) {
    case pgFrame: BuildFramePage(); break;
    case pgComp: BuildCompPage(); break;
    case pgOpt: BuildOptPage(); break;
    case pgWeapon: WeaponPage->Build(); break;
    case pgPilot: BuildPilotPage(); break;
    case pgTeam: BuildTeamPage(); break;
    case pgMsg1: BuildMsg1Page(); break;
    case pgMsg2: BuildMsg2Page(); break;
    case pgMsg3: BuildMsg3Page(); break;
    // The main page does not come here, since BuildPages has already marked it as built.
    default: break;
  }
  if (scaled) {
    ScaleContents(sheet, scale_);
    // An empty font has no attributes of its own, so the sheet inherits the window's font again
    // and follows later changes of it.
    sheet->setFont(QFont());
  }
  // Needs the page's controls and bindings, so it follows the building. ConnectSignals makes this
  // call for the main page. The lists are filled after it, with their signals blocked, so that the
  // filling does not pass for an edit.
  WatchPage(page);
  ConnectMemoOpeners(sheet);
  // What the start gave the pages built then.
  FillTalkLists(sheet);
  // Limited to this sheet: on the pages built earlier the lists may already show choices of the
  // current design, which a general reset would put back to the first entry.
  ResetMessageLists(sheet);
  if (page == pgTeam) ShowTeamButtons();
}

void TMainForm::BuildMainPage() {
  QWidget* s = TabSheetMain;
  QGridLayout* grid = PageGrid(s);
  // One pixel less than the other pages have between rows, as twelve rows stand here under one
  // another.
  grid->setVerticalSpacing(4);
  // A panel either shows a field of the design (a blank, then the field) or
  // one of the summary's figures (ShowMainSummary).
  struct TRow {
    // One line of the page. The field is a function that finds the text in whichever design it is
    // given, so a row remains valid when another design is loaded; null means that the design
    // holds no such text.
    const char16_t* label;
    QLabel* TMainForm::*panel;
    const char* name;
    TFieldRef (*field)(TAkData& ak);
    size_t hint;  // a field longer than this many bytes is also the panel's hint
  };
  static const TRow kLeft[] = {
      {u"機体価値", NAMED_MEMBER(PanelMainCr), nullptr, 0},
      {u"所持金額", NAMED_MEMBER(PanelMainCrAll), nullptr, 0},
      {u"ムーバルフレーム", NAMED_MEMBER(PanelMainFrame), &TextField<&TAkData::FrameName>, 0},
      {u"エンジン", NAMED_MEMBER(PanelMainEngine), &TextField<&TAkData::EngineName>, 0},
      {u"コンピュータ", NAMED_MEMBER(PanelMainComp), &TextField<&TAkData::CompModel>, 0},
      {u"ミッションディスク", NAMED_MEMBER(PanelMainMd), &TextField<&TAkData::DiskName>, 0},
      {u"センサー", NAMED_MEMBER(PanelMainSensor), &TextField<&TAkData::SensorName>, 0},
      {u"補助推進装置", NAMED_MEMBER(PanelMainMoveDev), &TextField<&TAkData::MoveName>, 0},
      {u"脱出装置", NAMED_MEMBER(PanelMainEscape), &TextField<&TAkData::EscName>, 0},
      {u"反応増幅装置", NAMED_MEMBER(PanelMainBoost), &TextField<&TAkData::TurboName>, 0},
      {u"総重量", NAMED_MEMBER(PanelMainWeight), nullptr, 0},
      {u"最大出力", NAMED_MEMBER(PanelMainEngPow), nullptr, 0},
  };
  static const TRow kRight[] = {
      {u"反応性能", NAMED_MEMBER(PanelMainResponse), nullptr, 0},
      {u"移動力", NAMED_MEMBER(PanelMainMove), nullptr, 0},
      {u"攻撃修正", NAMED_MEMBER(PanelMainAttack), nullptr, 0},
      {u"回避修正", NAMED_MEMBER(PanelMainDefence), nullptr, 0},
      {u"脱出修正", NAMED_MEMBER(PanelMainEsc), nullptr, 0},
      {u"武装バージョン", NAMED_MEMBER(PanelMainVer), &TextField<&TAkData::WeaponVersion>, 0},
      {u"パイロット名", NAMED_MEMBER(PanelMainPilot), &TextField<&TAkData::PilotName>, 0},
      {u"オーナー名", NAMED_MEMBER(PanelMainOwner), &TextField<&TAkData::OwnerName>, 0},
      {u"オーナーＩＤ", NAMED_MEMBER(PanelMainID), &TextField<&TAkData::OwnerId>, kOwnerIdHintWidth},
      {u"チーム名", NAMED_MEMBER(PanelMainTeam), &TextField<&TAkData::MechanicName>, 0},
      {u"ファイル名", NAMED_MEMBER(PanelFile), nullptr, 0},
  };
  // Fills one half of the page: labels in grid column "at", panels in the next. Both tables go
  // through it, so their rows line up by number across the page.
  auto column = [this, grid, s](const auto& rows, int at) {
    int row = 0;
    for (const TRow& r : rows) {
      grid->addWidget(Label(r.label, s), row, at);
      QLabel* panel = this->*r.panel = WithName(new QLabel(s), QString::fromLatin1(r.name));
      grid->addWidget(Panel(panel), row, at + 1);
      // Panels without a field get no main panel binding here. Nine of them are figures; the
      // tenth, PanelFile, is bound after the loops.
      if (r.field != nullptr) {
        TPageBinding binding{bkMainPanel, panel, r.field};
        binding.Hint = r.hint;
        Bind(std::move(binding));
      }
      ++row;
    }
  };
  // The halves use columns 0 and 1, then 3 and 4. Column 2 stays empty and is kept 6 pixels wide
  // below, as the gap between them.
  column(kLeft, 0);
  column(kRight, 3);
  // The file's name is the data module's, not the design's.
  BindText(PanelFile, [] { return MainPanelText(gData->AkFileName); });
  // The nine panels of the tables that have no field, except the file's name, which is a text and
  // stays at the left. A new figure has to be added here as well as to its table.
  for (QLabel* figure : {PanelMainCr, PanelMainCrAll, PanelMainWeight, PanelMainEngPow, PanelMainResponse,
                         PanelMainMove, PanelMainAttack, PanelMainDefence, PanelMainEsc}) {
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  grid->setColumnMinimumWidth(2, 6);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  // Row 12, the first one below the longer left table, takes the spare height, which keeps the
  // lines at the top. If the right table became the longer one, its size would have to be used
  // here.
  grid->setRowStretch(static_cast<int>(std::size(kLeft)), 1);
}

void TMainForm::BuildFramePage() {
  QWidget* s = TabSheetFrame;
  QGridLayout* grid = PageGrid(s);
  PartRow(grid, 0, CONTROL(ButtonFrameBody, new QPushButton(QStringLiteral("ムーバルフレーム"), s)), &TMainForm::ButtonFrameBodyClick,
          CONTROL(PanelFrameBody, new QLabel(s)), &TextField<&TAkData::FrameName>, CONTROL(ShapeFrame, new TShape(s)));
  // A part counts as bought when its price in the design is not 0; the marks of the engine and of
  // the computer go by the same test.
  BindMark(ShapeFrame, [] { return gData->Ak.FramePrice != 0; });
  PartRow(grid, 1, CONTROL(ButtonFrameEng, new QPushButton(QStringLiteral("エンジン"), s)), &TMainForm::ButtonFrameEngClick,
          CONTROL(PanelFrameEng, new QLabel(s)), &TextField<&TAkData::EngineName>, CONTROL(ShapeEng, new TShape(s)));
  BindMark(ShapeEng, [] { return gData->Ak.EnginePrice != 0; });
  // The armour material has no mark, so PartRow lets its panel run on into the marks' column.
  PartRow(grid, 2, CONTROL(ButtonFrameArmor, new QPushButton(QStringLiteral("装甲材"), s)), &TMainForm::ButtonFrameArmorClick,
          CONTROL(PanelFrameArmor, new QLabel(s)), &TextField<&TAkData::ArmorName>, nullptr);
  auto* armour = new QHBoxLayout;
  armour->addWidget(Panel(CONTROL(PanelFrameArmor2, new QLabel(s))), 1);
  BindText(PanelFrameArmor2, &ArmorPriceText);
  armour->addWidget(Button(
      OnClick(CONTROL(ButtonFrameArmor2, new QPushButton(QStringLiteral("装甲値"), s)), &TMainForm::ButtonFrameArmor2Click)));
  armour->addWidget(Button(OnClick(CONTROL(ButtonFrameArmor3, new QPushButton(QStringLiteral("装甲の初期化"), s)),
                                   &TMainForm::ButtonFrameArmor3Click)));
  // The plates can be set once an armour material is bought.
  for (QPushButton* plates : {ButtonFrameArmor2, ButtonFrameArmor3}) {
    // Read again from the design by the binding, not decided once: the buttons follow when the
    // material is bought or sold.
    BindEnabled(plates, [] { return gData->Ak.ArmorUnitPrice != 0; });
  }
  grid->addLayout(armour, 3, 1, 1, 2);

  // The armour rows are laid out by byte columns: a fixed-pitch font, and
  // the headings placed over the columns.
  constexpr int kArmourTableWidth = 210;
  auto* headings = new ArmourHeadings(s);
  // As wide as the rows below and in the same layout, so the left edges agree and the byte columns
  // fall inside the headings' widget.
  headings->setFixedSize(kArmourTableWidth, kRowHeight);
  // Three arrays in step: text, member and object name of heading i. The same i is handed to
  // ArmorRowColumn, so they must keep the order of the row's columns.
  const char16_t* headingTexts[kArmorColumns] = {u"部位", u"耐久力", u"装甲値"};
  QLabel** headingLabels[kArmorColumns] = {&LabelArmorPart, &LabelArmorDurability, &LabelArmorPlates};
  const char* headingNames[kArmorColumns] = {"LabelArmorPart", "LabelArmorDurability", "LabelArmorPlates"};
  auto* table = new QVBoxLayout;
  // The rows touch each other, so that the six panels look like one table.
  table->setSpacing(0);
  table->addWidget(headings);
  // Counts the panels as they are listed: head 0, body 1, right arm 2, left arm 3, right leg 4,
  // left leg 5. The number is what ArmorRowText is asked for.
  int32_t armourRow = 0;
  for (QLabel* panel : {CONTROL(PanelArmorHead, new QLabel(s)), CONTROL(PanelArmorBody, new QLabel(s)),
                        CONTROL(PanelArmorArmR, new QLabel(s)), CONTROL(PanelArmorArmL, new QLabel(s)),
                        CONTROL(PanelArmorLegR, new QLabel(s)), CONTROL(PanelArmorLegL, new QLabel(s))}) {
    Panel(panel);
    panel->setFont(FixedPitchFont(kWindowFontPixels));
    panel->setFixedWidth(kArmourTableWidth);
    table->addWidget(panel);
    // The counter is copied into the lambda and then raised, so each panel keeps its own row.
    // Capturing it by reference would give all of them the same value, from a variable that is
    // gone by the time the text is needed.
    BindText(panel, [row = armourRow++] { return ArmorRowText(row); });
  }
  for (int32_t i = 0; i < kArmorColumns; ++i) {
    // The heading is a child of the headings' widget, as Add requires, and in no layout; Place
    // gives it its position and size.
    QLabel* heading = *headingLabels[i] = WithName(Label(headingTexts[i], headings), QString::fromLatin1(headingNames[i]));
    heading->setFont(FixedPitchFont(kWindowFontPixels));
    headings->Add(heading, ArmorRowColumn(i));
  }
  // The first row can stand for all six, as they share font, frame and width.
  headings->FollowRow(PanelArmorHead);
  table->addStretch(1);

  auto* ak = new QGridLayout;
  ak->setVerticalSpacing(5);
  // The edit is made before its label, though it stands to the right of it, because the label
  // takes the finished edit as its buddy.
  ak->addWidget(Edit(CONTROL(EditAkName, new QLineEdit(s))), 0, 1);
  ak->addWidget(Label(u"ＡＫ名称", s, EditAkName), 0, 0);
  ak->addWidget(CONTROL(ShapeAkName, new TShape(s)), 0, 2, Qt::AlignCenter);
  // The values are the kind of binding, the control, the design's field, the limit in bytes and
  // the mark that belongs to the field. Rows for fields without a mark leave the last one out or
  // pass null.
  Bind({bkName, EditAkName, &TextField<&TAkData::AkName>, kNameBytes, ShapeAkName});
  // Not connected here, unlike the buttons wrapped in OnClick. EnsurePage calls ConnectMemoOpeners
  // for the finished page, which sees to the buttons that stand beside a memo.
  ak->addWidget(Button(CONTROL(ButtonAkProf, new QPushButton(QStringLiteral("ＡＫプロフィール"), s))), 1, 0, 1, 3,
                Qt::AlignLeft);
  ak->addWidget(NamedBy(Memo(CONTROL(MemoAkProfile, new QPlainTextEdit(s))), ButtonAkProf), 2, 0, 1, 3);
  Bind({bkMemo, MemoAkProfile, &TextField<&TAkData::AkProfile>, kMemoTypedBytes});
  ak->setRowStretch(2, 1);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(12);
  lower->addLayout(table);
  lower->addLayout(ak, 1);
  // An empty row of 6 pixels that sets the armour table and the profile apart from the parts
  // above.
  grid->addItem(new QSpacerItem(0, 6), 4, 0);
  grid->addLayout(lower, 5, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(5, 1);
}

void TMainForm::BuildCompPage() {
  QWidget* s = TabSheetComp;
  QGridLayout* grid = PageGrid(s);
  PartRow(grid, 0, CONTROL(ButtonCompMachine, new QPushButton(QStringLiteral("コンピュータ"), s)), &TMainForm::ButtonCompMachineClick,
          CONTROL(PanelCompMachine, new QLabel(s)), &TextField<&TAkData::CompModel>, CONTROL(ShapeComp, new TShape(s)));
  BindMark(ShapeComp, [] { return gData->Ak.CompPrice != 0; });
  PartRow(grid, 1, CONTROL(ButtonCompDisk, new QPushButton(QStringLiteral("ミッションディスク"), s)), &TMainForm::ButtonCompDiskClick,
          CONTROL(PanelCompDisk, new QLabel(s)), &TextField<&TAkData::DiskName>, nullptr);
  grid->addWidget(Edit(CONTROL(EditCompName, new QLineEdit(s))), 2, 1);
  grid->addWidget(Label(u"コンピュータ愛称", s, EditCompName), 2, 0);
  grid->addWidget(CONTROL(ShapeCompName, new TShape(s)), 2, 2, Qt::AlignCenter);
  Bind({bkName, EditCompName, &TextField<&TAkData::CompName>, kNameBytes, ShapeCompName});
  grid->addWidget(Edit(CONTROL(EditCompMaster, new QLineEdit(s))), 3, 1);
  grid->addWidget(Label(u"マスター呼称", s, EditCompMaster), 3, 0);
  Bind({bkLine, EditCompMaster, &TextField<&TAkData::CompMasterCall>, kNameBytes});
  grid->addWidget(Talk(CONTROL(ComboBoxCompTalk, new QComboBox(s))), 4, 1);
  grid->addWidget(Label(u"コンピュータ口調", s, ComboBoxCompTalk), 4, 0);
  // With no mark in its place a null is needed, so that the word list comes next. FillTalkLists
  // uses that last value to choose the words for the box.
  Bind({bkTalk, ComboBoxCompTalk, &TextField<&TAkData::CompTalk>, kNameBytes, nullptr, tlComputer});
  grid->addWidget(Edit(CONTROL(EditCompProg, new QLineEdit(s))), 5, 1);
  grid->addWidget(Label(u"プログラムコマンド", s, EditCompProg), 5, 0);
  Bind({bkLine, EditCompProg, &TextField<&TAkData::CompNameSub>, kProgramBytes});
  // Program commands are typed in half-width letters.
  EditCompProg->setAttribute(Qt::WA_InputMethodEnabled, false);

  auto* plan = new QHBoxLayout;
  plan->setSpacing(4);
  plan->addWidget(Label(u"移動攻撃", s));
  plan->addWidget(Panel(CONTROL(PanelCompAttack, new QLabel(s))), 1);
  plan->addSpacing(6);
  plan->addWidget(Label(u"静止攻撃", s));
  plan->addWidget(Panel(CONTROL(PanelCompStop, new QLabel(s))), 1);
  plan->addSpacing(6);
  plan->addWidget(Label(u"防御移動", s));
  plan->addWidget(Panel(CONTROL(PanelCompDefence, new QLabel(s))), 1);
  grid->addWidget(Button(OnClick(CONTROL(ButtonCompPlan, new QPushButton(QStringLiteral("基本行動計画"), s)),
                                 &TMainForm::ButtonCompPlanClick)),
                  6, 0);
  grid->addLayout(plan, 6, 1);
  grid->addWidget(CONTROL(ShapePlan, new TShape(s)), 6, 2, Qt::AlignCenter);
  for (QLabel* panel : {PanelCompAttack, PanelCompStop, PanelCompDefence}) {
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  BindText(PanelCompAttack, [] { return std::to_string(gData->Ak.PlanMoveAttack); });
  BindText(PanelCompStop, [] { return std::to_string(gData->Ak.PlanStillAttack); });
  BindText(PanelCompDefence, [] { return std::to_string(gData->Ak.PlanDefendMove); });
  BindMark(ShapePlan, [] {
    // The mark shows that the three shares make up the whole: 40, 30 and 30 give 100 and set it,
    // while 40, 30 and 20 give only 90 and do not. The values are summed as they are, without a
    // check of each one.
    const TAkData& ak = gData->Ak;
    return ak.PlanMoveAttack + ak.PlanStillAttack + ak.PlanDefendMove == 100;
  });

  grid->addWidget(Button(CONTROL(ButtonCompProf, new QPushButton(QStringLiteral("プロフィール"), s))), 7, 0,
                  Qt::AlignTop);
  grid->addWidget(NamedBy(Memo(CONTROL(MemoCompProfile, new QPlainTextEdit(s))), ButtonCompProf), 7, 1, 1, 2);
  Bind({bkMemo, MemoCompProfile, &TextField<&TAkData::CompProfile>, kMemoTypedBytes});
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(7, 1);
}

// The four parts of this page can be left out of a design without a mark saying so: each row
// passes null for it, and its panel spans both columns.
void TMainForm::BuildOptPage() {
  QWidget* s = TabSheetOpt;
  QGridLayout* grid = PageGrid(s);
  PartRow(grid, 0, CONTROL(ButtonOtherSensor, new QPushButton(QStringLiteral("センサ"), s)), &TMainForm::ButtonOtherSensorClick,
          CONTROL(PanelOtherSensor, new QLabel(s)), &TextField<&TAkData::SensorName>, nullptr);
  PartRow(grid, 1, CONTROL(ButtonOtherMove, new QPushButton(QStringLiteral("補助推進装置"), s)), &TMainForm::ButtonOtherMoveClick,
          CONTROL(PanelOtherMove, new QLabel(s)), &TextField<&TAkData::MoveName>, nullptr);
  PartRow(grid, 2, CONTROL(ButtonOtherEsc, new QPushButton(QStringLiteral("脱出装置"), s)), &TMainForm::ButtonOtherEscClick,
          CONTROL(PanelOtherEscape, new QLabel(s)), &TextField<&TAkData::EscName>, nullptr);
  PartRow(grid, 3, CONTROL(ButtonOtherTurbo, new QPushButton(QStringLiteral("反応増幅装置"), s)), &TMainForm::ButtonOtherTurboClick,
          CONTROL(PanelOtherTurbo, new QLabel(s)), &TextField<&TAkData::TurboName>, nullptr);
  auto* time = new QHBoxLayout;
  time->setSpacing(kLabelGap);
  time->addWidget(Label(u"増幅開始時間(分)", s));
  time->addWidget(Panel(CONTROL(PanelOtherTime, new QLabel(s))));
  BindText(PanelOtherTime, &TurboStartText);
  PanelOtherTime->setFixedWidth(80);
  PanelOtherTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  time->addStretch(1);
  grid->addLayout(time, 4, 1);
  grid->setColumnStretch(1, 1);
  // The first empty row takes the spare height, which keeps the rows above at their natural size.
  grid->setRowStretch(5, 1);
}

void TMainForm::BuildPilotPage() {
  QWidget* s = TabSheetPilot;
  QGridLayout* grid = PageGrid(s);
  grid->addWidget(Edit(CONTROL(EditPilotName, new QLineEdit(s))), 0, 1);
  grid->addWidget(Label(u"パイロット名", s, EditPilotName), 0, 0);
  grid->addWidget(CONTROL(ShapePilotName, new TShape(s)), 0, 2, Qt::AlignCenter);
  Bind({bkName, EditPilotName, &TextField<&TAkData::PilotName>, kNameBytes, ShapePilotName});
  grid->addWidget(Edit(CONTROL(EditPilotSelf, new QLineEdit(s))), 1, 1);
  grid->addWidget(Label(u"一人称", s, EditPilotSelf), 1, 0);
  Bind({bkLine, EditPilotSelf, &TextField<&TAkData::PilotFirstPerson>, kNameBytes});

  auto* sex = new QHBoxLayout;
  CONTROL(RadioButtonPilotSex1, new QRadioButton(QStringLiteral("男"), s));
  CONTROL(RadioButtonPilotSex2, new QRadioButton(QStringLiteral("女"), s));
  CONTROL(RadioButtonPilotSex3, new QRadioButton(QStringLiteral("その他"), s));
  for (int32_t i = 0; i < 3; ++i) {
    QRadioButton* radio = std::array{RadioButtonPilotSex1, RadioButtonPilotSex2, RadioButtonPilotSex3}[i];
    // The tag is the button's place: 0 for 男, 1 for 女, 2 for その他. The order of the array must stay
    // as it is shown.
    SetTag(radio, i);
    sex->addWidget(radio);
  }
  sex->addWidget(Talk(CONTROL(ComboBoxPilotSex, new QComboBox(s))), 1);
  // The label's buddy is the list, not one of the radio buttons, because the binding below is made
  // for the list.
  grid->addWidget(Label(u"性別", s, ComboBoxPilotSex), 2, 0);
  grid->addLayout(sex, 2, 1);
  grid->addWidget(CONTROL(ShapePilotSex, new TShape(s)), 2, 2, Qt::AlignCenter);
  // The radio buttons and the list together, by the sex rule.
  Bind({bkSex, ComboBoxPilotSex, &TextField<&TAkData::PilotSex>, kNameBytes, nullptr, tlPilot});

  CONTROL(SpinEditPilotAge, new QSpinBox(s));
  // A spin box brings a value outside its range to the nearest end: 1200 would be shown as 999,
  // and a negative number as 0.
  SpinEditPilotAge->setRange(0, 999);
  SpinEditPilotAge->setFixedSize(70, kRowHeight);
  grid->addWidget(Label(u"年齢", s), 3, 0);
  grid->addWidget(SpinEditPilotAge, 3, 1, Qt::AlignLeft);
  grid->addWidget(CONTROL(ShapePilotAge, new TShape(s)), 3, 2, Qt::AlignCenter);
  // The age's binding row names no mark. A number box holds a value at any time, so the mark is
  // set once here.
  ShapePilotAge->SetPresent(true);
  Bind({bkNumber, SpinEditPilotAge, &PilotAgeField});
  grid->addWidget(Edit(CONTROL(EditPilotEmblem, new QLineEdit(s))), 4, 1, Qt::AlignLeft);
  grid->addWidget(Label(u"エンブレム", s, EditPilotEmblem), 4, 0);
  EditPilotEmblem->setFixedWidth(70);
  Bind({bkLine, EditPilotEmblem, &TextField<&TAkData::PilotEmblem>, kEmblemBytes});
  grid->addWidget(Talk(CONTROL(ComboBoxPilotTalk, new QComboBox(s))), 5, 1);
  grid->addWidget(Label(u"パイロット口調", s, ComboBoxPilotTalk), 5, 0);
  grid->addWidget(Label(u"戦歴・称号", s), 6, 0);
  grid->addWidget(Panel(CONTROL(PanelPilotTitle, new QLabel(s))), 6, 1, 1, 2);
  // A panel is not typed into, so the limit and the word list are -1 and the mark is null. They
  // are written out only to reach the last value, the width from which the text is also given as a
  // hint.
  Bind({bkPanel, PanelPilotTitle, &TextField<&TAkData::PilotCareer>, -1, nullptr, -1, kPilotCareerHintWidth});
  grid->addWidget(Button(CONTROL(ButtonPilotProf, new QPushButton(QStringLiteral("プロフィール"), s))), 7, 0,
                  Qt::AlignTop);
  grid->addWidget(NamedBy(Memo(CONTROL(MemoPilotProfile, new QPlainTextEdit(s))), ButtonPilotProf), 7, 1, 1, 2);
  Bind({bkMemo, MemoPilotProfile, &TextField<&TAkData::PilotProfile>, kMemoTypedBytes});
  // The talk word's row comes after the profile's, as the page has always
  // stored them: a save takes the player to the first text refused.
  Bind({bkTalk, ComboBoxPilotTalk, &TextField<&TAkData::PilotTalk>, kNameBytes, nullptr, tlPilot});
  auto* crew = new QHBoxLayout;
  crew->addWidget(Button(OnClick(CONTROL(ButtonPilotNew, new QPushButton(QStringLiteral("パイロット新規採用"), s)),
                                 &TMainForm::ButtonPilotNewClick)));
  // Has the same handler as the menu entry and the tool bar's button for this output, so a change
  // of it reaches all three.
  crew->addWidget(Button(OnClick(CONTROL(ButtonPilotInf, new QPushButton(QStringLiteral("パイロット情報出力"), s)),
                                 &TMainForm::ButtonPilotInfClick)));
  crew->addStretch(1);
  grid->addLayout(crew, 8, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(7, 1);
}

// Mixes two sorts of data: the owner's fields are typed in, while the team's name, level and
// correction are only shown. Of the team, just the profile can be edited directly.
void TMainForm::BuildTeamPage() {
  QWidget* s = TabSheetTeam;
  QGridLayout* grid = PageGrid(s);
  grid->addWidget(Edit(CONTROL(EditOwnerName, new QLineEdit(s))), 0, 1);
  grid->addWidget(Label(u"オーナー名", s, EditOwnerName), 0, 0);
  grid->addWidget(CONTROL(ShapeOwnerName, new TShape(s)), 0, 2, Qt::AlignCenter);
  Bind({bkName, EditOwnerName, &TextField<&TAkData::OwnerName>, kNameBytes, ShapeOwnerName});
  grid->addWidget(Edit(CONTROL(EditOwnerID, new QLineEdit(s))), 1, 1);
  grid->addWidget(Label(u"ＩＤ", s, EditOwnerID), 1, 0);
  grid->addWidget(CONTROL(ShapeOwnerID, new TShape(s)), 1, 2, Qt::AlignCenter);
  Bind({bkName, EditOwnerID, &TextField<&TAkData::OwnerId>, kOwnerIdBytes, ShapeOwnerID});
  grid->addWidget(Talk(CONTROL(ComboBoxOwnerTalk, new QComboBox(s))), 2, 1);
  grid->addWidget(Label(u"オーナー口調", s, ComboBoxOwnerTalk), 2, 0);
  Bind({bkTalk, ComboBoxOwnerTalk, &TextField<&TAkData::OwnerTalk>, kNameBytes, nullptr, tlOwner});
  grid->addWidget(Button(OnClick(CONTROL(ButtonOwnerRead, new QPushButton(QStringLiteral("オーナー情報のロード"), s)),
                                 &TMainForm::ButtonOwnerReadClick)),
                  3, 1, Qt::AlignLeft);
  // Built disabled, like the profile's load button below. EnsurePage calls ShowTeamButtons at the
  // end, when both buttons exist.
  ButtonOwnerRead->setEnabled(false);

  grid->addWidget(Label(u"メカニックチーム名", s), 4, 0);
  grid->addWidget(Panel(CONTROL(PanelMechaName, new QLabel(s))), 4, 1);
  // It stands among fields that are typed into, and the button that names
  // the team is further down: its tip says which.
  PanelMechaName->setToolTip(QStringLiteral("チーム名は「メカニック新規結成」ボタンで設定します。"));
  Bind({bkPanel, PanelMechaName, &TextField<&TAkData::MechanicName>});
  grid->addWidget(CONTROL(ShapeTeamName, new TShape(s)), 4, 2, Qt::AlignCenter);
  // The name is a character array in the design, and a terminator in the first place means that it
  // is empty, so there is no team yet.
  BindMark(ShapeTeamName, [] { return gData->Ak.MechanicName[0] != '\0'; });
  auto* level = new QHBoxLayout;
  level->setSpacing(kLabelGap);
  level->addWidget(Panel(CONTROL(PanelMechaLevel, new QLabel(s))));
  level->addSpacing(12);
  level->addWidget(Label(u"修正値", s));
  level->addWidget(Panel(CONTROL(PanelMechaResp, new QLabel(s))));
  level->addStretch(1);
  for (QLabel* panel : {PanelMechaLevel, PanelMechaResp}) {
    panel->setFixedWidth(70);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  BindText(PanelMechaLevel, &MechanicLevelText);
  BindText(PanelMechaResp, &MechanicModText);
  grid->addWidget(Label(u"チームレベル", s), 5, 0);
  grid->addLayout(level, 5, 1);
  grid->addWidget(Button(CONTROL(ButtonTeamProf, new QPushButton(QStringLiteral("メカニックプロフィール"), s))), 6, 0,
                  Qt::AlignTop);
  grid->addWidget(NamedBy(Memo(CONTROL(MemoMechaProfile, new QPlainTextEdit(s))), ButtonTeamProf), 6, 1, 1, 2);
  Bind({bkMemo, MemoMechaProfile, &TextField<&TAkData::MechanicProfile>, kMemoTypedBytes});
  auto* crew = new QHBoxLayout;
  crew->addWidget(Button(OnClick(CONTROL(ButtonMechaNew, new QPushButton(QStringLiteral("メカニック新規結成"), s)),
                                 &TMainForm::ButtonMechaNewClick)));
  crew->addWidget(Button(OnClick(CONTROL(ButtonTeamRead, new QPushButton(QStringLiteral("プロフィールのロード"), s)),
                                 &TMainForm::ButtonTeamReadClick)));
  crew->addStretch(1);
  grid->addLayout(crew, 7, 1, 1, 2);
  ButtonMechaNew->setToolTip(QStringLiteral("新規結成に伴い、チーム名の変更、チームレベルの初期化を行います。"));
  ButtonTeamRead->setEnabled(false);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(6, 1);
}

namespace {

// A message row: its button (and list) on the left, its memo on the right.
// A button names its memo; a weapon slot's memo is named after its weapon
// when the page shows it.
void MessageRow(QGridLayout* grid, int row, QWidget* button, QWidget* list, QPlainTextEdit* memo) {
  // The cast gives null for the panel button of a weapon slot, and the memo then gets no name
  // here.
  if (auto* push = qobject_cast<QPushButton*>(button)) NamedBy(memo, push);
  auto* left = new QVBoxLayout;
  left->setSpacing(3);
  left->addWidget(button);
  if (list != nullptr) left->addWidget(list);
  // Pushes button and list to the top of their cell, level with the first line of the memo.
  left->addStretch(1);
  grid->addLayout(left, row, 0);
  grid->addWidget(memo, row, 1);
  // Each message row has the same stretch, so the memos of a page share its height equally.
  grid->setRowStretch(row, 1);
}

constexpr int kMessageColumn = 176;

}  // namespace

void TMainForm::BuildMsg1Page() {
  QWidget* s = TabSheetMsg1;
  QGridLayout* grid = PageGrid(s);
  // Made but neither placed in the grid nor bound. ResetMessageLists does not reach it either, so
  // it keeps the empty choice that List gives it.
  List(CONTROL(ComboBoxGameStart, new QComboBox(s)), {u"通常"});
  ComboBoxGameStart->setVisible(false);
  ComboBoxGameStart->setEnabled(false);
  MessageRow(grid, 0, Button(CONTROL(ButtonGame1, new QPushButton(QStringLiteral("試合前コメント"), s))), nullptr,
             Memo(CONTROL(MemoGame1, new QPlainTextEdit(s))));
  Bind({bkMemo, MemoGame1, &MessageText<&TAkData::MsgStart>, kMemoTypedBytes});
  MessageRow(grid, 1, Button(CONTROL(ButtonGame2, new QPushButton(QStringLiteral("勝利時コメント"), s))),
             List(CONTROL(ComboBoxGameWin, new QComboBox(s)), {u"通常", u"相手殺害時"}),
             Memo(CONTROL(MemoGame2, new QPlainTextEdit(s))));
  Bind({bkMemo, MemoGame2, &MessageText<&TAkData::MsgWin>, kMemoTypedBytes});
  // One message takes two bindings: the memo is tied to its text, the list to the condition under
  // which it is spoken. The pre-match message above has only a text.
  Bind({bkList, ComboBoxGameWin, &MessageCond<&TAkData::MsgWin>});
  MessageRow(grid, 2, Button(CONTROL(ButtonGame3, new QPushButton(QStringLiteral("敗北時コメント"), s))),
             List(CONTROL(ComboBoxGameLose, new QComboBox(s)), {u"通常", u"選手死亡時"}),
             Memo(CONTROL(MemoGame3, new QPlainTextEdit(s))));
  Bind({bkMemo, MemoGame3, &MessageText<&TAkData::MsgLose>, kMemoTypedBytes});
  Bind({bkList, ComboBoxGameLose, &MessageCond<&TAkData::MsgLose>});
  MessageRow(
      grid, 3, Button(CONTROL(ButtonGame4, new QPushButton(QStringLiteral("引き分け時コメント"), s))),
      List(CONTROL(ComboBoxGameDraw, new QComboBox(s)), {u"通常", u"自爆引き分け(オーナー)", u"自爆道連れ(オーナー)"}),
      Memo(CONTROL(MemoGame4, new QPlainTextEdit(s))));
  Bind({bkMemo, MemoGame4, &MessageText<&TAkData::MsgDraw>, kMemoTypedBytes});
  Bind({bkList, ComboBoxGameDraw, &MessageCond<&TAkData::MsgDraw>});
  grid->setColumnMinimumWidth(0, kMessageColumn);
  grid->setColumnStretch(1, 1);
}

void TMainForm::BuildMsg2Page() {
  QWidget* s = TabSheetMsg2;
  QGridLayout* grid = PageGrid(s);
  List(CONTROL(ComboBoxCmtTurbo, new QComboBox(s)), {u"通常", u"相手殺害時"});
  // Hidden and without a binding row. ResetMessageLists therefore adds it by name.
  ComboBoxCmtTurbo->setVisible(false);
  MessageRow(grid, 0, Button(CONTROL(ButtonCmtEscape, new QPushButton(QStringLiteral("脱出時コメント"), s))),
             List(CONTROL(ComboBoxCmtEscape, new QComboBox(s)), {u"脱出成功/自爆時", u"脱出失敗時"}),
             Memo(CONTROL(MemoCmtEscape, new QPlainTextEdit(s))));
  Bind({bkMemo, MemoCmtEscape, &MessageText<&TAkData::MsgEscape>, kMemoTypedBytes});
  // A kind of its own, apart from the other condition lists; only the reset to the first entry
  // treats both kinds alike.
  Bind({bkEscapeList, ComboBoxCmtEscape, &MessageCond<&TAkData::MsgEscape>});
  // The lines of the turbo and of the blows: a button that names a memo.
  const struct {
    const char16_t* caption;
    QPushButton* TMainForm::*button;
    const char* buttonName;
    QPlainTextEdit* TMainForm::*memo;
    const char* memoName;
    TFieldRef (*field)(TAkData& ak);
  } kLines[] = {
      {u"ターボ作動時コメント", NAMED_MEMBER(ButtonCmtTurbo), NAMED_MEMBER(MemoCmtTurbo),
       &MessageText<&TAkData::MsgTurbo>},
      {u"右パンチ決めセリフ", NAMED_MEMBER(ButtonCmtPunchR), NAMED_MEMBER(MemoCmtPunchR),
       &MessageText<&TAkData::LineRightPunch>},
      {u"左パンチ決めセリフ", NAMED_MEMBER(ButtonCmtPunchL), NAMED_MEMBER(MemoCmtPunchL),
       &MessageText<&TAkData::LineLeftPunch>},
      {u"右キック決めセリフ", NAMED_MEMBER(ButtonCmtKickR), NAMED_MEMBER(MemoCmtKickR),
       &MessageText<&TAkData::LineRightKick>},
      {u"左キック決めセリフ", NAMED_MEMBER(ButtonCmtKickL), NAMED_MEMBER(MemoCmtKickL),
       &MessageText<&TAkData::LineLeftKick>},
  };
  // Row 0 holds the escape message, so the lines of the table begin below it.
  int row = 1;
  for (const auto& line : kLines) {
    MessageRow(grid, row++,
               Button(this->*line.button = WithName(new QPushButton(UiText(line.caption), s),
                                                    QString::fromLatin1(line.buttonName))),
               nullptr, Memo(this->*line.memo = WithName(new QPlainTextEdit(s), QString::fromLatin1(line.memoName))));
    Bind({bkMemo, this->*line.memo, line.field, kMemoTypedBytes});
  }
  grid->setColumnMinimumWidth(0, kMessageColumn);
  grid->setColumnStretch(1, 1);
}

// Registers no bindings: its texts belong to the weapon slots and not to fixed fields of the
// design. The loops over PageBindings therefore pass this page by, and code that fills it goes
// through the WpMsg arrays.
void TMainForm::BuildMsg3Page() {
  QWidget* s = TabSheetMsg3;
  QGridLayout* grid = PageGrid(s);
  TPanelButton** panels[kWeaponSlots] = {&Panelq1, &Panelq2, &Panelq3, &Panelq4, &Panelq5, &Panelq6};
  QPlainTextEdit** memos[kWeaponSlots] = {&MemoWp1, &MemoWp2, &MemoWp3, &MemoWp4, &MemoWp5, &MemoWp6};
  QComboBox** lists[kWeaponSlots] = {&ComboBoxWp1, &ComboBoxWp2, &ComboBoxWp3,
                                     &ComboBoxWp4, &ComboBoxWp5, &ComboBoxWp6};
  for (int32_t i = 0; i < kWeaponSlots; ++i) {
    // Object names count from 1 while the arrays count from 0: slot 0 gives Panelq1, MemoWp1 and
    // ComboBoxWp1.
    const QString n = QString::number(i + 1);
    auto* panel = WithName(new TPanelButton(s), QStringLiteral("Panelq") + n);
    panel->SetBorderWidth(6);
    panel->setFixedHeight(kRowHeight);
    panel->SetColor(clBtnFace);
    *panels[i] = panel;
    QPlainTextEdit* memo = *memos[i] = Memo(WithName(new QPlainTextEdit(s), QStringLiteral("MemoWp") + n));
    // Starts without entries, since what can be chosen is not known while the page is built.
    QComboBox* list = *lists[i] = List(WithName(new QComboBox(s), QStringLiteral("ComboBoxWp") + n), {});
    // The three arrays give a slot's controls by number, beside the six separate members of each
    // sort.
    WpMsgPanels[static_cast<size_t>(i)] = panel;
    WpMsgMemos[static_cast<size_t>(i)] = memo;
    WpMsgCombos[static_cast<size_t>(i)] = list;
    MessageRow(grid, i, panel, list, memo);
  }
  grid->setColumnMinimumWidth(0, kMessageColumn);
  grid->setColumnStretch(1, 1);
}

// --- Signals ------------------------------------------------------------------

void TMainForm::ConnectSignals() {
  // Menus and tool bar.
  connect(MenuNew, &QAction::triggered, this, [this] { SpeedButtonFileNewClick(); });
  // The lambdas leave out the signal's "checked" argument, which the handlers do not take. Where a
  // menu entry and a tool button do the same thing, both call one handler, so behaviour belongs in
  // the handler and not in the connection.
  connect(MenuOpen, &QAction::triggered, this, [this] { MenuOpenClick(); });
  connect(MenuSave, &QAction::triggered, this, [this] { SpeedButtonFileSaveClick(); });
  connect(MenuSaveAs, &QAction::triggered, this, [this] { SpeedButtonFileNameClick(); });
  connect(MenuExit, &QAction::triggered, this, [this] { MenuExitClick(); });
  connect(KE1, &QAction::triggered, this, [this] { KE1Click(); });
  connect(MenuDetail, &QAction::triggered, this, [this] { SpeedButtonSwitchDetailClick(); });
  connect(MenuAkTest, &QAction::triggered, this, [this] { SpeedButtonAkTestClick(); });
  connect(MenuPilotInf, &QAction::triggered, this, [this] { ButtonPilotInfClick(); });
  connect(MenuSellWeapon, &QAction::triggered, this, [this] { SpeedButtonSellWeaponClick(); });
  connect(MenuSellAll, &QAction::triggered, this, [this] { SpeedButtonSellAllClick(); });
  connect(MenuContents, &QAction::triggered, this, [this] { MenuContentsClick(); });
  connect(SearchforHelpOn1, &QAction::triggered, this, [this] { SearchforHelpOn1Click(); });
  connect(HowtoUseHelp1, &QAction::triggered, this, [this] { HowtoUseHelp1Click(); });
  connect(MenuAbout, &QAction::triggered, this, [this] { MenuAboutClick(); });
  connect(SpeedButtonFileOpen, &QToolButton::clicked, this, [this] { MenuOpenClick(); });
  connect(SpeedButtonReOpen, &QToolButton::clicked, this, [this] { SpeedButtonReOpenClick(); });
  connect(SpeedButtonFileSave, &QToolButton::clicked, this, [this] { SpeedButtonFileSaveClick(); });
  connect(SpeedButtonFileName, &QToolButton::clicked, this, [this] { SpeedButtonFileNameClick(); });
  connect(SpeedButtonFileNew, &QToolButton::clicked, this, [this] { SpeedButtonFileNewClick(); });
  connect(SpeedButtonSwitchDetail, &QToolButton::clicked, this, [this] { SpeedButtonSwitchDetailClick(); });
  connect(SpeedButtonScrSwitch, &QToolButton::clicked, this, [this] { KE1Click(); });
  connect(SpeedButtonAkTest, &QToolButton::clicked, this, [this] { SpeedButtonAkTestClick(); });
  connect(SpeedButtonPilot, &QToolButton::clicked, this, [this] { ButtonPilotInfClick(); });
  connect(SpeedButtonSellWeapon, &QToolButton::clicked, this, [this] { SpeedButtonSellWeaponClick(); });
  connect(SpeedButtonSellAll, &QToolButton::clicked, this, [this] { SpeedButtonSellAllClick(); });
  // The signal comes only when the player picks an entry. Filling the list or setting its index in
  // code, as FillTeamCombo may do, does not run the handler.
  connect(ComboBoxMecha, &QComboBox::activated, this, [this] { ComboBoxMechaChange(); });
  connect(SpeedButtonHelp2, &QToolButton::clicked, this, [this] { SpeedButtonHelp2Click(); });
  connect(SpeedButtonHelp, &QToolButton::clicked, this, [this] { SearchforHelpOn1Click(); });

  // Command panel and page control.
  for (TPanelButton* button : CommandButtons) {
    // The button is captured by value, so each connection keeps the one it was made for after the
    // loop has moved on.
    connect(button, &TPanelButton::clicked, this, [this, button] { PanelCmdClick(button); });
    connect(button, &TPanelButton::mouseDown, this,
            [this, button](Qt::MouseButton pressed, Qt::KeyboardModifiers, int, int) { PCmdMouseDown(button, pressed); });
  }
  // Two stages of a page change: this signal names the page that is being left, and the next one
  // comes when the new page is current.
  connect(PageControlAK, &TPageControl::currentChanging, this, [this](int leaving) { PageControlAKChanging(leaving); });
  connect(PageControlAK, &TPageControl::currentChanged, this, [this] { PageControlAKChange(); });
  connect(PageControlAK, &TPageControl::tabPressed, this, [this] { PageControlAKMouseDown(); });

  // Texts of the pages (those of the main page), and the weapon page's
  // changes of the design.
  WatchPage(pgMain);
  // The argument is a set of dc flags, such as dcPages and dcStatus, that says what has to be
  // shown anew.
  connect(WeaponPage, &WeaponPageView::designChanged, this, [this](uint32_t what) { DesignChanged(what); });
}

void TMainForm::PartRow(QGridLayout* grid, int row, QPushButton* button, void (TMainForm::*command)(), QLabel* panel,
                        TFieldRef (*name)(TAkData& ak), TShape* mark) {
  // Lays out one part: the button that opens its dialog, the panel with its name and, if there is
  // one, its mark. The panel is bound to the name's field here, so callers bind only the mark.
  grid->addWidget(Button(OnClick(button, command)), row, 0);
  grid->addWidget(Panel(panel), row, 1, 1, mark != nullptr ? 1 : 2);
  if (mark != nullptr) grid->addWidget(mark, row, 2, Qt::AlignCenter);
  Bind({bkPanel, panel, name});
}

QPushButton* TMainForm::OnClick(QPushButton* button, void (TMainForm::*handler)()) {
  // The form is given as the receiver, so Qt drops the connection when the form goes. The button
  // is returned unchanged, which lets the call stand inside Button.
  connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
  return button;
}

// --- Start-up seam ---------------------------------------------------------------

void TMainForm::InitialiseControls() {
  // All buttons are switched off before the main one is switched on, so that one command at most
  // is lit, whatever was active before.
  for (TPanelButton* button : CommandButtons) button->SetActive(false);
  CurrentCommand = cmMain;
  PCmdDetail->SetActive(true);
  // A value that no button has, as their tags run from 0 to 16.
  CommandPanelActive = -1;
  // Null means all pages built so far. A page made later gets the same treatment from EnsurePage,
  // limited to its own sheet.
  ResetMessageLists(nullptr);
  ClearModified();
  FillTeamCombo();
  Filling = 0;
  InvalidatePages();
}

// For all pages built so far; the others get their words when EnsurePage makes them.
void TMainForm::FillTalkLists() { FillTalkLists(nullptr); }

void TMainForm::FillTalkLists(const QWidget* within) {
  for (const TPageBinding& row : PageBindings) {
    // Passes over bindings that have no word list and, when a sheet is given, those outside it.
    if ((row.Kind != bkTalk && row.Kind != bkSex) || (within != nullptr && !within->isAncestorOf(row.Control))) continue;
    // The cast is not checked at run time: a row of these two kinds must hold a QComboBox, as the
    // pages that make them do.
    auto* combo = static_cast<QComboBox*>(row.Control);
    // Clearing and filling change the text of an editable box. With the signals blocked, none of
    // it reaches the watchers as something the player typed.
    const QSignalBlocker blocker(combo);
    combo->clear();
    QStringList words;
    for (const std::string& word : TalkWords(row.Words)) words.append(UiText(word));
    combo->addItems(words);
    // Adding to the empty box has selected the first word. Taking the choice back also empties the
    // edit text, so what stood in the box is gone and the design has to be shown again afterwards.
    combo->setCurrentIndex(-1);
  }
}

void TMainForm::ResetMessageLists(const QWidget* within) {
  std::vector<QComboBox*> lists;
  for (const TPageBinding& row : PageBindings) {
    if (row.Kind == bkList || row.Kind == bkEscapeList) lists.push_back(static_cast<QComboBox*>(row.Control));
  }
  // The turbo message's list, hidden, is never read or written, but starts
  // at its first entry as the others do.
  lists.push_back(ComboBoxCmtTurbo);
  for (QComboBox* list : lists) {
    // The turbo list is null until its page has been built, and InitialiseControls may come here
    // before that.
    if (list == nullptr || (within != nullptr && !within->isAncestorOf(list))) continue;
    // The first entry is a starting value and not a choice of the player, so the change is kept
    // from the watchers.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(0);
  }
}

// Asks for both at once: the pages show the design's fields, the status row its figures. The
// design itself is left as it is.
void TMainForm::ShowCurrentDesign() { DesignChanged(dcPages | dcStatus); }

// The window's title is also what the desktop's task bar shows of the program.
void TMainForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TMainForm::closeEvent(QCloseEvent* event) {
  // Starts as true and is passed by reference, so the window closes unless FormCloseQuery objects.
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    // FormClose must not run when the closing is refused, because the window stays open and in
    // use.
    return;
  }
  FormClose();
  event->accept();
}
