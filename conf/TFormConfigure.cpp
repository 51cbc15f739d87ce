/*
 * Builds a settings dialog of three tabbed pages over its own copy of the settings, and writes
 * edits back into that copy. The constructor makes the pages, loads them from the copy and only
 * then connects the signals. The number and text editors are compared with a snapshot of what they
 * first showed, so a value the user left alone is not rewritten. Team editors are shared by all
 * the teams and are stored whenever another team or page is chosen, while the list of registered
 * files changes the copy at once. OK stores the team on show, then the general page, and is
 * refused if either holds something unusable.
 */
#include "TFormConfigure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "Captions.h"
#include "ConfText.h"
#include "ConfVelaAk.h"
#include "Cp932Edit.h"
#include "DialogRunner.h"
#include "FolderBrowser.h"
#include "MessageBox.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TFormSelectAkFile.h"

namespace {

// The values are tab indexes, so they must follow the order of the addTab calls in the
// constructor. PageChange and ReadNumber compare with them or switch by them.
enum TPage { pgGeneral = 0, pgTeams = 1, pgFiles = 2 };

// Bytes a team text holds: its field less the zero byte.
constexpr int kShortText = sizeof(TTeamInf::Comment) - 1;
constexpr int kProfileText = sizeof(TTeamInf::Profile) - 1;

QLineEdit* NumberEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // Eleven characters are enough for any 32-bit number with its sign, such as -2147483648. Larger
  // input like 99999999999 can still be typed and is turned down by ReadNumber.
  edit->setMaxLength(11);
  edit->setMaximumWidth(110);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLineEdit* TextEdit(QWidget* parent, const char* name, int maxBytes) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // The limit counts bytes in code page 932, where a full-width character takes two, so
  // setMaxLength, which counts characters, would let through texts too long for the field.
  LimitCp932Bytes(edit, maxBytes);
  return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter could then press
  // one of these instead of OK.
  button->setAutoDefault(false);
  return button;
}

// A folder edit and its browse button on one row.
QHBoxLayout* FolderRow(QLineEdit* edit, QPushButton* button) {
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  row->addWidget(button);
  return row;
}

}  // namespace

TFormConfigure::TFormConfigure(QWidget* owner, const ConfSettings& settings)
    : DialogBase(owner, 640, 470, true), Settings(settings) {
  setObjectName(QStringLiteral("FormConfigure"));
  setWindowTitle(QStringLiteral("ＤＯＲＶの設定"));

  // The Make methods create the controls that the Fill calls, the tab order and the connections
  // below use, so all three pages must exist before any of those run.
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->addTab(MakeGeneralPage(), QStringLiteral("基本設定"));
  PageControl->addTab(MakeTeamsPage(), QStringLiteral("ネット"));
  PageControl->addTab(MakeFilesPage(), QStringLiteral("登録ファイル"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl, 1);
  layout->addLayout(ButtonRow());

  FillGeneral();
  for (int team = 0; team < kTeamCount; ++team) ListTeams->addItem(TeamLabel(team));
  // The list is not connected yet, so selecting row 0 stores nothing; FillTeam(0) on the next line
  // loads the editors instead.
  ListTeams->setCurrentRow(0);
  FillTeam(0);
  FillRegist();

  // Tab walks the fields of the shown page in reading order (the hidden
  // pages' fields are passed over), then OK, Cancel and the page tabs; the
  // first field has the focus when the window opens, so that what is typed
  // at once goes where the player reads first.
  MemoProfile->setTabChangesFocus(true);  // a profile is one line
  QWidget* const order[] = {
      PageControl,    EditCrInitial,   EditCrMax,       ComboResolution,  EditMsgColumns,   CheckFixDialog,
      CheckDispSplash, CheckChrConvert, CheckWpOriginal, CheckWpOutRange,  ComboExtIndex,    ListTeams,
      EditComment,    EditOwner,       EditID,          EditName,         MemoProfile,      EditAkDir,
      ButtonAkDir,    EditWpDir,       ButtonWpDir,     ListRegist,       ComboRegistTeam,  ButtonRegistFile,
      ButtonRegistClear, ButtonRegistUp, ButtonRegistDown, ButtonOk,       ButtonCancel};
  // Each call puts one control right after the one before it, so the chain has to be built from
  // the front, pair by pair.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  EditCrInitial->setFocus();

  // Connected last, so that loading the controls above does not run handlers that store into
  // Settings.
  connect(PageControl, &QTabWidget::currentChanged, this, &TFormConfigure::PageChange);
  connect(ListTeams, &QListWidget::currentRowChanged, this, &TFormConfigure::ListTeamsChange);
  connect(ButtonAkDir, &QPushButton::clicked, this,
          [this] { BrowseFolder(EditAkDir, QStringLiteral("ＡＫデータファイルのフォルダ")); });
  connect(ButtonWpDir, &QPushButton::clicked, this,
          [this] { BrowseFolder(EditWpDir, QStringLiteral("武装データ・パーツデータのフォルダ")); });
  connect(ListRegist, &QTreeWidget::currentItemChanged, this, [this] { ShowRegistRow(); });
  // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
  // showing another row's team does not write a team into that row.
  connect(ComboRegistTeam, &QComboBox::activated, this, &TFormConfigure::ComboRegistTeamChange);
  connect(ButtonRegistFile, &QPushButton::clicked, this, &TFormConfigure::ButtonRegistFileClick);
  connect(ButtonRegistClear, &QPushButton::clicked, this, &TFormConfigure::ButtonRegistClearClick);
  connect(ButtonRegistUp, &QPushButton::clicked, this, [this] { MoveRegist(-1); });
  connect(ButtonRegistDown, &QPushButton::clicked, this, [this] { MoveRegist(1); });
}

QWidget* TFormConfigure::MakeGeneralPage() {
  // Made without a parent: addTab hands the page to the tab widget, and the controls created on it
  // are deleted along with it.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PageGeneral"));

  auto* money = new QGroupBox(QStringLiteral("所持金"), page);
  EditCrInitial = NumberEdit(money, "EditCrInitial");
  EditCrMax = NumberEdit(money, "EditCrMax");
  auto* moneyForm = new QFormLayout(money);
  moneyForm->addRow(QStringLiteral("新規作成時の所持金（Ｃｒ）："), EditCrInitial);
  moneyForm->addRow(QStringLiteral("機体価値の上限（Ｃｒ）："), EditCrMax);

  auto* screen = new QGroupBox(QStringLiteral("画面"), page);
  ComboResolution = new QComboBox(screen);
  ComboResolution->setObjectName(QStringLiteral("ComboResolution"));
  // Settings.Resolution is stored as the index of an item in this box, so the items must stay in
  // the row order of the table.
  for (int32_t row = 0; row < kResolutionRows; ++row) {
    ComboResolution->addItem(QStringLiteral("%1%（メイン画面 %2 × %3）")
                                 .arg(ResolutionValue(row, rcScale))
                                 .arg(ResolutionValue(row, rcMainWidth))
                                 .arg(ResolutionValue(row, rcMainHeight)));
  }
  EditMsgColumns = NumberEdit(screen, "EditMsgColumns");
  CheckFixDialog = Check(screen, "CheckFixDialog", QStringLiteral("ダイアログの大きさを画面サイズに合わせない"));
  CheckDispSplash = Check(screen, "CheckDispSplash", QStringLiteral("起動時にスプラッシュ画面を表示する"));
  auto* screenForm = new QFormLayout(screen);
  screenForm->addRow(QStringLiteral("画面サイズ："), ComboResolution);
  screenForm->addRow(QStringLiteral("メッセージ編集の幅（30～40 文字）："), EditMsgColumns);
  screenForm->addRow(CheckFixDialog);
  screenForm->addRow(CheckDispSplash);

  auto* input = new QGroupBox(QStringLiteral("入力と武装"), page);
  CheckChrConvert = Check(input, "CheckChrConvert", QStringLiteral("入力した半角文字を全角文字に変換する"));
  CheckWpOriginal = Check(input, "CheckWpOriginal", QStringLiteral("オリジナル武装の判定をしない"));
  CheckWpOutRange = Check(input, "CheckWpOutRange", QStringLiteral("射程外の目標距離も指定できる"));
  ComboExtIndex = new QComboBox(input);
  ComboExtIndex->setObjectName(QStringLiteral("ComboExtIndex"));
  // Here too the item's index is the stored value, Settings.ExtIndex, and the order of kExtensions
  // gives its meaning.
  for (const TExtension& extension : kExtensions) ComboExtIndex->addItem(QString::fromUtf16(extension.label));
  auto* inputForm = new QFormLayout(input);
  inputForm->addRow(CheckChrConvert);
  inputForm->addRow(CheckWpOriginal);
  inputForm->addRow(CheckWpOutRange);
  inputForm->addRow(QStringLiteral("ＡＫデータを開くときの種類："), ComboExtIndex);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(money);
  layout->addWidget(screen);
  layout->addWidget(input);
  layout->addStretch();
  return page;
}

QWidget* TFormConfigure::MakeTeamsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PageTeams"));
  ListTeams = new QListWidget(page);
  ListTeams->setObjectName(QStringLiteral("ListTeams"));
  ListTeams->setMaximumWidth(190);

  // One limit, taken from the Comment field, serves all four edits. If the fields ever differ in
  // size, each needs its own limit here; StoreTeam already passes each field's own size.
  EditComment = TextEdit(page, "EditComment", kShortText);
  EditOwner = TextEdit(page, "EditOwner", kShortText);
  EditID = TextEdit(page, "EditID", kShortText);
  EditName = TextEdit(page, "EditName", kShortText);
  MemoProfile = new QPlainTextEdit(page);
  MemoProfile->setObjectName(QStringLiteral("MemoProfile"));
  LimitCp932Bytes(MemoProfile, kProfileText);
  // The folder edits have no byte limit while typing. Their length is checked when a folder is
  // browsed to or when StoreTeam stores it.
  EditAkDir = new QLineEdit(page);
  EditAkDir->setObjectName(QStringLiteral("EditAkDir"));
  ButtonAkDir = Button(page, "ButtonAkDir", QStringLiteral("参照..."));
  EditWpDir = new QLineEdit(page);
  EditWpDir->setObjectName(QStringLiteral("EditWpDir"));
  ButtonWpDir = Button(page, "ButtonWpDir", QStringLiteral("参照..."));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("ネット名："), EditComment);
  form->addRow(QStringLiteral("オーナー名："), EditOwner);
  form->addRow(QStringLiteral("オーナーID："), EditID);
  form->addRow(QStringLiteral("登録名："), EditName);
  form->addRow(QStringLiteral("プロフィール："), MemoProfile);
  form->addRow(QStringLiteral("ＡＫデータ："), FolderRow(EditAkDir, ButtonAkDir));
  form->addRow(QStringLiteral("武装データ："), FolderRow(EditWpDir, ButtonWpDir));

  auto* layout = new QHBoxLayout(page);
  layout->addWidget(ListTeams);
  layout->addLayout(form, 1);
  // The texts go into design files, which cannot hold a quote; a folder's
  // name may.
  for (QLineEdit* edit : {EditComment, EditOwner, EditID, EditName}) RefuseQuotes(edit);
  RefuseQuotes(MemoProfile);
  return page;
}

QWidget* TFormConfigure::MakeFilesPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("PageFiles"));
  ListRegist = new QTreeWidget(page);
  ListRegist->setObjectName(QStringLiteral("ListRegist"));
  ListRegist->setRootIsDecorated(false);
  ListRegist->setHeaderLabels({QStringLiteral("番号"), QStringLiteral("ファイル"), QStringLiteral("ネット")});
  ListRegist->header()->setStretchLastSection(false);
  ListRegist->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  ListRegist->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  ListRegist->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

  ComboRegistTeam = new QComboBox(page);
  ComboRegistTeam->setObjectName(QStringLiteral("ComboRegistTeam"));
  ButtonRegistFile = Button(page, "ButtonRegistFile", QStringLiteral("ファイルの指定..."));
  ButtonRegistClear = Button(page, "ButtonRegistClear", QStringLiteral("登録の解除"));
  ButtonRegistUp = Button(page, "ButtonRegistUp", QStringLiteral("上へ"));
  ButtonRegistDown = Button(page, "ButtonRegistDown", QStringLiteral("下へ"));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("ネット："), page));
  row->addWidget(ComboRegistTeam, 1);
  row->addWidget(ButtonRegistFile);
  row->addWidget(ButtonRegistClear);
  row->addWidget(ButtonRegistUp);
  row->addWidget(ButtonRegistDown);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(ListRegist, 1);
  layout->addLayout(row);
  return page;
}

// ---- page 0

void TFormConfigure::FillGeneral() {
  EditCrInitial->setText(QString::number(Settings.CrInitial));
  EditCrMax->setText(QString::number(Settings.CrMax));
  EditMsgColumns->setText(QString::number(Settings.MsgColumns));
  // A value out of range shows what the editor uses for it.
  const bool resolutionInRange = Settings.Resolution >= 0 && Settings.Resolution < kResolutionRows;
  // A stored value of -1, for instance, selects kDefaultResolution here but stays -1 in Settings,
  // because StoreGeneral writes only a changed index.
  ComboResolution->setCurrentIndex(resolutionInRange ? Settings.Resolution : kDefaultResolution);
  const bool extInRange = Settings.ExtIndex >= 0 && Settings.ExtIndex < kExtensionChoices;
  ComboExtIndex->setCurrentIndex(extInRange ? Settings.ExtIndex : 0);
  CheckFixDialog->setChecked(Settings.FixDialog);
  CheckDispSplash->setChecked(Settings.DispSplash);
  CheckChrConvert->setChecked(Settings.ChrConvert);
  CheckWpOriginal->setChecked(Settings.WpOriginal);
  CheckWpOutRange->setChecked(Settings.WpOutRange);
  // Taken from the controls and not from Settings, since a control may show something else than
  // the stored value. StoreGeneral needs what was really on screen to tell an edit from a
  // fallback.
  generalShown_ = GeneralShown{EditCrInitial->text(), EditCrMax->text(), EditMsgColumns->text(),
                               ComboResolution->currentIndex(), ComboExtIndex->currentIndex()};
}

// Gives true with value untouched if the text is as it was shown, even when the stored number lies
// outside the limits. Otherwise the text must be a whole number from low to high, both included;
// anything else, an empty text too, brings a message, puts the focus back on the edit and gives
// false.
bool TFormConfigure::ReadNumber(QLineEdit* edit, const QString& shown, const char* what, int32_t low,
                                int32_t high, int32_t& value) {
  if (edit->text() == shown) return true;  // not edited: the value stays as it is
  bool ok = false;
  // Read as 64 bits, so that 99999999999 arrives whole and fails the range check instead of
  // failing to fit 32 bits. Base 10 is stated, so 010 means ten; blanks around the number are
  // ignored.
  const qlonglong number = edit->text().trimmed().toLongLong(&ok, 10);
  if (ok && number >= low && number <= high) {
    value = static_cast<int32_t>(number);
    return true;
  }
  char text[200];
  std::snprintf(text, sizeof text, "%sは %d から %d までの数で指定してください。", what, low, high);
  DorvMessageBox(this, text, kCaptionWarning, MB_OK | MB_ICONEXCLAMATION);
  // The page is switched first because an edit on a hidden page cannot take the focus. Coming from
  // the teams page this runs PageChange, which stores the team once more; InputAcceptable has just
  // stored it, so nothing is left to refuse.
  PageControl->setCurrentIndex(pgGeneral);
  edit->setFocus();
  edit->selectAll();
  return false;
}

bool TFormConfigure::StoreGeneral() {
  // The numbers are read into locals and copied over only when all three pass. A bad third number
  // thus leaves the first two unchanged in Settings as well.
  int32_t crInitial = Settings.CrInitial;
  int32_t crMax = Settings.CrMax;
  int32_t msgColumns = Settings.MsgColumns;
  if (!ReadNumber(EditCrInitial, generalShown_.crInitial, "新規作成時の所持金", 0, kMaxCredit, crInitial) ||
      !ReadNumber(EditCrMax, generalShown_.crMax, "機体価値の上限", 0, kMaxCredit, crMax) ||
      !ReadNumber(EditMsgColumns, generalShown_.msgColumns, "メッセージ編集の幅", kMinMsgColumns, kMaxMsgColumns,
                  msgColumns)) {
    return false;
  }
  Settings.CrInitial = crInitial;
  Settings.CrMax = crMax;
  Settings.MsgColumns = msgColumns;
  // Written only if the user picked another item, so a stored index this dialog cannot show
  // survives an OK.
  if (ComboResolution->currentIndex() != generalShown_.resolution) Settings.Resolution = ComboResolution->currentIndex();
  if (ComboExtIndex->currentIndex() != generalShown_.extIndex) Settings.ExtIndex = ComboExtIndex->currentIndex();
  Settings.FixDialog = CheckFixDialog->isChecked();
  Settings.DispSplash = CheckDispSplash->isChecked();
  Settings.ChrConvert = CheckChrConvert->isChecked();
  Settings.WpOriginal = CheckWpOriginal->isChecked();
  Settings.WpOutRange = CheckWpOutRange->isChecked();
  return true;
}

// ---- page 1

QString TFormConfigure::TeamLabel(int team) const {
  // Team 3 gives "03", two blanks and its name. The name is filled in last, so a percent sign with
  // a digit in it is not mistaken for a placeholder.
  return QStringLiteral("%1  %2").arg(team, 2, 10, QLatin1Char('0')).arg(cp932::FieldToQString(Settings.Teams[team].Comment));
}

void TFormConfigure::FillTeam(int team) {
  const TTeamInf& t = Settings.Teams[team];
  // From here on the editors belong to this team. Whatever they held for the team before is
  // overwritten below, so it must have been stored already.
  team_ = team;
  // The built-in team has no texts of its own to edit.
  for (QWidget* w : std::initializer_list<QWidget*>{EditComment, EditOwner, EditID, EditName, MemoProfile}) {
    w->setEnabled(team != 0);
  }
  EditComment->setText(cp932::FieldToQString(t.Comment));
  EditOwner->setText(cp932::FieldToQString(t.Owner));
  EditID->setText(cp932::FieldToQString(t.ID));
  EditName->setText(cp932::FieldToQString(t.Name));
  MemoProfile->setPlainText(cp932::FieldToQString(t.Profile));
  EditAkDir->setText(PathText(t.AkDir));
  EditWpDir->setText(PathText(t.WpDir));
  // Read back from the controls after filling, so that StoreTeam compares like with like even
  // where a control alters or shortens the text it is given.
  teamShown_ = TeamShown{EditComment->text(), EditOwner->text(),        EditID->text(),   EditName->text(),
                         MemoProfile->toPlainText(), EditAkDir->text(), EditWpDir->text()};
}

bool TFormConfigure::StoreTeam(int team) {
  TTeamInf& t = Settings.Teams[team];
  // Into a scratch record first: a refused text leaves the team as it was.
  TTeamInf edited = t;
  // One row for each text: its control, what it holds now, what it held when filled, and the field
  // to write. The shown texts are references into teamShown_, which FillTeam replaces only after
  // the loop is done.
  struct Text {
    QWidget* control;
    QString now;
    const QString& shown;
    char* field;
    size_t size;
  };
  const Text texts[] = {
      {EditComment, EditComment->text(), teamShown_.comment, edited.Comment, sizeof edited.Comment},
      {EditOwner, EditOwner->text(), teamShown_.owner, edited.Owner, sizeof edited.Owner},
      {EditID, EditID->text(), teamShown_.id, edited.ID, sizeof edited.ID},
      {EditName, EditName->text(), teamShown_.name, edited.Name, sizeof edited.Name},
      {MemoProfile, MemoProfile->toPlainText(), teamShown_.profile, edited.Profile, sizeof edited.Profile},
  };
  // Team 0's texts are disabled in FillTeam and skipped here, but its two folders are stored like
  // those of the other teams.
  if (team != 0) {
    for (const Text& text : texts) {
      // StoreText is called only for a text that was changed, so an untouched field keeps its
      // exact bytes and cannot be the cause of a refusal.
      if (text.now != text.shown && !StoreText(text.control, text.now, text.field, text.size, kCaptionWarning)) {
        return false;
      }
    }
  }
  if (EditAkDir->text() != teamShown_.akDir && !StorePath(EditAkDir, EditAkDir->text(), edited.AkDir)) return false;
  if (EditWpDir->text() != teamShown_.wpDir && !StorePath(EditWpDir, EditWpDir->text(), edited.WpDir)) return false;
  t = edited;
  // Also renews teamShown_, so a second StoreTeam without further typing finds no differences.
  // PageChange, ListTeamsChange and InputAcceptable may therefore call it freely.
  FillTeam(team);  // shows what was stored
  ListTeams->item(team)->setText(TeamLabel(team));
  return true;
}

void TFormConfigure::ListTeamsChange(int row) {
  // The row is negative when the list has no current item. A row equal to team_ is already in the
  // editors.
  if (row < 0 || row == team_) return;
  if (!StoreTeam(team_)) {
    // The highlight returns to the team whose refused text is still in the editors. Blocking the
    // signal keeps this from entering the handler again.
    const QSignalBlocker blocker(ListTeams);
    ListTeams->setCurrentRow(team_);
    return;
  }
  FillTeam(row);
}

void TFormConfigure::BrowseFolder(QLineEdit* edit, const QString& title) {
  QString start = edit->text();
  // An empty edit starts the browser at team 0's design folder as last stored in Settings, not as
  // it may stand unsaved in the edit. The weapon folder uses the same starting point.
  if (start.isEmpty()) start = PathText(Settings.Teams[0].AkDir);
  QString chosen;
  if (!FolderBrowser::Current().Browse(this, title, start, chosen)) return;
  // A chosen folder only goes into the edit; it reaches Settings when StoreTeam runs, like a typed
  // one.
  if (PathFits(edit, chosen)) edit->setText(chosen);
}

// ---- page 2

void TFormConfigure::FillRegist() {
  {
    const QSignalBlocker blocker(ComboRegistTeam);
    const int team = ComboRegistTeam->currentIndex();
    ComboRegistTeam->clear();
    for (int t = 0; t < kTeamCount; ++t) ComboRegistTeam->addItem(TeamLabel(t));
    ComboRegistTeam->setCurrentIndex(team);
  }
  // Has to be read before the list is cleared, as clearing drops the current item and with it the
  // row to return to.
  const int row = RegistRow();
  // Clearing and refilling would otherwise emit currentItemChanged for a half-built list. With the
  // signal blocked, ShowRegistRow has to be called by hand at the end.
  const QSignalBlocker blocker(ListRegist);
  ListRegist->clear();
  for (int i = 0; i < kFileListSize; ++i) {
    const int32_t team = Settings.RegistTeams[i];
    // An entry is in use when its path is not empty. An unused one shows no team name, whatever
    // number is stored with it.
    const bool used = Settings.RegistFiles[i][0] != '\0';
    auto* item = new QTreeWidgetItem(ListRegist);
    item->setText(0, QString::number(i + 1));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(1, PathText(Settings.RegistFiles[i]));
    item->setText(2, used ? cp932::FieldToQString(Settings.Teams[KnownTeam(team)].Comment) : QString());
  }
  ListRegist->setCurrentItem(ListRegist->topLevelItem(row >= 0 ? row : 0));
  ShowRegistRow();
}

// Index of the current row, counted from 0 although the first column counts from 1, or -1 when
// nothing is current. The callers test for -1 before they use it as an index.
int TFormConfigure::RegistRow() const {
  QTreeWidgetItem* item = ListRegist->currentItem();
  return item != nullptr ? ListRegist->indexOfTopLevelItem(item) : -1;
}

void TFormConfigure::ShowRegistRow() {
  const int row = RegistRow();
  const bool used = row >= 0 && Settings.RegistFiles[row][0] != '\0';
  const int32_t team = row >= 0 ? Settings.RegistTeams[row] : 0;
  {
    // Only the display follows the row here; the team number stored for the row is left as it is.
    const QSignalBlocker blocker(ComboRegistTeam);
    ComboRegistTeam->setCurrentIndex(KnownTeam(team));
  }
  // A team can be chosen only once the row has a file, whereas a file can be set in an empty row
  // too.
  ComboRegistTeam->setEnabled(used);
  ButtonRegistFile->setEnabled(row >= 0);
  ButtonRegistClear->setEnabled(used);
  // The first row cannot move up nor the last one down; MoveRegist checks the same bounds itself.
  ButtonRegistUp->setEnabled(row > 0);
  ButtonRegistDown->setEnabled(row >= 0 && row < kFileListSize - 1);
}

void TFormConfigure::ButtonRegistFileClick() {
  const int row = RegistRow();
  if (row < 0) return;
  TFormSelectAkFile form(this, ConfVelaAk(this));
  const QString current = PathText(Settings.RegistFiles[row]);
  if (!current.isEmpty()) {
    // A path such as a/b/AK.DAT splits into folder a/b and name AK.DAT. Without a slash the index
    // is -1, which leaves the folder empty and makes mid(0) take the whole text as the name.
    const int slash = current.lastIndexOf(QLatin1Char('/'));
    form.Folder = slash >= 0 ? current.left(slash) : QString();
    form.FileName = current.mid(slash + 1);
  } else {
    const int32_t team = Settings.RegistTeams[row];
    // An empty row opens the chooser in the design folder of the team stored with it, which is
    // team 0 after the row has been cleared.
    form.Folder = PathText(Settings.Teams[KnownTeam(team)].AkDir);
  }
  form.ExtIndex = Settings.ExtIndex;
  // Lists the files from Folder, FileName and ExtIndex, so all three must be set before this call.
  // A file type picked in the chooser is not carried back to Settings.
  form.FormInitial();
  if (RunDialog(form) != mrOk) return;
  // The row keeps its team number; only the path is replaced.
  if (!StorePath(ListRegist, JoinPath(form.Folder, form.FileName), Settings.RegistFiles[row])) return;
  FillRegist();
}

void TFormConfigure::ButtonRegistClearClick() {
  const int row = RegistRow();
  if (row < 0) return;
  // The whole field is zeroed, not just its first byte, so nothing of the old path stays behind
  // the terminator.
  std::memset(Settings.RegistFiles[row], 0, kPathSize);
  Settings.RegistTeams[row] = 0;
  FillRegist();
}

void TFormConfigure::MoveRegist(int step) {
  const int row = RegistRow();
  const int other = row + step;
  // The row is tested as well as the target: with no current row, -1 plus a step of 1 would give
  // 0, which looks like a valid target.
  if (row < 0 || other < 0 || other >= kFileListSize) return;
  std::swap(Settings.RegistFiles[row], Settings.RegistFiles[other]);
  std::swap(Settings.RegistTeams[row], Settings.RegistTeams[other]);
  {
    const QSignalBlocker blocker(ListRegist);
    // Selects the target before FillRegist runs, because that method keeps the current row. The
    // highlight thus moves with the entry, and pressing the button again moves the same entry on.
    ListRegist->setCurrentItem(ListRegist->topLevelItem(other));
  }
  FillRegist();
}

void TFormConfigure::ComboRegistTeamChange(int team) {
  const int row = RegistRow();
  if (row < 0 || !IsTeamNumber(team)) return;
  // Goes straight into the copy; the refill then shows the new team's name in the third column.
  Settings.RegistTeams[row] = team;
  FillRegist();
}

// ---- pages

void TFormConfigure::PageChange(int page) {
  // Leaving the teams page stores its editors, so that the files page names
  // the teams as edited; a refused text keeps the user on the page.
  if (page_ == pgTeams && page != pgTeams && !StoreTeam(team_)) {
    // Puts the tab back without running this method again. page_ still says pgTeams, so the next
    // attempt to leave stores the team anew.
    const QSignalBlocker blocker(PageControl);
    PageControl->setCurrentIndex(pgTeams);
    return;
  }
  page_ = page;
  // Refilled on each visit, since both the list and the team box show names that may have changed
  // on the teams page.
  if (page == pgFiles) FillRegist();
}

// The team comes first: a refused text can only be on the teams page, which is then still the one
// shown. If a number is refused afterwards, the team's edits are already in the copy and stay
// there.
bool TFormConfigure::InputAcceptable() { return StoreTeam(team_) && StoreGeneral(); }
