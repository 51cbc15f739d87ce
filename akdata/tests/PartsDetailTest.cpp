/*
 * Tests MakePartsDetail, which writes three part blocks chosen by a family number, and
 * FillRuleLine, which turns a heading into its rule of dashes. SampleCatalogues owns the record
 * vectors and wraps each in a Table, whose null-ended pointer array goes to the export as void**.
 * PartsDetail runs the export on a copy of the design, checks for result 0 and returns the text,
 * which the tests compare whole, search, or reduce with CommentLines to the descriptions found.
 * Tables hold bare pointers, so the vectors behind them must outlive the call. Lengths are in
 * bytes, two to a full-width character.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "DetailText.h"
#include "PartsData.h"
#include "VelaAk.h"

namespace {

using fixture::EmptyDesign;
using fixture::FilledDesign;
using fixture::Set;

// A rule of n dashes and its line end.
std::string Rule(size_t n) { return std::string(n, '-') + "\r\n"; }

template <typename Record>
Record Catalogued(const char* name, const char* doc) {
  Record r;
  std::memset(&r, 0, sizeof r);
  Set(r.Name, name);
  // Only the pointer is stored, so doc must outlive the record, as string literals do; null stands
  // for a record without a description.
  r.Doc = const_cast<char*>(doc);
  return r;
}

// A catalogue table as the editor keeps it: record pointers ended by a null
// entry, then the count.
struct Table {
  // Zeroed, so the entry after the last record is already the null that ends the table.
  TCatalogTable t{};
  template <typename Record>
  explicit Table(std::vector<Record>& records) {
    for (size_t i = 0; i < records.size(); ++i) SetCatalogEntry(t.Entry, static_cast<int32_t>(i), &records[i]);
    t.Count = static_cast<int32_t>(records.size());
  }
  Table() = default;
  void** Entries() { return t.Entry; }
};

// The catalogues of the sample design: some records match, one is found
// without a description, the disk catalogue is empty.
struct SampleCatalogues {
  // The first name contains the wanted one and has another description, so the expected text only
  // comes out if a frame needs an exact match.
  std::vector<TFrameData> frames{Catalogued<TFrameData>("ＫＲＭ－２ＸＸ", "別物"),
                                 Catalogued<TFrameData>("ＫＲＭ－２", "標準型の中量フレーム")};
  // The second name is padded with blanks and is still found, because an engine's record only has
  // to contain the design's name.
  std::vector<TEngineData> engines{Catalogued<TEngineData>("Ｖ６", "別物"),
                                   Catalogued<TEngineData>("Ｖ８ターボ          ", "高出力エンジン")};
  std::vector<TArmorData> armors{Catalogued<TArmorData>("複合装甲", nullptr)};
  std::vector<TCompData> comps{Catalogued<TCompData>("ＣＰ－３", "汎用コンピュータ")};
  std::vector<TDiskData> disks;
  std::vector<TSenData> sensors{Catalogued<TSenData>("ＷＣ－１Ｓ", "広角センサー")};
  std::vector<TEscData> escs{Catalogued<TEscData>("脱出ポッド", "標準脱出装置")};
  std::vector<TMoveData> moves{Catalogued<TMoveData>("ブースター", "短時間の加速")};
  std::vector<TTurboData> turbos{Catalogued<TTurboData>("ＴＢ－Ｘ", "反応を高める")};
  // The vectors are declared above because members are initialised in order and each Table reads
  // its vector. The order here must follow the ck constants, since Family picks tables by them:
  // propulsion stands before the escape device here, but after it in the text.
  Table tables[ckCount] = {Table(frames), Table(engines), Table(armors), Table(comps),  Table(disks),
                           Table(sensors), Table(moves),  Table(escs),  Table(turbos)};

  // The three tables of a family, in the order of its blocks.
  std::vector<void**> Family(int32_t family) {
    if (family == 0) return {tables[ckFrame].Entries(), tables[ckEngine].Entries(), tables[ckArmor].Entries()};
    if (family == 1) return {tables[ckComp].Entries(), tables[ckDisk].Entries(), tables[ckSensor].Entries()};
    return {tables[ckEsc].Entries(), tables[ckMove].Entries(), tables[ckTurbo].Entries()};
  }
};

std::string PartsDetail(TAkData ak, int32_t family, void** t1, void** t2, void** t3) {
  // The text is read up to its first zero byte. If the export wrote no terminator, the '#' filling
  // would show up in the comparison, and the zero in the last byte keeps the read inside the
  // buffer.
  std::vector<char> buf(kDetailTextSize, '#');
  buf.back() = '\0';
  EXPECT_EQ(MakePartsDetail(&ak, family, t1, t2, t3, buf.data()), 0);
  return buf.data();
}

std::string PartsDetail(const TAkData& ak, int32_t family, SampleCatalogues& catalogues) {
  std::vector<void**> t = catalogues.Family(family);
  return PartsDetail(ak, family, t[0], t[1], t[2]);
}

// The rule is as long as the heading in bytes: 16 for the part's label, 2 for the colon, 1 for the
// blank and 16 for the name make 35. Two blank lines follow each of the first two blocks and one
// follows the last. The armour's null description leaves its comment line in place but empty.
const std::string kFrameEngineArmor =
    "ムーバルフレーム： ＫＲＭ－２／ＭＣ\r\n" + Rule(35) +
    "　　価格： ３０００Ｃｒ    重量： ３００    回避修正： ５\r\n"
    "　　搭載可能なエンジンのレベル： ３  \r\n"
    "\r\n"
    "　　耐久値  頭部：１００  胴部：１００\r\n"
    "　　　　　　右腕：  ９０  左腕：  ９０\r\n"
    "　　　　　　右脚：  ８０  左脚：  ８０\r\n"
    "　　コメント： 標準型の中量フレーム\r\n"
    "\r\n"
    "\r\n"
    "エンジン： Ｖ８ターボ\r\n" +
    Rule(21) +
    "　　価格： ２０００Ｃｒ    重量： １５０    パワー： １２００\r\n"
    "　　コメント： 高出力エンジン\r\n"
    "\r\n"
    "\r\n"
    "装甲材： 複合装甲\r\n" +
    Rule(17) +
    "　　価格：     １０Ｃｒ    重量： ２\r\n"
    "\r\n"
    "　　装甲値  頭部：    ２  胴部：    ５\r\n"
    "　　　　　　右腕：    ３  左腕：    ３\r\n"
    "　　　　　　右脚：    ４  左脚：    ４\r\n"
    "　　コメント： \r\n"
    "\r\n";

// The disk catalogue is empty, so the disk's figures come from the design alone and its comment is
// blank. The sensor is found although its record's name has one more character than the design's.
const std::string kCompDiskSensor =
    "コンピュータ： ＣＰ－３\r\n" + Rule(23) +
    "　　価格： １５００Ｃｒ    重量： １０\r\n"
    "    レベル： ３\r\n"
    "　　コメント： 汎用コンピュータ\r\n"
    "\r\n"
    "\r\n"
    "ミッションディスク： ＭＤ－Ａ\r\n" +
    Rule(29) +
    "　　価格：   ６００Ｃｒ\r\n"
    "　　攻撃修正：     ４    防御修正：     １\r\n"
    "    レベル： ２\r\n"
    "　　コメント： \r\n"
    "\r\n"
    "\r\n"
    "センサー： ＷＣ－１\r\n" +
    Rule(19) +
    "　　価格：   ５００Ｃｒ    重量： ２０\r\n"
    "　　攻撃修正：     ５    防御修正：     ２\r\n"
    "　　コメント： 広角センサー\r\n"
    "\r\n";

// The minus sign is full-width too, so "－３" takes two of the blanks that pad a single digit.
const std::string kEscMoveTurbo =
    "脱出装置： 脱出ポッド\r\n" + Rule(21) +
    "　　価格：   ３００Ｃｒ    重量： ３０\r\n"
    "    脱出修正： ５\r\n"
    "　　コメント： 標準脱出装置\r\n"
    "\r\n"
    "\r\n"
    "補助推進装置： ブースター\r\n" +
    Rule(25) +
    "　　価格：   ８００Ｃｒ    重量： ４０\r\n"
    "　　攻撃修正：     １    防御修正：   －３\r\n"
    "    増加移動量： ２\r\n"
    "　　コメント： 短時間の加速\r\n"
    "\r\n"
    "\r\n"
    "反応増幅装置： ＴＢ－Ｘ\r\n" +
    Rule(23) +
    "　　価格： １０００Ｃｒ    重量： ２５\r\n"
    "    反応増幅量： ２０    増幅開始時間: ３ 分\r\n"
    "　　コメント： 反応を高める\r\n"
    "\r\n";

// Nothing bought: each heading, "未購入" and a rule six dashes longer than
// the heading.
const std::string kFrameEngineArmorEmpty = "ムーバルフレーム：未購入\r\n" + Rule(24) + "\r\n\r\n" +
                                           "エンジン：未購入\r\n" + Rule(16) + "\r\n\r\n" +
                                           "装甲材：未購入\r\n" + Rule(14) + "\r\n";
const std::string kCompDiskSensorEmpty = "コンピュータ：未購入\r\n" + Rule(20) + "\r\n\r\n" +
                                         "ミッションディスク：未購入\r\n" + Rule(26) + "\r\n\r\n" +
                                         "センサー：未購入\r\n" + Rule(16) + "\r\n";
const std::string kEscMoveTurboEmpty = "脱出装置：未購入\r\n" + Rule(16) + "\r\n\r\n" + "補助推進装置：未購入\r\n" +
                                       Rule(20) + "\r\n\r\n" + "反応増幅装置：未購入\r\n" + Rule(20) + "\r\n";

TEST(PartsDetail, EveryFamilyOfTheSampleAndTheEmptyDesign) {
  struct Case {
    int32_t family;
    bool filled;
    const std::string& expected;
  } const cases[] = {
      {0, true, kFrameEngineArmor},       {1, true, kCompDiskSensor},       {2, true, kEscMoveTurbo},
      {0, false, kFrameEngineArmorEmpty}, {1, false, kCompDiskSensorEmpty}, {2, false, kEscMoveTurboEmpty},
      // Every other family gives the escape device, propulsion and amplifier.
      {5, true, kEscMoveTurbo},           {-1, true, kEscMoveTurbo},        {-1, false, kEscMoveTurboEmpty},
  };
  for (const Case& c : cases) {
    SampleCatalogues catalogues;
    EXPECT_EQ(PartsDetail(c.filled ? FilledDesign() : EmptyDesign(), c.family, catalogues), c.expected)
        << "family " << c.family << (c.filled ? " of the sample design" : " of the empty design");
  }
}

// The comment line that the frame and engine blocks of family 0 end with.
std::string CommentLines(const std::string& text) {
  std::string lines;
  // Each comment found is closed with a bar, so an empty one still counts: "ab|v8||" is frame ab,
  // engine v8 and an empty armour comment. A part that was not bought has no comment line and adds
  // no bar.
  for (size_t at = text.find("コメント： "); at != std::string::npos; at = text.find("コメント： ", at + 1)) {
    const size_t begin = at + std::strlen("コメント： ");
    lines += text.substr(begin, text.find("\r\n", begin) - begin) + "|";
  }
  return lines;
}

TEST(PartsDetail, CatalogueRecordOfEachPart) {
  struct Case {
    const char* name;
    const char* frameName;
    const char* engineName;
    std::vector<TFrameData> frames;
    std::vector<TEngineData> engines;
    const char* comments;  // frame, engine and armour comments
  } const cases[] = {
      {"a frame takes the record named exactly as its name before the coating", "ＡＢ／ＭＣ", "Ｖ８",
       {Catalogued<TFrameData>("ＡＢＣ", "abc"), Catalogued<TFrameData>("ＡＢ", "ab")},
       {Catalogued<TEngineData>("Ｖ８", "v8")},
       "ab|v8||"},
      {"an engine takes the first record that contains its name", "ＡＢ", "V8",
       {Catalogued<TFrameData>("ＡＢ", "ab")},
       {Catalogued<TEngineData>("V8X", "v8x"), Catalogued<TEngineData>("V8      ", "v8")},
       "ab|v8x||"},
      {"the name matches on whole characters only", "ＡＢ", "ﾄ",
       // The second byte of "ζ" is the byte of "ﾄ".
       {Catalogued<TFrameData>("ＡＢ", "ab")},
       {Catalogued<TEngineData>("ζ", "greek"), Catalogued<TEngineData>("ﾄﾞ", "half")},
       "ab|half||"},
      {"an empty name takes the first record", "", "",
       {Catalogued<TFrameData>("Ｘ", "x"), Catalogued<TFrameData>("", "empty")},
       {Catalogued<TEngineData>("Ｙ", "y")},
       "empty|y||"},
      {"a record without a description gives an empty comment", "ＡＢ", "Ｖ８",
       {Catalogued<TFrameData>("ＡＢ", nullptr)},
       {Catalogued<TEngineData>("Ｖ８", nullptr), Catalogued<TEngineData>("Ｖ８", "later")},
       "|||"},
      {"no record found", "ＡＢ", "Ｖ８", {}, {}, "|||"},
  };
  // Copied because the cases are const, while Table takes its vector by non-const reference.
  for (Case c : cases) {
    TAkData ak = EmptyDesign();
    // A price other than zero makes a part count as bought; without it the block would read "未購入"
    // and show no comment.
    ak.FramePrice = 1;
    ak.EnginePrice = 1;
    ak.ArmorUnitPrice = 1;
    Set(ak.FrameName, c.frameName);
    Set(ak.EngineName, c.engineName);
    Table frames(c.frames);
    Table engines(c.engines);
    Table armors;
    EXPECT_EQ(CommentLines(PartsDetail(ak, 0, frames.Entries(), engines.Entries(), armors.Entries())), c.comments)
        << c.name;
  }
}

TEST(PartsDetail, TableIsNeverWalkedPastItsLastRecord) {
  // 99 records and, where the null entry belongs, one that would match.
  std::vector<TEngineData> records(kCatalogEntries, Catalogued<TEngineData>("other", "other"));
  // The last slot holds a record instead of null, so nothing but the table's size can end the
  // search.
  records.back() = Catalogued<TEngineData>("Ｖ８", "beyond");
  TCatalogTable table{};
  for (int32_t i = 0; i < kCatalogEntries; ++i) SetCatalogEntry(table.Entry, i, &records[static_cast<size_t>(i)]);
  TAkData ak = EmptyDesign();
  ak.EnginePrice = 1;
  Set(ak.EngineName, "Ｖ８");
  Table none;
  // One bar: the engine is the only part bought, and its comment is empty because the matching
  // record in the last slot was not reached.
  EXPECT_EQ(CommentLines(PartsDetail(ak, 0, none.Entries(), table.Entry, none.Entries())), "|");
}

TEST(PartsDetail, TablesInsidePackedRecordsAreRead) {
  // The editor keeps its tables side by side in a packed record, so a table
  // may start off a pointer boundary.
#pragma pack(push, 1)
  struct Packed {
    char pad;
    TCatalogTable table;
  };
#pragma pack(pop)
  std::vector<TTurboData> turbos{Catalogued<TTurboData>("ＴＢ－Ｘ", "found")};
  auto packed = std::make_unique<Packed>();
  std::memset(packed.get(), 0, sizeof(Packed));
  SetCatalogEntry(packed->table.Entry, 0, &turbos[0]);
  Table none;
  // The table starts right after the one-byte pad, so its address is worked out in bytes; a change
  // to pad must change the 1 as well.
  void** entries = reinterpret_cast<void**>(reinterpret_cast<unsigned char*>(packed.get()) + 1);
  const std::string text = PartsDetail(FilledDesign(), 2, none.Entries(), none.Entries(), entries);
  EXPECT_NE(text.find("　　コメント： found\r\n"), std::string::npos);
}

// After one blank the price fills at least four full-width digits, each missing digit becoming two
// blanks: 500 gets three blanks in all, while 12345 is wider than the column and is shown uncut.
TEST(PartsDetail, PriceFigures) {
  struct Case {
    int32_t price;
    const char* line;
  } const cases[] = {
      {12345, "　　価格： １２３４５Ｃｒ    重量： ０    回避修正"},
      {500, "　　価格：   ５００Ｃｒ    重量： ０    回避修正"},
  };
  for (const Case& c : cases) {
    TAkData ak = EmptyDesign();
    ak.FramePrice = c.price;
    Table none;
    const std::string text = PartsDetail(ak, 0, none.Entries(), none.Entries(), none.Entries());
    EXPECT_NE(text.find(c.line), std::string::npos) << c.price;
  }
}

// The new length is count plus the bytes before the line end: " name" has 5, and 18 + 5 = 23. Here
// count is the width of the label, so "エンジン：" with its 10 bytes and "未購入" with 6 give the rule of
// 16 in the empty design. A line without a line end counts in full, 2 + 3 = 5.
TEST(FillRuleLine, CountsTheLineWithoutItsLineEnd) {
  struct Case {
    const char* line;
    size_t count;
    size_t dashes;
  } const cases[] = {{" name\r\n", 18, 23}, {"未購入\r\n", 10, 16}, {"ab", 3, 5}, {"", 4, 4}};
  for (const Case& c : cases) {
    std::string line = c.line;
    FillRuleLine(line, c.count);
    EXPECT_EQ(line, Rule(c.dashes)) << c.line;
  }
}

}  // namespace
