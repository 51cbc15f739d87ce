// The full-size database: the largest one the loaders take, for the tests
// that must see every table filled and for the load benchmark.
#include <set>

#include "Cp932.h"
#include "Database.h"

namespace mksample {

namespace {

// The characters of a code page 932 text, each kept whole.
std::vector<std::string> Chars(const std::string& text) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < text.size();) {
    size_t n = cp932::CharLen(text.c_str() + i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

// Exactly `bytes` bytes: the pattern's characters repeated from `start`, and
// one ASCII letter when a two-byte character would not fit.
std::string Fill(const std::string& pattern, size_t bytes, size_t start = 0) {
  // The loop adds a character only while two more bytes fit, so it stops at most one byte short.
  // For 79 bytes, 39 two-byte characters make 78 and the 'x' brings 79. The pattern must not be
  // empty, because the index is taken modulo its length.
  std::vector<std::string> chars = Chars(pattern);
  std::string out;
  for (size_t i = start; out.size() + 2 <= bytes; ++i) out += chars[i % chars.size()];
  if (out.size() < bytes) out += 'x';
  return out;
}

// A number in full-width digits, `digits` wide with leading zeros.
std::string WideNumber(int value, int digits) {
  // Each digit takes two bytes. For value 42 and 5 digits, scale starts at 10000 and gives 0, 0,
  // 0, 4, 2; digits beyond the given width are dropped.
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  int scale = 1;
  for (int d = 1; d < digits; ++d) scale *= 10;
  std::string out;
  for (; scale > 0; scale /= 10) out += kDigits[(value / scale) % 10];
  return out;
}

// A value that takes every column of a number field of `width`.
int32_t Widest(int width, int i) {
  // Width 3 gives low = 100 and results from 100 to 999, starting over after 900 values of i. A
  // width above 9 would overflow 9 * low.
  int32_t low = 1;
  for (int k = 1; k < width; ++k) low *= 10;
  return low + i % (9 * low);
}

const char* const kAttribChars =
    "射白切投突叩打剣盾推受電煙ＭＲＧＢＰＸＡＨＣＤＥＦＩＪＫＬＮＯＱＳＴＵＶＷＹＺ"
    "火水風雷光闇氷炎鋼鉄速重軽遠近連散貫爆熱冷毒磁波";

// Kept in the order of CatalogFormats(), because one index k picks both the prefix and the format.
const char* const kNamePrefix[kCatalogs] = {"フレーム",   "機関",       "装甲材質試作型", "電脳制御",
                                            "戦術ディスク", "複合センサー型式", "補助推進装置試作型",
                                            "脱出装置型式", "反応増幅器"};

}  // namespace

Database MakeFullSizeDatabase() {
  Database db;
  db.version = Fill("全規模武装データ版", 79);

  std::vector<std::string> attribs = Chars(kAttribChars);
  if (attribs.size() != 63 || std::set<std::string>(attribs.begin(), attribs.end()).size() != 63)
    throw SourceError("the full-size attribute set must hold 63 distinct characters");
  static const char* const kMounts[] = {"肩", "腕", "手", "無"};
  for (int i = 0; i < 800; ++i) {
    Weapon w;
    // Ten two-byte characters and five digits make the 30 bytes ParseWeapons allows for a name.
    w.name = "長距離汎用試作兵装第" + WideNumber(i + 1, 5);
    w.mount = kMounts[i % 4];
    w.handUse = (i / 4) % 3;
    // Nine characters make 18 bytes, the limit for an attribute text. With 63 in the set, weapons
    // 0 to 6 use each one once and weapon 7 starts over.
    for (size_t k = 0; k < 9; ++k) w.attrib += attribs[(static_cast<size_t>(i) * 9 + k) % attribs.size()];
    w.comment = Fill("全項目を最大幅まで埋めた試験用の武装説明文", 60, static_cast<size_t>(i));
    w.price = 10000 + i;
    w.weight = 100 + i % 900;
    w.totalAmmo = 60;
    w.attackCount = 3;
    w.autoAmmo = 6;
    for (size_t k = 0; k < 9; ++k) {
      w.hit[k] = static_cast<int32_t>(90 - 5 * k);
      w.power[k] = static_cast<int32_t>(20 - k);
    }
    w.destruct = 5;
    w.hitTaken = 10;
    w.armor = 8;
    db.weapons.push_back(w);
  }

  const auto& formats = CatalogFormats();
  for (size_t k = 0; k < formats.size(); ++k) {
    const CatalogFormat& f = formats[k];
    for (int i = 0; i < 99; ++i) {
      CatalogRecord r;
      for (size_t c = 0; c < f.columns.size(); ++c) {
        const CatalogColumn& col = f.columns[c];
        if (c == 0) {
          // The six bytes held back take the three full-width digits that make the names differ. A
          // first column narrower than 6 would wrap the unsigned subtraction.
          r.text.push_back(Fill(kNamePrefix[k], static_cast<size_t>(col.width) - 6) + WideNumber(i + 1, 3));
          r.number.push_back(0);
        } else if (col.text) {
          static const char* const kTypes[] = {"WC", "LC", "IR"};
          r.text.push_back(kTypes[i % 3]);
          r.number.push_back(0);
        } else {
          r.text.emplace_back();
          r.number.push_back(Widest(col.width, i));
        }
      }
      db.catalogs[k].push_back(r);
    }
    for (const CatalogRecord& r : db.catalogs[k]) {
      std::string line = r.Name();
      line.resize(static_cast<size_t>(f.NameWidth()), ' ');
      db.partsDoc.push_back(line + Fill("この部品の説明を一行の最大幅まで書いた文", 254 - line.size()));
    }
  }
  for (const std::string& a : attribs)
    db.partsDoc.push_back("○" + a + " " + Fill("この属性の説明を一行の最大幅まで書いた文", 249));

  for (const char* file : {"pilot.trg", "comp.trg", "owner.trg"}) {
    TextFile t{file, {}};
    for (int i = 0; i < 256; ++i) {
      // Adding 1000 and cutting the first digit pads to three places: 7 becomes 1007, then 007.
      // The two words then take 28 + 3 = 31 and 12 + 3 = 15 bytes, the limits in ParseTriggers.
      std::string n = std::to_string(1000 + i).substr(1);
      t.lines.push_back(Fill("口調見本の言葉で最大幅の語句", 28) + n + " " + Fill("保存用の語句", 12) + n);
    }
    db.triggers.push_back(t);
  }

  Selection all{"full.wpn", Fill("全武装を収めた選択", 79), Fill("八百の武装すべてを逆順に並べた選択ファイル", 255), {}};
  for (int i = 799; i >= 0; --i) all.indices.push_back(i);
  db.selections.push_back(all);
  return db;
}

}  // namespace mksample
