// The build tool and the tests convert through iconv (TextCodec), the editor's
// widgets through Qt (QtText). A character one of them takes and the other
// refuses, or stores as other bytes, would let a design hold a text that the
// other side reads differently; so both are run over every code point.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "QtText.h"
#include "TextCodec.h"

namespace {

// The character alone (QString::fromUcs4 would take U+FEFF for a byte order
// mark and drop it).
QString QStringOf(char32_t c) {
  if (c < 0x10000) return QString(QChar(static_cast<char16_t>(c)));
  const char16_t pair[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
  return QString(reinterpret_cast<const QChar*>(pair), 2);
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char b : bytes) {
    s += kDigits[b >> 4];
    s += kDigits[b & 15];
  }
  return s;
}

TEST(ConverterAgreement, BothConvertersTakeAndRefuseTheSameCharacters) {
  std::vector<std::string> differences;
  int taken = 0;
  for (char32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // no character
    std::string byIconv;
    const bool iconvTakes = cp932::FromUtf8(cp932::Utf8Of(c), byIconv);
    std::string byQt;
    const bool qtTakes = cp932::FromQString(QStringOf(c), byQt);
    if (iconvTakes != qtTakes || (iconvTakes && byIconv != byQt)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      differences.push_back(std::string(code) + " iconv " + (iconvTakes ? Hex(byIconv) : "refuses") + ", Qt " +
                            (qtTakes ? Hex(byQt) : "refuses"));
    }
    taken += iconvTakes ? 1 : 0;
  }
  std::string shown;
  for (size_t i = 0; i < differences.size() && i < 40; ++i) shown += differences[i] + "\n";
  EXPECT_TRUE(differences.empty()) << differences.size() << " differences:\n" << shown;
  // Code page 932 holds some 7,900 characters; a converter that took far
  // fewer would make the comparison say little.
  EXPECT_GT(taken, 7000);
}

}  // namespace
