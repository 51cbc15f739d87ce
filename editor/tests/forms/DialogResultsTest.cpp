// Every modal window of the editor is a DialogBase: Escape and the close box
// give mrCancel (2), never Qt's own 0, whichever window it is.
#include <QCloseEvent>
#include <QCoreApplication>
#include <functional>
#include <memory>

#include "../SampleFixture.h"
#include "DialogBase.h"
#include "TAboutBox.h"
#include "TFormAkCheck.h"
#include "TFormInput.h"
#include "TFormMemoEdit.h"
#include "TFormPilotInf.h"
#include "TFormSelectArmor.h"
#include "TFormSelectComp.h"
#include "TFormSelectDisk.h"
#include "TFormSelectEngine.h"
#include "TFormSelectEsc.h"
#include "TFormSelectFrame.h"
#include "TFormSelectMove.h"
#include "TFormSelectPart.h"
#include "TFormSelectPlace.h"
#include "TFormSelectRange.h"
#include "TFormSelectSensor.h"
#include "TFormSelectSheild.h"
#include "TFormSelectTurbo.h"
#include "TFormSelectWeapon.h"
#include "TFormSetPlan.h"
#include "TFormStartText.h"
#include "TFormWpList.h"
#include "TFormWpOption.h"

namespace {

using DialogResults = SampleDataTest;

// Each dialog as its creator makes it before running it.
template <class Form>
std::unique_ptr<QDialog> Make() {
  // The null parent leaves the unique_ptr as sole owner; a parent widget would delete the dialog
  // as well.
  return std::make_unique<Form>(nullptr);
}

// The part dialogs fill their list first.
template <class Form>
std::unique_ptr<QDialog> MakeFilled() {
  auto form = std::make_unique<Form>(nullptr);
  // FillList has to run here, while the pointer still has the concrete type: the caller gets a
  // QDialog, which has no such method.
  form->FillList();
  return form;
}

// The three that refuse Cancel unless their creator allows it.
template <class Form>
std::unique_ptr<QDialog> MakeCancellable() {
  auto form = std::make_unique<Form>(nullptr);
  // Set before the dialog is handed over, for the same reason: CanCancel cannot be reached through
  // the QDialog pointer.
  form->CanCancel = true;
  return form;
}

std::unique_ptr<QDialog> MakePlan() {
  auto form = std::make_unique<TFormSetPlan>(nullptr);
  form->FormInitial();
  return form;
}

// Each row is made twice, once for reject() and once for close(), so the result of the first way
// out cannot pass for the result of the second.
TEST_F(DialogResults, EscapeAndTheCloseBoxGiveCancelInEveryDialog) {
  const struct {
    const char* name;
    // A std::function returning the base pointer lets template instances, a plain function and a
    // lambda share the table; the lambda's unique_ptr to TFormStartText converts on return.
    std::function<std::unique_ptr<QDialog>()> make;
  } dialogs[] = {
      {"TAboutBox", Make<TAboutBox>},
      {"TFormAkCheck", Make<TFormAkCheck>},
      {"TFormInput", Make<TFormInput>},
      {"TFormMemoEdit", Make<TFormMemoEdit>},
      {"TFormPilotInf", Make<TFormPilotInf>},
      {"TFormSelectArmor", MakeFilled<TFormSelectArmor>},
      {"TFormSelectComp", MakeFilled<TFormSelectComp>},
      {"TFormSelectDisk", MakeFilled<TFormSelectDisk>},
      {"TFormSelectEngine", MakeFilled<TFormSelectEngine>},
      {"TFormSelectEsc", MakeFilled<TFormSelectEsc>},
      {"TFormSelectFrame", MakeFilled<TFormSelectFrame>},
      {"TFormSelectMove", MakeFilled<TFormSelectMove>},
      {"TFormSelectPart", Make<TFormSelectPart>},
      {"TFormSelectPlace", MakeCancellable<TFormSelectPlace>},
      {"TFormSelectRange", MakeCancellable<TFormSelectRange>},
      {"TFormSelectSensor", MakeFilled<TFormSelectSensor>},
      {"TFormSelectSheild", MakeCancellable<TFormSelectSheild>},
      {"TFormSelectTurbo", MakeFilled<TFormSelectTurbo>},
      {"TFormSelectWeapon", Make<TFormSelectWeapon>},
      {"TFormSetPlan", MakePlan},
      {"TFormStartText", [] { return std::make_unique<TFormStartText>(TFormStartText::DefaultPath()); }},
      {"TFormWpList", Make<TFormWpList>},
      {"TFormWpOption", Make<TFormWpOption>},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QDialog> escaped = d.make();
    // qobject_cast gives null for a dialog derived straight from QDialog, so a window that
    // bypasses the common base fails here by name.
    EXPECT_NE(qobject_cast<DialogBase*>(escaped.get()), nullptr);
    // QDialog turns the Escape key into reject(), so calling it takes the same path without a key
    // event.
    escaped->reject();
    EXPECT_EQ(escaped->result(), DialogBase::mrCancel);

    std::unique_ptr<QDialog> closed = d.make();
    // A fresh QDialog already holds a result of its own. Starting from mrOk shows that the close
    // itself wrote mrCancel.
    closed->setResult(DialogBase::mrOk);
    // QDialog's close event calls reject() only for a visible dialog, so without show() the close
    // would leave the result at mrOk.
    closed->show();
    QCoreApplication::processEvents();
    closed->close();
    // A dialog that refuses the close would stay visible. The unique_ptr still owns the closed
    // window, so its result can be read afterwards.
    EXPECT_FALSE(closed->isVisible());
    EXPECT_EQ(closed->result(), DialogBase::mrCancel);
  }
}

}  // namespace
