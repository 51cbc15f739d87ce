// The deliverable as the editor binds it: libdorv_conf.so by name, its three
// exports running their dialogs through the one dialog runner of the
// process; and the vela_ak it calls is the instance the editor loaded.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "BoundLibrary.h"
#include "ConfFixture.h"
#include "ConfVelaAk.h"
#include "DorvConf.h"

namespace {

#define TEST_DORV_CONF_IMPORTS(X) \
  X(ConfigureDorv)                \
  X(SelectAkFile)                 \
  X(DispAkDetail)
DORV_IMPORT_TABLE(DorvConfTable, "libdorv_conf.so", TEST_DORV_CONF_IMPORTS);

class ConfLibraryTest : public ConfTest {};

// The library's own classes are other classes than the test's copies: the
// scripts act by class name and object names.
QPushButton* ButtonOf(QDialog& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST_F(ConfLibraryTest, TheExportsRunThroughTheEditorsDialogRunner) {
  BoundLibrary<DorvConfTable> conf;
  std::string error;
  ASSERT_TRUE(conf.Load(DORV_LIBRARY_DIR "/libdorv_conf.so", error)) << error;

  dialogs.On("TFormConfigure", [](QDialog& form) {
    form.findChild<QCheckBox*>(QStringLiteral("CheckChrConvert"))->click();
    ButtonOf(form, "ButtonOk")->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(conf.ConfigureDorv(nullptr, Handle()), 1);
  EXPECT_TRUE(Data().ChrConvert);

  dialogs.On("TFormSelectAkFile", [](QDialog& form) {
    ButtonOf(form, "ButtonOk")->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(conf.SelectAkFile(nullptr, Handle()), 1);
  EXPECT_STREQ(Data().AkFileName, "ok.dat");

  dialogs.On("TFormAkDetail", [](QDialog& form) {
    ButtonOf(form, "ButtonClose")->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  std::memset(&Data().Ak, 0, sizeof Data().Ak);
  EXPECT_EQ(conf.DispAkDetail(nullptr, Handle(), nullptr), 0);

  ASSERT_EQ(dialogs.Runs().size(), 3u);
  for (const auto& run : dialogs.Runs()) EXPECT_TRUE(run.scripted) << run.className;

  // No data module: nothing runs.
  TgData* none = nullptr;
  EXPECT_EQ(conf.ConfigureDorv(nullptr, &none), 0);
  EXPECT_EQ(conf.SelectAkFile(nullptr, nullptr), 0);
  EXPECT_EQ(conf.DispAkDetail(nullptr, &none, nullptr), 0);
  EXPECT_EQ(dialogs.Runs().size(), 3u);
}

TEST_F(ConfLibraryTest, VelaAkIsTheInstanceTheEditorLoaded) {
  const ConfVelaAkImports* bound = ConfVelaAk(nullptr);
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(bound->MakeDigest, ak_.MakeDigest);
  EXPECT_EQ(bound->MakeAkDetail, ak_.MakeAkDetail);
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
