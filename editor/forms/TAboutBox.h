// The version window: the product, the program's version and legal notice,
// a row of version data for each deliverable, and the installation's support
// and credit pages (Doc/support.htm and Doc/credit.htm beside the program),
// opened by the desktop through the shell opener, else in the help window.
// The creator runs it through the dialog runner and ignores the result.
#pragma once

#include "DialogBase.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class TAboutBox : public DialogBase {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Comments;
  QTreeWidget* ListViewVersion;
  QPushButton* OKButton;  // DialogBase::ButtonOk
  QPushButton* ButtonSupport;
  QPushButton* ButtonCredit;

  // The files listed, by bare name (found as the program finds them) or
  // path; entry 0 is the program, whose version and legal notice head the
  // window. The deliverables unless a test names others.
  const char* const* FileNames;
  int FileCount;

  void FormShow();
  void ButtonSupportClick();
  void ButtonCreditClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OpenDocument(const char* name);

  int scale_ = 100;  // percent of the form's designed size
};
