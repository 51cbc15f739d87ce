/*
 * Checks a design record against part catalogues and compares the resulting report text exactly,
 * line ends and padding included. Most tests start from ak_, a design that agrees with the
 * catalogues, change it or a table, then call Report(), which leaves the check's return code in
 * result_. The report runs through mandatory items, weapon version, parts and weapons, and stops
 * at the first stage or part that fails. Expected texts are therefore the OK lines before the
 * failure plus its own section. Later tests call CheckAkData, CheckAkData2 and CheckAkWeight
 * directly on the same design.
 */
#include <array>
#include <functional>
#include <string>

#include "CheckFixture.h"
#include "LibWeapon.h"

namespace {

using namespace checktest;

// ---------------------------------------------------------------------------
// Mandatory items

struct MustCase {
  const char* what;
  // Spoils one item of an otherwise complete design, so that exactly one flag is expected to drop.
  std::function<void(TAkData&)> clear;
  // Index of the entry in MustFlags that must become 0; 1 means the item is present.
  int item;
};

// Twelve cases for eleven items, because the plan total is tried on both sides of 100. Setting
// PlanStillAttack to 29 gives 99 and 31 gives 101, so the agreeing design holds 30 there and the
// other plan figures add up to 70. A price of -1 counts as missing, just like 0.
const MustCase kMustCases[] = {
    {"frame", [](TAkData& a) { a.FramePrice = 0; }, miFrame},
    {"engine", [](TAkData& a) { a.EnginePrice = 0; }, miEngine},
    {"computer", [](TAkData& a) { a.CompPrice = -1; }, miComputer},
    {"computer name", [](TAkData& a) { a.CompName[0] = '\0'; }, miCompName},
    {"owner name", [](TAkData& a) { a.OwnerName[0] = '\0'; }, miOwnerName},
    {"owner id", [](TAkData& a) { a.OwnerId[0] = '\0'; }, miOwnerId},
    {"pilot name", [](TAkData& a) { a.PilotName[0] = '\0'; }, miPilotName},
    {"pilot sex", [](TAkData& a) { a.PilotSex[0] = '\0'; }, miPilotSex},
    {"mechanic", [](TAkData& a) { a.MechanicName[0] = '\0'; }, miMechanicName},
    {"plan of 99", [](TAkData& a) { a.PlanStillAttack = 29; }, miPlanTotal},
    {"plan of 101", [](TAkData& a) { a.PlanStillAttack = 31; }, miPlanTotal},
    {"ak name", [](TAkData& a) { a.AkName[0] = '\0'; }, miAkName},
};

TEST_F(CheckTest, EachMissingItemClearsItsFlagAlone) {
  for (const MustCase& c : kMustCases) {
    // A fresh copy for each case keeps one cleared item from being counted again in the next.
    TAkData ak = ak_;
    c.clear(ak);
    // Filled with a value that is neither 0 nor 1, so a flag the check fails to write shows up in
    // the loop below.
    std::memset(ak.MustFlags, 7, sizeof ak.MustFlags);
    EXPECT_EQ(CheckMustItem(&ak), 1) << c.what;
    for (int i = 0; i < miCount; ++i) EXPECT_EQ(ak.MustFlags[i], i == c.item ? 0 : 1) << c.what << " flag " << i;
  }
}

// The return value is the number of missing items. A plan total of 0 counts as wrong, while an age
// of 0 still gets flag 1 and adds nothing.
TEST_F(CheckTest, AnEmptyDesignMissesElevenItemsButNeverTheAge) {
  TAkData ak{};
  EXPECT_EQ(CheckMustItem(&ak), 11);
  for (int i = 0; i < miCount; ++i) EXPECT_EQ(ak.MustFlags[i], i == miPilotAge ? 1 : 0) << i;
  // Proves the starting point of the other tests: the unchanged design misses nothing.
  EXPECT_EQ(CheckMustItem(&ak_), 0);
}

TEST_F(CheckTest, MissingItemsAreListedInItemOrder) {
  ak_.AkName[0] = '\0';
  ak_.PilotName[0] = '\0';
  // The pilot line comes before the AK name line although the AK name was cleared first. No
  // version line follows, because missing items end the report.
  EXPECT_EQ(Report(),
            "必須項目チェック　：                              \r\n"
            "＊＊＊ 必須項目の設定が不充分です ＊＊＊\r\n"
            "パイロット名が設定されていない機体は試合に参加することはできません。\r\n"
            "アーマナイト（ＡＫ）名が設定されていない機体は試合に参加することはできません。\r\n");
  // For mandatory items the code is the number missing; a version or part failure gives 1 instead.
  EXPECT_EQ(result_, 2);
}

TEST_F(CheckTest, ThePlanMessageListsAWrongTotal) {
  // The agreeing total is exactly 100, so changing this one figure is enough to break it.
  ak_.PlanMoveAttack = 39;
  EXPECT_EQ(Report(),
            "必須項目チェック　：                              \r\n"
            "＊＊＊ 必須項目の設定が不充分です ＊＊＊\r\n"
            "基本行動計画の合計値が１００以外になっています。不正な機体での試合参加はできません。\r\n");
  EXPECT_EQ(result_, 1);
}

// ---------------------------------------------------------------------------
// Version and agreement

TEST_F(CheckTest, AVersionMismatchEndsTheReport) {
  ak_.FrameWeight = 1;  // would fail, but no part is checked
  // The argument is the version on the catalogue side; the design keeps Ver.1.00. The text must
  // match the design's, and the version line then lacks its OK.
  EXPECT_EQ(Report("Ver.1.01"),
            "必須項目チェック　：                               ＯＫ\r\n"
            "武装バージョン　　：Ver.1.00                      \r\n"
            "＊＊＊ 武装データのバージョンが一致しません ＊＊＊\r\n"
            "  カタログ：Ver.1.01\r\n"
            "  データ　：Ver.1.00\r\n");
  EXPECT_EQ(result_, 1);
}

TEST_F(CheckTest, ADesignThatAgreesEverywhereGetsOneOkLinePerPart) {
  // Adds three weapons, which appear after the nine parts with one line each.
  WithWeapons();
  EXPECT_EQ(Report(),
            "必須項目チェック　：                               ＯＫ\r\n"
            "武装バージョン　　：Ver.1.00                       ＯＫ\r\n"
            "ムーバルフレーム　：ＡＫＭ２                       ＯＫ\r\n"
            "エンジン　　　　　：EX-1000                        ＯＫ\r\n"
            "センサー　　　　　：レーダーＡ                     ＯＫ\r\n"
            "装甲　　　　　　　：鋼鉄                           ＯＫ\r\n"
            "補助推進装置　　　：ブースター                     ＯＫ\r\n"
            "コンピュータ　　　：ＣＰ－２                       ＯＫ\r\n"
            "ミッションディスク：ＭＤ－１                       ＯＫ\r\n"
            "脱出装置　　　　　：脱出ポッド                     ＯＫ\r\n"
            "反応増幅装置　　　：ＴＢ－５                       ＯＫ\r\n"
            "武装　　　　　　　：ライフル                       ＯＫ\r\n"
            "武装　　　　　　　：シールド                       ＯＫ\r\n"
            "武装　　　　　　　：ミサイル                       ＯＫ\r\n");
  EXPECT_EQ(result_, 0);
}

// A price of zero or below, such as -5 for the disk, means not bought, and such a part gets no
// line at all. Frame, engine and computer have to stay because they are mandatory.
TEST_F(CheckTest, PartsNotBoughtAreLeftOut) {
  ak_.SensorPrice = 0;
  ak_.ArmorUnitPrice = 0;
  ak_.MovePrice = 0;
  ak_.DiskPrice = -5;
  ak_.EscPrice = 0;
  ak_.TurboPrice = 0;
  StoreText(ak_.SensorName, "未登録");  // not looked up when not bought
  // ReportUpTo(2) covers the mandatory items, the version and parts 0 and 1, frame and engine.
  // Entry 5 is the computer, the one other part still bought.
  EXPECT_EQ(Report(), ReportUpTo(2) + kPartLinesOk[5]);
  EXPECT_EQ(result_, 0);
}

// ---------------------------------------------------------------------------
// One failing part of each kind

const char* const kDiffers = "\r\n＊＊＊ パラメータがカタログと異なります ＊＊＊\r\n";

struct PartCase {
  const char* what;
  // Counted from 0 for the frame to 8 for the amplifier; ReportUpTo(position) yields the text
  // before this part.
  int position;  // in the report's order of parts
  std::function<void(TAkData&)> change;
  // Starts with the part's own line without its OK; kDiffers supplies the line end.
  std::string section;
};

// Each case disturbs one part, so the catalogue and design rows differ just in the changed
// columns. Numbers are right-aligned under the headings, so a change of width in the report breaks
// these texts.
const PartCase kPartCases[] = {
    {"frame weight", 0, [](TAkData& a) { a.FrameWeight = 121; },
     std::string("ムーバルフレーム　：ＡＫＭ２                      ") + kDiffers +
         "              価格 重量 回避 頭部 胴部 右腕 左腕 右脚 左脚\r\n"
         "  カタログ：  1000  120    5   30   80   40   40   50   50\r\n"
         "  データ　：  1000  121    5   30   80   40   40   50   50\r\n"
         "            エンジン               パンチ      キック\r\n"
         "             レベル    破壊力   命中率,威力  命中率,威力\r\n"
         "  カタログ：      2  2/ 2/ 2/ 2 70/70, 7/ 7  60/60, 8/ 8\r\n"
         "  データ　：      2  2/ 2/ 2/ 2 70/70, 7/ 7  60/60, 8/ 8\r\n"
         "\r\n"},
    {"frame strikes and durability", 0,
     [](TAkData& a) {
       // The first index picks right punch, left punch, right kick, left kick; the second picks
       // hit rate, power, destructive power. This value is therefore the second kick power,
       // printed as "8/ 9".
       a.Strike[3][1] = 9;             // left kick power
       // Appears as the second of the four destructive powers: "2/ 3/ 2/ 2".
       a.Strike[1][2] = 3;             // left punch destructive power
       // The array is not in the printed order: index 1 comes out in the fourth durability column,
       // after head, body and right arm.
       a.FrameMaxDurability[1] = 41;   // left arm
     },
     std::string("ムーバルフレーム　：ＡＫＭ２                      ") + kDiffers +
         "              価格 重量 回避 頭部 胴部 右腕 左腕 右脚 左脚\r\n"
         "  カタログ：  1000  120    5   30   80   40   40   50   50\r\n"
         "  データ　：  1000  120    5   30   80   40   41   50   50\r\n"
         "            エンジン               パンチ      キック\r\n"
         "             レベル    破壊力   命中率,威力  命中率,威力\r\n"
         "  カタログ：      2  2/ 2/ 2/ 2 70/70, 7/ 7  60/60, 8/ 8\r\n"
         "  データ　：      2  2/ 3/ 2/ 2 70/70, 7/ 7  60/60, 8/ 9\r\n"
         "\r\n"},
    {"engine weight", 1, [](TAkData& a) { a.EngineWeight = 81; },
     std::string("エンジン　　　　　：EX-1000                       ") + kDiffers +
         "              価格 重量 パワー\r\n"
         "  カタログ：  2000   80   1000\r\n"
         "  データ　：  2000   81   1000\r\n"},
    {"sensor type", 2, [](TAkData& a) { StoreText(a.SensorType, "LC"); },
     std::string("センサー　　　　　：レーダーＡ                    ") + kDiffers +
         "              価格 重量 攻撃 防御 タイプ\r\n"
         "  カタログ：   300   10    5    3     WC\r\n"
         "  データ　：   300   10    5    3     LC\r\n"},
    {"armour unit weight", 3, [](TAkData& a) { a.ArmorUnitWeight = 3; },
     std::string("装甲　　　　　　　：鋼鉄                          ") + kDiffers +
         "              価格 重量\r\n"
         "  カタログ：    10    2\r\n"
         "  データ　：    10    3\r\n"},
    {"propulsion movement", 4, [](TAkData& a) { a.MoveAmount = 2; },
     std::string("補助推進装置　　　：ブースター                    ") + kDiffers +
         "              価格 重量 攻撃 防御 移動量\r\n"
         "  カタログ：   400   20    1    2      3\r\n"
         "  データ　：   400   20    1    2      2\r\n"},
    {"computer level", 5, [](TAkData& a) { a.CompLevel = 3; },
     std::string("コンピュータ　　　：ＣＰ－２                      ") + kDiffers +
         "              価格 重量 レベル\r\n"
         "  カタログ：   500    5      2\r\n"
         "  データ　：   500    5      3\r\n"},
    {"disk attack", 6, [](TAkData& a) { a.DiskAttack = 3; },
     std::string("ミッションディスク：ＭＤ－１                      ") + kDiffers +
         "              価格 攻撃 防御 レベル\r\n"
         "  カタログ：   150    2    2      1\r\n"
         "  データ　：   150    3    2      1\r\n"},
    {"escape rate", 7, [](TAkData& a) { a.EscRate = 25; },
     std::string("脱出装置　　　　　：脱出ポッド                    ") + kDiffers +
         "              価格 重量 脱出\r\n"
         "  カタログ：   250   15   20\r\n"
         "  データ　：   250   15   25\r\n"},
    {"amplifier amount", 8, [](TAkData& a) { a.TurboAmount = 35; },
     std::string("反応増幅装置　　　：ＴＢ－５                      ") + kDiffers +
         "              価格 重量 増幅量\r\n"
         "  カタログ：   600    8   30\r\n"
         "  データ　：   600    8   35\r\n"},
};

TEST_F(CheckTest, AFailingPartEndsTheReportWithBothRows) {
  WithWeapons();
  // Taken after WithWeapons(), so every case still carries weapons. Their lines would show up in
  // the comparison if the report went on after the failing part.
  const TAkData agreeing = ak_;
  for (const PartCase& c : kPartCases) {
    ak_ = agreeing;
    c.change(ak_);
    EXPECT_EQ(Report(), ReportUpTo(c.position) + c.section) << c.what;
    EXPECT_EQ(result_, 1) << c.what;
  }
}

struct MissingCase {
  int position;
  // Changes the name alone; price and figures keep agreeing, so the lookup itself is what fails.
  std::function<void(TAkData&)> rename;
  std::string section;
};

// Several names are shortened forms of the agreeing ones, such as レーダー for レーダーＡ or ＣＰ for ＣＰ－２.
// They must not be found, so these lookups are stricter than those of the engine and the
// amplifier, which accept a name lying inside a longer catalogue name.
const MissingCase kMissingCases[] = {
    {0, [](TAkData& a) { StoreText(a.FrameName, "ＡＫＨ９"); },
     "ムーバルフレーム　：ＡＫＨ９                      \r\n＊＊＊ カタログにないフレームです ＊＊＊\r\n\r\n"},
    {1, [](TAkData& a) { StoreText(a.EngineName, "EX-2000"); },
     "エンジン　　　　　：EX-2000                       \r\n＊＊＊ カタログにないエンジンです ＊＊＊\r\n\r\n"},
    {2, [](TAkData& a) { StoreText(a.SensorName, "レーダー"); },
     "センサー　　　　　：レーダー                      \r\n＊＊＊ カタログにないセンサーです ＊＊＊\r\n\r\n"},
    {3, [](TAkData& a) { StoreText(a.ArmorName, "木"); },
     "装甲　　　　　　　：木                            \r\n＊＊＊ カタログにない装甲です ＊＊＊\r\n\r\n"},
    {4, [](TAkData& a) { StoreText(a.MoveName, "ブースター２"); },
     "補助推進装置　　　：ブースター２                  \r\n"
     "＊＊＊ カタログにない補助推進装置です ＊＊＊\r\n\r\n"},
    {5, [](TAkData& a) { StoreText(a.CompModel, "ＣＰ"); },
     "コンピュータ　　　：ＣＰ                          \r\n"
     "＊＊＊ カタログにないコンピュータです ＊＊＊\r\n\r\n"},
    {6, [](TAkData& a) { StoreText(a.DiskName, "ＭＤ－２"); },
     "ミッションディスク：ＭＤ－２                      \r\n"
     "＊＊＊ カタログにないミッションディスクです ＊＊＊\r\n\r\n"},
    {7, [](TAkData& a) { StoreText(a.EscName, "脱出"); },
     "脱出装置　　　　　：脱出                          \r\n＊＊＊ カタログにない脱出装置です ＊＊＊\r\n\r\n"},
    {8, [](TAkData& a) { StoreText(a.TurboName, "ＴＢ－６"); },
     "反応増幅装置　　　：ＴＢ－６                      \r\n"
     "＊＊＊ カタログにない反応増幅装置です ＊＊＊\r\n\r\n"},
};

TEST_F(CheckTest, APartMissingFromItsCatalogueIsNamed) {
  const TAkData agreeing = ak_;
  for (const MissingCase& c : kMissingCases) {
    ak_ = agreeing;
    c.rename(ak_);
    EXPECT_EQ(Report(), ReportUpTo(c.position) + c.section) << c.position;
    EXPECT_EQ(result_, 1) << c.position;
  }
}

// The ／ＭＣ ending is left aside for the lookup, which finds ＡＫＭ２ at 1000, and the expected price
// becomes 1000 + 200 = 1200. The report still prints the full name.
TEST_F(CheckTest, AModifiedFrameIsFoundByItsCatalogueNameAndCosts200More) {
  StoreText(ak_.FrameName, "ＡＫＭ２／ＭＣ");
  ak_.FramePrice = 1200;
  // The frame line is spelled out because kPartLinesOk[0] carries the plain name; the other eight
  // parts are unchanged.
  EXPECT_EQ(Report(), std::string(kMustOk) + kVersionOk +
                          "ムーバルフレーム　：ＡＫＭ２／ＭＣ                 ＯＫ\r\n" + kPartLinesOk[1] +
                          kPartLinesOk[2] + kPartLinesOk[3] + kPartLinesOk[4] + kPartLinesOk[5] + kPartLinesOk[6] +
                          kPartLinesOk[7] + kPartLinesOk[8]);
  EXPECT_EQ(result_, 0);

  // The catalogue's own price fails; its row shows the catalogue's price.
  ak_.FramePrice = 1000;
  const std::string report = Report();
  EXPECT_NE(report.find("ムーバルフレーム　：ＡＫＭ２／ＭＣ                " + std::string(kDiffers)),
            std::string::npos);
  EXPECT_NE(report.find("  カタログ：  1000  120"), std::string::npos);
  EXPECT_EQ(result_, 1);
}

TEST_F(CheckTest, TheStrikesFollowReactionEnginePowerAndFrameClass) {
  // Class 1 (ＡＫＬ１), reaction -7 and power 1399: punch 37/7, kick 27/8 with
  // divisions truncating toward zero.
  StoreText(ak_.FrameName, "ＡＫＬ１");
  // Price must match the ＡＫＬ１ record. Weight, evasion and durability are left alone, so that
  // record has to share them with ＡＫＭ２ for the frame to pass.
  ak_.FramePrice = 800;
  ak_.Reaction = -7;
  ak_.EnginePower = 1399;
  StoreText(ak_.EngineName, "EX-800");  // the engine check comes later
  // Rows are two punches, then two kicks; columns are hit rate, power and destructive power. The
  // check works out its own values from the reaction, engine power and frame, so these must equal
  // its results exactly.
  const int32_t strikes[4][3] = {{37, 7, 1}, {37, 7, 1}, {27, 8, 1}, {27, 8, 1}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) ak_.Strike[i][j] = strikes[i][j];
  }
  const std::string report = Report();
  // Searches for the frame line instead of comparing the whole text, since what the engine check
  // adds after it does not matter here.
  EXPECT_NE(report.find("ムーバルフレーム　：ＡＫＬ１                       ＯＫ\r\n"), std::string::npos) << report;
}

TEST_F(CheckTest, AnEngineNameInsideAnEarlierRecordTakesThatRecord) {
  // "EX-100" lies inside the earlier "EX-1000   ": that record is compared.
  StoreText(engines_[0].Name, "EX-1000   ");
  StoreText(engines_[1].Name, "EX-100    ");
  // Equal power in the record and the design leaves price and weight as the differences, and keeps
  // the frame's strikes valid.
  engines_[0].Power = 1000;
  // The same weight as the design's, so a lookup by exact name would print 70 in the catalogue
  // row. The expected 60 proves that the first record was taken.
  engines_[1].Weight = 70;
  StoreText(ak_.EngineName, "EX-100");
  ak_.EngineWeight = 70;
  EXPECT_EQ(Report(), ReportUpTo(1) +
                          "エンジン　　　　　：EX-100                        " + kDiffers +
                          "              価格 重量 パワー\r\n"
                          "  カタログ：  1500   60   1000\r\n"
                          "  データ　：  2000   70   1000\r\n");
}

TEST_F(CheckTest, TheAmplifierIsFoundInsideALongerCatalogueName) {
  StoreText(turbo_.Name, "ＴＢ－５改");
  // Nine is one past the last part, so this is the complete report with every part OK. The
  // catalogue name may be longer than the design's.
  EXPECT_EQ(Report(), ReportUpTo(9));
  EXPECT_EQ(result_, 0);
}

TEST_F(CheckTest, ACatalogueEndsAtItsFirstEmptyEntryOrAfter99Records) {
  // The computer sits after an empty entry: not found.
  tables_[ckComp][0] = nullptr;
  // The right record is present, but the search stops at the empty entry 0 and does not reach it.
  tables_[ckComp][1] = &comp_;
  EXPECT_EQ(Report(), ReportUpTo(5) +
                          "コンピュータ　　　：ＣＰ－２                      \r\n"
                          "＊＊＊ カタログにないコンピュータです ＊＊＊\r\n\r\n");

  // A full table of 100 entries: the record in entry 99 is never reached.
  TCompData others[kCatalogEntries]{};
  // Every entry needs a record of another name, as a gap would end the search early. The table
  // holds pointers into this array, so it must live until the last Report() here.
  for (int i = 0; i < kCatalogEntries; ++i) {
    StoreText(others[i].Name, "ＣＰ－０");
    tables_[ckComp][i] = &others[i];
  }
  // Entry 99, the last of 100, lies beyond the 99 records searched.
  tables_[ckComp][kMaxCatalogRecords] = &comp_;
  EXPECT_NE(Report().find("カタログにないコンピュータです"), std::string::npos);
  // Entry 98 is the last one searched, so the same record is now found and the whole report is OK.
  tables_[ckComp][kMaxCatalogRecords - 1] = &comp_;
  EXPECT_EQ(Report(), ReportUpTo(9));
}

// The library's tables are globals that outlast a single test. They are emptied beforehand for a
// known start, and afterwards so that they keep no pointers to the records of a finished test.
void ClearLibTables() {
  LibWpVersion[0] = '\0';
  for (TCatalogTable& t : LibCatalogs) {
    for (int i = 0; i < kCatalogEntries; ++i) SetCatalogEntry(t.Entry, i, nullptr);
  }
  for (TWpData*& w : LibWpTable) w = nullptr;
}

TEST_F(CheckTest, CheckAkDataUsesTheLibrarysOwnTables) {
  WithWeapons();
  std::vector<char> buf(kCheckReportSize, '\0');
  ClearLibTables();
  // Nothing loaded: the frame is not in the empty catalogue.
  StoreText(ak_.WeaponVersion, "");
  // The versions must agree for the report to get as far as the frame, whose catalogue is the
  // first to be searched.
  EXPECT_EQ(CheckAkData(&ak_, buf.data()), 1);
  EXPECT_NE(std::string(buf.data()).find("カタログにないフレームです"), std::string::npos);

  StoreText(ak_.WeaponVersion, "Ver.1.00");
  std::strcpy(LibWpVersion, "Ver.1.00");
  // Copies the pointers, not the records. LibCatalogs has to be in the order of the ck constants,
  // since k indexes both sides.
  for (int k = 0; k < ckCount; ++k) {
    for (int i = 0; i < kCatalogEntries; ++i) SetCatalogEntry(LibCatalogs[k].Entry, i, tables_[k][i]);
  }
  for (int i = 0; i < kMaxWeapons; ++i) LibWpTable[i] = wpTable_[i];
  const int32_t result = CheckAkData(&ak_, buf.data());
  const std::string own(buf.data());
  // With equal contents, the entry point that reads the globals must give the same text as the one
  // that is handed its tables.
  EXPECT_EQ(own, Report());
  EXPECT_EQ(result, 0);
  ClearLibTables();
}

TEST_F(CheckTest, ADesignAtAnyAddressGivesTheSameReport) {
  // The record is packed: the editor may hold it at any address, and the
  // frame's failure block reads every strike of it.
  ak_.Strike[3][1] = 9;
  const std::string expected = Report();
  // Makes sure the expected text really contains the strike rows; without them the comparison
  // would not show that every strike was read at the moved address.
  ASSERT_NE(expected.find("  データ　：      2  2/ 2/ 2/ 2 70/70, 7/ 7  60/60, 8/ 9\r\n"), std::string::npos)
      << expected;
  void** t[ckCount];
  for (int k = 0; k < ckCount; ++k) t[k] = tables_[k];
  // Offsets 1 to 3 cover each way of missing a four-byte boundary.
  for (size_t offset = 1; offset < 4; ++offset) {
    std::vector<char> storage(sizeof(TAkData) + offset);
    auto* moved = reinterpret_cast<TAkData*>(storage.data() + offset);
    // Copies plain bytes, which needs no alignment at the target.
    std::memcpy(static_cast<void*>(moved), &ak_, sizeof ak_);
    std::vector<char> buf(kCheckReportSize, '\0');
    // The tables are passed in an order unlike the report's: armour, computer and disk come before
    // the sensor. All are void**, so the compiler would not notice two of them swapped.
    EXPECT_EQ(CheckAkData2(moved, "Ver.1.00", t[ckFrame], t[ckEngine], t[ckArmor], t[ckComp], t[ckDisk],
                           t[ckSensor], t[ckMove], t[ckEsc], t[ckTurbo], wpTable_, buf.data()),
              1);
    EXPECT_EQ(std::string(buf.data()), expected) << offset;
  }
}

// ---------------------------------------------------------------------------
// The report's size

TEST_F(CheckTest, AReportLongerThanItsBufferIsCutOnAWholeCharacter) {
  // Only a caller's version text can make the report this long; try every
  // alignment of its two-byte characters against the end of the buffer.
  for (int lead = 0; lead < 2; ++lead) {
    // A lead of 0 or 1 single bytes shifts every following two-byte character by one. The texts
    // grow to 5000 and 5001 bytes.
    std::string version(static_cast<size_t>(lead), 'v');
    while (version.size() < 5000) version += "版";
    const std::string report = Report(version.c_str());
    EXPECT_EQ(result_, 1);
    // One byte is kept for the closing zero, giving at most size - 1. If only half a character
    // would fit at the end, it is dropped whole, giving size - 2.
    EXPECT_GE(report.size(), static_cast<size_t>(kCheckReportSize - 2));
    EXPECT_LE(report.size(), static_cast<size_t>(kCheckReportSize - 1));
    // Ten two-byte characters make 20 bytes; the start of the report survives and the cut falls at
    // its end.
    EXPECT_EQ(report.compare(0, 20, "必須項目チェック　："), 0);
  }
}

// ---------------------------------------------------------------------------
// Weights

struct WeightCase {
  const char* what;
  std::function<void(TAkData&)> change;
  // Flag 0 belongs to the frame and flag n to WeaponSlots[n - 1], so "slot 3" below is
  // WeaponSlots[2] and raises flag 3. A flag of 1 means the weights differ in either direction.
  std::array<int32_t, 7> flags;
};

TEST_F(CheckTest, WeightFlagsMarkPartsHeavierOrLighterThanTheData) {
  WithWeapons();
  // The catalogue frame weighs 120, so 119 and 121 are both flagged, also under the ／ＭＣ name.
  // Parts not bought or not found stay at 0 whatever their weight. A name ending in ＋ doubles the
  // expected weapon weight: the rifle's 20 becomes 40, so 40 passes and the plain 20 is flagged.
  const WeightCase cases[] = {
      {"agreeing", [](TAkData&) {}, {0, 0, 0, 0, 0, 0, 0}},
      {"frame", [](TAkData& a) { a.FrameWeight = 119; }, {1, 0, 0, 0, 0, 0, 0}},
      {"modified frame", [](TAkData& a) { StoreText(a.FrameName, "ＡＫＭ２／ＭＣ"); a.FrameWeight = 121; },
       {1, 0, 0, 0, 0, 0, 0}},
      {"frame not bought", [](TAkData& a) { a.FramePrice = 0; a.FrameWeight = 1; }, {0, 0, 0, 0, 0, 0, 0}},
      {"frame not in the catalogue", [](TAkData& a) { StoreText(a.FrameName, "ＸＸ"); a.FrameWeight = 1; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"slot 3", [](TAkData& a) { a.WeaponSlots[2].Weight = 41; }, {0, 0, 0, 1, 0, 0, 0}},
      {"slot 2 not bought", [](TAkData& a) { a.WeaponSlots[1].Price = 0; a.WeaponSlots[1].Weight = 1; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"plus at twice the weight",
       [](TAkData& a) { StoreText(a.WeaponSlots[0].Name, "ライフル＋"); a.WeaponSlots[0].Weight = 40; },
       {0, 0, 0, 0, 0, 0, 0}},
      {"plus at the record's weight", [](TAkData& a) { StoreText(a.WeaponSlots[0].Name, "ライフル＋"); },
       {0, 1, 0, 0, 0, 0, 0}},
      {"numbers outside the table",
       [](TAkData& a) {
         // Weapon numbers start at 1 and the table is indexed by number - 1, so 0 would point
         // before its first entry.
         a.WeaponSlots[0].No = 0;
         a.WeaponSlots[1].No = kWeaponCount + 1;
         // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an
         // int. Subtracting 1 from it would overflow, so the range has to be tested before an
         // index is formed.
         a.WeaponSlots[2].No = -2147483647 - 1;
       },
       {0, 0, 0, 0, 0, 0, 0}},
  };
  const TAkData agreeing = ak_;
  void** t[ckCount];
  for (int k = 0; k < ckCount; ++k) t[k] = tables_[k];
  for (const WeightCase& c : cases) {
    ak_ = agreeing;
    c.change(ak_);
    // Preset to 9 so that a flag left unwritten is noticed; all seven must be set, even for
    // skipped parts.
    int32_t flags[7] = {9, 9, 9, 9, 9, 9, 9};
    // The return value stays 0 even when flags are raised; differences are reported through the
    // flags alone.
    EXPECT_EQ(CheckAkWeight(&ak_, t[ckFrame], wpTable_, flags), 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(flags[i], c.flags[i]) << c.what << " flag " << i;
  }
}

TEST_F(CheckTest, WeightsIgnoreEmptyTableEntriesAndAMissingNameTable) {
  WithWeapons();
  ak_.WeaponSlots[0].Weight = 1;
  ak_.WeaponSlots[1].Weight = 1;
  // Both slots now have a wrong weight, but the shield in slot 1 has no record to compare with, so
  // flag 2 stays 0.
  wpTable_[kShield - 1] = nullptr;
  SetWpDataInfo(kWeaponCount, nullptr);
  int32_t flags[7] = {};
  EXPECT_EQ(CheckAkWeight(&ak_, tables_[ckFrame], wpTable_, flags), 0);
  // The rifle's weight is still compared and flagged, so the weight check does not depend on the
  // name table.
  EXPECT_EQ(flags[1], 1);
  EXPECT_EQ(flags[2], 0);
}

}  // namespace
