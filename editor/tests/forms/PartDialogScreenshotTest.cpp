// Every part dialog, the armour dialog in both modes, the input and the
// version windows as a user sees them on a sample design, saved as PNG files
// to look at (test-artefacts/screens/).
#include <functional>
#include <memory>
#include <string>

#include "../SampleFixture.h"
#include "Screenshot.h"
#include "TAboutBox.h"
#include "TFormInput.h"
#include "TFormSelectArmor.h"
#include "TFormSelectComp.h"
#include "TFormSelectDisk.h"
#include "TFormSelectEngine.h"
#include "TFormSelectEsc.h"
#include "TFormSelectFrame.h"
#include "TFormSelectMove.h"
#include "TFormSelectSensor.h"
#include "TFormSelectTurbo.h"

namespace {

class PartDialogScreenshots : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  }

  // Runs the part dialog as its creator does and photographs it while it
  // shows; the design is put back afterwards.
  template <class Form>
  void Photograph(const std::string& name) {
    Form form;
    form.FillList();
    dialogs.On<Form>([&name](Form& shown) {
      EXPECT_FALSE(SaveScreenshot(shown, name).empty());
      return DialogBase::mrCancel;
    });
    EXPECT_EQ(RunDialog(form), DialogBase::mrCancel);
    form.ButtonCancelClick();
  }
};

TEST_F(PartDialogScreenshots, EachPartDialog) {
  Photograph<TFormSelectFrame>("part-frame");
  Photograph<TFormSelectEngine>("part-engine");
  Photograph<TFormSelectComp>("part-computer");
  Photograph<TFormSelectDisk>("part-disk");
  Photograph<TFormSelectSensor>("part-sensor");
  Photograph<TFormSelectMove>("part-propulsion");
  Photograph<TFormSelectEsc>("part-escape");
  Photograph<TFormSelectTurbo>("part-amplifier");
}

TEST_F(PartDialogScreenshots, ScaledByTheLargestResolutionRow) {
  gData->Resolution = 8;  // 125 %, an 18-pixel list font
  Photograph<TFormSelectFrame>("part-frame-scaled");
  Photograph<TFormSelectTurbo>("part-amplifier-scaled");
}

TEST_F(PartDialogScreenshots, ArmourInBothModes) {
  for (int mode : {0, 1}) {
    TFormSelectArmor form;
    form.FillList();
    form.SetMode(mode);
    dialogs.On<TFormSelectArmor>([mode](TFormSelectArmor& shown) {
      EXPECT_FALSE(SaveScreenshot(shown, mode == 0 ? "armour-material" : "armour-plates").empty());
      return DialogBase::mrCancel;
    });
    RunDialog(form);
    form.ButtonCancelClick();
  }
}

TEST_F(PartDialogScreenshots, InputAndVersionWindows) {
  TFormInput input;
  input.Prompt = QStringLiteral("新しいメカニックチームの名前を入力してください");
  dialogs.On<TFormInput>([](TFormInput& shown) {
    Type(shown.EditInput, QStringLiteral("チーム蒼"));
    EXPECT_FALSE(SaveScreenshot(shown, "input").empty());
    return DialogBase::mrCancel;
  });
  RunDialog(input);

  TAboutBox about;
  dialogs.On<TAboutBox>([](TAboutBox& shown) {
    EXPECT_FALSE(SaveScreenshot(shown, "about").empty());
    return DialogBase::mrOk;
  });
  RunDialog(about);
}

}  // namespace
