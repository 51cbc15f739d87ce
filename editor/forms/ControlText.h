// Texts of the design in text controls. A control's byte limit holds what
// the user types; text the program puts in (a field of a loaded design, the
// memo editor's result) is never cut by it: the limit widens to hold that
// text, so showing a page and storing it again loses nothing. Record fields
// are code page 932 of fixed size, possibly without a final zero.
//
// The forms make their controls and convert their texts with what
// ControlBuild.h holds (CONTROL, WithName, UiText, FieldText), which this
// header brings along: the editor's own controls use it as well, and they stand
// below the forms.
#pragma once

#include <QFont>
#include <QString>
#include <cstddef>

#include "ControlBuild.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The limit for typing (bytes of code page 932; -1 none), with double
// quotes refused. A text already in the control is kept whole.
void SetTypedLimit(QLineEdit* edit, int bytes);
void SetTypedLimit(QComboBox* combo, int bytes);
void SetTypedLimit(QPlainTextEdit* memo, int bytes);
// The limit in force: the typed limit, or the length of the text the
// program last put in when that is longer; -1 for none.
int ByteLimit(const QWidget* control);

// Puts text into the control as the program does.
void PutText(QLineEdit* edit, const QString& text);
void PutText(QComboBox* combo, const QString& text);
void PutText(QPlainTextEdit* memo, const QString& text);


// Bytes of a memo's text, a line break counting as CR LF.
int MemoBytes(const QString& text);

// The half-width characters of the control's text widened to full width
// (the typed-text conversion), cut to `limit` bytes on a whole character
// (-1: the control's limit in force); the caret stays after what was
// typed. False when nothing was widened (the text is then unchanged).
bool WidenText(QLineEdit* edit, int limit = -1);
bool WidenText(QPlainTextEdit* memo, int limit = -1);

// The Japanese fonts of the forms at a pixel height: proportional for
// captions and texts, fixed pitch where columns are counted in bytes.
QFont ProportionalFont(int pixels);
QFont FixedPitchFont(int pixels);
