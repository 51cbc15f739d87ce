// The settings dialog: OK writes what the user changed and says so, Cancel
// or no change leaves every byte of the data module as it was, and nothing
// outside the settings it owns is ever touched; bad numbers, long paths and
// characters without a code page 932 form are refused.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "ConfFixture.h"
#include "DorvConf.h"
#include "TFormConfigure.h"
#include "TFormSelectAkFile.h"

namespace {

using Edit = std::function<void(TFormConfigure&)>;

// Drives the settings dialog as a user would. A test hands Run an edit; the static helpers bring
// up the page and row that the edit needs, and the test then judges the return value and the bytes
// of the fixture's data module.
class ConfigureDorvTest : public ConfTest {
 protected:
  // Runs the dialog with `edit` done by the user, then OK (or Cancel).
  int32_t Run(const Edit& edit, bool ok = true) {
    // The script has to be in place before the export is called, because the dialog opens and
    // closes inside ConfigureDorv. The lambda takes copies of `edit` and `ok`, so it does not
    // depend on Run's parameters.
    dialogs.On<TFormConfigure>([edit, ok](TFormConfigure& form) {
      edit(form);
      (ok ? form.ButtonOk : form.ButtonCancel)->click();
      // Leaves the result to the button that was clicked: the same return value gives 1 after an
      // OK that changed something and 0 after Cancel.
      return ScriptedDialogRunner::kClosedWith;
    });
    return ConfigureDorv(nullptr, Handle());
  }

  // `team` is the index into Teams, with 0 for the built-in one. Changing the row also stores the
  // team that is left, so a second call commits the edits made to the first team.
  static void SelectTeam(TFormConfigure& form, int team) {
    form.PageControl->setCurrentIndex(1);
    form.ListTeams->setCurrentRow(team);
  }

  // `row` is the index into both RegistFiles and FileTeamIdx; empty entries have a row too, so row
  // 4 can be chosen while only 0 and 1 are filled.
  static void SelectRegist(TFormConfigure& form, int row) {
    form.PageControl->setCurrentIndex(2);
    form.ListRegist->setCurrentItem(form.ListRegist->topLevelItem(row));
  }

  // Selecting everything first makes the typed keys replace the old text instead of adding to it.
  static void TypeMemo(QPlainTextEdit* memo, const QString& text) {
    memo->setFocus();
    memo->selectAll();
    TypeKeys(memo, text);
  }
};

// Each case makes one kind of change, checks the new values with `expect`, and uses `touched` to
// name the bytes that were allowed to change. A stray write therefore fails the case even when the
// wanted value is right.
TEST_F(ConfigureDorvTest, OkWritesEachListedFieldAndNothingElse) {
  const std::string other = "/tmp/dorv-other-folder";
  const std::string quoted = "/tmp/dorv \"quoted\" folder";
  // `touched` only permits changes and does not demand them, so `expect` has to prove that the
  // value arrived. The ceiling case types blanks around 150000 and expects the plain number.
  struct Case {
    const char* name;
    Edit edit;
    std::function<void(const TgData&)> expect;
    std::function<std::vector<Region>(const TgData&)> touched;
  } cases[] = {
      {"money of a new design", [](TFormConfigure& f) { Type(f.EditCrInitial, QStringLiteral("3500")); },
       [](const TgData& d) { EXPECT_EQ(d.CrInitial, 3500); },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.CrInitial)}; }},
      {"value ceiling", [](TFormConfigure& f) { Type(f.EditCrMax, QStringLiteral(" 150000 ")); },
       [](const TgData& d) { EXPECT_EQ(d.CrMax, 150000); },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.CrMax)}; }},
      {"screen size", [](TFormConfigure& f) { f.ComboResolution->setCurrentIndex(8); },
       [](const TgData& d) { EXPECT_EQ(d.Resolution, 8); },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.Resolution)}; }},
      {"memo width", [](TFormConfigure& f) { Type(f.EditMsgColumns, QStringLiteral("40")); },
       [](const TgData& d) { EXPECT_EQ(d.MsgColumns, 40); },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.MsgColumns)}; }},
      {"chooser's file type", [](TFormConfigure& f) { f.ComboExtIndex->setCurrentIndex(2); },
       [](const TgData& d) { EXPECT_EQ(d.ExtIndex, 2); },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.ExtIndex)}; }},
      {"the five switches",
       [](TFormConfigure& f) {
         // A click flips a box, so the expected values are the opposite of the fixture's: four
         // switches go from false to true, and DispSplash goes from true to false.
         for (QCheckBox* box : {f.CheckFixDialog, f.CheckDispSplash, f.CheckChrConvert, f.CheckWpOriginal,
                                f.CheckWpOutRange}) {
           box->click();
         }
       },
       [](const TgData& d) {
         EXPECT_TRUE(d.FixDialog);
         EXPECT_FALSE(d.DispSplash);
         EXPECT_TRUE(d.ChrConvert);
         EXPECT_TRUE(d.WpOriginal);
         EXPECT_TRUE(d.WpOutRange);
       },
       [](const TgData& d) {
         return std::vector<Region>{RegionOf(d, d.FixDialog), RegionOf(d, d.DispSplash), RegionOf(d, d.ChrConvert),
                                    RegionOf(d, d.WpOriginal), RegionOf(d, d.WpOutRange)};
       }},
      {"a team's texts",
       [](TFormConfigure& f) {
         SelectTeam(f, 3);
         Type(f.EditComment, QStringLiteral("第三ネット"));
         Type(f.EditOwner, QStringLiteral("オーナー\"三\""));  // the quotes never enter
         Type(f.EditID, QStringLiteral("ID-3"));
         Type(f.EditName, QStringLiteral("登録三"));
         // The line break is typed on purpose: the stored profile must hold both lines joined,
         // with nothing between them.
         TypeMemo(f.MemoProfile, QStringLiteral("一行目\n二行目"));
         SelectTeam(f, 4);  // stored on leaving it
       },
       [](const TgData& d) {
         EXPECT_STREQ(d.Teams[3].Comment, "第三ネット");
         EXPECT_STREQ(d.Teams[3].Owner, "オーナー三");
         EXPECT_STREQ(d.Teams[3].ID, "ID-3");
         EXPECT_STREQ(d.Teams[3].Name, "登録三");
         EXPECT_STREQ(d.Teams[3].Profile, "一行目二行目");  // a record text is one line
       },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.Teams[3])}; }},
      {"a team's folders, chosen and typed",
       [this, quoted](TFormConfigure& f) {
         SelectTeam(f, 5);
         // The answer of the folder dialog is set before the click, since the click asks for it at
         // once.
         folders.Choose(QString::fromStdString(quoted));
         f.ButtonAkDir->click();
         Type(f.EditWpDir, QStringLiteral("/data/ネット五"));
       },
       [quoted](const TgData& d) {
         EXPECT_EQ(std::string(d.Teams[5].AkDir), quoted);  // a folder's name may hold a quote
         EXPECT_EQ(QFile::decodeName(d.Teams[5].WpDir), QStringLiteral("/data/ネット五"));  // file-system bytes
       },
       [](const TgData& d) { return std::vector<Region>{RegionOf(d, d.Teams[5])}; }},
      {"the built-in team's folders",
       [other](TFormConfigure& f) {
         SelectTeam(f, 0);
         // Team 0 keeps its fixed texts, so its name field must be disabled while the two folders
         // stay editable.
         EXPECT_FALSE(f.EditComment->isEnabled());
         Type(f.EditAkDir, QString::fromStdString(other));
         Type(f.EditWpDir, QString::fromStdString(other + "/data"));
       },
       [other](const TgData& d) {
         EXPECT_EQ(std::string(d.Teams[0].AkDir), other);
         EXPECT_EQ(std::string(d.Teams[0].WpDir), other + "/data");
         EXPECT_STREQ(d.Teams[0].Comment, "ネット指定なし");
       },
       [](const TgData& d) {
         // Names the two folder fields rather than the whole of Teams[0], so that a rewritten
         // Comment or other text of the built-in team would be caught.
         return std::vector<Region>{RegionOf(d, d.Teams[0].AkDir), RegionOf(d, d.Teams[0].WpDir)};
       }},
      {"a registered file and its team",
       [this](TFormConfigure& f) {
         SelectRegist(f, 4);
         // The chooser opens from within the settings dialog, so its script is added while the
         // outer script is still running, just before the button that needs it.
         dialogs.On<TFormSelectAkFile>([](TFormSelectAkFile& chooser) {
           const auto found = chooser.ListFiles->findItems(QStringLiteral("missing.dat"), Qt::MatchExactly);
           if (found.isEmpty()) {
             ADD_FAILURE() << "missing.dat is not listed";
             // An ASSERT cannot be used in a lambda that returns a value. The failure is recorded
             // and the chooser cancelled, which also keeps front() from being called on an empty
             // list.
             return static_cast<int>(DialogBase::mrCancel);
           }
           chooser.ListFiles->setCurrentItem(found.front());
           chooser.ButtonOk->click();
           return ScriptedDialogRunner::kClosedWith;
         });
         f.ButtonRegistFile->click();
         f.ComboRegistTeam->setCurrentIndex(7);
         // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the
         // signal is sent by hand to complete the choice.
         emit f.ComboRegistTeam->activated(7);
       },
       [](const TgData& d) {
         EXPECT_EQ(QFile::decodeName(d.RegistFiles[4]), SampleDesignFolder() + QStringLiteral("/missing.dat"));
         EXPECT_EQ(d.FileTeamIdx[4], 7);
       },
       [](const TgData& d) {
         return std::vector<Region>{RegionOf(d, d.RegistFiles[4]), RegionOf(d, d.FileTeamIdx[4])};
       }},
      {"registered files moved and one taken off",
       [](TFormConfigure& f) {
         SelectRegist(f, 0);
         f.ButtonRegistDown->click();  // ok.dat (team 1) below oldver.dat (team 2)
         // After the move, row 0 holds oldver.dat with team 2 and row 1 holds ok.dat with team 1.
         // Row 0 is chosen again so that the clearing does not depend on where the move left the
         // selection.
         SelectRegist(f, 0);
         f.ButtonRegistClear->click();
       },
       [](const TgData& d) {
         // Clearing leaves a gap: ok.dat stays in row 1 with its team 1 instead of moving up, and
         // the cleared row's team goes back to 0.
         EXPECT_EQ(d.RegistFiles[0][0], '\0');
         EXPECT_EQ(d.FileTeamIdx[0], 0);
         EXPECT_EQ(QFile::decodeName(d.RegistFiles[1]), SampleDesignFolder() + QStringLiteral("/ok.dat"));
         EXPECT_EQ(d.FileTeamIdx[1], 1);
       },
       [](const TgData& d) {
         return std::vector<Region>{RegionOf(d, d.RegistFiles[0]), RegionOf(d, d.RegistFiles[1]),
                                    RegionOf(d, d.FileTeamIdx[0]), RegionOf(d, d.FileTeamIdx[1])};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Serves twice: as the reference for the comparison and as the copy from which the settings
    // are put back after the case.
    const std::vector<uint8_t> before = Bytes();
    EXPECT_EQ(Run(c.edit), 1);
    c.expect(Data());
    EXPECT_TRUE(SameOutside(before, c.touched(Data())));
    // Several cases select other teams in the list; that selection must not reach TeamInfIdx,
    // which keeps the fixture's 2.
    EXPECT_EQ(Data().TeamInfIdx, 2);
    // The next case starts from the same settings.
    std::memcpy(static_cast<void*>(&Data()), before.data(), before.size());
  }
  // A script still waiting here would mean that a dialog a case relies on, such as the chooser,
  // never opened.
  EXPECT_EQ(dialogs.PendingScripts(), 0u);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The keyboard from the moment the window opens: what is typed goes into the
// first field, and Tab walks the shown page's fields in reading order.
TEST_F(ConfigureDorvTest, TheFirstFieldHasTheFocusAndTabWalksThePage) {
  const std::vector<uint8_t> before = Bytes();
  // Sends Tab to whichever widget has the focus and notes where the focus lands. The widget is
  // asked for anew at each step because the key before has moved it.
  auto walk = [](TFormConfigure& form, int steps) {
    QStringList names;
    for (int i = 0; i < steps; ++i) {
      QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
      names << form.focusWidget()->objectName();
    }
    return names;
  };
  dialogs.On<TFormConfigure>([&](TFormConfigure& form) {
    form.activateWindow();
    // A window becomes active some time after it is asked to, and the focus checks and keys below
    // depend on it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.focusWidget(), form.EditCrInitial);
    // Nothing is selected or cleared first. The final value of 3000 shows that the field opens
    // with its 2000 ready to be replaced; added to the old text, the digits would give another
    // number, such as 20003000.
    QTest::keyClicks(form.focusWidget(), QStringLiteral("3000"));
    // Eleven steps run from the field after EditCrInitial to ButtonCancel. One more Tab reaches
    // the page tabs, and the next returns to EditCrInitial, closing the circle.
    EXPECT_EQ(walk(form, 11),
              QStringList({QStringLiteral("EditCrMax"), QStringLiteral("ComboResolution"),
                           QStringLiteral("EditMsgColumns"), QStringLiteral("CheckFixDialog"),
                           QStringLiteral("CheckDispSplash"), QStringLiteral("CheckChrConvert"),
                           QStringLiteral("CheckWpOriginal"), QStringLiteral("CheckWpOutRange"),
                           QStringLiteral("ComboExtIndex"), QStringLiteral("ButtonOk"),
                           QStringLiteral("ButtonCancel")}));
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);  // the page tabs
    EXPECT_EQ(walk(form, 1), QStringList{QStringLiteral("EditCrInitial")});

    SelectTeam(form, 1);  // the built-in team 0 has no texts to type
    // The walk starts on the list itself, so the first name noted is the field that follows it.
    form.ListTeams->setFocus();
    EXPECT_EQ(walk(form, 10),
              QStringList({QStringLiteral("EditComment"), QStringLiteral("EditOwner"), QStringLiteral("EditID"),
                           QStringLiteral("EditName"), QStringLiteral("MemoProfile"), QStringLiteral("EditAkDir"),
                           QStringLiteral("ButtonAkDir"), QStringLiteral("EditWpDir"),
                           QStringLiteral("ButtonWpDir"), QStringLiteral("ButtonOk")}));

    form.PageControl->setCurrentIndex(2);
    form.ListRegist->setFocus();
    QStringList files;  // those that wait for a registered file or a row are passed over
    for (QWidget* field : std::initializer_list<QWidget*>{form.ComboRegistTeam, form.ButtonRegistFile,
                                                          form.ButtonRegistClear, form.ButtonRegistUp,
                                                          form.ButtonRegistDown, form.ButtonOk}) {
      // Tab skips disabled widgets, so the expected list is built from the state the page is in
      // now, in reading order.
      if (field->isEnabled()) files << field->objectName();
    }
    EXPECT_EQ(walk(form, static_cast<int>(files.size())), files);
    form.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  // The result is 1 because of the money typed at the start; walking through the pages adds no
  // change of its own, as the byte check below confirms.
  EXPECT_EQ(ConfigureDorv(nullptr, Handle()), 1);
  EXPECT_EQ(Data().CrInitial, 3000);
  EXPECT_TRUE(SameOutside(before, {RegionOf(Data(), Data().CrInitial)}));
}

// None of these cases leaves a real change, so the result must be 0 and the data identical, even
// where a control cannot show the stored value as it is.
TEST_F(ConfigureDorvTest, CancelOrNoChangeReturnsZeroAndLeavesEveryByte) {
  // Values the editor could hand over from a hand-edited settings file: out
  // of range, a team text that is no code page 932 and one with a quote.
  Data().Resolution = 12;
  Data().ExtIndex = 7;
  Data().FileTeamIdx[3] = 40;
  // 0x81 is the first half of a two-byte character with its second half missing, so the text
  // cannot survive a trip through a control and back.
  PutText(Data().Teams[4].Comment, "\x81");
  PutText(Data().Teams[6].Owner, "a\"b");
  // With the field full to its last byte, a reader that waits for a terminator would run on into
  // the next field.
  std::memset(Data().Teams[7].Name, 'n', sizeof Data().Teams[7].Name);  // no zero byte
  struct Case {
    const char* name;
    Edit edit;
    bool ok;
  } cases[] = {
      {"Cancel after edits",
       [](TFormConfigure& f) {
         Type(f.EditCrInitial, QStringLiteral("1"));
         f.CheckChrConvert->click();
         SelectTeam(f, 1);
         Type(f.EditComment, QStringLiteral("x"));
       },
       false},
      {"OK untouched", [](TFormConfigure&) {}, true},
      {"OK after looking at every team and page",
       [](TFormConfigure& f) {
         // Each step stores the team that is left, so teams 4, 6 and 7 with their odd texts pass
         // through the controls. A value must be written only if the user edited it.
         for (int team = 0; team < kTeamCount; ++team) SelectTeam(f, team);
         // Row 3 is the entry whose team index was set to 40 above.
         SelectRegist(f, 3);
         f.PageControl->setCurrentIndex(0);
       },
       true},
      {"OK after typing the values they had",
       [](TFormConfigure& f) {
         Type(f.EditCrInitial, QStringLiteral("2000"));
         // Two clicks take the box from false to true and back. Like the retyped 2000, this must
         // count as no change, so what matters is the value and not whether a control was used.
         f.CheckFixDialog->click();
         f.CheckFixDialog->click();
         SelectTeam(f, 1);
         Type(f.EditComment, QStringLiteral("第一ネット"));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> before = Bytes();
    EXPECT_EQ(Run(c.edit, c.ok), 0);
    // With an empty list of allowed regions, every byte is compared. For the same reason the loop
    // needs no restoring between cases.
    EXPECT_TRUE(SameOutside(before, {}));
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The team texts refuse such a character as it comes, as every text control
// of the editor does: the text stays, and a tip names the character.
TEST_F(ConfigureDorvTest, ACharacterWithoutACodePage932FormNeverEntersATeamsText) {
  EXPECT_EQ(Run(
                [](TFormConfigure& f) {
                  SelectTeam(f, 2);
                  // One single-line edit and one memo are tried, each with every way of entry in
                  // kTextEntries.
                  for (QWidget* control : std::initializer_list<QWidget*>{f.EditOwner, f.MemoProfile}) {
                    for (TextEntry entry : kTextEntries) {
                      SCOPED_TRACE(testing::Message() << control->objectName().toStdString() << ", "
                                                      << TextEntryName(entry));
                      // The two control classes have no common way to read their text, hence the
                      // choice by pointer here and in the check below.
                      const QString before = control == f.EditOwner ? f.EditOwner->text() : f.MemoProfile->toPlainText();
                      // Puts another text in the tip first, so that a tip left from the round
                      // before cannot pass for the one expected now.
                      StandInToolTip(control, QStringLiteral("-"));
                      // This character takes two UTF-16 units in a QString; the tip has to name
                      // the whole code point, U+1F600, and not one of the halves.
                      EnterText(entry, control, QStringLiteral("\U0001F600"));
                      EXPECT_EQ(control == f.EditOwner ? f.EditOwner->text() : f.MemoProfile->toPlainText(), before);
                      EXPECT_TRUE(ShownToolTip().contains(QStringLiteral("U+1F600")));
                    }
                  }
                },
                false),
            0);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConfigureDorvTest, BadNumbersLongPathsAndForeignCharactersAreRefused) {
  // The slash and 256 letters make 257 bytes, one more than a path may have.
  const QString longPath = QStringLiteral("/") + QString(256, QLatin1Char('d'));
  struct Case {
    const char* name;
    Edit edit;
    const char* message;  // the start of the message that refuses OK
  } cases[] = {
      {"money below 0", [](TFormConfigure& f) { Type(f.EditCrInitial, QStringLiteral("-1")); },
       "新規作成時の所持金は 0 から 99999999 までの数で指定してください。"},
      {"money past the limit", [](TFormConfigure& f) { Type(f.EditCrMax, QStringLiteral("100000000")); },
       "機体価値の上限は 0 から 99999999 までの数で指定してください。"},
      {"no number", [](TFormConfigure& f) { Type(f.EditCrMax, QStringLiteral("12a")); },
       "機体価値の上限は"},
      {"memo width 29", [](TFormConfigure& f) { Type(f.EditMsgColumns, QStringLiteral("29")); },
       "メッセージ編集の幅は 30 から 40 までの数で指定してください。"},
      {"memo width 41", [](TFormConfigure& f) { Type(f.EditMsgColumns, QStringLiteral("41")); },
       "メッセージ編集の幅は 30 から 40"},
      {"a folder of 257 bytes",
       [longPath](TFormConfigure& f) {
         SelectTeam(f, 2);
         Type(f.EditAkDir, longPath);
       },
       "パスが長すぎます（256 バイトまで）"},
      {"a character without a code page 932 form, put in other than by typing",
       [](TFormConfigure& f) {
         SelectTeam(f, 2);
         // setText goes round the check made while typing, so the character gets into the field
         // and OK has to find it. Only U+1F600 is reported, since 砲 has a code page 932 form.
         f.EditOwner->setText(QStringLiteral("砲\U0001F600"));
       },
       "「オーナー名」にシフトJISにない文字 (U+1F600) があります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the list so that the count of one below belongs to this case alone.
    boxes.Clear();
    const std::vector<uint8_t> before = Bytes();
    EXPECT_EQ(Run(
                  [&c, this](TFormConfigure& f) {
                    c.edit(f);
                    // OK is clicked inside the edit and must be refused, leaving the window open.
                    // Run then clicks Cancel, which is what ends the dialog and gives the 0.
                    f.ButtonOk->click();
                    EXPECT_TRUE(f.isVisible()) << "OK was taken";
                    // Leaves the lambda if no message came, so that the next line does not read
                    // the first entry of an empty list.
                    ASSERT_EQ(boxes.Boxes().size(), 1u);
                    // rfind with position 0 matches only at the beginning, so this tests that the
                    // message starts with the expected text.
                    EXPECT_EQ(boxes.Boxes()[0].text.rfind(c.message, 0), 0u) << boxes.Boxes()[0].text;
                  },
                  false),
              0);
    EXPECT_TRUE(SameOutside(before, {}));
  }

  // A chosen folder that does not fit is refused at once; the edit keeps
  // what it had.
  boxes.Clear();
  // Here Run does click OK, and the result is still 0: the refused folder must not count as a
  // change.
  EXPECT_EQ(Run([&longPath, this](TFormConfigure& f) {
              SelectTeam(f, 2);
              const QString was = f.EditWpDir->text();
              folders.Choose(longPath);
              f.ButtonWpDir->click();
              EXPECT_EQ(f.EditWpDir->text(), was);
              EXPECT_EQ(boxes.Boxes().size(), 1u);
            }),
            0);

  // Typed texts stop at their fields: 79 bytes, 255 for the profile.
  EXPECT_EQ(Run([](TFormConfigure& f) {
              SelectTeam(f, 9);
              // Fifty characters of two bytes each would need 100 bytes, so the field has to cut
              // the typing short.
              Type(f.EditComment, QString(50, QChar(u'長')));
              TypeMemo(f.MemoProfile, QString(300, QLatin1Char('p')));
            }),
            1);
  EXPECT_EQ(std::strlen(Data().Teams[9].Comment), 78u);  // 39 full-width characters: a 40th would not fit
  // One-byte letters fill the profile to its limit exactly, while the two-byte ones above stop a
  // byte short rather than store half a character.
  EXPECT_EQ(std::strlen(Data().Teams[9].Profile), 255u);
}

}  // namespace
