// What the modal dialogs of vela_wp and of the editor share: a fixed client
// size, the OK button (modal result 1, the default button) and the Cancel
// button (modal result 2, also for Escape and the close box), never Qt's
// own 0.
#pragma once

#include <QDialog>

#include "PlatformQtApi.h"

class QHBoxLayout;
class QPushButton;

class PLATFORM_QT_API DialogBase : public QDialog {
  Q_OBJECT

 public:
  static constexpr int mrOk = 1;
  static constexpr int mrCancel = 2;

  QPushButton* ButtonOk;
  QPushButton* ButtonCancel;

  void reject() override;

 protected:
  // `systemButtons` false leaves the title bar without a close box.
  DialogBase(QWidget* owner, int clientWidth, int clientHeight, bool systemButtons);

  // OK and Cancel side by side at the right, for the bottom of a form.
  QHBoxLayout* ButtonRow();

  // Called on OK before the dialog closes; false keeps it open (after the
  // form has told the user why).
  virtual bool InputAcceptable() { return true; }

 private:
  void ButtonOkClick();
};
