// The library's Qt dialogs on the offscreen platform: each opens with what
// its step asks for and gives back what a user types or ticks; limits count
// code page 932 bytes, also for pasted text; a character the code page lacks
// is refused with a message.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtTestHarness.h"
#include "QtText.h"
#include "QtWpPrompter.h"
#include "ScriptedPresenter.h"
#include "StandardWeapons.h"
#include "TFormAttrib.h"
#include "TFormCode.h"
#include "TFormWpInput.h"
#include "TFormPlace.h"
#include "TFormRange.h"

namespace {

// Narrow literals in these tests are taken as code page 932 bytes, while QStringLiteral is UTF-16.
// Text handed to a request as bytes can therefore be compared with what a widget shows only after
// this decoding.
QString Q(const char* cp932) { return cp932::ToQString(cp932); }

// Base class parts are constructed before members, so the application a QWidget needs has to be
// there by the time owner_ is built. Message boxes raised while a test runs are read back from
// boxes_, and owner_ serves as the parent handed to the prompter.
class QtDialogs : public WidgetTest {
 protected:
  QtWpPrompter& prompter_ = QtWpPrompter::Instance();
  QWidget owner_;
  ScriptedPresenter boxes_;
};

// Compares addresses: with nothing else installed, the current prompter must be the very object
// that Instance() returns, not merely one of the same type.
TEST_F(QtDialogs, TheLibraryUsesTheQtDialogsByDefault) { EXPECT_EQ(&CurrentPrompter(), &prompter_); }

TEST_F(QtDialogs, RangeOpensWithItsDefaultsAndGivesBackWhatIsTyped) {
  WpRangeRequest request;
  request.caption = "範囲を入力してください";
  request.lowLabel = "距離(下限)";
  request.highLabel = "距離(上限)";
  request.lowText = "1";
  request.highText = "9";
  request.maxBytes = 16;
  // The lambda is registered before AskRange because that call returns only once the dialog has
  // been closed. It runs while the dialog is up, so it must end with something that closes it,
  // here the click on OK.
  WhenShown<TFormRange>([this](TFormRange* form) {
    EXPECT_EQ(form->parentWidget(), &owner_);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("範囲を入力してください"));
    EXPECT_EQ(form->PanelLow->text(), QStringLiteral("距離(下限)"));
    EXPECT_EQ(form->PanelHigh->text(), QStringLiteral("距離(上限)"));
    EXPECT_EQ(form->EditLow->text(), QStringLiteral("1"));
    EXPECT_EQ(form->EditHigh->text(), QStringLiteral("9"));
    EXPECT_EQ(form->size(), QSize(327, 131));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form->ButtonOk->isDefault());
    // Type replaces what the edit held, so the default "1" becomes "３". The full-width digit must
    // come back as typed: the dialog hands over text and leaves reading it as a number to its
    // caller.
    Type(form->EditLow, QStringLiteral("３"));
    Type(form->EditHigh, QStringLiteral("5"));
    form->ButtonOk->click();
  });
  WpRangeAnswer answer;
  EXPECT_EQ(prompter_.AskRange(&owner_, request, answer), kDialogOk);
  EXPECT_EQ(answer.lowText, "３");
  EXPECT_EQ(answer.highText, "5");
}

TEST_F(QtDialogs, EscapeAndTheCancelButtonGiveTwoAndNoAnswer) {
  WpRangeRequest request;
  request.maxBytes = 16;
  for (bool escape : {true, false}) {
    WhenShown<TFormRange>([escape](TFormRange* form) {
      // Something is typed before cancelling, so that an answer filled in by mistake would show up
      // as "7".
      Type(form->EditLow, QStringLiteral("7"));
      if (escape) {
        QTest::keyClick(form, Qt::Key_Escape);
      } else {
        form->ButtonCancel->click();
      }
    });
    // The answer starts with marker text because a cancelled dialog must leave the caller's struct
    // as it was. An empty struct could not tell "not written" from "written as empty".
    WpRangeAnswer answer{"untouched", "untouched"};
    EXPECT_EQ(prompter_.AskRange(nullptr, request, answer), kDialogCancel);
    EXPECT_EQ(answer.lowText, "untouched");
  }
}

// Asked again for a bound that was no number, the dialog opens on that bound
// with its text selected, to be typed over; the first time, on the lower
// bound.
TEST_F(QtDialogs, TheRangeDialogOpensOnTheBoundThatWasNoNumber) {
  // wrongEdit is -1 when the dialog is asked for the first time, 0 when the lower bound was
  // refused and 1 when the upper one was. The first case checks only which edit has the focus.
  struct Case {
    int32_t wrongEdit;
    const char* focused;
    QString selected;  // null: not looked at
  } cases[] = {
      {-1, "EditLow", QString()},
      {0, "EditLow", QStringLiteral("abc")},
      {1, "EditHigh", QStringLiteral("12円")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrongEdit);
    WpRangeRequest request;
    request.lowLabel = "下限の価格";
    request.highLabel = "上限の価格";
    request.lowText = "abc";
    // Starts with digits but is still no number as a whole, so it can stand for a refused upper
    // bound.
    request.highText = "12円";
    request.maxBytes = 16;
    request.wrongEdit = c.wrongEdit;
    WhenShown<TFormRange>([&c](TFormRange* form) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focused));
      // isNull() is true for QString() but not for an empty string, so a case could still demand
      // an empty selection.
      if (!c.selected.isNull()) {
        EXPECT_EQ(static_cast<QLineEdit*>(QApplication::focusWidget())->selectedText(), c.selected);
      }
      form->ButtonCancel->click();
    });
    WpRangeAnswer answer;
    EXPECT_EQ(prompter_.AskRange(nullptr, request, answer), kDialogCancel);
  }
}

TEST_F(QtDialogs, BothRangeEditsTakeTheByteLimit) {
  TFormRange form(nullptr);
  // The limit is in bytes, not characters. Each kanji takes two bytes in code page 932, so two of
  // the three fill the 4 bytes, while the one-byte digits get four of the five in.
  form.SetMaxBytes(4);
  Type(form.EditLow, QStringLiteral("一二三"));
  Type(form.EditHigh, QStringLiteral("12345"));
  EXPECT_EQ(form.EditLow->text(), QStringLiteral("一二"));
  EXPECT_EQ(form.EditHigh->text(), QStringLiteral("1234"));
}

TEST_F(QtDialogs, ACharacterTheCodePageLacksIsRefusedWithAMessage) {
  WpTextRequest request;
  request.caption = "武装名の選択";
  request.prompt = "選択する文字を指定して下さい";
  request.maxBytes = 60;
  WhenShown<TFormWpInput>([this](TFormWpInput* form) {
    // setText puts the character into the edit without the refusal that typing or pasting meets,
    // so this exercises the check made when OK is clicked.
    form->EditText->setText(QStringLiteral("砲\U0001F600"));
    form->ButtonOk->click();
    EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
    // Stops here if there is no box, since the next lines index into the list.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_NE(boxes_.Boxes()[0].text.find("U+1F600"), std::string::npos);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "武装名の選択");
    // Replacing the text with one the code page can hold lets the same dialog be accepted. AskText
    // thus returns once, with the second click's text and no trace of the refused one.
    Type(form->EditText, QStringLiteral("砲"));
    form->ButtonOk->click();
  });
  WpTextAnswer answer;
  EXPECT_EQ(prompter_.AskText(nullptr, request, answer), kDialogOk);
  EXPECT_EQ(answer.text, "砲");
}

// The library's edits refuse such a character as it comes, as every text
// control of the editor does: the text stays, and a tip names the character.
TEST_F(QtDialogs, ACharacterTheCodePageLacksNeverEntersTheirEdits) {
  TFormRange range(nullptr);
  TFormWpInput input(nullptr, 60, QStringLiteral("選択する文字を指定して下さい"), QStringLiteral("武装名の選択"));
  for (QLineEdit* edit : {range.EditLow, range.EditHigh, input.EditText}) {
    edit->window()->show();
    edit->window()->activateWindow();
    // Showing and activating a window take effect only through the event loop. Without this wait
    // the entries below could be sent before the edit's window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(edit->window()));
    // Set once for all ways of entry, so each round also shows that the rounds before it left the
    // text alone.
    edit->setText(QStringLiteral("12"));
    for (TextEntry entry : kTextEntries) {
      SCOPED_TRACE(testing::Message() << edit->objectName().toStdString() << ", " << TextEntryName(entry));
      // Puts up a different tip first, so that the one left from the previous round cannot pass
      // for this round's refusal.
      StandInToolTip(edit, QStringLiteral("-"));
      EnterText(entry, edit, QStringLiteral("\u00F1"));
      EXPECT_EQ(edit->text(), QStringLiteral("12"));
      EXPECT_TRUE(ShownToolTip().contains(QStringLiteral("U+00F1")));
    }
  }
}

TEST_F(QtDialogs, InputShowsItsPromptAndLimit) {
  WpTextRequest request;
  request.caption = "価格が指定の数で割り切れる武装";
  request.prompt = "数を指定して下さい（１以上）";
  request.maxBytes = 20;
  WhenShown<TFormWpInput>([](TFormWpInput* form) {
    EXPECT_EQ(form->windowTitle(), Q("価格が指定の数で割り切れる武装"));
    EXPECT_EQ(form->StaticTextPrompt->text(), Q("数を指定して下さい（１以上）"));
    EXPECT_EQ(form->EditText->text(), QString());
    EXPECT_EQ(form->size(), QSize(365, 126));
    // Eleven full-width digits at two bytes each exceed the limit of 20, so the eleventh is
    // dropped and ten remain.
    Type(form->EditText, QStringLiteral("１２３４５６７８９０１"));  // 22 bytes
    EXPECT_EQ(form->EditText->text(), QStringLiteral("１２３４５６７８９０"));
    form->ButtonOk->click();
  });
  WpTextAnswer answer;
  EXPECT_EQ(prompter_.AskText(nullptr, request, answer), kDialogOk);
  EXPECT_EQ(answer.text, "１２３４５６７８９０");
}

// A click on the box itself (the middle of a wide check box is past its text).
void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2)); }

TEST_F(QtDialogs, PlacesEnableTheWaysOfHoldingWithTheHand) {
  WpPlaceRequest request;
  request.caption = "武装を装備する位置を選んでください";
  WhenShown<TFormPlace>([](TFormPlace* form) {
    EXPECT_EQ(form->size(), QSize(328, 217));
    EXPECT_FALSE(form->CheckBoxHand->isChecked() || form->CheckBoxArm->isChecked() ||
                 form->CheckBoxShoulder->isChecked());
    EXPECT_FALSE(form->GroupBoxHand->isEnabled());
    // The three ways of holding start ticked but locked: they mean something only once the hand
    // itself is chosen, and ticking the hand then offers all of them.
    for (QCheckBox* box : {form->CheckBox1Hand, form->CheckBoxBoth, form->CheckBox2Hand}) {
      EXPECT_TRUE(box->isChecked());
      EXPECT_FALSE(box->isEnabled());
    }
    // Has to come before the click on CheckBox2Hand, because a disabled check box ignores the
    // mouse. The clicks then leave hand and shoulder ticked, and one hand and both hands still on
    // from the start, with only two hands taken away.
    Click(form->CheckBoxHand);
    EXPECT_TRUE(form->GroupBoxHand->isEnabled());
    EXPECT_TRUE(form->CheckBox2Hand->isEnabled());
    Click(form->CheckBox2Hand);
    Click(form->CheckBoxShoulder);
    form->ButtonOk->click();
  });
  WpPlaceChoice answer;
  EXPECT_EQ(prompter_.AskPlaces(nullptr, request, answer), kDialogOk);
  EXPECT_TRUE(answer.hand);
  EXPECT_FALSE(answer.arm);
  EXPECT_TRUE(answer.shoulder);
  EXPECT_TRUE(answer.oneHand && answer.bothHands);
  EXPECT_FALSE(answer.twoHands);
}

// Gives the point in viewport coordinates, which is where the grid takes its mouse events. With
// cells 42 wide and 24 high and the grid not scrolled, row 1, column 1 gives x = 42 + 21 = 63 and
// y = 24 + 12 = 36.
QPoint CellCentre(QTableWidget* grid, int row, int column) {
  return QPoint(grid->columnViewportPosition(column) + TFormAttrib::kColumnWidth / 2,
                grid->rowViewportPosition(row) + TFormAttrib::kRowHeight / 2);
}

TEST_F(QtDialogs, AttributesAreChosenByClickAndDescribedWhenPointedAt) {
  WpAttribRequest request;
  request.caption = "武装の属性を指定します";
  request.hint = "武装データのディレクトリに、partsdoc.dat があれば、ここに説明を表示します。";
  // Ten characters fill the first row of eight and two cells of the second; the cell after them
  // has no item. Only the last one, index 9, has a description.
  for (int i = 0; i < 10; ++i) {
    request.chars.push_back(i % 2 == 0 ? "射" : "白");
    request.docs.push_back(i == 9 ? "刃物" : "");
  }
  WhenShown<TFormAttrib>([](TFormAttrib* form) {
    QTableWidget* grid = form->StringGridAttrib;
    EXPECT_EQ(form->size(), QSize(352, 335));
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(grid->columnWidth(0), 42);
    EXPECT_EQ(grid->rowHeight(0), 24);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("白"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("射"));
    EXPECT_EQ(grid->item(1, 2), nullptr);
    EXPECT_EQ(form->StaticTextAttrib->text(),
              QStringLiteral("武装データのディレクトリに、partsdoc.dat があれば、ここに説明を表示します。"));
    for (uint8_t f : form->Flags) EXPECT_EQ(f, 0);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 1));  // taken back
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 5, 5));  // no character
    // A flag's index is row * 8 + column: row 0, column 3 is 3, row 1, column 1 is 9 and row 5,
    // column 5 is 45. Flag 9 was clicked twice and is off again; 45 lies past the ten characters,
    // so its click sets nothing.
    EXPECT_EQ(form->Flags[3], 1);
    EXPECT_EQ(form->Flags[9], 0);
    EXPECT_EQ(form->Flags[45], 0);

    QMouseEvent move(QEvent::MouseMove, CellCentre(grid, 1, 1), grid->viewport()->mapToGlobal(CellCentre(grid, 1, 1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the description can be read on the next
    // line.
    QCoreApplication::sendEvent(grid->viewport(), &move);
    EXPECT_EQ(form->StaticTextAttrib->text(), QStringLiteral("刃物"));
    // x = 3 * 42 + 5 = 131 falls in column 3 and y = 5 in row 0. Character 3 has an empty
    // description, so the text goes blank and does not fall back to the opening hint.
    form->StringGridAttribMouseMove(3 * 42 + 5, 5);
    EXPECT_EQ(form->StaticTextAttrib->text(), QString());

    form->MenuReverseAll->trigger();
    EXPECT_EQ(form->Flags[3], 0);
    EXPECT_EQ(form->Flags[63], 1);  // empty cells too
    // The last clear leaves every flag at 0 whatever the steps before it did, so the one click
    // that follows on row 0, column 2 must give flag 2 and no other.
    form->MenuClearAll->trigger();
    form->MenuSelectAll->trigger();
    form->MenuClearAll->trigger();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, 0, 2));
    form->ButtonOk->click();
  });
  WpAttribAnswer answer;
  EXPECT_EQ(prompter_.AskAttribs(nullptr, request, answer), kDialogOk);
  for (int k = 0; k < kAttribCells; ++k) EXPECT_EQ(answer.flags[k], k == 2 ? 1 : 0) << k;
}

TEST_F(QtDialogs, CharacterClassesAreTickedInTheList) {
  WpChoiceRequest request;
  request.caption = "文字コードの種別を指定してください";
  request.items = {"漢字", "カタカナ", "ひらがな", "数字", "英記号", "その他"};
  // One starting tick for each of the six items, in the same order.
  request.initial.assign(6, false);
  WhenShown<TFormCode>([](TFormCode* form) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("文字コードの種別を指定してください"));
    EXPECT_EQ(form->size(), QSize(265, 201));
    // item() returns null past the end of the list, so the count must hold before items are used
    // by index.
    ASSERT_EQ(form->CheckListBoxCode->count(), 6);
    EXPECT_EQ(form->CheckListBoxCode->item(1)->text(), QStringLiteral("カタカナ"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(form->Ticked(i));
    EXPECT_TRUE(form->CheckListBoxCode->hasFocus());
    form->CheckListBoxCode->item(0)->setCheckState(Qt::Checked);
    form->CheckListBoxCode->item(5)->setCheckState(Qt::Checked);
    form->ButtonOk->click();
  });
  WpChoiceAnswer answer;
  EXPECT_EQ(prompter_.AskChoices(nullptr, request, answer), kDialogOk);
  // The ticks come back by position: the first and last items were checked, the four between them
  // were not.
  EXPECT_EQ(answer.ticked, (std::vector<bool>{true, false, false, false, false, true}));
}

// A filter run from the shop: the range dialog, owned by the shop's window,
// makes the new list from what the user typed.
class QtFilter : public WithApplication, public wptest::StandardWeaponsTest {
 protected:
  // The base SetUp has to run first, since it installs the script that the next line replaces. The
  // other way round, no dialog would open.
  void SetUp() override {
    StandardWeaponsTest::SetUp();
    InstallPrompter(nullptr);  // the Qt dialogs, not the fixture's script
  }
  // WithApplication comes first among the bases, so it is constructed before this widget.
  QWidget shop_;
};

TEST_F(QtFilter, ThePriceFilterAsksThroughItsDialog) {
  // The filter takes no parent argument; the handle set here becomes the parent of its dialog. It
  // is reset after the call so that it does not outlast shop_.
  SetDialogHandle(&shop_);
  WhenShown<TFormRange>([this](TFormRange* form) {
    EXPECT_EQ(form->parentWidget(), &shop_);
    EXPECT_EQ(form->PanelLow->text(), Q("下限の価格"));
    EXPECT_EQ(form->EditHigh->text(), QStringLiteral("32767"));
    // Full-width digits count as a number here: this bound is read as 100, and the filter goes on
    // without asking again.
    Type(form->EditLow, QStringLiteral("１００"));
    Type(form->EditHigh, QStringLiteral("1000"));
    // Return in an edit presses the dialog's default button, which is OK, so no click is needed.
    QTest::keyClick(form->EditHigh, Qt::Key_Return);
  });
  EXPECT_EQ(SelectWpData(wfPrice, &buf_), 0);
  ResetDialogHandle();
  EXPECT_EQ(Current(), InListOrder({wptest::kKnife, wptest::kHandgun, wptest::kSmoke, wptest::kLetters,
                                    wptest::kShield}));
  // The dialog was a child of shop_. Finding none afterwards shows it was deleted when the filter
  // finished and not kept until the shop's window goes.
  EXPECT_TRUE(shop_.findChildren<TFormRange*>().isEmpty()) << "the dialog is freed";
}

// A bound that is no number, typed into the filter's dialog: the message
// names the bound as the dialog labels it, and the dialog comes back on it,
// its text selected.
TEST_F(QtFilter, ABoundThatIsNoNumberIsNamedAndTheDialogComesBackOnIt) {
  ScriptedPresenter boxes;
  struct Case {
    int32_t tag;
    QString low;
    QString high;
    const char* message;
    const char* focused;
  } cases[] = {
      {wfPrice, QStringLiteral("abc"), QStringLiteral("1000"), "範囲「下限の価格」は数で入力してください（例: 100）",
       "EditLow"},
      {wfPrice, QStringLiteral("100"), QStringLiteral("12円"), "範囲「上限の価格」は数で入力してください（例: 100）",
       "EditHigh"},
      {wfArmor, QStringLiteral("x"), QStringLiteral("y"), "範囲「下限の装甲値」は数で入力してください（例: 100）",
       "EditLow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The presenter is shared by all cases, so it is emptied to make the single box counted below
    // this case's own.
    boxes.Clear();
    // These live outside the dialogs because they are checked after SelectWpData has returned,
    // when both dialogs are done with. If the dialog never came back, focused would stay empty and
    // the check would fail.
    QString focused;
    QString selected;
    WhenShown<TFormRange>([&](TFormRange* form) {
      Type(form->EditLow, c.low);
      Type(form->EditHigh, c.high);
      form->ButtonOk->click();
      // Registered from within the first dialog's lambda, so that it waits for the second dialog.
      // The click on OK only ends the first one; the filter goes on to its message and the next
      // dialog after this lambda has returned, so this is still in time.
      WhenShown<TFormRange>([&](TFormRange* again) {
        if (QWidget* widget = QApplication::focusWidget()) {
          focused = widget->objectName();
          if (auto* edit = qobject_cast<QLineEdit*>(widget)) selected = edit->selectedText();
        }
        again->ButtonCancel->click();
      });
    });
    // Cancelling the second dialog ends the filter with 1, where a completed run gives 0.
    EXPECT_EQ(SelectWpData(c.tag, &buf_), 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.message);
    EXPECT_EQ(focused, QString::fromLatin1(c.focused));
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address. The expected selection is the whole text of the refused bound, such as "12円" in
    // the second case.
    EXPECT_EQ(selected, c.focused == std::string("EditLow") ? c.low : c.high);
  }
}

}  // namespace
