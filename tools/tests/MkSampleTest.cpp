#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Database.h"

namespace {

using namespace mksample;

// Sources are UTF-8 (u8 literals); what the tool makes of them is code page
// 932, as are the plain literals of this file.

// The refusal of a malformed source, or "" when it was accepted.
std::string Refusal(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const SourceError& e) {
    return e.what();
  }
  return "";
}

Database SmallDatabase() {
  Database db;
  db.version = "V1";
  db.weapons = ParseWeapons(ParseSourceText("w.txt", u8"weapon ガン\nmount 手 1\nprice 300\nweight 10\nammo 12 2 4\n"));
  const auto& f = CatalogFormats();
  db.catalogs[0] = ParseCatalog(f[0], ParseSourceText("f.txt", u8"ＲＶＭ−４５ | 2400 | 230 | 10 | 60 | 70 | 120 | 80 | 2"));
  db.catalogs[1] = ParseCatalog(f[1], ParseSourceText("e.txt", u8"ＺＥ−２０ | 2000 | 120 | 2900"));
  return db;
}

TEST(MkSampleSource, MalformedLinesAreRefusedWithFileAndLine) {
  const auto& formats = CatalogFormats();
  Database db = SmallDatabase();
  const struct {
    std::function<void()> parse;
    const char* expected;
  } cases[] = {
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"# c\nprice 3\n")); }, "w.txt:2: \"price\" before the first"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon A\nmount 足\n")); }, "w.txt:2: mount"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon A\nmount 手\nhit 1 2 3\n")); },
       "w.txt:3: hit takes 9 number(s), found 3"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon A\nmount 手\nprice 40000\n")); },
       "w.txt:3: price: 40000 does not fit 16 bits"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon A\nmount 手\nweight ten\n")); },
       "w.txt:3: weight: \"ten\" is not a whole number"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon ０１２３４５６７８９０１２３４５\n")); },
       "w.txt:1: weapon name"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon A\nprice 1\n")); }, "w.txt:1: weapon \"A\" has no mount"},
      {[] { ParseWeapons(ParseSourceText("w.txt", u8"weapon A\nmount 肩\ncolour red\n")); },
       "w.txt:3: unknown weapon field"},
      {[&] { ParseCatalog(formats[0], ParseSourceText("f.txt", u8"\nA | 1 | 2\n")); },
       "f.txt:2: frame records have 9 columns"},
      {[&] { ParseCatalog(formats[8], ParseSourceText("t.txt", u8"T | 100 | 1 | 1\n")); },
       "t.txt:1: amount 100 does not fit its 2 columns"},
      {[&] { ParseCatalog(formats[8], ParseSourceText("t.txt", u8"オーバードライブ改 | 1 | 1 | 1\n")); },
       "t.txt:1: name"},
      {[&] { ParsePartsDoc(db, ParseSourceText("d.txt", u8"frame ＲＶＸ | text\n")); }, "d.txt:1: no frame"},
      {[&] { ParsePartsDoc(db, ParseSourceText("d.txt", u8"attr 射撃 | text\n")); },
       "d.txt:1: an attribute is one two-byte character"},
      {[&] { ParsePartsDoc(db, ParseSourceText("d.txt", u8"gadget X | text\n")); }, "d.txt:1: unknown kind"},
      {[&] { ParsePartsDoc(db, ParseSourceText("d.txt", "> " + std::string(255, 'h') + "\n")); },
       "d.txt:1: the document line"},
      {[] { ParseTriggers(ParseSourceText("g.txt", u8"[pilot.trg]\none two three\n")); },
       "g.txt:2: a trigger entry is two words"},
      {[] { ParseTriggers(ParseSourceText("g.txt", u8"[other.trg]\n")); }, "g.txt:1: the trigger lists are"},
      {[] { ParseTriggers(ParseSourceText("g.txt", "[pilot.trg]\n> " + std::string(255, 'c') + "\n")); },
       "g.txt:2: the line"},
      {[&] { ParseSelections(db, ParseSourceText("s.txt", u8"[a.wpn]\nweapon = ナイフ\n")); }, "s.txt:2: no weapon"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nak.nmae = X\n")); },
       "k.txt:2: unknown design key"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nframe = ＲＶＬ−３０\n")); }, "k.txt:2: no frame"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nweapon1 = ガン | 頭\n")); },
       "k.txt:2: unknown mount place"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nak.name = say \"hi\"\n")); },
       "k.txt:2: ak.name: a text holds no double quote"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nplan = 1 2\n")); }, "k.txt:2: plan takes 3"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[../a.dat]\n")); }, "k.txt:1: a design is a file name"},
      {[&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.txt]\n")); }, "k.txt:1: a design is a file name"},
      {[] { ParseSourceText("x.txt", u8"ok\n\xF0\x9F\x98\x80\n"); }, "x.txt:2: not UTF-8, or a character without"},
  };
  for (const auto& c : cases) {
    std::string refusal = Refusal(c.parse);
    EXPECT_NE(refusal.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot: " << refusal;
  }
}

// Values a design copies from the database must fit the design's fields as
// well: the weapon-data version of a design holds 31 bytes, the version file
// 79.
TEST(MkSampleSource, ACopiedTextTooLongForItsFieldIsRefused) {
  Database db = SmallDatabase();
  db.version = std::string(32, 'v');
  EXPECT_NE(Refusal([&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nak.name = X\n")); })
                .find("a.dat: weapon.version"),
            std::string::npos);
  db.version = std::string(31, 'v');
  EXPECT_EQ(Refusal([&] { ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nak.name = X\n")); }), "");
}

TEST(MkSampleSource, ABarInsideATwoByteCharacterIsNoSeparator) {
  // "−" is 0x81 0x7C in Shift-JIS; 0x7C is "|".
  std::vector<CatalogRecord> r =
      ParseCatalog(CatalogFormats()[8], ParseSourceText("t.txt", u8"ＳＴ−１ | 10 | 5 | 300\n"));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Name(), "ＳＴ−１");
  EXPECT_EQ(r[0].number[3], 300);
}

// The game gives a part the first line of the document that begins with its
// name: a part whose name begins another's must have its own line first.
TEST(MkSampleSource, APartsDocumentLineMayNotFallToAnotherPart) {
  Database db = SmallDatabase();
  db.catalogs[0] = ParseCatalog(CatalogFormats()[0], ParseSourceText("f.txt", u8"ＲＶ | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1\n"
                                                                                  u8"ＲＶ２ | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1\n"));
  auto refusal = [&](const char* doc) { return Refusal([&] { ParsePartsDoc(db, ParseSourceText("d.txt", doc)); }); };
  EXPECT_EQ(refusal(u8"frame ＲＶ | a\nframe ＲＶ２ | b\n"), "");
  EXPECT_NE(refusal(u8"frame ＲＶ２ | b\nframe ＲＶ | a\n").find("d.txt:1: this line would describe frame"),
            std::string::npos);
  // Without a line of its own, the shorter name would take the longer one's.
  EXPECT_NE(refusal(u8"frame ＲＶ２ | b\n").find("d.txt:1: this line would describe frame"), std::string::npos);
  // Engine names are looked up with their blanks: no clash.
  db.catalogs[1] = ParseCatalog(CatalogFormats()[1], ParseSourceText("e.txt", u8"ＧＸ | 1 | 1 | 1\nＧＸ２ | 1 | 1 | 1\n"));
  EXPECT_EQ(refusal(u8"engine ＧＸ２ | b\nengine ＧＸ | a\n"), "");
}

TEST(MkSampleFiles, RecordsHaveTheGamesWidths) {
  const int widths[] = {39, 21, 26, 25, 29, 35, 39, 28, 23};
  for (size_t k = 0; k < CatalogFormats().size(); ++k) EXPECT_EQ(CatalogFormats()[k].Width(), widths[k]) << k;

  Database db = SmallDatabase();
  EXPECT_EQ(CatalogBytes(CatalogFormats()[1], db.catalogs[1][0]), "ＺＥ−２０20001202900");
  std::string w = WeaponFileBytes(db.weapons[0]);
  ASSERT_EQ(w.size(), 180u);
  EXPECT_EQ(w.substr(2, 30), "ガン" + std::string(26, ' '));
  EXPECT_EQ(w.substr(32, 2), "手");
  EXPECT_EQ(static_cast<unsigned char>(w[52]), 300 & 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(w[53]), 300 >> 8);
  EXPECT_EQ(w[56], 1);  // hand use
  EXPECT_EQ(w[60], 2);  // shots per attack

  Selection s{"a.wpn", "T", "C", {4, 2}};
  std::string img = SelectionBytes(s);
  ASSERT_EQ(img.size(), 1940u);
  EXPECT_EQ(img[80], 1);  // count - 1
  EXPECT_EQ(img[84], 'C');
  EXPECT_EQ(img[340], 4);
  EXPECT_EQ(img[342], 2);
}

TEST(MkSampleFiles, APurchasedWeaponCarriesItsOptions) {
  Database db = SmallDatabase();
  std::vector<TextFile> d = ParseDesigns(
      db, ParseSourceText("k.txt", u8"[a.dat]\nframe = ＲＶＭ−４５／ＭＣ\nweapon1 = ガン | 両手 | ＋Ａ\nreaction = 61\n"));
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].lines.size(), 66u);
  const auto& l = d[0].lines;
  EXPECT_EQ(l[8], "\"ＲＶＭ−４５／ＭＣ\",10,230,2600,60,70,70,80,80,120");  // variant: 200 dearer
  // Marks in the order Ａ, ＋; automatic fire: 12 / 4 = 3 attacks, doubled.
  EXPECT_EQ(l[17].substr(0, l[17].find(",0,0,0")), "\"ガンＡ＋\",\"両手\",\"\",6,4");
  EXPECT_EQ(l[19], "0,0,0,0,0,0,0,20,450,10");  // double weight, 1.5 times the price, two-hand value
  EXPECT_EQ(l[0], "3050,0");                   // 2600 + 450
  EXPECT_EQ(l[3], "250");
  EXPECT_EQ(l[41], "70,2,2");   // punch: 61 / 2 + 40, class Ｍ
  EXPECT_EQ(l[43], "60,3,2");   // kick
  EXPECT_EQ(l[45], "1,1,0,0,0,0");
}

// The designs go into a folder of their own, so that a design chooser opened
// on it lists designs only; a database without designs has no such folder.
TEST(MkSampleFiles, DesignsGoIntoTheirOwnFolder) {
  std::string templ = (std::filesystem::temp_directory_path() / "dorv-mksample-XXXXXX").string();
  ASSERT_NE(mkdtemp(&templ[0]), nullptr);
  const std::filesystem::path dir(templ);
  Database db = SmallDatabase();
  db.designs = ParseDesigns(db, ParseSourceText("k.txt", u8"[a.dat]\nframe = ＲＶＭ−４５\n"));
  WriteDatabase(db, (dir / "with").string());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "with" / "designs" / "a.dat"));
  EXPECT_FALSE(std::filesystem::exists(dir / "with" / "a.dat"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "with" / "wepon.dat"));
  db.designs.clear();
  WriteDatabase(db, (dir / "without").string());
  EXPECT_FALSE(std::filesystem::exists(dir / "without" / "designs"));
  std::filesystem::remove_all(dir);
}

}  // namespace
