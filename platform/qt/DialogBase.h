// What the modal dialogs of vela_wp, of the settings library and of the
// editor share: the OK button (modal result 1, the default button) and the
// Cancel button (modal result 2, also for Escape and the close box), never
// Qt's own 0. Modal results keep the numbers of the Windows forms; every
// modal dialog runs through the dialog runner (DialogRunner.h).
#pragma once

#include <QDialog>

#include "PlatformQtApi.h"

class QHBoxLayout;
class QPushButton;

class PLATFORM_QT_API DialogBase : public QDialog {
  Q_OBJECT

 public:
  static constexpr int mrNone = 0;
  static constexpr int mrOk = 1;
  static constexpr int mrCancel = 2;
  static constexpr int mrAbort = 3;
  static constexpr int mrRetry = 4;
  static constexpr int mrIgnore = 5;
  static constexpr int mrYes = 6;
  static constexpr int mrNo = 7;

  // Null in a dialog that does not show that button (see the second
  // constructor).
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancel = nullptr;

  void reject() override;

 protected:
  // A fixed client size with OK and Cancel; `systemButtons` false leaves
  // the title bar without a close box.
  DialogBase(QWidget* owner, int clientWidth, int clientHeight, bool systemButtons);
  // The title bar of `flags` (a Qt::Dialog), the size left to the form. The
  // form makes those of OK and Cancel it shows, at the place in its reading
  // order where they come, so that the tab order follows it.
  DialogBase(QWidget* owner, Qt::WindowFlags flags);

  // OK ("OK", the default button) and Cancel ("キャンセル"), wired to the
  // results above; each is made once.
  QPushButton* MakeButtonOk();
  QPushButton* MakeButtonCancel();

  // OK and Cancel side by side at the right, for the bottom of a form.
  QHBoxLayout* ButtonRow();

  // Called on OK before the dialog closes; false keeps it open (after the
  // form has told the user why).
  virtual bool InputAcceptable() { return true; }

 private:
  void ButtonOkClick();
};
