// The pilot information dialog: the user picks the blocks of the pilot
// information text (profile, comment, ranking row, a game condition, a
// header phrase), the dialog has vela_ak make the text, shows it in an
// editable memo on its second page and writes the memo to a text file. It
// reads the design and changes nothing in gData.
//
// The creator stores the pilot, frame and owner/team pages, runs the dialog
// and ignores its result. OK never closes it: on the first page it makes the
// text, on the second it writes the file; Cancel, Escape and the close box
// close it with mrCancel.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "DialogBase.h"
#include "Records.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TFormPilotInf : public DialogBase {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 537;
  static constexpr int kClientHeight = 358;
  static constexpr int kTextSize = 2049;  // the text's buffer, its final zero included
  static constexpr int kChoices = 5;      // buttons of each group; the last takes its edit's text

  explicit TFormPilotInf(QWidget* owner = nullptr);

  // The choices handed to MakePilotInf: the five boxes (-1 ticked, 0 not),
  // then the chosen condition and header buttons (0..4).
  TPilotInfFlags Flags = {};

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "出力情報の指定"
  QWidget* TabSheet2;  // "パイロット情報": its tab shows once a text was made
  QCheckBox* CheckBoxProfile;
  QCheckBox* CheckBoxComment;
  QCheckBox* CheckBoxRanking;
  QCheckBox* CheckBoxGame;
  QCheckBox* CheckBoxHead;
  QGroupBox* GroupBoxGame;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QLineEdit* EditGame;
  QGroupBox* GroupBoxHead;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton9;
  QRadioButton* RadioButton10;
  QLineEdit* EditHead;
  QPlainTextEdit* MemoPilot;
  QPushButton* ButtonFileSelect;
  QLineEdit* EditPilotFileName;
  // ButtonOk ("情報の更新" / "ファイル出力") and ButtonCancel: DialogBase's.

  // The file the text goes to by default: the design's file name cut before
  // its first "." with ".TXT" appended, in the design's folder (file-system
  // bytes).
  static std::string DefaultFileName();

  void FormShow();
  // The boxes by their tag (0..4), the buttons of a group by theirs.
  void CheckBoxClick(int32_t tag, bool ticked);
  void RadioButtonGameClick(int32_t tag);
  void RadioButtonHeadClick(int32_t tag);
  void PageControl1Change();
  // First page: makes the text; second page: writes the file.
  void ButtonOkClick();
  void ButtonFileSelectClick();
  void EditPilotFileNameChange();

  // The condition and header texts the flags choose (code page 932); false,
  // after a message, when a typed character has no code page 932 form.
  bool ConditionText(std::string& text) const;
  bool HeaderText(std::string& text) const;

 protected:
  // OK runs ButtonOkClick and keeps the dialog open.
  bool InputAcceptable() override;
  void showEvent(QShowEvent* event) override;
  // FormClose: the place is kept without a height.
  void done(int result) override;

 private:
  void SetFlag(int32_t index, int32_t value);
  int32_t Flag(int32_t index) const;
  bool ChoiceText(int32_t shown, int32_t choice, const std::array<QRadioButton*, kChoices>& buttons,
                  QLineEdit* edit, std::string& text) const;
  void MakeText();
  void WriteFile();

  std::array<QRadioButton*, kChoices> gameButtons_{};
  std::array<QRadioButton*, kChoices> headButtons_{};
};
