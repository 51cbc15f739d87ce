// The main window as its first show leaves it, on the sample database (see
// SampleFixture.h): built, its controls initialised, the talk lists filled,
// the design in gData shown and the command panel enabled. Start-up's own
// steps (data loading, caption, re-open menu) are not run.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "../SampleFixture.h"
#include "TMainForm.h"
#include "TPageControl.h"

// The settings library's detail window, replaced by one that only counts how
// often the editor asked for it.
inline int32_t gDetailWindowCalls = 0;
inline int32_t CountedDetailWindow(QWidget*, TgData**, QWidget*) {
  ++gDetailWindowCalls;
  return 0;
}

class MainFormTest : public SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    // The window's close must not end the test application.
    QApplication::setQuitOnLastWindowClosed(false);
    BuildForm();
  }

  void TearDown() override {
    form.reset();
    SampleDataTest::TearDown();
  }

  // Builds the window again on the design now in gData, every page made
  // (as after a player has visited each).
  void BuildForm() {
    form.reset();
    form = std::make_unique<TMainForm>();
    for (int32_t page = 0; page < TMainForm::kPageCount; ++page) form->EnsurePage(page);
    form->InitialiseControls();
    form->FillTalkLists();
    form->ShowCurrentDesign();
    form->EnableCommandPanel();
  }

  // Builds the window again as the program starts it at a resolution row of
  // the settings (0 is 85 %, 3 is 100 %, 8 is 125 %): scaled, its pages made
  // when first shown.
  void StartAt(int32_t row) {
    form.reset();
    gData->Resolution = row;
    form = std::make_unique<TMainForm>();
    form->FormCreate();
    form->InitialiseControls();
    form->FillTalkLists();
    form->ShowCurrentDesign();
    form->EnableCommandPanel();
  }

  // Shows the window and makes it the active one (keys and focus need it).
  void Show() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // A key pressed where the focus is, as the keyboard delivers it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = form->focusWidget() != nullptr ? form->focusWidget() : form.get();
    QTest::keyClick(target, key, modifiers);
  }

  // The user picks a page by its tab.
  void ClickTab(int page) {
    TPageControl* pages = form->PageControlAK;
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, pages->tabRect(page).center());
  }

  std::unique_ptr<TMainForm> form;
};
