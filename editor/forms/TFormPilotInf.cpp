/*
 * Gathers the user's choices in the packed Flags record, has MakePilotInf turn them and two short
 * texts into one text, and lets the user edit and save it. The signals of the boxes and buttons
 * write their choices into Flags by index, and FormShow gives Flags the start values that match
 * the controls as built. InputAcceptable sends OK to MakeText on the first page and to WriteFile
 * on the second. MakeText fills the memo and opens the second page; WriteFile saves what the memo
 * holds by then. gData must be set before the dialog is shown.
 */
#include "TFormPilotInf.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>
#include <utility>

#include "Captions.h"
#include "ControlText.h"
#include "Cp932.h"
#include "Cp932Edit.h"
#include "DialogScaling.h"
#include "FileUtil.h"
#include "FormSupport.h"
#include "HelpService.h"
#include "Libcom.h"
#include "Libraries.h"
#include "MessageBox.h"
#include "QtText.h"
#include "SaveFileChooser.h"
#include "SelectionFiles.h"
#include "SharedTables.h"
#include "TgData.h"

namespace {

constexpr int kFirstPage = 0;
constexpr int kTextPage = 1;
// Limits in bytes of code page 932, where a full-width character takes two: 70 bytes hold 35 of
// them, and the 40 bytes of the header edit hold 20.
constexpr int kGameEditBytes = 70;
constexpr int kHeadEditBytes = 40;
constexpr int kFixedMemoFont = 12;
constexpr int32_t kOwnText = 4;  // "自分で入力": the edit's text
constexpr char kRegistryName[] = "DlgPilot";

// Flag indexes (TPilotInfFlags, in its order).
enum : int32_t { fShowCondition = 3, fShowHeader = 4, fConditionChoice = 5, fHeaderChoice = 6, fCount = 7 };

// The tick is set before the constructor connects the boxes, so it raises no CheckBoxClick;
// FormShow writes the matching -1 into Flags.
QCheckBox* Box(QWidget* parent, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setChecked(true);
  return box;
}

using Choices = std::array<QRadioButton*, TFormPilotInf::kChoices>;

// A group of five choices, the first chosen, the last with the edit whose
// text it takes beside it (placed in the group after the buttons): four
// buttons in a row, the fifth under them. Buttons are named
// RadioButton<firstNumber> on.
QGroupBox* Group(QWidget* parent, const QString& title, int firstNumber,
                 const std::array<QString, TFormPilotInf::kChoices>& captions, Choices& buttons, QLineEdit* edit,
                 int editBytes) {
  auto* group = new QGroupBox(title, parent);
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i] = WithName(new QRadioButton(captions[i], group),
                          QStringLiteral("RadioButton%1").arg(firstNumber + static_cast<int>(i)));
  }
  // Radio buttons exclude each other within their parent, but none is on by default. Starting with
  // button 0 agrees with the 0 that FormShow stores as the choice.
  buttons[0]->setChecked(true);
  LimitCp932Bytes(edit, editBytes);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 4, 10, 6);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(4);
  for (int i = 0; i < 4; ++i) grid->addWidget(buttons[static_cast<size_t>(i)], 0, i);
  grid->addWidget(buttons[4], 1, 0);
  // The edit arrives without a parent. Adding it to this layout makes the group its parent, so
  // disabling the group disables the edit too.
  grid->addWidget(edit, 1, 1, 1, 3);
  grid->setColumnStretch(3, 1);
  return group;
}

// A text file's lines end with CR LF, the last one too.
std::string WithLineEnds(const std::string& lines) {
  // The scan goes byte by byte, which works in code page 932 because the second byte of a
  // character is never LF. Two lines "a" and "b" become "a", CR LF, "b", CR LF; an empty text
  // becomes a single CR LF, and a text that already ends with LF gets an empty line at its end.
  std::string file;
  file.reserve(lines.size() + lines.size() / 32 + 2);
  for (char c : lines) {
    if (c == '\n') file += '\r';
    file += c;
  }
  file += "\r\n";
  return file;
}

}  // namespace

// The controls get their start state before the handlers are connected, so building the dialog
// runs none of them. Scaling comes near the end, when the controls and their layouts exist.
TFormPilotInf::TFormPilotInf(QWidget* owner) : DialogBase(owner, kClientWidth, kClientHeight, true) {
  setObjectName(QStringLiteral("FormPilotInf"));
  setWindowTitle(QStringLiteral("パイロット情報"));
  setFont(forms::DialogFont());

  CONTROL(PageControl1, new QTabWidget(this));
  CONTROL(TabSheet1, new QWidget);
  CONTROL(TabSheet2, new QWidget);
  PageControl1->addTab(TabSheet1, QStringLiteral("出力情報の指定"));
  PageControl1->addTab(TabSheet2, QStringLiteral("パイロット情報"));
  // Without a visible tab the second page cannot be reached, so OK cannot come to WriteFile before
  // MakeText has made a text.
  PageControl1->setTabVisible(kTextPage, false);

  // First page: the blocks, the condition and the header.
  CONTROL(CheckBoxProfile, Box(TabSheet1, QStringLiteral("パイロット・プロフィールを追加する")));
  CONTROL(CheckBoxComment, Box(TabSheet1, QStringLiteral("パイロット・コメントを追加する")));
  CONTROL(CheckBoxRanking, Box(TabSheet1, QStringLiteral("ランキング集計用のフォーマットを追加する")));
  CONTROL(CheckBoxGame, Box(TabSheet1, QStringLiteral("試合条件を追加する")));
  CONTROL(CheckBoxHead, Box(TabSheet1, QStringLiteral("ヘッダ記述を指定する")));

  CONTROL(EditGame, new QLineEdit);
  // The captions of the first four buttons are also data: ChoiceText sends the chosen one into the
  // text, so rewording a button changes the output. The same holds for the header group below.
  CONTROL(GroupBoxGame, Group(TabSheet1, QStringLiteral("試合条件"), 1,
                              {QStringLiteral("なし"), QStringLiteral("同Ｃｒ"), QStringLiteral("Ｆ禁止"),
                               QStringLiteral("同Ｃｒ・Ｆ禁止"), QStringLiteral("自分で入力")},
                              gameButtons_, EditGame, kGameEditBytes));
  RadioButton1 = gameButtons_[0];
  RadioButton2 = gameButtons_[1];
  RadioButton3 = gameButtons_[2];
  RadioButton4 = gameButtons_[3];
  RadioButton5 = gameButtons_[4];
  CONTROL(EditHead, new QLineEdit);
  CONTROL(GroupBoxHead, Group(TabSheet1, QStringLiteral("ヘッダ記述"), 6,
                              {QStringLiteral("対戦相手募集中"), QStringLiteral("選手紹介"), QStringLiteral("選手登録"),
                               QStringLiteral("新人です"), QStringLiteral("自分で入力")},
                              headButtons_, EditHead, kHeadEditBytes));
  RadioButton6 = headButtons_[0];
  RadioButton7 = headButtons_[1];
  RadioButton8 = headButtons_[2];
  RadioButton9 = headButtons_[3];
  RadioButton10 = headButtons_[4];

  auto* first = new QVBoxLayout(TabSheet1);
  first->setContentsMargins(12, 8, 12, 8);
  first->setSpacing(4);
  first->addWidget(CheckBoxProfile);
  first->addWidget(CheckBoxComment);
  first->addWidget(CheckBoxRanking);
  first->addSpacing(4);
  first->addWidget(CheckBoxGame);
  first->addWidget(GroupBoxGame);
  first->addSpacing(4);
  first->addWidget(CheckBoxHead);
  first->addWidget(GroupBoxHead);
  first->addStretch(1);

  // Second page: the text, editable, lines never wrapped.
  CONTROL(MemoPilot, new QPlainTextEdit(TabSheet2));
  MemoPilot->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoPilot->setTabChangesFocus(false);
  auto* second = new QVBoxLayout(TabSheet2);
  second->setContentsMargins(2, 2, 2, 2);
  second->addWidget(MemoPilot);

  // Bottom panel.
  CONTROL(ButtonFileSelect, new QPushButton(QStringLiteral("出力ファイル"), this));
  // A push button in a dialog is auto-default unless told otherwise; switched off, this one does
  // not take the Enter key over from OK.
  ButtonFileSelect->setAutoDefault(false);
  CONTROL(EditPilotFileName, new QLineEdit(this));
  ButtonOk->setText(QStringLiteral("情報の更新"));
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(6);
  bottom->addWidget(ButtonFileSelect);
  bottom->addWidget(EditPilotFileName, 1);
  bottom->addSpacing(6);
  bottom->addWidget(ButtonOk);
  bottom->addWidget(ButtonCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(bottom);

  // No text control of the editor takes a double quote. The file name is a
  // path of the file system, which may hold any character; the texts go
  // into the file in code page 932. A warning names the texts as the
  // player sees them.
  RefuseQuotesIn(this);
  // This has to follow the dialog-wide call, which would otherwise put its ban on the file name
  // again.
  AcceptEveryCharacter(EditPilotFileName);
  EditGame->setAccessibleName(GroupBoxGame->title());
  EditHead->setAccessibleName(GroupBoxHead->title());
  MemoPilot->setAccessibleName(PageControl1->tabText(kTextPage));

  // The help topics: the dialog, its first page and the text share one.
  const std::pair<QWidget*, int32_t> topics[] = {
      {this, 5051},           {TabSheet1, 5051},        {MemoPilot, 5051},         {CheckBoxProfile, 6010},
      {CheckBoxComment, 6011}, {CheckBoxRanking, 6012}, {CheckBoxGame, 6013},      {GroupBoxGame, 6014},
      {CheckBoxHead, 6015},    {GroupBoxHead, 6016},    {ButtonFileSelect, 6017},  {EditPilotFileName, 6017},
      {ButtonOk, 6018},        {ButtonCancel, 6018}};
  for (const auto& [control, topic] : topics) SetHelpContext(control, topic);

  // A box's place in this array is its tag and its index in Flags: CheckBoxGame at 3 is
  // fShowCondition, CheckBoxHead at 4 is fShowHeader. Reordering the array would set the wrong
  // flags.
  const std::array<QCheckBox*, 5> boxes = {CheckBoxProfile, CheckBoxComment, CheckBoxRanking, CheckBoxGame,
                                          CheckBoxHead};
  for (int32_t tag = 0; tag < static_cast<int32_t>(boxes.size()); ++tag) {
    connect(boxes[static_cast<size_t>(tag)], &QCheckBox::toggled, this,
            [this, tag](bool ticked) { CheckBoxClick(tag, ticked); });
  }
  for (int32_t tag = 0; tag < kChoices; ++tag) {
    // A new choice toggles two buttons, one off and one on. Only the one going on is stored, so it
    // does not matter which signal comes first.
    connect(gameButtons_[static_cast<size_t>(tag)], &QRadioButton::toggled, this, [this, tag](bool on) {
      if (on) RadioButtonGameClick(tag);
    });
    connect(headButtons_[static_cast<size_t>(tag)], &QRadioButton::toggled, this, [this, tag](bool on) {
      if (on) RadioButtonHeadClick(tag);
    });
  }
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  connect(ButtonFileSelect, &QPushButton::clicked, this, [this] { ButtonFileSelectClick(); });
  connect(EditPilotFileName, &QLineEdit::textChanged, this, [this] { EditPilotFileNameChange(); });

  // FormCreate: scaled by the resolution row unless dialogs keep their size;
  // the memo's font follows the row's weapon-text height.
  int memoFont = kFixedMemoFont;
  // The memo's font from the table goes together with the scaling: with FixDialog set, or without
  // gData, the memo keeps size 12.
  if (gData != nullptr && !gData->FixDialog) {
    ScaleWidget(this, ResolutionValue(gData->Resolution, rcScale));
    memoFont = ResolutionValue(gData->Resolution, rcWeaponFont);
  }
  MemoPilot->setFont(forms::FixedFont(memoFont));
  RestoreWindowPos(kRegistryName, this);
}

// A name such as "unit.v2.dat" gives "unit.TXT", since the cut is at the first dot and not the
// last; a name without a dot is kept whole before the ".TXT".
std::string TFormPilotInf::DefaultFileName() {
  std::string name = cp932::FieldText(gData->AkFileName);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  std::string folder = cp932::FieldText(gData->AkDir);
  // Never the root folder for a design that has no folder yet.
  if (folder.empty()) folder = QFile::encodeName(QDir::homePath()).toStdString();
  return AddBackslash(folder) + name + ".TXT";
}

void TFormPilotInf::showEvent(QShowEvent* event) {
  DialogBase::showEvent(event);
  FormShow();
}

void TFormPilotInf::FormShow() {
  // The default name is in file-system bytes, so decodeName makes the shown path of it; WriteFile
  // goes the other way with encodeName.
  EditPilotFileName->setText(QFile::decodeName(DefaultFileName().c_str()));
  // Indexes 0 to 4 are the boxes and start at -1, ticked; 5 and 6 are the choices and start at
  // button 0.
  for (int32_t i = 0; i < fCount; ++i) SetFlag(i, i < fConditionChoice ? -1 : 0);
}

void TFormPilotInf::done(int result) {
  SaveWindowPos(kRegistryName, y(), x(), -1);
  DialogBase::done(result);
}

// The record's fields are packed: read and written by value, never through
// a reference.
void TFormPilotInf::SetFlag(int32_t index, int32_t value) {
  // Flags is addressed as seven int32_t values in a row, so index 5 lies at byte 20. Ignoring an
  // index outside 0 to 6 keeps the copy inside the record.
  if (index < 0 || index >= fCount) return;
  std::memcpy(reinterpret_cast<char*>(&Flags) + sizeof(int32_t) * static_cast<size_t>(index), &value,
              sizeof value);
}

int32_t TFormPilotInf::Flag(int32_t index) const {
  int32_t value = 0;
  if (index >= 0 && index < fCount) {
    std::memcpy(&value, reinterpret_cast<const char*>(&Flags) + sizeof(int32_t) * static_cast<size_t>(index),
                sizeof value);
  }
  return value;
}

// The tag serves as the flag's index. Unticking the condition or header box disables its group but
// keeps the stored choice, which counts again as soon as the box is ticked.
void TFormPilotInf::CheckBoxClick(int32_t tag, bool ticked) {
  SetFlag(tag, ticked ? -1 : 0);
  if (tag == fShowCondition) GroupBoxGame->setEnabled(ticked);
  if (tag == fShowHeader) GroupBoxHead->setEnabled(ticked);
}

void TFormPilotInf::RadioButtonGameClick(int32_t tag) { SetFlag(fConditionChoice, tag); }

void TFormPilotInf::RadioButtonHeadClick(int32_t tag) { SetFlag(fHeaderChoice, tag); }

void TFormPilotInf::PageControl1Change() {
  ButtonOk->setText(PageControl1->currentIndex() == kFirstPage ? QStringLiteral("情報の更新")
                                                               : QStringLiteral("ファイル出力"));
}

bool TFormPilotInf::InputAcceptable() {
  ButtonOkClick();
  return false;
}

void TFormPilotInf::ButtonOkClick() {
  if (PageControl1->currentIndex() == kFirstPage) {
    MakeText();
  } else {
    WriteFile();
  }
}

// An unticked box (shown is 0) or a choice outside 0 to 4 gives an empty text and true, so
// MakeText goes on without it. Otherwise 4 takes the edit's text and 0 to 3 the button's caption:
// with the game box ticked, choice 1 gives "同Ｃｒ". False means that the text did not convert to
// code page 932.
bool TFormPilotInf::ChoiceText(int32_t shown, int32_t choice, const std::array<QRadioButton*, kChoices>& buttons,
                               QLineEdit* edit, std::string& text) const {
  text.clear();
  if (shown == 0 || choice < 0 || choice >= kChoices) return true;
  if (choice == kOwnText) return EditTextCp932(const_cast<TFormPilotInf*>(this), edit, text, kCaptionWarning);
  return cp932::FromQString(buttons[static_cast<size_t>(choice)]->text(), text);
}

bool TFormPilotInf::ConditionText(std::string& text) const {
  return ChoiceText(Flag(fShowCondition), Flag(fConditionChoice), gameButtons_, EditGame, text);
}

bool TFormPilotInf::HeaderText(std::string& text) const {
  return ChoiceText(Flag(fShowHeader), Flag(fHeaderChoice), headButtons_, EditHead, text);
}

// Making the text again replaces the memo, the user's edits with it.
void TFormPilotInf::MakeText() {
  std::string condition;
  std::string header;
  // Both texts are fetched before anything changes, so a refused one leaves the memo and the page
  // as they were. A refused condition ends the test at once, and the header is not looked at.
  if (!ConditionText(condition) || !HeaderText(header)) return;
  const std::string version = cp932::FieldText(gData->VersionId);
  // MakePilotInf is passed no size, so the buffer itself must have room for the longest text it
  // writes: 2048 bytes and the final zero.
  char text[kTextSize] = {};
  VelaAk().MakePilotInf(&Flags, condition.c_str(), header.c_str(), &gData->Ak, version.c_str(), text);
  QString shown = FieldText(text, sizeof text);
  // The memo gets its lines with a bare LF; WithLineEnds puts the CR back when the file is
  // written.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  MemoPilot->setPlainText(shown);
  // Nothing hides the tab again, so the user can return to the first page, change a choice and
  // come back.
  PageControl1->setTabVisible(kTextPage, true);
  PageControl1->setCurrentIndex(kTextPage);
  ButtonOk->setText(QStringLiteral("ファイル出力"));
}

// The file is replaced only once the new text is wholly written: a failed
// write keeps the old file and says so.
void TFormPilotInf::WriteFile() {
  const QString shownPath = EditPilotFileName->text();
  const std::string path = QFile::encodeName(shownPath).toStdString();
  std::string lines;
  // The conversion comes first, so a text that code page 932 cannot hold is refused before the
  // overwrite question and before the file is touched.
  if (!ControlTextCp932(MemoPilot, MemoPilot->toPlainText(), lines, kCaptionWarning)) return;
  if (FileExists(path.c_str())) {
    const std::string question = cp932::PathForMessage(shownPath) + " を上書きしても良いですか？";
    if (DorvMessageBox(this, question.c_str(), kCaptionWarning, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  const std::string file = WithLineEnds(lines);
  AtomicFile out(path.c_str());
  // The steps run from left to right and the first failure skips the rest, so Commit is reached
  // only after a complete write.
  if (!out.Open() || !out.Write(file.data(), file.size()) || !out.Commit()) WarnNotWritten(this, path);
}

void TFormPilotInf::ButtonFileSelectClick() {
  SaveFileRequest request;
  request.title = QStringLiteral("パイロット情報を出力するファイル名を指定してください");
  request.start = EditPilotFileName->text();
  request.filters = QStringLiteral("テキストファイル (*.txt);;すべてのファイル (*)");
  request.defaultSuffix = QStringLiteral("txt");
  // The dialog's own question comes when the file is written.
  request.overwritePrompt = false;
  QString chosen;
  // When Choose returns false the name stays as it was. A new name goes in through setText, whose
  // signal also renews the tool tip.
  if (SaveFileChooser::Current().Choose(this, request, chosen)) EditPilotFileName->setText(chosen);
}

// The tool tip shows the whole path where the edit is too narrow for it.
void TFormPilotInf::EditPilotFileNameChange() { EditPilotFileName->setToolTip(EditPilotFileName->text()); }
