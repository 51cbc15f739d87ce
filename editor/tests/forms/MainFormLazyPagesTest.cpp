// The main window makes a page's controls when the page is first about to
// show. A page made then must be the page a window that made every page at
// once shows: same controls, places, fonts, texts and states, at every
// scale; and what runs on the window before a page is made must neither
// fail on the missing controls nor touch the design.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cstring>
#include <sstream>
#include <vector>

#include "ControlBuild.h"
#include "MainFormFixture.h"
#include "SharedTables.h"
#include "TPanelButton.h"

namespace {

// Everything a player could see of a widget, as one line.
std::string Seen(const QWidget* w) {
  std::ostringstream out;
  const QRect g = w->geometry();
  out << w->metaObject()->className() << " '" << w->objectName().toStdString() << "' " << g.x() << ',' << g.y() << ' '
      << g.width() << 'x' << g.height() << " font " << w->font().family().toStdString() << ' '
      << w->font().pixelSize() << (w->isEnabled() ? " enabled" : " disabled")
      << (w->isVisibleTo(w->window()) ? " shown" : " hidden");
  if (const auto* label = qobject_cast<const QLabel*>(w)) out << " text '" << label->text().toStdString() << "'";
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) out << " text '" << edit->text().toStdString() << "'";
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    out << " caption '" << button->text().toStdString() << "'" << (button->isChecked() ? " checked" : "");
  }
  if (const auto* panel = qobject_cast<const TPanelButton*>(w)) out << " caption '" << panel->Caption().toStdString() << "'";
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
    out << " text '" << memo->toPlainText().toStdString() << "'";
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    out << " items " << combo->count() << " at " << combo->currentIndex() << " '"
        << combo->currentText().toStdString() << "'";
  }
  if (const auto* spin = qobject_cast<const QSpinBox*>(w)) out << " value " << spin->value();
  return out.str();
}

std::vector<std::string> SeenOnPage(const TMainForm& form, int page) {
  std::vector<std::string> seen;
  for (const QWidget* w : form.PageControlAK->widget(page)->findChildren<QWidget*>()) seen.push_back(Seen(w));
  return seen;
}

class MainFormLazyPages : public MainFormTest {
 protected:
  // A window started as the program starts it, at the resolution row.
  std::unique_ptr<TMainForm> Started(int32_t row, bool everyPage) {
    gData->Resolution = row;
    auto started = std::make_unique<TMainForm>();
    if (everyPage) {
      for (int32_t page = 0; page < TMainForm::kPageCount; ++page) started->EnsurePage(page);
    }
    started->FormCreate();
    started->InitialiseControls();
    started->FillTalkLists();
    started->ShowCurrentDesign();
    started->EnableCommandPanel();
    started->show();
    return started;
  }
};

TEST_F(MainFormLazyPages, APageMadeOnFirstNeedIsThePageMadeWithTheWindow) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  form.reset();
  // The resolution rows of 85 %, 100 % and 125 %.
  for (const int32_t row : {0, 3, 8}) {
    const std::string at = std::to_string(ResolutionValue(row, rcScale)) + " %";
    const std::unique_ptr<TMainForm> eager = Started(row, true);
    const std::unique_ptr<TMainForm> lazy = Started(row, false);
    EXPECT_FALSE(lazy->PageBuilt(TMainForm::pgFrame)) << at;
    EXPECT_EQ(lazy->EditPilotName, nullptr) << at;
    EXPECT_EQ(lazy->WeaponPage->MemoWpDetail, nullptr) << at;
    for (int page = 1; page < TMainForm::kPageCount; ++page) {
      // The player picks the page by its tab.
      eager->PageControlAK->setCurrentIndex(page);
      lazy->PageControlAK->setCurrentIndex(page);
      ASSERT_TRUE(lazy->PageBuilt(page)) << at << ", page " << page;
      QApplication::processEvents();
      EXPECT_EQ(SeenOnPage(*lazy, page), SeenOnPage(*eager, page)) << at << ", page " << page;
    }
    EXPECT_EQ(lazy->Modified, 0) << at;
  }
}

TEST_F(MainFormLazyPages, WhatRunsBeforeAPageIsMadeLeavesTheDesignAlone) {
  ASSERT_TRUE(OpenSampleDesign("ok.dat"));
  form.reset();
  form = Started(3, false);
  const TAkData before = gData->Ak;
  // A team switch within the same data, the talk lists filled again, every
  // page stored (the detail command's first step), the pages shown again.
  form->SelectTeamRecord(0);
  form->FillTeamCombo();
  form->FillTalkLists();
  for (int32_t page = 0; page < TMainForm::kPageFlags; ++page) form->StorePage(page);
  form->DesignChanged(dcPages | dcStatus);
  EXPECT_EQ(std::memcmp(&before, &gData->Ak, sizeof before), 0);
  for (int32_t page : {TMainForm::pgFrame, TMainForm::pgPilot, TMainForm::pgTeam, TMainForm::pgMsg3}) {
    EXPECT_FALSE(form->PageBuilt(page)) << "page " << page;
  }

  // A command that shows a page makes it, filled from the design; leaving
  // it stores what it shows, which is what the design holds.
  form->ExecuteCommand(TMainForm::cmArmor);
  ASSERT_TRUE(form->PageBuilt(TMainForm::pgFrame));
  EXPECT_EQ(form->ActivePage(), TMainForm::pgFrame);
  EXPECT_EQ(form->EditAkName->text(), FieldText(gData->Ak.AkName));
  EXPECT_TRUE(form->ButtonFrameArmor->hasFocus() || !form->isActiveWindow());
  form->ExecuteCommand(TMainForm::cmPilot);
  ASSERT_TRUE(form->PageBuilt(TMainForm::pgPilot));
  EXPECT_EQ(form->EditPilotName->text(), FieldText(gData->Ak.PilotName));
  EXPECT_GT(form->ComboBoxPilotTalk->count(), 0);
  form->ShowMainPage();
  EXPECT_EQ(std::memcmp(&before, &gData->Ak, sizeof before), 0);
  EXPECT_EQ(form->Modified, 0);
}

}  // namespace
