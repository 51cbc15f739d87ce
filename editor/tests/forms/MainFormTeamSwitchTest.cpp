// The switch of team records in the tool bar's combo box: the registered
// selection files of the team left are written and the new team's read; a
// team whose data lives in the same folder only changes the record; another
// folder is loaded after a warning and gives the design its weapon-data
// version; a folder without data ends the program.
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Captions.h"
#include "Cp932.h"
#include "Libcom.h"
#include "Libunit.h"
#include "MainFormFixture.h"
#include "MessageBox.h"
#include "QuitRequest.h"
#include "Screenshot.h"
#include "TeamData.h"

namespace {

template <size_t N>
void SetField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  cp932::StoreText(field, text);
}

std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

constexpr char kOtherFolderWarning[] =
    "武装データを別のディレクトリから読み出します。\r\n"
    "武装バージョンが変わる恐れがありますので全パーツ売却をお勧めします。";

// Team records: 0 the sample (loaded), 1 the same folder under another
// name, 2 without a name, 3 a copy of the sample with another version line,
// 4 the full-size database, 5 a folder without data.
class MainFormTeamSwitch : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    ASSERT_TRUE(copy_.isValid() && empty_.isValid());
    namespace fs = std::filesystem;
    copyDir_ = copy_.path().toStdString() + "/sample";
    fs::copy(SampleDir(), copyDir_, fs::copy_options::recursive);
    std::ofstream(copyDir_ + "/wver.$$$", std::ios::binary | std::ios::trunc) << "Ver.13 改訂武装データ\r\n";

    const std::string sample = Field(gData->Teams[0].WpDir, kPathSize);
    SetTeam(1, "同じデータ", sample);
    SetTeam(2, "", copyDir_);
    SetTeam(3, "改訂版", copyDir_);
    SetTeam(4, "全規模", getenv("DORV_SAMPLE_FULL_DIR"));
    SetTeam(5, "データなし", empty_.path().toStdString());
    // Each team's registered selection files, as the registry holds them.
    for (int32_t team : {1, 3, 4, 5, 0}) {
      SetField(gData->WpFileNames[0], "team" + std::to_string(team) + ".wpn");
      ASSERT_TRUE(gData->WriteWpFileList(team));
    }
    form->FillTeamCombo();
  }

  void SetTeam(int32_t k, const std::string& comment, const std::string& dir) {
    SetField(gData->Teams[k].Comment, comment);
    SetField(gData->Teams[k].WpDir, dir);
  }

  // The user picks entry k of the combo box.
  void Choose(int k) {
    form->ComboBoxMecha->setCurrentIndex(k);
    emit form->ComboBoxMecha->activated(k);
  }

  // The first selection file registered for a team, as the registry holds it.
  static std::string Registered(int32_t team) {
    auto other = std::make_unique<TgData>();
    other->ReadWpFileList(team);
    return Field(other->WpFileNames[0], kPathSize);
  }

  QTemporaryDir copy_;
  QTemporaryDir empty_;
  std::string copyDir_;
};

TEST_F(MainFormTeamSwitch, TheTeamRecordDecidesWhetherItsDataIsLoaded) {
  const std::string sampleVersion = gData->WpVersion;
  const std::string fullDir = getenv("DORV_SAMPLE_FULL_DIR");
  const struct {
    const char* label;
    int chosen;
    int32_t team;       // the record in force afterwards
    bool reload;
    std::string folder;   // gData->WpDir afterwards
    std::string version;  // gData->WpVersion afterwards
  } cases[] = {
      {"same folder", 1, 1, false, Field(gData->WpDir, kPathSize), sampleVersion},
      {"record without a name", 2, 0, false, Field(gData->WpDir, kPathSize), sampleVersion},
      {"a copy with another version", 3, 3, true, copyDir_, "Ver.13 改訂武装データ"},
      {"the full-size database", 4, 4, true, fullDir, ReadWeaponVersion(AddBackslash(fullDir))},
      {"back to the sample", 0, 0, true, Field(gData->WpDir, kPathSize), sampleVersion},
  };
  ASSERT_NE(cases[3].version, sampleVersion);
  // What the registry holds for each team.
  std::map<int32_t, std::string> registry = {{0, "team0.wpn"}, {1, "team1.wpn"}, {3, "team3.wpn"}, {4, "team4.wpn"}};
  for (const auto& c : cases) {
    const int32_t old = gData->TeamInfIdx;
    const void* firstFrame = gData->Catalogs[ckFrame].Entry[0];
    // Registrations made since the team was loaded: written when it is left.
    SetField(gData->WpFileNames[0], "changed" + std::to_string(old) + ".wpn");
    SetField(ak().WeaponVersion, "old version");
    boxes.Clear();
    form->ClearModified();

    Choose(c.chosen);
    EXPECT_EQ(+gData->TeamInfIdx, c.team) << c.label;
    EXPECT_EQ(form->ComboBoxMecha->currentIndex(), c.team) << c.label;
    EXPECT_EQ(form->ButtonOwnerRead->isEnabled(), c.team >= 1) << c.label;
    EXPECT_EQ(form->ButtonTeamRead->isEnabled(), c.team >= 1) << c.label;
    EXPECT_EQ(Registered(old), "changed" + std::to_string(old) + ".wpn") << c.label;
    registry[old] = "changed" + std::to_string(old) + ".wpn";
    EXPECT_EQ(Field(gData->WpFileNames[0], kPathSize), registry[c.team]) << c.label;
    EXPECT_EQ(Field(gData->WpDir, kPathSize), c.folder) << c.label;
    EXPECT_EQ(std::string(gData->WpVersion), c.version) << c.label;
    if (c.reload) {
      ASSERT_EQ(boxes.Boxes().size(), 1u) << c.label;
      EXPECT_EQ(boxes.Boxes()[0].text, kOtherFolderWarning) << c.label;
      EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION) << c.label;
      // Cut to the design's 31 bytes on a whole character.
      EXPECT_EQ(Field(ak().WeaponVersion, sizeof ak().WeaponVersion),
                c.version.substr(0, cp932::WholeLength(c.version, 31)))
          << c.label;
      EXPECT_NE(LoadedWeapon(1), nullptr) << c.label;
      EXPECT_GT(form->ComboBoxPilotTalk->count(), 0) << c.label;
    } else {
      EXPECT_TRUE(boxes.Boxes().empty()) << c.label;
      EXPECT_EQ(gData->Catalogs[ckFrame].Entry[0], firstFrame) << c.label;
      EXPECT_STREQ(ak().WeaponVersion, "old version") << c.label;
    }
    // The design is the same design: not modified by the switch.
    EXPECT_EQ(form->Modified, 0) << c.label;
  }
}

TEST_F(MainFormTeamSwitch, TypedTextSurvivesAReload) {
  form->ExecuteCommand(TMainForm::cmPilot);
  Type(form->EditPilotName, QStringLiteral("入力中の名前"));
  Choose(3);
  EXPECT_STREQ(ak().PilotName, "入力中の名前");
  EXPECT_EQ(form->EditPilotName->text(), u"入力中の名前");
}

TEST_F(MainFormTeamSwitch, AFolderWithoutDataEndsTheProgramAfterAskingToSave) {
  form->SetModified();
  // The warning; then no folder chosen and Cancel at the error box that
  // follows; then No to the close question.
  boxes.Answer(IDOK);
  boxes.Answer(IDCANCEL);
  boxes.Answer(IDNO);
  Choose(5);
  EXPECT_EQ(folders.Requests().size(), 1u);
  ASSERT_EQ(boxes.Boxes().size(), 3u);
  EXPECT_EQ(boxes.Boxes()[0].text, kOtherFolderWarning);
  EXPECT_EQ(boxes.Boxes()[1].style & MB_TYPEMASK, MB_RETRYCANCEL);
  const auto& question = boxes.Boxes()[2];
  EXPECT_EQ(question.text,
            "データが変更されています。上書きでデータを保存して、終了しますか？\r\n"
            "（「いいえ」の場合、編集した機体データは残りません）");
  EXPECT_EQ(question.style & MB_TYPEMASK, MB_YESNO);
  // Nothing points into the unloaded data.
  EXPECT_EQ(gData->TriggerTable, nullptr);
  EXPECT_EQ(gData->Catalogs[ckFrame].Count, 0);
  EXPECT_EQ(gData->Catalogs[ckFrame].Entry[0], nullptr);
  EXPECT_EQ(LoadedWeapon(1), nullptr);

  // The quit comes once control is back in the event loop, with code 1.
  int32_t code = 0;
  EXPECT_TRUE(QuitRequested(&code));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(RunEventLoop(), 1);
}

// The team box drops a list of the named records alone, as tall as they
// are: two teams, two rows (not a row for each of the 21 records), and
// neither the keys nor the wheel stop at a record without a name.
TEST_F(MainFormTeamSwitch, TheTeamListDropsAsTallAsItsNamedRecords) {
  for (int32_t k = 2; k < kTeamCount; ++k) SetField(gData->Teams[k].Comment, "");
  form->FillTeamCombo();
  Show();
  QComboBox* combo = form->ComboBoxMecha;
  ASSERT_EQ(combo->count(), kTeamCount);
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  QWidget* popup = view->window();
  ASSERT_TRUE(popup->isVisible());
  const int row = view->visualRect(combo->model()->index(0, 0)).height();
  ASSERT_GT(row, 0);
  for (int k = 0; k < 2; ++k) {
    const QRect shown = view->visualRect(combo->model()->index(k, 0));
    EXPECT_TRUE(shown.height() > 0 && shown.top() >= 0 && shown.bottom() < view->viewport()->height()) << k;
  }
  for (int k = 2; k < kTeamCount; ++k) EXPECT_TRUE(view->visualRect(combo->model()->index(k, 0)).isEmpty()) << k;
  // Two rows and the frame around them: not a third row's height more.
  EXPECT_LE(view->viewport()->height(), 2 * row);
  EXPECT_LT(popup->height(), 3 * row) << "rows of " << row << " pixels";
  SaveScreenshot(*popup, "team-list-open");
  combo->hidePopup();

  // Record 1 lies in the same folder as record 0: choosing it loads nothing.
  SetField(gData->Teams[1].WpDir, Field(gData->Teams[0].WpDir, kPathSize));
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(gData->TeamInfIdx, 1);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(gData->TeamInfIdx, 1);
  EXPECT_EQ(combo->currentIndex(), 1);
}

}  // namespace
