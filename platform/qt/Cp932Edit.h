// Text controls whose texts become code page 932, and the one way such a
// text reaches a record field.
//
// Limits count the bytes of that code page (a half-width character 1, any
// other 2), for typed, pasted, dropped and input-method text alike; what
// Linux input methods type for the code page's wave dash, minus and the like
// becomes the code page's form as it is typed. A double quote can be refused
// in any text control (the AK data file quotes its texts unescaped).
//
// A character that the code page lacks never enters a control under these
// rules when the user types, pastes, drops or commits it through an input
// method: the change is refused whole, the control keeps what it had, and a
// tool tip at the caret names the character, until the next change the
// control takes. The tip leaves the keyboard and an input method's
// composition alone, where a message box would break into them at every
// refused key. Text the program puts in is kept as it is; the
// store helper refuses it when the text is taken, in a message that names the
// field, and takes the player to the character. Nothing is ever stored as a
// stand-in.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QValidator>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "PlatformQtApi.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

// Code page 932 bytes of a text (a character the code page lacks counts 2).
PLATFORM_QT_API int Cp932Bytes(const QString& text);
// The same for a memo's text, each line break counting as the two bytes of
// CR LF, as the Windows memo counted it.
PLATFORM_QT_API int Cp932MemoBytes(const QString& text);

// The rules of a line edit or an editable combo box: a change that brings a
// character without a code page 932 form (one more than the text held) is
// invalid, so the edit undoes it; of a change that does not fit `maxBytes`
// (negative: no limit), the characters just typed or pasted (those before
// the cursor) are cut until it fits; double quotes are dropped when refused.
// The edit undoes only a change to a text it held valid: a text the program
// puts in that already holds such a character would let the next one typed
// through as well, so the program never does (its texts come from code page
// 932, or are refused when read); the store helper still refuses it.
class PLATFORM_QT_API Cp932TextValidator : public QValidator {
  Q_OBJECT

 public:
  Cp932TextValidator(int maxBytes, bool refuseQuotes, QObject* parent);
  State validate(QString& input, int& pos) const override;

  void SetMaxBytes(int maxBytes) { maxBytes_ = maxBytes; }
  void SetRefuseQuotes(bool refuse) { refuseQuotes_ = refuse; }
  void SetRefuseUnencodable(bool refuse) { refuseUnencodable_ = refuse; }
  // The text the edit holds now (its characters without a form stay).
  void SetHeld(const QString& text);
  // The character the last invalid change brought, once.
  QString TakeRefused() const;
  // Changes the edit took from the user so far: a refusal's tip, shown once
  // the edit has undone the change, is not shown after a later one.
  void CountTaken() { ++taken_; }
  int Taken() const { return taken_; }

 private:
  int maxBytes_;
  bool refuseQuotes_;
  bool refuseUnencodable_ = true;
  QStringList heldUnencodable_;
  mutable QString refused_;
  int taken_ = 0;
};

// Byte limits. The limit of a memo counts a line break as the two bytes of
// CR LF, as the Windows memo did. A combo box must be editable already. A
// second call replaces the limit; quotes stay refused.
PLATFORM_QT_API void LimitCp932Bytes(QLineEdit* edit, int maxBytes);
PLATFORM_QT_API void LimitCp932Bytes(QComboBox* combo, int maxBytes);
PLATFORM_QT_API void LimitCp932Bytes(QPlainTextEdit* memo, int maxBytes);
PLATFORM_QT_API void LimitCp932Bytes(QTextEdit* memo, int maxBytes);

// Double quotes never enter the control; a limit set before or after stays.
PLATFORM_QT_API void RefuseQuotes(QLineEdit* edit);
PLATFORM_QT_API void RefuseQuotes(QComboBox* combo);
PLATFORM_QT_API void RefuseQuotes(QPlainTextEdit* memo);
PLATFORM_QT_API void RefuseQuotes(QTextEdit* memo);
// RefuseQuotes on every editable text control inside `root` (line edits,
// editable combo boxes, memos; the edits inside spin boxes are left alone).
PLATFORM_QT_API void RefuseQuotesIn(QWidget* root);

// An edit whose text is no text of the code page (a file name, in the file
// system's encoding) takes every character; its other rules stay.
PLATFORM_QT_API void AcceptEveryCharacter(QLineEdit* edit);

// When a text is taken and a character has no code page 932 form, these
// refuse it: a warning with `caption` (code page 932; null: the title of the
// owner's window) names the field (its accessible name, else its label's
// text) and the character's code point, then the field takes the focus with
// that character selected.

// The edit's text in code page 932. False, after a warning owned by
// `dialog`, when a character has no form there.
PLATFORM_QT_API bool EditTextCp932(QWidget* dialog, QLineEdit* edit, std::string& out, const char* caption);

// A control's text in code page 932 with each line break as LF (a memo's
// lines, for a file of text). False, after a warning owned by the control's
// window, when a character has no form there. `control` may be null.
PLATFORM_QT_API bool ControlTextCp932(QWidget* control, const QString& text, std::string& out, const char* caption);

// The texts refused while several controls are stored at once (every page of
// a window): given to the store helper in place of a caption, it takes each
// refusal instead of a warning, so that Warn can speak of them all in one.
class PLATFORM_QT_API Cp932Refusals {
 public:
  // A control whose text holds `character`, which the code page lacks.
  void Add(QWidget* control, const QString& character);
  bool Empty() const { return refused_.empty(); }
  // The control refused first; null when none was.
  QWidget* First() const;
  // One warning with `caption` (owned by the first control's window) that
  // names the first field refused, as the store helper names it, and how
  // many other fields were refused; then the first field takes the focus
  // with its character selected. Nothing when none was refused.
  void Warn(const char* caption) const;

 private:
  std::vector<std::pair<QPointer<QWidget>, QString>> refused_;
};

// The store helper: stores a control's text into a record field of `size`
// bytes. The text becomes code page 932 (input-method forms mapped), then
// double quotes, CR and LF are dropped, the rest is cut on a whole character
// to size - 1 bytes and the field is zero-filled to its end
// (cp932::StoreField). A character without a code page 932 form is refused
// as above (a warning owned by the control's window); the field keeps its
// bytes and the result is false. `control` may be null (the warning then
// has no owner and names no field).
PLATFORM_QT_API bool StoreText(QWidget* control, const QString& text, char* field, size_t size, const char* caption);
template <size_t N>
bool StoreText(QWidget* control, const QString& text, char (&field)[N], const char* caption) {
  return StoreText(control, text, field, N, caption);
}
// The same, a refusal added to `refusals` in place of its warning.
PLATFORM_QT_API bool StoreText(QWidget* control, const QString& text, char* field, size_t size,
                               Cp932Refusals& refusals);
template <size_t N>
bool StoreText(QWidget* control, const QString& text, char (&field)[N], Cp932Refusals& refusals) {
  return StoreText(control, text, field, N, refusals);
}

// The store helper of a memo whose lines are kept (a selection file's
// comment; never a text of the AK data file, which holds one line a text):
// each line break becomes CR LF, double quotes are dropped, the rest is cut
// on a whole character, never between CR and LF, to size - 1 bytes, and the
// field is zero-filled to its end (cp932::StoreMemoField). A character
// without a code page 932 form is refused as StoreText refuses it.
PLATFORM_QT_API bool StoreMemoText(QWidget* control, const QString& text, char* field, size_t size,
                                   const char* caption);
template <size_t N>
bool StoreMemoText(QWidget* control, const QString& text, char (&field)[N], const char* caption) {
  return StoreMemoText(control, text, field, N, caption);
}
