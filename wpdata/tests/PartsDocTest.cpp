#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileBounds.h"
#include "LoaderFixture.h"
#include "PackedField.h"
#include "PartsDoc.h"
#include "LoaderState.h"
#include "SelectState.h"
#include "VelaWp.h"

namespace {

using loadertest::LoaderTest;
using loadertest::WeaponBytes;

struct CatalogFile {
  const char* file;
  int32_t (*load)(const char*, void**);
  size_t nameWidth;
  size_t recordWidth;
};

// Catalogue order: frame, engine, armour, computer, disk, sensor, auxiliary
// propulsion, escape device, reaction amplifier.
const CatalogFile kCatalogs[ckCount] = {
    {"mf.cat", LoadFrameData, 14, 39},    {"engin.cat", LoadEngineData, 10, 21}, {"armer.cat", LoadArmorData, 20, 26},
    {"comp.cat", LoadCompData, 14, 25},   {"md.cat", LoadDiskData, 18, 29},      {"sen.cat", LoadSenData, 22, 35},
    {"mover.cat", LoadMoveData, 24, 39},  {"esc.cat", LoadEscData, 18, 28},      {"turbo.cat", LoadTurboData, 16, 23},
};

// Records of a catalogue file: each name filled with blanks to the name
// width, the numbers all zero.
std::string CatalogBytes(TCatalogKind kind, const std::vector<std::string>& names) {
  const CatalogFile& c = kCatalogs[kind];
  std::string bytes;
  for (const std::string& name : names) {
    std::string rec = name + std::string(c.nameWidth - name.size(), ' ');
    rec += std::string(c.recordWidth - c.nameWidth, '0');
    bytes += rec;
  }
  return bytes;
}

// Every catalogue record starts with its name; Doc lies at a different place
// in each.
const char* DocOf(TCatalogKind kind, void* record) {
  switch (kind) {
    case ckFrame: return static_cast<TFrameData*>(record)->Doc;
    case ckEngine: return static_cast<TEngineData*>(record)->Doc;
    case ckArmor: return static_cast<TArmorData*>(record)->Doc;
    case ckComp: return static_cast<TCompData*>(record)->Doc;
    case ckDisk: return static_cast<TDiskData*>(record)->Doc;
    case ckSensor: return static_cast<TSenData*>(record)->Doc;
    case ckMove: return static_cast<TMoveData*>(record)->Doc;
    case ckEsc: return static_cast<TEscData*>(record)->Doc;
    case ckTurbo: return static_cast<TTurboData*>(record)->Doc;
    default: return nullptr;
  }
}

// The plain reading the lookups must agree with: the file's lines as text
// mode gives them, each lookup a scan from the first line.
std::vector<std::string> PlainLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes.substr(0, bytes.find('\x1A'))) {
    if (c == '\r') continue;
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The description a plain scan finds for the key, or null.
const std::string* PlainFind(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    if (!key.empty() && line.compare(0, key.size(), key) == 0) return &line;
  }
  return nullptr;
}

std::string PlainDoc(const std::string* line, size_t skip) { return line->substr(std::min(skip, line->size())); }

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A database in a scratch folder, loaded as the editor loads it.
class PartsDocTest : public LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    std::memset(catalogs_, 0, sizeof catalogs_);
    std::memset(&info_, 0, sizeof info_);
  }
  void TearDown() override {
    WpAttribInfoRef = nullptr;
    LoaderTest::TearDown();
  }

  void LoadWeapons(const std::vector<std::string>& attribs) {
    std::vector<WeaponBytes> weapons;
    for (const std::string& a : attribs) {
      WeaponBytes w;
      w.attrib = a;
      weapons.push_back(w);
    }
    ASSERT_EQ(LoadWpData(dir_.Write("wepon.dat", loadertest::Join(weapons)).c_str(), weapons_), 0);
  }
  void LoadCatalog(TCatalogKind kind, const std::vector<std::string>& names) {
    std::string path = dir_.Write(kCatalogs[kind].file, CatalogBytes(kind, names));
    catalogs_[kind].Count = kCatalogs[kind].load(path.c_str(), catalogs_[kind].Entry);
    ASSERT_EQ(catalogs_[kind].Count, static_cast<int32_t>(names.size()));
  }
  int32_t ReadDoc(const std::string& path) {
    void** t[ckCount];
    for (int k = 0; k < ckCount; ++k) t[k] = catalogs_[k].Entry;
    return ReadPartsDocAll(path.c_str(), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]);
  }
  const char* Doc(TCatalogKind kind, int i) { return DocOf(kind, catalogs_[kind].Entry[i]); }

  TWpTable weapons_ = {};
  TCatalogTable catalogs_[ckCount];
  TWpAttribInfo info_;
};

TEST_F(PartsDocTest, EachCatalogueRecordTakesTheRestOfItsLineAfterTheNameField) {
  LoadWeapons({});
  const char* names[ckCount] = {"フレーム",   "Eng",       "装甲板",   "CP-1",   "Disk",
                                "センサー", "ブースター", "脱出装置", "ターボ"};
  std::string doc;
  for (int k = ckCount - 1; k >= 0; --k) {
    LoadCatalog(static_cast<TCatalogKind>(k), {names[k]});
    std::string key = std::string(names[k]) + std::string(kCatalogs[k].nameWidth - std::strlen(names[k]), ' ');
    doc += key + "説明" + std::to_string(k) + (k % 2 ? "\r\n" : "\n");
  }
  EXPECT_EQ(ReadDoc(dir_.Write("partsdoc.dat", doc)), 0);
  for (int k = 0; k < ckCount; ++k) {
    ASSERT_NE(Doc(static_cast<TCatalogKind>(k), 0), nullptr) << k;
    EXPECT_EQ(std::string(Doc(static_cast<TCatalogKind>(k), 0)), "説明" + std::to_string(k)) << k;
  }
}

TEST_F(PartsDocTest, LinesAreTakenWholeWhateverTheirLengthAndLineEnd) {
  LoadWeapons({});
  LoadCatalog(ckFrame, {"Short", "Long", "Last", "Bare", "Absent"});
  std::string longText(600, 'x');
  longText += "end";
  std::string doc = "Short\r\n"                                   // shorter than the name field
                    "Long          " + longText + "\r\n"          //
                    "Bare          \n"                            // a name and no text
                    "Last          no line end";                  // the file ends without one
  ReadDoc(dir_.Write("partsdoc.dat", doc));
  ASSERT_NE(Doc(ckFrame, 0), nullptr);
  EXPECT_STREQ(Doc(ckFrame, 0), "");
  EXPECT_EQ(std::string(Doc(ckFrame, 1)), longText);
  EXPECT_STREQ(Doc(ckFrame, 2), "no line end");
  EXPECT_STREQ(Doc(ckFrame, 3), "");
  EXPECT_EQ(Doc(ckFrame, 4), nullptr);
}

TEST_F(PartsDocTest, AShorterNameTakesTheLineOfALongerOneThatComesFirst) {
  LoadWeapons({});
  LoadCatalog(ckArmor, {"Plate", "PlateX", ""});  // the third is nameless
  std::string doc = "PlateX              for X\n"
                    "Plate               for the plate\n";
  ReadDoc(dir_.Write("partsdoc.dat", doc));
  EXPECT_STREQ(Doc(ckArmor, 0), "for X");
  EXPECT_STREQ(Doc(ckArmor, 1), "for X");
  EXPECT_EQ(Doc(ckArmor, 2), nullptr);  // no name, no line of its own
}

TEST_F(PartsDocTest, EnginesAreLookedUpWithTheirBlanks) {
  LoadWeapons({});
  LoadCatalog(ckEngine, {"V8"});
  ReadDoc(dir_.Write("partsdoc.dat", "V8 engine, no blanks\nV8        eight cylinders\n"));
  EXPECT_STREQ(Doc(ckEngine, 0), "eight cylinders");
}

TEST_F(PartsDocTest, AttributeCharactersGetTheirLinesMostFrequentFirst) {
  LoadWeapons({"射格", "射", "射盾格", "弾"});
  std::string doc = "○格 格闘武器\r\n"
                    "○射\t射撃武器\n"
                    "○弾\n";  // the key and nothing else
  EXPECT_EQ(LoadWpAttribInfo(dir_.Write("partsdoc.dat", doc).c_str(), &info_), 4);
  EXPECT_EQ(WpAttribInfoRef, &info_);
  ASSERT_EQ(Field(info_.Count), 4);
  const char* chars[] = {"射", "格", "盾", "弾"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(info_.Chars[i], chars[i]) << i;
  EXPECT_STREQ(info_.Docs[0], "射撃武器");
  EXPECT_STREQ(info_.Docs[1], "格闘武器");
  EXPECT_EQ(Field(info_.Docs[2]), nullptr);
  EXPECT_STREQ(info_.Docs[3], "");
}

TEST_F(PartsDocTest, AMissingDocumentLeavesNoDescriptionFromAnEarlierLoad) {
  LoadWeapons({"射"});
  LoadCatalog(ckComp, {"CP"});
  std::string path = dir_.Write("partsdoc.dat", "○射 shoot\nCP            brain\n");
  ASSERT_EQ(LoadWpAttribInfo(path.c_str(), &info_), 1);
  ReadDoc(path);
  ASSERT_NE(Field(info_.Docs[0]), nullptr);
  ASSERT_NE(Doc(ckComp, 0), nullptr);

  // The next team's data: a new pool, and no document.
  UnloadWpData();
  LoadWeapons({"射"});
  LoadCatalog(ckComp, {"CP"});
  std::string missing = dir_.File("none.dat");
  EXPECT_EQ(LoadWpAttribInfo(missing.c_str(), &info_), 0);
  EXPECT_EQ(Field(info_.Count), 1);
  EXPECT_STREQ(info_.Chars[0], "射");
  EXPECT_EQ(Field(info_.Docs[0]), nullptr);
  EXPECT_EQ(ReadDoc(missing), 0);
  EXPECT_EQ(Doc(ckComp, 0), nullptr);
}

TEST_F(PartsDocTest, AFifoInPlaceOfTheDocumentIsRefusedAtOnce) {
  LoadWeapons({"射"});
  LoadCatalog(ckComp, {"CP"});
  const std::string fifo = dir_.File("partsdoc.dat");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int32_t chars = -1, read = -1;
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(fifo, [&] {
    chars = LoadWpAttribInfo(fifo.c_str(), &info_);
    read = ReadDoc(fifo);
  }));
  EXPECT_EQ(chars, 0);
  EXPECT_EQ(Field(info_.Docs[0]), nullptr);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(Doc(ckComp, 0), nullptr);
}

// A document padded to its bound is still read; above it a document is
// refused before it is read, as a missing one: no descriptions, no message.
// One of 100 GB ended the editor at every start.
TEST_F(PartsDocTest, ADocumentAboveItsBoundIsRefusedUnread) {
  LoadWeapons({"射"});
  const std::string path = dir_.File("partsdoc.dat");
  for (const auto& c : testfiles::AroundBound(kPartsDocMaxBytes)) {
    SCOPED_TRACE(c.what);
    LoadCatalog(ckComp, {"CP"});  // fresh records, without a description yet
    ASSERT_TRUE(testfiles::WriteSized(path, "○射 shoot\r\nCP            brain\r\n", c.size));
    ASSERT_EQ(LoadWpAttribInfo(path.c_str(), &info_), c.read ? 1 : 0);
    EXPECT_EQ(ReadDoc(path), 0);
    if (c.read) {
      EXPECT_STREQ(info_.Docs[0], "shoot");
      EXPECT_STREQ(Doc(ckComp, 0), "brain");
    } else {
      EXPECT_EQ(Field(info_.Docs[0]), nullptr);
      EXPECT_EQ(Doc(ckComp, 0), nullptr);
    }
  }
}

TEST_F(PartsDocTest, NothingIsWrittenIntoRecordsOfAReleasedPool) {
  LoadWeapons({"射"});
  LoadCatalog(ckFrame, {"F"});
  std::string path = dir_.Write("partsdoc.dat", "F             frame\n○射 shoot\n");
  UnloadWpData();
  // The table still holds the released records; touching them would be a
  // use after free.
  EXPECT_EQ(ReadDoc(path), 0);
  info_.Docs[0] = reinterpret_cast<char*>(&info_);  // left from before
  EXPECT_EQ(LoadWpAttribInfo(path.c_str(), &info_), 1);
  EXPECT_EQ(Field(info_.Docs[0]), nullptr);
}

TEST_F(PartsDocTest, OnlyTheRecordsOfTheLastCatalogueLoadAreTouched) {
  LoadWeapons({});
  LoadCatalog(ckDisk, {"D1", "D2"});
  TDiskData stale = {};
  std::strcpy(stale.Name, "D3");
  catalogs_[ckDisk].Entry[2] = &stale;  // a table entry past the loaded records
  ReadDoc(dir_.Write("partsdoc.dat", "D1                one\nD3                three\n"));
  EXPECT_STREQ(Doc(ckDisk, 0), "one");
  EXPECT_EQ(Doc(ckDisk, 1), nullptr);
  EXPECT_EQ(Field(stale.Doc), nullptr);
}

// A caller's table may lie off a pointer boundary inside a packed record; its
// entries are read byte-wise, as the loaders write them (the sanitizer build
// catches a read through the misaligned pointer).
TEST_F(PartsDocTest, ATableOffItsAlignmentIsReadByteWise) {
  LoadWeapons({});
  alignas(8) unsigned char raw[4 + sizeof(TCatalogTable)] = {};
  void** frames = reinterpret_cast<void**>(raw + 4);
  std::string cat = dir_.Write("mf.cat", CatalogBytes(ckFrame, {"F1", "F2"}));
  ASSERT_EQ(LoadFrameData(cat.c_str(), frames), 2);
  void* none[kCatalogEntries] = {};
  std::string doc = dir_.Write("partsdoc.dat", "F1            one\nF2            two\n");
  EXPECT_EQ(ReadPartsDocAll(doc.c_str(), frames, none, none, none, none, none, none, none, none), 0);
  EXPECT_STREQ(DocOf(ckFrame, CatalogEntry(frames, 0)), "one");
  EXPECT_STREQ(DocOf(ckFrame, CatalogEntry(frames, 1)), "two");
}

// Lines that begin one another in both orders, repeated lines, CRs inside a
// line, bytes of either half of the byte range, a 0 byte, empty lines and
// the 0x1A that ends the text: every start of every line, and keys no line
// begins with, find what a plain scan finds.
TEST_F(PartsDocTest, EveryLookupFindsWhatAPlainScanFinds) {
  LoadWeapons({});
  const std::string doc = std::string("Plate   second\r\n"
                                      "PlateX  first of X\r\n"
                                      "Plate   repeated\n"
                                      "\n"
                                      "\x81\x9B\x8E\xCB\tshoot\r\n"
                                      "\x81\x9B\x8E\xCB\tagain\n"
                                      "\x81\x9B\x8E\xCBX\n"
                                      "Ab\rc split by a CR\r\n"
                                      "Zero") + std::string(1, '\0') + "byte\n"
                                      "\xFC\xFC high\n"
                                      "\x01 low\n"
                                      "Pl\n"
                                      "tail\x1A" "After the end\n";
  PartsDocument document;
  document.Parse(doc);
  const std::vector<std::string> lines = PlainLines(doc);
  ASSERT_EQ(document.Lines().size(), lines.size());

  std::vector<std::string> keys = {"Plates", "Q", "\xFC\xFD", "After", "Zero byte", "Abc split", std::string(40, 'P')};
  for (const std::string& line : lines) {
    for (size_t n = 1; n <= line.size(); ++n) keys.push_back(line.substr(0, n));
  }
  int found = 0;
  for (const std::string& key : keys) {
    if (key.find('\0') != std::string::npos) continue;  // a key ends at its first 0
    for (size_t skip : {0, 3, 8, 60}) {
      SCOPED_TRACE(testing::Message() << "key \"" << key << "\", skip " << skip);
      const std::string* plain = PlainFind(lines, key);
      const char* stored = FindPartsDocLine(document, key.c_str(), skip);
      ASSERT_EQ(stored != nullptr, plain != nullptr);
      if (plain == nullptr) continue;
      ++found;
      const size_t length = plain->size() - std::min(skip, plain->size());
      EXPECT_EQ(std::string(stored, length), PlainDoc(plain, skip));
      EXPECT_EQ(stored[length], '\0');
    }
  }
  EXPECT_GT(found, 100);
}

// The attribute and part lines are one read of the document: a document
// written again (or removed) between the two calls is read anew.
TEST_F(PartsDocTest, ADocumentChangedBetweenTheTwoCallsIsReadAnew) {
  LoadWeapons({"射"});
  LoadCatalog(ckComp, {"CP"});
  const std::string path = dir_.Write("partsdoc.dat", "○射 old\nCP            old brain\n");
  ASSERT_EQ(LoadWpAttribInfo(path.c_str(), &info_), 1);
  EXPECT_STREQ(info_.Docs[0], "old");
  dir_.Write("partsdoc.dat", "○射 new\nCP            new brain\n");  // the same size
  ReadDoc(path);
  EXPECT_STREQ(Doc(ckComp, 0), "new brain");

  ASSERT_EQ(LoadWpAttribInfo(path.c_str(), &info_), 1);
  EXPECT_STREQ(info_.Docs[0], "new");
  ASSERT_EQ(std::remove(path.c_str()), 0);
  UnloadWpData();
  LoadWeapons({"射"});
  LoadCatalog(ckComp, {"CP"});
  EXPECT_EQ(ReadDoc(path), 0);
  EXPECT_EQ(Doc(ckComp, 0), nullptr);

  // And the same path read twice in a row, unchanged, gives the same lines.
  dir_.Write("partsdoc.dat", "○射 again\nCP            brain again\n");
  ASSERT_EQ(LoadWpAttribInfo(path.c_str(), &info_), 1);
  ReadDoc(path);
  EXPECT_STREQ(info_.Docs[0], "again");
  EXPECT_STREQ(Doc(ckComp, 0), "brain again");
}

TEST_F(PartsDocTest, DescriptionsLiveInThePoolAndAFullPoolGivesNone) {
  // Room for the name table (25,628 bytes with its header) and two frames
  // (108 each); 52 bytes are left after them.
  RecordPoolRequest = 25628 + 2 * 108 + 24;
  LoadWeapons({});
  LoadCatalog(ckFrame, {"F", "G"});
  std::string doc = "F             " + std::string(200, 'y') + "\nG             tiny\n";
  ReadDoc(dir_.Write("partsdoc.dat", doc));
  EXPECT_EQ(Doc(ckFrame, 0), nullptr);
  ASSERT_NE(Doc(ckFrame, 1), nullptr);
  const char* g = Doc(ckFrame, 1);
  EXPECT_STREQ(g, "tiny");
  EXPECT_TRUE(reinterpret_cast<const uint8_t*>(g) >= RecordPool.Base &&
              reinterpret_cast<const uint8_t*>(g) < RecordPool.Base + RecordPool.Size);
}

}  // namespace

namespace {

// The sample database, loaded through the loader as the editor loads it.
class SamplePartsDocTest : public PartsDocTest {
 protected:
  void SetUp() override {
    PartsDocTest::SetUp();
    std::string dir = loadertest::SampleDir() + "/";
    ASSERT_EQ(LoadWpData((dir + "wepon.dat").c_str(), weapons_), 0);
    for (int k = 0; k < ckCount; ++k) {
      catalogs_[k].Count = kCatalogs[k].load((dir + kCatalogs[k].file).c_str(), catalogs_[k].Entry);
      ASSERT_GT(catalogs_[k].Count, 0) << kCatalogs[k].file;
    }
    doc_ = dir + "partsdoc.dat";
  }
  // The description of the record named `name` (as the catalogue holds it).
  const char* DocNamed(TCatalogKind kind, const char* name) {
    for (int i = 0; i < catalogs_[kind].Count; ++i) {
      if (std::strcmp(static_cast<const char*>(catalogs_[kind].Entry[i]), name) == 0) return Doc(kind, i);
    }
    ADD_FAILURE() << "no record " << name;
    return nullptr;
  }
  const char* AttribDoc(const char* ch) {
    for (int i = 0; i < info_.Count; ++i) {
      if (std::strcmp(info_.Chars[i], ch) == 0) return info_.Docs[i];
    }
    ADD_FAILURE() << "no attribute character " << ch;
    return nullptr;
  }

  std::string doc_;
};

TEST_F(SamplePartsDocTest, DescriptionsReachTheirRecordsAndAttributeCharacters) {
  int32_t count = LoadWpAttribInfo(doc_.c_str(), &info_);
  EXPECT_GT(count, 0);
  EXPECT_EQ(count, static_cast<int32_t>(std::strlen(WpAttribChars) / 2));
  EXPECT_EQ(ReadDoc(doc_), 0);

  // The sample describes every attribute character and every part.
  for (int i = 0; i < info_.Count; ++i) EXPECT_NE(+info_.Docs[i], nullptr) << info_.Chars[i];
  EXPECT_STREQ(AttribDoc("射"), "射撃武器。距離に応じた命中率と威力を持つ");
  EXPECT_STREQ(AttribDoc("盾"), "盾。被弾率の代わりに防御率を持つ");
  for (int k = 0; k < ckCount; ++k) {
    for (int i = 0; i < catalogs_[k].Count; ++i) {
      EXPECT_NE(Doc(static_cast<TCatalogKind>(k), i), nullptr) << kCatalogs[k].file << " " << i;
    }
  }

  const struct {
    TCatalogKind kind;
    const char* name;
    const char* doc;
  } cases[] = {
      {ckFrame, "ＲＶＭ−４５", "中量級の標準フレーム"},
      {ckFrame, "グラディウス", "重量級の高性能フレーム。熟練者向け"},
      {ckEngine, "ＧＸ−４  ", "小型の省エネルギー機関"},  // engine names keep their blanks
      {ckEngine, "V14       ", "輸入品の大出力機関"},
      {ckArmor, "チタン合金", "軽くて丈夫な標準装甲"},
      {ckComp, "ＣＰ−３改", "改良型の戦闘用コンピュータ"},
      {ckDisk, "射撃特化ディスク", "射撃戦闘を補助する"},
      {ckSensor, "広角カメラ", "視野の広い光学センサー"},
      {ckMove, "ブースター", "短時間だけ加速する推進器"},
      {ckEsc, "脱出ポッド", "操縦席ごと射出する"},
      // A name that begins another: each keeps its own line.
      {ckTurbo, "ブーストＩ", "反応を一時的に高める"},
      {ckTurbo, "ブーストＩＩ", "反応を大きく高める"},
  };
  for (const auto& c : cases) {
    const char* doc = DocNamed(c.kind, c.name);
    ASSERT_NE(doc, nullptr) << c.name;
    EXPECT_STREQ(doc, c.doc) << c.name;
  }
}

}  // namespace

namespace {

// The largest database the loaders take: 800 weapons, 99 records in every
// catalogue, 63 attribute characters and a document line of the widest kind
// for each of them. Every description must still find room in the pool.
TEST_F(PartsDocTest, TheFullSizeDatabaseGetsEveryDescription) {
  std::string dir = loadertest::FullSampleDir() + "/";
  ASSERT_EQ(LoadWpData((dir + "wepon.dat").c_str(), weapons_), 0);
  ASSERT_EQ(WpCount, kMaxWeapons);
  for (int k = 0; k < ckCount; ++k) {
    catalogs_[k].Count = kCatalogs[k].load((dir + kCatalogs[k].file).c_str(), catalogs_[k].Entry);
    ASSERT_EQ(catalogs_[k].Count, kMaxCatalogRecords) << kCatalogs[k].file;
  }
  std::string doc = dir + "partsdoc.dat";
  ASSERT_EQ(LoadWpAttribInfo(doc.c_str(), &info_), kMaxAttribChars);
  ASSERT_EQ(ReadDoc(doc), 0);
  const std::vector<std::string> lines = PlainLines(FileBytes(doc));
  for (int i = 0; i < kMaxAttribChars; ++i) {
    const char* d = Field(info_.Docs[i]);
    ASSERT_NE(d, nullptr) << i;
    EXPECT_EQ(std::strlen(d), 249u) << i;
    const std::string* plain = PlainFind(lines, std::string("\x81\x9B") + info_.Chars[i]);
    ASSERT_NE(plain, nullptr) << i;
    EXPECT_EQ(d, PlainDoc(plain, 5)) << i;
  }
  for (int k = 0; k < ckCount; ++k) {
    for (int i = 0; i < kMaxCatalogRecords; ++i) {
      const char* d = Doc(static_cast<TCatalogKind>(k), i);
      ASSERT_NE(d, nullptr) << kCatalogs[k].file << " " << i;
      EXPECT_EQ(std::strlen(d), 254 - kCatalogs[k].nameWidth) << kCatalogs[k].file << " " << i;
      const std::string* plain = PlainFind(lines, static_cast<const char*>(catalogs_[k].Entry[i]));
      ASSERT_NE(plain, nullptr) << kCatalogs[k].file << " " << i;
      EXPECT_EQ(d, PlainDoc(plain, kCatalogs[k].nameWidth)) << kCatalogs[k].file << " " << i;
    }
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace
