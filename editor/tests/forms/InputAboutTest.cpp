// The input dialog (one line of text, never a double quote) and the version
// window (a row for each deliverable, the program's version and legal
// notice, the installation's two pages), run through the dialog runner.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "../SampleFixture.h"
#include "ModulePath.h"
#include "QtText.h"
#include "RcVersion.h"
#include "RecordingShellOpener.h"
#include "Screenshot.h"
#include "SharedTables.h"
#include "TAboutBox.h"
#include "TFormInput.h"
#include "TgData.h"

namespace {

// Plays the user in two dialogs without a person at the screen. A test registers a script for a
// dialog's class, RunDialog then shows the dialog and hands it to the script, and the script works
// its live controls. A script ends either by clicking a button and returning kClosedWith, or by
// returning the result itself. What the dialog leaves behind, such as InputText or the opened
// pages, is checked once RunDialog is back, so the script has to be registered before the run.
class InputDialogTest : public ScriptedQtTest {
 protected:
  // Runs the dialog with the user's part in between.
  int Run(TFormInput& form, std::function<int(TFormInput&)> user) {
    dialogs.On<TFormInput>(user);
    return RunDialog(form);
  }
};

// Keys reach the line one character at a time, a paste hands it the whole text at once, so both
// ways are tried. In each, a"b has to come out as ab: the quote alone is dropped and the
// characters around it stay.
TEST_F(InputDialogTest, AQuoteNeverEntersTypedOrPasted) {
  for (bool pasted : {false, true}) {
    // A fresh dialog for each round, so that text from the typed round cannot pass for the pasted
    // one.
    TFormInput form;
    form.Prompt = QStringLiteral("チーム名");
    EXPECT_EQ(Run(form,
                  [pasted](TFormInput& shown) {
                    EXPECT_EQ(shown.PanelCaption->text(), u"チーム名");
                    if (pasted) {
                      QApplication::clipboard()->setText(QStringLiteral("a\"b"));
                      shown.EditInput->setFocus();
                      shown.EditInput->paste();
                    } else {
                      Type(shown.EditInput, QStringLiteral("a\"b"));
                    }
                    shown.ButtonOk->click();
                    return ScriptedDialogRunner::kClosedWith;
                  }),
              DialogBase::mrOk);
    EXPECT_EQ(form.InputText, u"ab") << (pasted ? "pasted" : "typed");
  }
}

// The creator's text is set beforehand and nothing is typed. An empty result therefore shows that
// OK takes the line as it stands and does not fall back on the earlier InputText.
TEST_F(InputDialogTest, OkOnAnEmptyLineGivesAnEmptyText) {
  TFormInput form;
  form.InputText = QStringLiteral("前の名前");
  EXPECT_EQ(Run(form,
                [](TFormInput& shown) {
                  shown.ButtonOk->click();
                  return ScriptedDialogRunner::kClosedWith;
                }),
            DialogBase::mrOk);
  // QString compares a null and an empty string as equal, so either one passes here.
  EXPECT_EQ(form.InputText, QString());
}

// New text is typed before Cancel, so a dialog that wrote to InputText while the user types would
// fail here.
TEST_F(InputDialogTest, CancelKeepsTheTextTheCreatorSet) {
  TFormInput form;
  form.InputText = QStringLiteral("前の名前");
  EXPECT_EQ(Run(form,
                [](TFormInput& shown) {
                  Type(shown.EditInput, QStringLiteral("新しい名前"));
                  shown.ButtonCancel->click();
                  return ScriptedDialogRunner::kClosedWith;
                }),
            DialogBase::mrCancel);
  EXPECT_EQ(form.InputText, u"前の名前");
}

class AboutBoxTest : public SampleDataTest {
 protected:
  // The version window as it shows, and its rows' texts.
  std::vector<QStringList> Rows(TAboutBox& form) {
    // The script fills this local by reference, which holds because it runs inside the RunDialog
    // call below, before the function returns.
    std::vector<QStringList> rows;
    dialogs.On<TAboutBox>([&rows](TAboutBox& shown) {
      for (int i = 0; i < shown.ListViewVersion->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < 5; ++c) row << shown.ListViewVersion->topLevelItem(i)->text(c);
        rows.push_back(row);
      }
      return DialogBase::mrOk;
    });
    EXPECT_EQ(RunDialog(form), DialogBase::mrOk);
    return rows;
  }

  // A member of the fixture, which GoogleTest builds anew for each test, so the record starts
  // without another test's pages.
  RecordingShellOpener opener;
};

TEST_F(AboutBoxTest, ListsTheFourDeliverablesInOrder) {
  TAboutBox form;
  const std::vector<QStringList> rows = Rows(form);
  ASSERT_EQ(rows.size(), 4u);
  const char* const names[] = {"dorv", "libvela_ak.so", "libvela_wp.so", "libdorv_conf.so"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i][0], QString::fromLatin1(names[i]));
  // The two libraries the editor has bound are found as it found them.
  for (int i : {1, 2}) {
    // Only rows 1 and 2 must carry details; rows 0 and 3 are checked by name alone.
    EXPECT_FALSE(rows[i][1].isEmpty()) << names[i];
    EXPECT_FALSE(rows[i][3].isEmpty()) << names[i];
  }
  // Different texts show that one library's details were not repeated for the other.
  EXPECT_NE(rows[1][3], rows[2][3]);
}

TEST_F(AboutBoxTest, HeadsWithTheProgramsVersionAndNoticeAndShowsAMissingFileByNameAlone) {
  const std::string program = std::string(DORV_LIBRARY_DIR) + "/libvela_ak.so";
  // The first entry stands in for the program: the heading's version and notice are compared with
  // this file's. The array borrows the string's characters, so the string has to outlive the
  // dialog's use of it.
  const char* const files[] = {program.c_str(), "libvela_wp.so", "libdorv_nowhere.so"};
  TAboutBox form;
  form.FileNames = files;
  form.FileCount = 3;
  const std::vector<QStringList> rows = Rows(form);

  // The expected texts are read from the same file here, so the test needs no change when the
  // version does.
  RcVersion reader;
  reader.LoadInfo(program.c_str());
  char version[513] = "";
  char legal[513] = "";
  ASSERT_TRUE(reader.GetFileVersion(version));
  ASSERT_TRUE(reader.GetLegalCopyright(legal));
  // An empty version would let the comparison below pass without showing anything.
  ASSERT_NE(version[0], '\0');
  EXPECT_EQ(form.Version->text(), QStringLiteral("Version ") + cp932::ToQString(version));
  EXPECT_EQ(form.Copyright->text(), cp932::ToQString(legal));
  EXPECT_EQ(rows[0][4], cp932::ToQString(legal));

  ASSERT_EQ(rows.size(), 3u);
  // The row stays in the list with its name, and its other four cells are empty.
  EXPECT_EQ(rows[2], (QStringList{QStringLiteral("libdorv_nowhere.so"), {}, {}, {}, {}}));
  EXPECT_FALSE(rows[1][1].isEmpty());
}

TEST_F(AboutBoxTest, TheButtonsOpenTheInstallationsPagesBesideTheProgram) {
  TAboutBox form;
  dialogs.On<TAboutBox>([](TAboutBox& shown) {
    shown.ButtonSupport->click();
    shown.ButtonCredit->click();
    // Still visible after both clicks: opening a page must not close the window.
    EXPECT_TRUE(shown.isVisible());
    return DialogBase::mrOk;
  });
  RunDialog(form);
  const QString dir = QFile::decodeName(ProgramDir().c_str());
  ASSERT_EQ(opener.Opened().size(), 2u);
  EXPECT_EQ(opener.Opened()[0], dir + QStringLiteral("/Doc/support.htm"));
  EXPECT_EQ(opener.Opened()[1], dir + QStringLiteral("/Doc/credit.htm"));
  for (const QString& page : opener.Opened()) EXPECT_TRUE(QFile::exists(page)) << page.toStdString();
}

TEST_F(AboutBoxTest, ColumnsAndFieldsShowWholeAtEachScale) {
  // The resolution rows of 85 %, 100 % and 125 %.
  for (const int32_t row : {0, 3, 8}) {
    const int32_t scale = ResolutionValue(row, rcScale);
    const std::string at = std::to_string(scale) + " %";
    // Set before the window is built, so that it is laid out at this scale.
    gData->Resolution = row;
    TAboutBox form;
    dialogs.On<TAboutBox>([&](TAboutBox& shown) {
      QTreeWidget* list = shown.ListViewVersion;
      const QStyle* style = list->style();
      // Qt cuts a text whose width and margins pass its column's width.
      const int headerMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
      // Qt's item delegate leaves this same margin, the style's value plus one pixel, on either
      // side of a cell's text.
      const int cellMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int c = 0; c < list->columnCount(); ++c) {
        const QString heading = list->headerItem()->text(c);
        // The comparison is strict: a heading 60 wide with margins of 4 takes 68, so its column
        // must be at least 69.
        EXPECT_LT(list->header()->fontMetrics().horizontalAdvance(heading) + 2 * headerMargin, list->columnWidth(c))
            << at << ": heading " << heading.toStdString();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
          const QString text = list->topLevelItem(i)->text(c);
          EXPECT_LT(list->fontMetrics().horizontalAdvance(text) + 2 * cellMargin, list->columnWidth(c))
              << at << ": " << text.toStdString();
        }
      }
      // Every field stands clear of the window's edge, its text whole.
      const QRect inner = shown.rect().adjusted(3, 3, -3, -3);
      for (QWidget* field : std::initializer_list<QWidget*>{shown.ProgramIcon, shown.ProductName, shown.Version,
                                                            shown.Copyright, shown.Comments, list, shown.OKButton,
                                                            shown.ButtonSupport, shown.ButtonCredit}) {
        // Mapped to the window's coordinates, since a field's own position is relative to its
        // parent.
        const QRect place(field->mapTo(&shown, QPoint(0, 0)), field->size());
        EXPECT_TRUE(inner.contains(place)) << at << ": " << field->objectName().toStdString();
        // A label without text, such as one that shows only a picture, has no width to measure.
        if (auto* label = qobject_cast<QLabel*>(field); label != nullptr && !label->text().isEmpty()) {
          EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
              << at << ": " << label->objectName().toStdString();
        }
        if (auto* button = qobject_cast<QPushButton*>(field)) {
          // A button's size hint counts its frame and padding along with the text.
          EXPECT_LE(button->sizeHint().width(), button->width()) << at << ": " << button->objectName().toStdString();
        }
      }
      EXPECT_FALSE(SaveScreenshot(shown, "about-" + std::to_string(scale)).empty());
      return DialogBase::mrOk;
    });
    RunDialog(form);
  }
}

}  // namespace
