// Conversion between code page 932 bytes and UTF-8, for diagnostics, the
// sample-data tool and the tests. Widgets convert through the Qt helper.
#pragma once

#include <string>

#include "PlatformApi.h"

namespace cp932 {

// Undecodable bytes become U+FFFD.
PLATFORM_API std::string ToUtf8(const std::string& cp932);

// Maps the characters that Linux input methods produce for some code page 932
// characters (wave dash, minus, ...) to the forms code page 932 holds.
PLATFORM_API std::string MapInputChars(const std::string& utf8);

// Converts after MapInputChars. Returns false (and leaves out untouched) when a character has no code page
// 932 form.
PLATFORM_API bool FromUtf8(const std::string& utf8, std::string& out);

}  // namespace cp932
