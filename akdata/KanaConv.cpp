#include "KanaConv.h"

#include <cstring>
#include <string>

#include "Cp932.h"
#include "TextBuilder.h"

namespace {

// Full-width forms of 0x20 to 0x7E, two bytes each, in code order.
constexpr char kWideAscii[] =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    "‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
static_assert(sizeof kWideAscii - 1 == 2 * (0x7E - 0x20 + 1), "one full-width form per ASCII character");

// Full-width forms of the half-width katakana and signs 0xA1 to 0xDF.
constexpr char kWideKana[] =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
    "ナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(sizeof kWideKana - 1 == 2 * (0xDF - 0xA1 + 1), "one full-width form per half-width character");

// Full-width katakana in code order (0x8340 to 0x8396) with the half-width
// letter each narrows to; hiragana (0x829F to 0x82F1) follow the same order
// up to "ん" and narrow alike.
constexpr char kKatakana[] =
    "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
    "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ";
constexpr char kHiragana[] =
    "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
    "なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん";
constexpr char kKanaNarrow[] =
    "ｧｱｨｲｩｳｪｴｫｵｶｶｷｷｸｸｹｹｺｺｻｻｼｼｽｽｾｾｿｿﾀﾀﾁﾁｯﾂﾂﾃﾃﾄﾄ"
    "ﾅﾆﾇﾈﾉﾊﾊﾊﾋﾋﾋﾌﾌﾌﾍﾍﾍﾎﾎﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝｳｶｹ";
static_assert(sizeof kKatakana - 1 == 2 * (sizeof kKanaNarrow - 1), "one narrow letter per katakana");
static_assert(sizeof kHiragana - 1 == 2 * (0x82F1 - 0x829F + 1), "hiragana run from ぁ to ん");

constexpr char kVoiced[] =
    "がぎぐげござじずぜぞだぢづでどばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr char kSemiVoiced[] = "ぱぴぷぺぽパピプペポ";

constexpr unsigned char kVoicedMark = 0xDE;      // "ﾞ"
constexpr unsigned char kSemiVoicedMark = 0xDF;  // "ﾟ"

// Every character with a one-byte form has a lead byte of 0x81 to 0x83.
constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLeads = 3;

struct Narrowing {
  unsigned char base = 0;  // 0: no one-byte form
  unsigned char mark = 0;  // voiced or semi-voiced mark, or 0
};

class NarrowTable {
 public:
  NarrowTable() {
    for (unsigned c = 0x20; c <= 0x7E; ++c) Set(kWideAscii + 2 * (c - 0x20), c);
    for (unsigned c = 0xA1; c <= 0xDF; ++c) Set(kWideKana + 2 * (c - 0xA1), c);
    for (size_t i = 0; i < sizeof kKanaNarrow - 1; ++i) {
      const unsigned char base = static_cast<unsigned char>(kKanaNarrow[i]);
      Set(kKatakana + 2 * i, base);
      if (2 * i < sizeof kHiragana - 1) Set(kHiragana + 2 * i, base);
    }
    Mark(kVoiced, sizeof kVoiced - 1, kVoicedMark);
    Mark(kSemiVoiced, sizeof kSemiVoiced - 1, kSemiVoicedMark);
  }

  Narrowing Find(unsigned char lead, unsigned char trail) const {
    if (lead < kFirstLead || lead >= kFirstLead + kLeads) return {};
    return entries_[Index(lead, trail)];
  }

 private:
  static size_t Index(unsigned char lead, unsigned char trail) { return (lead - kFirstLead) * 256u + trail; }
  static size_t Index(const char* ch) {
    return Index(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
  }
  void Set(const char* ch, unsigned base) {
    // Where the tables overlap (katakana of the widening table) they agree.
    Narrowing& n = entries_[Index(ch)];
    if (n.base == 0) n.base = static_cast<unsigned char>(base);
  }
  void Mark(const char* chars, size_t len, unsigned char mark) {
    for (size_t i = 0; i < len; i += 2) entries_[Index(chars + i)].mark = mark;
  }

  Narrowing entries_[kLeads * 256];
};

const NarrowTable& Narrow() {
  static const NarrowTable table;
  return table;
}

// Walks the characters of a text; a lone lead byte at the end is dropped.
template <typename Fn>
void ForEachChar(const char* text, Fn fn) {
  for (size_t i = 0; text[i] != '\0';) {
    if (cp932::IsLeadByte(text[i])) {
      if (text[i + 1] == '\0') break;
      fn(text + i, 2);
      i += 2;
    } else {
      fn(text + i, 1);
      i += 1;
    }
  }
}

bool IsSeparator(const char* ch, size_t len) {
  static const char* const kSeparators[] = {"･", "・", "=", "＝", "&", "＆", " ", "　"};
  for (const char* s : kSeparators) {
    if (std::strlen(s) == len && std::memcmp(s, ch, len) == 0) return true;
  }
  return false;
}

}  // namespace

int32_t HanToZen(const char* source, char* dest, size_t size) {
  TextBuilder out(dest, size);
  ForEachChar(source, [&](const char* ch, size_t len) {
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if (len == 1 && c >= 0x20 && c <= 0x7E) {
      out.AppendN(kWideAscii + 2 * (c - 0x20), 2);
    } else if (len == 1 && cp932::IsHalfKana(c)) {
      out.AppendN(kWideKana + 2 * (c - 0xA1), 2);
    } else {
      out.AppendN(ch, len);
    }
  });
  return static_cast<int32_t>(out.Length());
}

int32_t ZenToHan(const char* source, char* dest, size_t size) {
  TextBuilder out(dest, size);
  bool full = false;
  ForEachChar(source, [&](const char* ch, size_t len) {
    Narrowing n;
    if (len == 2) n = Narrow().Find(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
    const char narrowed[2] = {static_cast<char>(n.base), static_cast<char>(n.mark)};
    const char* piece = n.base != 0 ? narrowed : ch;
    const size_t pieceLen = n.base != 0 ? (n.mark != 0 ? 2 : 1) : len;
    // A letter and its mark stand for one character: both or neither.
    if (full || out.Length() + pieceLen >= size) {
      full = true;
      return;
    }
    out.AppendN(piece, pieceLen);
  });
  return static_cast<int32_t>(out.Length());
}

int32_t NameFirstPart(const char* source, char* dest, size_t size) {
  TextBuilder out(dest, size);
  bool done = false;
  ForEachChar(source, [&](const char* ch, size_t len) {
    if (done || IsSeparator(ch, len)) {
      done = true;
      return;
    }
    out.AppendN(ch, len);
  });
  return static_cast<int32_t>(out.Length());
}

void ShortenName(const char* source, int32_t width, char* dest) {
  const size_t sourceLen = std::strlen(source);
  const size_t limit = width < 0 ? 0 : static_cast<size_t>(width);
  std::string narrowed(sourceLen + 1, '\0');
  const size_t narrowedLen = static_cast<size_t>(ZenToHan(source, narrowed.data(), narrowed.size()));
  std::string first(sourceLen + 1, '\0');
  const size_t firstLen = static_cast<size_t>(NameFirstPart(source, first.data(), first.size()));

  const char* pick = nullptr;
  if (sourceLen <= limit) pick = source;
  else if (narrowedLen <= limit) pick = narrowed.c_str();
  else if (firstLen <= limit) pick = first.c_str();
  if (pick != nullptr) {
    TextBuilder(dest, sourceLen + 1).Append(pick);
    return;
  }
  // Cut the narrowed form on a whole character.
  TextBuilder(dest, limit + 1).AppendN(narrowed.data(), narrowedLen);
}
