// The one converter between the system's code page 932 texts and the QString
// of a widget. Every char text is code page 932; QString exists only at the
// widget boundary.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "PlatformQtApi.h"
#include "TextCodec.h"

namespace cp932 {

// Bytes that form no character show as U+FFFD.
PLATFORM_QT_API QString ToQString(const char* text);
PLATFORM_QT_API QString ToQString(const char* text, size_t length);
PLATFORM_QT_API QString ToQString(const std::string& text);
// A record's text field: its bytes up to the first zero, at most size.
PLATFORM_QT_API QString FieldToQString(const char* field, size_t size);
template <size_t N>
QString FieldToQString(const char (&field)[N]) {
  return FieldToQString(field, N);
}

// True when the bytes are all code page 932 characters.
PLATFORM_QT_API bool IsValidText(const std::string& text);

// Replaces what Linux input methods type for the code page 932 characters
// whose Unicode forms differ (U+301C wave dash, U+2212 minus, ...: the table
// kInputCharMap of TextCodec.h) by the forms code page 932 holds.
PLATFORM_QT_API QString MapInputChars(const QString& text);

// Encodes after MapInputChars. False, with out untouched, when a character has
// no code page 932 form; bad (when given) then holds the first such character.
// Nothing is ever written as a stand-in.
PLATFORM_QT_API bool FromQString(const QString& text, std::string& out, QString* bad = nullptr);

// For a message only, never for stored text: the text encoded with "?" for
// each character that has no code page 932 form, so that a file name the
// user must recognise can still be shown.
PLATFORM_QT_API std::string ForMessage(const QString& text);

// A path a widget holds, shown in a message: PathForMessage (TextCodec.h) of
// the path's file-system bytes, as every message shows a path.
PLATFORM_QT_API std::string PathForMessage(const QString& path);

}  // namespace cp932
