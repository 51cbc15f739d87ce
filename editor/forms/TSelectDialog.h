// What the nine part-selection dialogs share: the catalogue list under its
// column header, the buy and cancel buttons, the description line and the
// what-if row, the modal results, the scaling by the resolution row, the
// stored window position and the key preview.
//
// Key preview: the form's FormKeyDown sees every key pressed in the dialog
// before the focused control does, and consumes none.
#pragma once

#include <QString>
#include <cstdint>

#include "DialogBase.h"

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TColorListBox;
class TStatusRow;

class TSelectDialog : public DialogBase {
  Q_OBJECT

 public:
  TColorListBox* ColorListBox1;
  QLabel* Panel2;  // the list's column header
  QPushButton* ButtonBuy;  // beside DialogBase::ButtonCancel
  QLabel* StatusBar2;      // description of the highlighted part
  TStatusRow* StatusBar1;  // the what-if figures

  // The protocol of every part dialog's creator: FillList (the armour's
  // creator then SetMode) before the dialog runs; ButtonCancelClick after a
  // result that is neither a purchase nor a sale, never wired to a button:
  // it puts back what the dialog took out when it opened (once only, and
  // only when it was shown).
  virtual void FillList() = 0;
  virtual void ButtonCancelClick() = 0;

  // What opening the dialog does (refund, first highlight), once.
  virtual void FormShow() = 0;
  // A newly highlighted row of the list.
  virtual void ShowSelection() = 0;
  virtual void ButtonBuyClick() = 0;
  void ColorListBox1Click();
  // Buys the highlighted row when it can be bought.
  void ColorListBox1DblClick();

  // Every close (Escape, the close box and Cancel with mrCancel) stores
  // the window's place (FormClose).
  void done(int result) override;

  void FormClose();

 protected:
  // A form of the base size in pixels whose place is kept under
  // registryName.
  TSelectDialog(QWidget* owner, const char* registryName, const QString& header, int width, int height);

  // The header above the list, for the form's content.
  QWidget* MakeListPane(QWidget* parent);

  // Ends the construction once the form holds all its controls: scaling by
  // the resolution row, the header's font, the stored place, the key
  // preview on every control.
  void FormCreate();

  // The key preview.
  virtual void FormKeyDown(QKeyEvent* key);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The region above the buttons, the room left of the buttons for a form's
  // own controls, and the buttons.
  QVBoxLayout* Content;
  QHBoxLayout* Extras;
  QHBoxLayout* Buttons;

 private:
  const char* registryName_;
  bool shown_ = false;
};
