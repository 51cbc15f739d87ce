#include "Collation.h"

#include <cstring>

#include "Cp932.h"

namespace cp932 {

namespace {

// Groups of the first level, in their order.
enum Group : uint32_t {
  kControl = 1,
  kSymbol,
  kDigit,
  kLatin,
  kGreek,
  kCyrillic,
  kKana,
  kKanji,
  kOther,
};

// Ordinals are character codes or smaller, so a first level fits in 24 bits.
constexpr uint32_t Primary(Group group, uint32_t ordinal) { return (static_cast<uint32_t>(group) << 16) | ordinal; }

// Voiced marks of the second level.
constexpr uint8_t kPlain = 0;
constexpr uint8_t kVoiced = 1;
constexpr uint8_t kSemiVoiced = 2;

struct Key {
  uint32_t primary;
  uint8_t voice;
};

// The kana table of the code page, hiragana 0x829F-0x82F1 and katakana
// 0x8340-0x8396 in the same order: for each place, S a small kana (its plain
// form follows it), N a plain kana, V a voiced one (its plain form precedes
// it), P a semi-voiced one (two places after its plain form).
constexpr char kKanaKinds[] =
    "SNSNSNSNSN"       // a i u e o
    "NVNVNVNVNV"       // ka .. go
    "NVNVNVNVNV"       // sa .. zo
    "NVNV"             // ta da chi di
    "SNV"              // small tsu, tsu, du
    "NVNV"             // te de to do
    "NNNNN"            // na .. no
    "NVPNVPNVPNVPNVP"  // ha .. po
    "NNNNN"            // ma .. mo
    "SNSNSN"           // ya yu yo
    "NNNNN"            // ra .. ro
    "SNNNNN";          // small wa, wa, wi, we, wo, n
constexpr int kKanaPlaces = sizeof kKanaKinds - 1;
static_assert(kKanaPlaces == 83, "hiragana 0x829F-0x82F1");

// Katakana beyond the hiragana table: vu, small ka, small ke.
constexpr int kKatakanaVu = 83;
constexpr int kKatakanaSmallKa = 84;
constexpr int kKatakanaSmallKe = 85;
constexpr int kPlaceU = 5;
constexpr int kPlaceKa = 10;
constexpr int kPlaceKe = 16;

Key KanaKey(int place) {
  if (place == kKatakanaVu) return Key{Primary(kKana, kPlaceU), kVoiced};
  if (place == kKatakanaSmallKa) return Key{Primary(kKana, kPlaceKa), kPlain};
  if (place == kKatakanaSmallKe) return Key{Primary(kKana, kPlaceKe), kPlain};
  switch (kKanaKinds[place]) {
    case 'S':
      return Key{Primary(kKana, static_cast<uint32_t>(place + 1)), kPlain};
    case 'V':
      return Key{Primary(kKana, static_cast<uint32_t>(place - 1)), kVoiced};
    case 'P':
      return Key{Primary(kKana, static_cast<uint32_t>(place - 2)), kSemiVoiced};
    default:
      return Key{Primary(kKana, static_cast<uint32_t>(place)), kPlain};
  }
}

// Place of a katakana code in the kana table (-1 for none).
int KatakanaPlace(uint32_t code) {
  if (code >= 0x8340 && code <= 0x837E) return static_cast<int>(code - 0x8340);
  if (code >= 0x8380 && code <= 0x8396) return static_cast<int>(code - 0x8380 + 63);
  return -1;
}

// Full-width katakana of the half-width katakana 0xA6-0xDD (0xB0, the
// long-vowel mark, is a symbol).
constexpr uint16_t kHalfKana[] = {
    0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345,
    0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360,
    0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D,
    0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393};
static_assert(sizeof kHalfKana / sizeof kHalfKana[0] == 0xDD - 0xA6 + 1, "half-width katakana 0xA6-0xDD");

// Full-width forms of the ASCII signs 0x20-0x7E (0 for digits and letters),
// so that a sign and its full-width twin share their first level.
constexpr uint16_t kAsciiSigns[] = {
    0x8140, 0x8149, 0xFA57, 0x8194, 0x8190, 0x8193, 0x8195, 0xFA56, 0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C,
    0x8144, 0x815E, 0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0x8146, 0x8147,
    0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0x816D, 0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0x816F, 0x8162, 0x8170, 0x8160};
static_assert(sizeof kAsciiSigns / sizeof kAsciiSigns[0] == 0x7F - 0x20, "ASCII signs 0x20-0x7E");

// Signs of the half-width katakana block (0xA1-0xA5, 0xB0, 0xDE, 0xDF).
uint32_t HalfSign(unsigned char c) {
  switch (c) {
    case 0xA1: return 0x8142;  // full stop
    case 0xA2: return 0x8175;  // opening bracket
    case 0xA3: return 0x8176;  // closing bracket
    case 0xA4: return 0x8141;  // comma
    case 0xA5: return 0x8145;  // middle dot
    case 0xB0: return 0x815B;  // long-vowel mark
    case 0xDE: return 0x814A;  // voiced mark
    default: return 0x814B;    // semi-voiced mark
  }
}

bool InRange(uint32_t code, uint32_t low, uint32_t high) { return code >= low && code <= high; }

Key TwoByteKey(uint32_t code) {
  if (InRange(code, 0x824F, 0x8258)) return Key{Primary(kDigit, code - 0x824F), kPlain};
  if (InRange(code, 0x8260, 0x8279)) return Key{Primary(kLatin, code - 0x8260), kPlain};
  if (InRange(code, 0x8281, 0x829A)) return Key{Primary(kLatin, code - 0x8281), kPlain};
  if (InRange(code, 0x829F, 0x82F1)) return KanaKey(static_cast<int>(code - 0x829F));
  int katakana = KatakanaPlace(code);
  if (katakana >= 0) return KanaKey(katakana);
  if (InRange(code, 0x839F, 0x83B6)) return Key{Primary(kGreek, code - 0x839F), kPlain};
  if (InRange(code, 0x83BF, 0x83D6)) return Key{Primary(kGreek, code - 0x83BF), kPlain};
  if (InRange(code, 0x8440, 0x8460)) return Key{Primary(kCyrillic, code - 0x8440), kPlain};
  if (InRange(code, 0x8470, 0x847E)) return Key{Primary(kCyrillic, code - 0x8470), kPlain};
  if (InRange(code, 0x8480, 0x8491)) return Key{Primary(kCyrillic, code - 0x8471), kPlain};
  if (InRange(code, 0x889F, 0x9FFC) || InRange(code, 0xE040, 0xEAA4) || InRange(code, 0xED40, 0xEEEC) ||
      InRange(code, 0xFA5C, 0xFC4B))
    return Key{Primary(kKanji, code), kPlain};
  // The full-width apostrophe and quotation mark have two codes each.
  if (code == 0xEEFB) return Key{Primary(kSymbol, 0xFA56), kPlain};
  if (code == 0xEEFC) return Key{Primary(kSymbol, 0xFA57), kPlain};
  if (InRange(code, 0x8140, 0x81FC) || InRange(code, 0x849F, 0x84BE) || InRange(code, 0x8740, 0x879C) ||
      InRange(code, 0xEEEF, 0xEEFC) || InRange(code, 0xFA40, 0xFA5B))
    return Key{Primary(kSymbol, code), kPlain};
  return Key{Primary(kOther, code), kPlain};
}

// The key of the character at s[pos] (pos < length); returns its bytes.
size_t NextKey(const unsigned char* s, size_t length, size_t pos, Key& key) {
  unsigned char c = s[pos];
  if (IsLeadByte(c) && pos + 1 < length) {
    key = TwoByteKey(static_cast<uint32_t>(c) << 8 | s[pos + 1]);
    return 2;
  }
  if (c < 0x20 || c == 0x7F) {
    key = Key{Primary(kControl, c), kPlain};
  } else if (c >= '0' && c <= '9') {
    key = Key{Primary(kDigit, c - '0'), kPlain};
  } else if (c >= 'A' && c <= 'Z') {
    key = Key{Primary(kLatin, c - 'A'), kPlain};
  } else if (c >= 'a' && c <= 'z') {
    key = Key{Primary(kLatin, c - 'a'), kPlain};
  } else if (c < 0x7F) {
    key = Key{Primary(kSymbol, kAsciiSigns[c - 0x20]), kPlain};
  } else if (c >= 0xA6 && c <= 0xDD && c != 0xB0) {
    int place = KatakanaPlace(kHalfKana[c - 0xA6]);
    key = KanaKey(place);
    // A following voiced or semi-voiced mark makes the kana voiced when the
    // kana has that form.
    if (pos + 1 < length && key.voice == kPlain) {
      unsigned char mark = s[pos + 1];
      bool plain = kKanaKinds[place] == 'N';
      if (mark == 0xDE && plain && place == kPlaceU) {
        key.voice = kVoiced;
        return 2;
      }
      if (mark == 0xDE && plain && place + 1 < kKanaPlaces && kKanaKinds[place + 1] == 'V') {
        key.voice = kVoiced;
        return 2;
      }
      if (mark == 0xDF && plain && place + 2 < kKanaPlaces && kKanaKinds[place + 2] == 'P') {
        key.voice = kSemiVoiced;
        return 2;
      }
    }
  } else if (c >= 0xA1 && c <= 0xDF) {
    key = Key{Primary(kSymbol, HalfSign(c)), kPlain};
  } else {
    key = Key{Primary(kOther, c), kPlain};
  }
  return 1;
}

}  // namespace

int32_t CollateN(const char* a, size_t aLength, const char* b, size_t bLength) {
  aLength = strnlen(a, aLength);
  bLength = strnlen(b, bLength);
  const auto* sa = reinterpret_cast<const unsigned char*>(a);
  const auto* sb = reinterpret_cast<const unsigned char*>(b);

  int32_t voiceOrder = 0;
  size_t i = 0, j = 0;
  while (i < aLength && j < bLength) {
    Key ka, kb;
    i += NextKey(sa, aLength, i, ka);
    j += NextKey(sb, bLength, j, kb);
    if (ka.primary != kb.primary) return ka.primary < kb.primary ? -1 : 1;
    if (voiceOrder == 0 && ka.voice != kb.voice) voiceOrder = ka.voice < kb.voice ? -1 : 1;
  }
  if (i < aLength) return 1;
  if (j < bLength) return -1;
  if (voiceOrder != 0) return voiceOrder;

  size_t common = aLength < bLength ? aLength : bLength;
  int bytes = std::memcmp(sa, sb, common);
  if (bytes != 0) return bytes < 0 ? -1 : 1;
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  return 0;
}

// The key holds the three levels in turn: each character's first level in
// three bytes (group, then ordinal; the group is never 0) and a 0 that ends
// them, so a text that is the beginning of another comes first; then one
// byte of voiced mark for each character (texts equal to the first level
// have as many characters); then the text's bytes (never 0) and a 0.
size_t CollationKey(const char* text, size_t length, unsigned char* key) {
  length = strnlen(text, length);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  // The voiced marks wait past where the first level can reach (3 bytes a
  // character at most) until the number of characters is known.
  unsigned char* const voices = key + 4 * length + 1;
  size_t chars = 0;
  for (size_t i = 0; i < length; ++chars) {
    Key k;
    i += NextKey(s, length, i, k);
    key[3 * chars] = static_cast<unsigned char>(k.primary >> 16);
    key[3 * chars + 1] = static_cast<unsigned char>(k.primary >> 8);
    key[3 * chars + 2] = static_cast<unsigned char>(k.primary);
    voices[chars] = k.voice;
  }
  size_t n = 3 * chars;
  key[n++] = 0;
  std::memmove(key + n, voices, chars);
  n += chars;
  std::memcpy(key + n, s, length);
  n += length;
  key[n++] = 0;
  return n;
}

int32_t Collate(const char* a, const char* b) { return CollateN(a, std::strlen(a), b, std::strlen(b)); }

}  // namespace cp932
