// The weapon selection file window of the weapon shop, in one of two modes:
//
// - list mode (ListSelectFiles): the selection files of the current team's
//   data folder with their titles and weapon counts; the user picks one to
//   open (mrOk: ChosenFileName()), looks at the title and comment of each on
//   the detail page, steps through them, saves a file's title and comment,
//   and registers a file in one of the five quick-load places;
// - title-and-comment mode (SetCommentMode): the detail page alone, with the
//   title and comment of the shop's selection-file image (mrOk: the shop
//   takes them with StoreTitleAndComment).
//
// The window reads and shows files in an image of its own: the shop's image
// (TgData::WpSelFile) and its file name (WpSelFileName) stay as they were,
// whatever is listed, shown, stepped to or cancelled. "保存" writes the image
// shown, with the texts edited, to its own file; in title-and-comment mode
// only when the shop's image was loaded from or saved as that file, so that
// a save never changes more of a file than its title and comment.
// Registrations change TgData::WpFileNames and WpFileTitles at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "DialogBase.h"
#include "WpRecords.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class TFormWpList : public DialogBase {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 561;
  static constexpr int kClientHeight = 390;
  static constexpr int kTitleBytes = 76;
  static constexpr int kCommentBytes = 250;

  // FormCreate: fonts and scale of the resolution row, the shop's title,
  // comment and file name on the detail page, the hints of the registered
  // places, the stored position ("DlgWpList").
  explicit TFormWpList(QWidget* owner = nullptr);

  // List mode: the files of the current team's data folder that fit mask
  // ("*.wpn"), ignoring case, in file-name order.
  void ListSelectFiles(const char* mask);
  // Title-and-comment mode.
  void SetCommentMode();

  // List mode after mrOk: the name of the chosen file (the one last stepped
  // to on the detail page) in the current team's data folder; file-system
  // bytes. Empty when none is chosen.
  std::string ChosenFileName() const;
  // Title-and-comment mode after mrOk: the edited title and comment into
  // the image (the rest of it untouched). False, after telling the user,
  // when a character has no code page 932 form.
  bool StoreTitleAndComment(TWpSelectFile& image);

  // Handlers.
  void ListView1Change();
  void ListView1DblClick();
  void ListView1ColumnClick(int column);
  void ButtonDetailClick();
  void ChangeDetail();
  // tag 0: the previous file, 1: the next one.
  void SpeedButtonUpClick(int tag);
  void Memo1Change();
  void ButtonWriteClick();
  // tag 0..4: registers the chosen file in that quick-load place.
  void SpeedButtonFileClick(int tag);

  // Column of the last header click (-1: none yet) and its direction.
  int32_t SortColumn = -1;
  bool SortColumnAscending = true;

  // Controls, named as the form names them (ButtonOk and ButtonCancel come
  // from DialogBase: "開く" or "OK", and "キャンセル").
  QStackedWidget* Notebook1;
  QWidget* DefaultPg;
  QWidget* Detail;
  QTreeWidget* ListView1;
  QLabel* LabelTitle;
  QLabel* PanelWpFile;
  QLineEdit* EditTitle;
  QLabel* LabelComment;
  QPlainTextEdit* Memo1;
  QToolButton* SpeedButtonUp;
  QToolButton* SpeedButtonDown;
  QPushButton* ButtonWrite;
  std::array<QToolButton*, 5> FileButtons{};  // SpeedButtonFile1..5, tags 0..4
  QPushButton* ButtonDetail;

 protected:
  // FormClose: the position (top and left) is stored.
  void done(int result) override;
  // FormKeyDown: Space that reaches the window itself acts as "詳細表示".
  void keyPressEvent(QKeyEvent* event) override;
  bool InputAcceptable() override;

 private:
  void ShowImage(const char* fileName);
  bool StoreTexts(TWpSelectFile& image);
  void UpdateStepButtons();
  // 開く and the register buttons, enabled while the file chosen is one
  // the reader takes.
  void UpdateTakeButtons();
  bool OnListPage() const;

  bool commentMode_ = false;
  // Set while code fills the edits, so that only the user's edits count.
  bool filling_ = false;
  // The item last chosen or stepped to (the form's WpListItem).
  QTreeWidgetItem* chosen_ = nullptr;
  // The image on the detail page, its file name in the data folder, and
  // whether "保存" may write it there.
  TWpSelectFile image_ = {};
  std::string shownFile_;
  bool writable_ = false;
};
