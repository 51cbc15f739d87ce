// A form's key preview: the form sees every key pressed in it before the
// focused control does, as the Windows forms with KeyPreview on did. Keys
// are given as Windows virtual-key codes, which the forms' key tables use.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

// Windows virtual-key codes of the keys the forms handle.
enum TVirtualKey : int32_t {
  vkNone = 0,
  vkBack = 8,
  vkTab = 9,
  vkReturn = 13,
  vkEscape = 27,
  vkSpace = 32,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkF1 = 112,
};

// The virtual-key code of a key event: letters as their upper-case
// character code, digits as theirs, the keys above; 0 for any other.
int32_t VirtualKey(const QKeyEvent* event);

// Hands each key press inside `form` (a window) to `preview` before the
// focused control gets it; the key goes on to the control unless preview
// returns true. Key releases and keys of other windows pass untouched.
class KeyPreview : public QObject {
 public:
  using Handler = std::function<bool(QWidget* focused, QKeyEvent* event)>;

  KeyPreview(QWidget* form, Handler preview);
  ~KeyPreview() override;
  KeyPreview(const KeyPreview&) = delete;
  KeyPreview& operator=(const KeyPreview&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> form_;
  Handler preview_;
};
