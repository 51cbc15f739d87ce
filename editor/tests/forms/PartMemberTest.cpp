// What holds for each of the eight part dialogs, as one table over the
// members: the list, the red and blue rows, the buy test at each limit, the
// what-if figures and the description line, and an empty catalogue.
#include <QSignalBlocker>

#include "PartDialogFixture.h"
#include "RegistryKeys.h"
#include "TRegIniFile.h"

namespace {

class PartMemberTest : public SampleDataTest, public ::testing::WithParamInterface<PartMemberCase> {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    // Room for every record but the one a test puts at a limit: an engine of
    // any power, a frame of any level, a computer for any disk.
    ak().MoneyLeft = 5000;
    ak().MoneyTotal = 5000;
    ak().EnginePower = 10000;
    ak().FrameLevel = 99;
    ak().CompLevel = 99;
  }

  TPartKind kind() const { return GetParam().kind; }

  std::unique_ptr<TPartDialog> Filled() {
    std::unique_ptr<TPartDialog> form = GetParam().make();
    // The frame is judged here without its coating (tested on its own).
    if (auto* frame = dynamic_cast<TFormSelectFrame*>(form.get())) frame->CheckBoxMc->setChecked(false);
    form->FillList();
    return form;
  }

  // The form as it opens, with record 1 highlighted by the user.
  std::unique_ptr<TPartDialog> Shown() {
    std::unique_ptr<TPartDialog> form = Filled();
    form->show();
    Highlight(*form, 1);
    return form;
  }

  // Record 1's colour in a fresh list, and whether it can be bought in an
  // opened dialog, with `atLimit` and then `overLimit` applied to the design
  // or the record. The dialog is cancelled each time.
  void ExpectLimit(const char* what, const std::function<void()>& atLimit, const std::function<void()>& overLimit) {
    SCOPED_TRACE(what);
    for (bool over : {false, true}) {
      TAkData kept = ak();
      (over ? overLimit : atLimit)();
      std::unique_ptr<TPartDialog> form = Filled();
      EXPECT_EQ(RowColor(*form, 1), over ? clRed : clWindowText) << (over ? "over" : "at");
      form->show();
      Highlight(*form, 1);
      EXPECT_EQ(form->ButtonBuy->isEnabled(), !over) << (over ? "over" : "at");
      form->reject();
      form->ButtonCancelClick();
      ak() = kept;
    }
  }

  // Fits record 0 so that a part is refunded when the dialog opens.
  void FitRecordZero() { BuyPartRecord(kind(), 0, TPartChoice(), nullptr); }
};

TEST_P(PartMemberTest, ListsTheCatalogueWithItsSpecialRowsInBlue) {
  std::unique_ptr<TPartDialog> form = Filled();
  EXPECT_EQ(form->windowTitle(), Q(GetParam().caption));
  ASSERT_EQ(form->ColorListBox1->count(), PartCount(kind()));
  EXPECT_EQ(Bytes(form->ColorListBox1->ItemText(1)), GetParam().line1);
  for (int row = 0; row < form->ColorListBox1->count(); ++row) {
    const bool blue = std::find(GetParam().blue.begin(), GetParam().blue.end(), row) != GetParam().blue.end();
    EXPECT_EQ(RowColor(*form, row) == clBlue, blue) << "row " << row;
  }
  form->show();
  Highlight(*form, 1);
  EXPECT_EQ(Bytes(form->StatusBar2->text()), GetParam().doc1);
}

TEST_P(PartMemberTest, RedAndBuyableAtEachLimitAlike) {
  FitRecordZero();
  const int32_t p0 = FittedPrice(kind());
  const int32_t w0 = FittedWeight(kind());
  int32_t& price = RecordPrice(kind(), 1);
  int32_t* weight = RecordWeight(kind(), 1);
  const int32_t w = weight != nullptr ? *weight : 0;

  ExpectLimit("money", [&] { price = ak().MoneyLeft + p0; }, [&] { price = ak().MoneyLeft + p0 + 1; });
  price = 100;
  ExpectLimit("value ceiling", [&] { gData->CrMax = ak().Value - p0 + price; },
              [&] { gData->CrMax = ak().Value - p0 + price - 1; });
  gData->CrMax = 99999;
  switch (kind()) {
    case pkDisk: {
      auto* disk = static_cast<TDiskData*>(Record(kind(), 1));
      ExpectLimit("computer level", [&] { ak().CompLevel = disk->Level; }, [&] { ak().CompLevel = disk->Level - 1; });
      break;
    }
    case pkEngine: {
      auto* engine = static_cast<TEngineData*>(Record(kind(), 1));
      ExpectLimit("engine's own power", [&] { engine->Power = ak().Weight - w0 + w; },
                  [&] { engine->Power = ak().Weight - w0 + w - 1; });
      engine->Power = 400;
      ExpectLimit("frame level", [&] { ak().FrameLevel = 4; }, [&] { ak().FrameLevel = 3; });
      break;
    }
    default:
      ExpectLimit("engine power", [&] { ak().EnginePower = ak().Weight - w0 + w; },
                  [&] { ak().EnginePower = ak().Weight - w0 + w - 1; });
      break;
  }
}

TEST_P(PartMemberTest, ShowsTheFiguresWithTheHighlightedPartAndPutsTheDesignBack) {
  FitRecordZero();
  gData->RecalcAk();
  std::unique_ptr<TPartDialog> form = Filled();
  form->show();
  const TAkData opened = ak();  // the fitted part refunded
  Highlight(*form, 1);

  const int32_t p = RecordPrice(kind(), 1);
  const int32_t w = RecordWeight(kind(), 1) != nullptr ? *RecordWeight(kind(), 1) : 0;
  const int32_t power = kind() == pkEngine ? static_cast<TEngineData*>(Record(kind(), 1))->Power : opened.EnginePower;
  EXPECT_EQ(form->StatusBar1->Panel(1)->text(), QString::number(opened.MoneyLeft - p));
  EXPECT_EQ(form->StatusBar1->Panel(3)->text(), QString::number(opened.Value + p));
  EXPECT_EQ(form->StatusBar1->Panel(5)->text(), QStringLiteral("%1/%2").arg(opened.Weight + w).arg(power));

  // Only the frame, the engine and the sensor stand in the design while
  // highlighted; the others' figures are taken out again after the sums.
  if (!PartMember(kind()).StandsInDesign) {
    gData->RecalcAk();
    TAkData expected = opened;
    VelaAk().CalcAkParam(&expected);
    EXPECT_EQ(std::memcmp(&expected, &ak(), sizeof(TAkData)), 0);
  }
  form->reject();
}

TEST_P(PartMemberTest, AnEmptyCatalogueListsNothingAndBuysNothing) {
  TCatalogTable& table = gData->Catalogs[PartMember(kind()).Catalog];
  const TCatalogTable kept = table;
  table.Count = 0;
  table.Entry[0] = nullptr;
  const TAkData before = ak();

  std::unique_ptr<TPartDialog> form = Filled();
  EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("(0 種類)"))) << form->windowTitle().toStdString();
  EXPECT_EQ(form->ColorListBox1->count(), 0);
  form->show();
  EXPECT_EQ(form->ColorListBox1->currentRow(), -1);
  EXPECT_FALSE(form->ButtonBuy->isEnabled());
  EXPECT_EQ(form->SelRecord, nullptr);
  form->reject();
  form->ButtonCancelClick();
  EXPECT_EQ(std::memcmp(&before, &ak(), sizeof(TAkData)), 0);
  table = kept;
}

TEST_P(PartMemberTest, KeepsItsPlaceAndHeightUnderItsOwnName) {
  const std::string name = PartMember(kind()).RegistryName;
  {
    std::unique_ptr<TPartDialog> form = Filled();
    form->show();
    form->move(40, 30);
    form->resize(form->width(), form->height() + 20);
    form->reject();
  }
  TRegIniFile reg(kDorvSettingsKey);
  EXPECT_EQ(reg.ReadInteger("Window", (name + "Left").c_str(), -1), 40);
  EXPECT_EQ(reg.ReadInteger("Window", (name + "Top").c_str(), -1), 30);
  const int32_t height = reg.ReadInteger("Window", (name + "Height").c_str(), -1);
  EXPECT_GT(height, 0);
  std::unique_ptr<TPartDialog> again = GetParam().make();
  EXPECT_EQ(again->pos(), QPoint(40, 30));
  EXPECT_EQ(again->height(), height);
}

INSTANTIATE_TEST_SUITE_P(EightDialogs, PartMemberTest, ::testing::ValuesIn(PartMemberCases()), PartCaseName);

// The row highlighted when the dialog opens: the frame's is the last record
// whose name occurs in the fitted name, the engine's the first record whose
// name contains the fitted one; an empty name matches nothing.
struct InitialRowCase {
  const char* label;
  TPartKind kind;
  const char* fitted;
  int renamed;          // a record renamed first (-1: none)
  const char* newName;
  int row;
};

void PrintTo(const InitialRowCase& c, std::ostream* os) { *os << c.label; }

class InitialRow : public SampleDataTest, public ::testing::WithParamInterface<InitialRowCase> {};

TEST_P(InitialRow, FollowsTheFittedName) {
  const InitialRowCase& c = GetParam();
  if (c.renamed >= 0) {
    char* name = static_cast<char*>(Record(c.kind, c.renamed));
    std::memset(name, 0, 32);
    std::strcpy(name, c.newName);
  }
  char* field = c.kind == pkFrame ? ak().FrameName : ak().EngineName;
  std::memset(field, 0, 80);
  std::strcpy(field, c.fitted);
  std::unique_ptr<TPartDialog> form;
  if (c.kind == pkFrame) form = std::make_unique<TFormSelectFrame>();
  else form = std::make_unique<TFormSelectEngine>();
  form->FillList();
  EXPECT_EQ(form->InitialRow, c.row);
  form->show();
  EXPECT_EQ(form->ColorListBox1->currentRow(), c.row);
  form->reject();
  form->ButtonCancelClick();
}

const InitialRowCase kInitialRows[] = {
    {"FrameWithCoating", pkFrame, "ＲＶＭ−４５／ＭＣ", -1, "", 3},
    {"FramePrefixLater", pkFrame, "ＲＶＭ−４５／ＭＣ", 4, "ＲＶＭ", 4},
    {"FramePrefixEarlier", pkFrame, "ＲＶＭ−４５／ＭＣ", 2, "ＲＶＭ", 3},
    {"FrameEmptyRecordName", pkFrame, "ＲＶＭ−４５", 5, "", 3},
    {"FrameNothingFitted", pkFrame, "", -1, "", 0},
    {"EngineBlankPadded", pkEngine, "ＧＸ−６", -1, "", 2},
    {"EngineFirstContaining", pkEngine, "ＺＥ", -1, "", 4},
    {"EngineNothingFitted", pkEngine, "", -1, "", 0},
};

INSTANTIATE_TEST_SUITE_P(FrameAndEngine, InitialRow, ::testing::ValuesIn(kInitialRows),
                         [](const ::testing::TestParamInfo<InitialRowCase>& info) { return info.param.label; });

}  // namespace
