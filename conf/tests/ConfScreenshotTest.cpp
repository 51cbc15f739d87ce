// The settings library's windows as a user sees them, on the sample
// database: the settings dialog on each page, the chooser, the detail window
// on each tab. The pictures go to test-artefacts/screens/ for a person to
// look at.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "ConfFixture.h"
#include "DorvConf.h"
#include "Screenshot.h"
#include "TFormAkDetail.h"
#include "TFormConfigure.h"
#include "TFormSelectAkFile.h"

namespace {

class ConfScreenshotTest : public ConfTest {};

TEST_F(ConfScreenshotTest, SettingsChooserAndDetail) {
  dialogs.On<TFormConfigure>([](TFormConfigure& form) {
    const char* const names[] = {"conf_settings_general", "conf_settings_teams", "conf_settings_files"};
    for (int page = 0; page < form.PageControl->count(); ++page) {
      form.PageControl->setCurrentIndex(page);
      if (page == 1) form.ListTeams->setCurrentRow(1);
      EXPECT_FALSE(SaveScreenshot(form, names[page]).empty());
    }
    return static_cast<int>(DialogBase::mrCancel);
  });
  EXPECT_EQ(ConfigureDorv(nullptr, Handle()), 0);

  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    EXPECT_FALSE(SaveScreenshot(form, "conf_chooser").empty());
    return static_cast<int>(DialogBase::mrCancel);
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);

  // A design the loader reads whose head the summary cannot.
  QTemporaryDir hand;
  QFile sample(SampleDesignFolder() + QStringLiteral("/ok.dat"));
  QFile blanks(hand.path() + QStringLiteral("/blanks.dat"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly) && blanks.open(QIODevice::WriteOnly));
  blanks.write(QByteArray(130, ' ') + sample.readAll());
  blanks.close();
  PutText(Data().AkDir, QFile::encodeName(hand.path()).constData());
  dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& form) {
    EXPECT_TRUE(form.ButtonOk->isEnabled());
    EXPECT_FALSE(SaveScreenshot(form, "conf_chooser_unsummarised").empty());
    return static_cast<int>(DialogBase::mrCancel);
  });
  EXPECT_EQ(SelectAkFile(nullptr, Handle()), 0);

  const QByteArray path = QFile::encodeName(SampleDesignFolder() + QStringLiteral("/ok.dat"));
  std::memset(&Data().Ak, 0, sizeof Data().Ak);
  ASSERT_EQ(ak_.LoadAkData(&Data().Ak, path.constData()), 0);
  dialogs.On<TFormAkDetail>([](TFormAkDetail& form) {
    for (int kind = 0; kind < kAkDetailKinds; ++kind) {
      form.PageControl->setCurrentIndex(kind);
      EXPECT_FALSE(SaveScreenshot(form, "conf_detail_" + std::to_string(kind)).empty());
    }
    return static_cast<int>(DialogBase::mrCancel);
  });
  DispAkDetail(nullptr, Handle(), nullptr);
}

}  // namespace
