/*
 * Checks the order cp932::Collate gives to code page 932 texts, and that CollateN and the byte
 * keys of CollationKey agree with it. The table kPairs feeds the tests twice: the pair test runs
 * it directly, and Texts() takes both sides of it, adds lone marks and stray bytes, and hands the
 * list to the tests of total order, sorting and keys. The narrow literals must be encoded in code
 * page 932, since the code under test sees only their bytes. One test changes the process's
 * environment and C locale, so it puts a locale back at its end.
 */
#include "Collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Reduces a result to -1, 0 or 1, so that two comparisons can be checked for equality whatever
// their size: 7 and 3 both give 1.
int Sign(int32_t v) { return (v > 0) - (v < 0); }

// Pairs whose byte order is the other way round: the first comes first.
struct Pair {
  const char* first;
  const char* second;
  const char* why;
};
// Each first must sort strictly before its second. A new entry also enters Texts(), and with it
// the triple loop of the total order test, whose work grows with the cube of the number of texts.
const Pair kPairs[] = {
    {"アイ", "いア", "kana type is folded: a before i"},
    {"ガ", "カキ", "a voiced mark counts after the characters"},
    {"ｱｲ", "イ", "width is folded: a before i"},
    {"ａｂ", "Ａｃ", "case and width are folded: b before c"},
    {"Ｂ", "c", "half-width and full-width letters mix"},
    {"１号", "Ａ型", "digits before letters"},
    {"Ａ型", "アム", "letters before kana"},
    {"アム", "亜", "kana before kanji"},
    {"ｶﾞ", "キ", "a half-width voiced kana is one character"},
    {"カ", "ガ", "plain before voiced"},
    {"が", "ガ", "equal to the second level: bytes decide"},
    {"ハ", "パ", "plain before semi-voiced"},
    {"バ", "パ", "voiced before semi-voiced"},
    {"パ", "ﾊﾟ", "equal to the second level: bytes decide"},
    {"ヴ", "エ", "vu sorts with u"},
    {"ｳﾞｧ", "ヴィ", "half-width vu and a small a"},
    {"ァ", "イ", "a small kana sorts with its plain form"},
    {"a", "Ａ", "equal to the second level: bytes decide"},
    {"A", "a", "equal to the second level: bytes decide"},
    {"!", "0", "signs before digits"},
    {"！", "0", "full-width signs before digits"},
    {"Z", "α", "Latin before Greek"},
    {"Ω", "Б", "Greek before Cyrillic"},
    {"ω", "Б", "Greek case is folded"},
    {"Я", "ア", "Cyrillic before kana"},
    {"ン", "亜", "kana before kanji"},
    {"亜", "唖", "kanji in code order"},
    {"ア", "アア", "a beginning comes first"},
    {"", "\x01", "the empty text comes first"},
};

TEST(Collation, PairsFollowTheFoldedOrderNotTheBytes) {
  for (const Pair& p : kPairs) {
    EXPECT_LT(cp932::Collate(p.first, p.second), 0) << p.why;
    EXPECT_GT(cp932::Collate(p.second, p.first), 0) << p.why;
  }
  // The pairs the weapon shop cares about most really are the other way
  // round in bytes.
  for (const char* first : {"アイ", "ガ", "ｱｲ", "ａｂ"}) {
    // The search compares contents through std::string; comparing the two char pointers would only
    // tell whether the literals share an address.
    const Pair* p = std::find_if(std::begin(kPairs), std::end(kPairs),
                                 [&](const Pair& q) { return std::string(q.first) == first; });
    ASSERT_NE(p, std::end(kPairs));
    // std::string compares bytes as unsigned: "アイ" starts with 83 and "いア" with 82, so the bytes
    // put "アイ" last while the collation puts it first.
    EXPECT_GT(std::string(p->first).compare(p->second), 0) << first;
  }
}

TEST(Collation, OnlyEqualTextsCompareEqual) {
  EXPECT_EQ(cp932::Collate("アイ", "アイ"), 0);
  EXPECT_EQ(cp932::Collate("", ""), 0);
  // Folding makes these two alike, yet the result may not be 0.
  EXPECT_NE(cp932::Collate("ｶﾞ", "ガ"), 0);
  EXPECT_NE(cp932::Collate("a", "A"), 0);
}

TEST(Collation, FixedWidthFieldsEndAtTheirLengthOrAZero) {
  const char field[4] = {'\x83', '\x41', 'B', 'C'};  // "アBC" without a terminator
  EXPECT_EQ(cp932::CollateN(field, 2, "ア", 2), 0);
  // Both sides read the same memory; only the lengths differ, so the two-byte beginning must come
  // before the whole four bytes.
  EXPECT_LT(cp932::CollateN(field, 2, field, 4), 0);
  // The zero at index 2 ends the left text although its length says 5, leaving "ab" on both sides.
  EXPECT_EQ(cp932::CollateN("ab\0zz", 5, "ab", 2), 0);
  // A lead byte cut off by the length is one byte of its own.
  EXPECT_NE(cp932::CollateN(field, 1, "ア", 2), 0);
}

// Every text a sort may meet, tricky pairs included.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const Pair& p : kPairs) {
    texts.push_back(p.first);
    texts.push_back(p.second);
  }
  for (const char* extra : {"ﾞ", "゛", "ｰ", "ー", "ラーメン", "ラメ", "\x81", "\xFF", "\xA0", "ｳﾟ", "ﾊﾞﾝ", "バン"})
    texts.push_back(extra);
  // std::unique drops only neighbours that are equal, so the sort has to come first; "アム", for
  // one, stands in two pairs.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

TEST(Collation, IsAStrictTotalOrder) {
  const std::vector<std::string> t = Texts();
  for (const auto& a : t) {
    for (const auto& b : t) {
      int ab = Sign(cp932::Collate(a.c_str(), b.c_str()));
      EXPECT_EQ(ab, -Sign(cp932::Collate(b.c_str(), a.c_str())));
      // Zero exactly for identical bytes is what makes the order total: no two different texts may
      // tie.
      EXPECT_EQ(ab == 0, a == b);
      for (const auto& c : t) {
        if (ab < 0 && cp932::Collate(b.c_str(), c.c_str()) < 0) {
          EXPECT_LT(cp932::Collate(a.c_str(), c.c_str()), 0) << "transitivity";
        }
      }
    }
  }
}

TEST(Collation, DescendingIsTheExactReverseAndIndependentOfTheLocale) {
  std::vector<std::string> ascending = Texts();
  std::reverse(ascending.begin(), ascending.end());  // start from some other order
  std::stable_sort(ascending.begin(), ascending.end(),
                   [](const std::string& a, const std::string& b) { return cp932::Collate(a.c_str(), b.c_str()) < 0; });
  std::vector<std::string> descending = Texts();
  std::stable_sort(descending.begin(), descending.end(),
                   [](const std::string& a, const std::string& b) { return cp932::Collate(b.c_str(), a.c_str()) < 0; });
  std::vector<std::string> reversed(ascending.rbegin(), ascending.rend());
  EXPECT_EQ(descending, reversed);

  const char* saved = std::getenv("LANG");
  // Copied before the loop, because setenv may invalidate the string that getenv returned.
  std::string savedLang = saved ? saved : "";
  for (const char* lang : {"C", "ja_JP.UTF-8", "ja_JP.SJIS", "en_US.UTF-8", "tr_TR.UTF-8"}) {
    setenv("LANG", lang, 1);
    // LC_ALL outranks LANG, so a value left from outside would otherwise decide the locale.
    setenv("LC_ALL", lang, 1);
    // Where a locale is not installed, setlocale fails and leaves the current one in force; the
    // sort is still checked.
    std::setlocale(LC_ALL, "");
    std::vector<std::string> again = Texts();
    std::stable_sort(again.begin(), again.end(),
                     [](const std::string& a, const std::string& b) { return cp932::Collate(a.c_str(), b.c_str()) < 0; });
    // Texts() starts in byte order, whereas ascending was sorted from the reverse. As stable sorts
    // keep ties in their starting order, two different texts that tied would come out swapped
    // here.
    EXPECT_EQ(again, ascending) << lang;
  }
  unsetenv("LC_ALL");
  setenv("LANG", savedLang.c_str(), 1);
  std::setlocale(LC_ALL, "C");
}

// Keys compared byte by byte give exactly the order of the collation itself:
// every pair of the tricky texts and of texts made at random from characters
// that fold together, and fixed-width fields without a terminator.
TEST(Collation, KeysOrderAsTheTextsCollate) {
  std::vector<std::string> texts = Texts();
  const char* const pieces[] = {"ア", "ァ", "あ", "ｱ", "ｶ", "ﾞ", "ﾟ", "ﾊ", "カ", "ガ", "が", "パ", "ﾊﾟ", "ヴ",
                                "ｳ", "ー", "ｰ", "a", "A", "Ａ", "ａ", "1", "１", "亜", "唖", "!", "！", " ",
                                "α", "Б", "\x81", "\xFF", "\x01"};
  // The fixed seed makes the same texts on every run, so the indices in a failure message can be
  // looked up again.
  std::mt19937 random(932);
  for (int t = 0; t < 400; ++t) {
    std::string text;
    // Takes 0 to 8 pieces, so empty texts occur too. Pieces may merge: "\x81" followed by "A"
    // reads as one two-byte character.
    for (size_t n = random() % 9; n > 0; --n) text += pieces[random() % std::size(pieces)];
    texts.push_back(text);
  }
  const std::string field = "ｶﾞ亜\x83";  // a lead byte cut off by the field's end
  auto keyOf = [](const char* text, size_t length) {
    // Eight spare bytes of 0xEE follow the stated size, so a key that runs over it by one byte
    // changes the filler instead of foreign memory.
    std::vector<unsigned char> key(cp932::CollationKeySize(length) + 8, 0xEE);
    const size_t n = cp932::CollationKey(text, length, key.data());
    EXPECT_LE(n, cp932::CollationKeySize(length));
    EXPECT_EQ(key[cp932::CollationKeySize(length)], 0xEE) << "written beyond the size";
    // Cut to the bytes really written, or the filler would take part in the comparisons.
    key.resize(n);
    return key;
  };
  std::vector<std::vector<unsigned char>> keys;
  for (const std::string& t : texts) keys.push_back(keyOf(t.c_str(), t.size()));
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = 0; j < texts.size(); ++j) {
      // Vectors of unsigned char compare byte by byte, with a key that is the beginning of another
      // first. Signed bytes would put 0x83 before ASCII.
      const int byKeys = keys[i] < keys[j] ? -1 : keys[j] < keys[i] ? 1 : 0;
      ASSERT_EQ(byKeys, Sign(cp932::Collate(texts[i].c_str(), texts[j].c_str())))
          << "text " << i << " and text " << j;
    }
  }
  // The field is B6 DE 88 9F 83, so the lengths 0 to 5 also cut between kana and voiced mark (1)
  // and inside the kanji (3).
  for (size_t length = 0; length <= field.size(); ++length) {
    for (const std::string& t : {std::string("ｶﾞ"), std::string("ガ亜"), std::string("ｶﾞ亜")}) {
      const int byKeys = keyOf(field.c_str(), length) < keyOf(t.c_str(), t.size()) ? -1
                         : keyOf(t.c_str(), t.size()) < keyOf(field.c_str(), length) ? 1 : 0;
      EXPECT_EQ(byKeys, Sign(cp932::CollateN(field.c_str(), length, t.c_str(), t.size()))) << length << " " << t;
    }
  }
}

TEST(Collation, TheMixedChainOfTheShop) {
  const char* chain[] = {"１号", "Ａ型", "アム", "亜"};
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    // Compares each text with all later ones, six pairs in all, not just with its neighbour.
    for (size_t j = i + 1; j < std::size(chain); ++j) EXPECT_LT(cp932::Collate(chain[i], chain[j]), 0) << i << " " << j;
  }
}

}  // namespace
