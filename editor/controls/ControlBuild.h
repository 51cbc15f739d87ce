// How the editor's controls and forms are made and given their texts; the
// forms have it through ControlText.h.
//
// A control that a form keeps in a member carries that member's name as its
// objectName: tests and the stored window settings find controls by the
// names the forms give them. CONTROL takes the name from the member itself,
// so the two cannot drift apart (write the member bare, as the form's own
// code names it):
//
//   CONTROL(ButtonBuy, new QPushButton(QStringLiteral("購入"), this));
//   CONTROL(MnEditCopy, edit->addAction(QStringLiteral("コピー(&C)")));
//
// A control without a member of its own (a row of an array, a frame that
// only holds others) is named through WithName.
//
// QString exists only at the widget boundary, and UiText is how a text
// crosses it: every char text of the system is code page 932 (never read as
// UTF-8), and a caption of a table in the source is a UTF-16 literal. A
// record field, which may fill its size without a final zero, goes through
// FieldText.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "QtText.h"

template <class T>
T* WithName(T* object, const QString& name) {
  object->setObjectName(name);
  return object;
}

#define CONTROL(member, made) ((member) = WithName((made), QStringLiteral(#member)))

inline QString UiText(const std::string& cp932Text) { return cp932::ToQString(cp932Text); }
inline QString UiText(const char* cp932Text) { return cp932::ToQString(cp932Text); }
inline QString UiText(const char16_t* utf16Text) { return QString::fromUtf16(utf16Text); }

// A record field: its bytes up to the first zero, at most size.
inline QString FieldText(const char* field, size_t size) { return cp932::FieldToQString(field, size); }
template <size_t N>
QString FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}
