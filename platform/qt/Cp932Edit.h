// One-line edits whose texts become code page 932: their limits count the
// bytes of that code page (a half-width character 1, any other 2), for typed
// and pasted text alike, and a character that the code page lacks is refused
// with a message instead of being stored as a stand-in.
#pragma once

#include <QString>
#include <QValidator>
#include <string>

#include "PlatformQtApi.h"

class QLineEdit;
class QWidget;

// Code page 932 bytes of a text (a character the code page lacks counts 2).
PLATFORM_QT_API int Cp932Bytes(const QString& text);

// Keeps an edit's text within `maxBytes`: of a change that does not fit,
// the characters just typed or pasted (those before the cursor) are cut
// until it fits. Input-method forms of wave dash, minus and the like become
// the code page's forms as they are typed.
class PLATFORM_QT_API Cp932LengthValidator : public QValidator {
  Q_OBJECT

 public:
  Cp932LengthValidator(int maxBytes, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
};

// Sets a Cp932LengthValidator on the edit.
PLATFORM_QT_API void LimitCp932Bytes(QLineEdit* edit, int maxBytes);

// The edit's text in code page 932. False, after a message owned by
// `dialog` that names the character, when a character has no form there.
PLATFORM_QT_API bool EditTextCp932(QWidget* dialog, QLineEdit* edit, std::string& out);
