// The text controls of every dialog: limits count code page 932 bytes, for
// typed, pasted, dropped and input-method text alike; quotes can be refused;
// a character the code page lacks never enters that way, and a tool tip names
// it; a text the program put in is refused when it is taken, in a warning
// that names the field, with the player taken to the character; the store
// helper puts a control's text into a record field.
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <cstring>
#include <functional>
#include <string>

#include "Cp932Edit.h"
#include "QtTestHarness.h"
#include "QtText.h"

namespace {

class Cp932EditTest : public WidgetTest {
 protected:
  QLineEdit edit_;
};

TEST_F(Cp932EditTest, LimitsCountCodePage932BytesForTypedAndPastedText) {
  LimitCp932Bytes(&edit_, 16);
  Type(&edit_, QString(17, QLatin1Char('1')));
  EXPECT_EQ(edit_.text(), QString(16, QLatin1Char('1')));
  Type(&edit_, QStringLiteral("一二三四五六七八九"));
  EXPECT_EQ(edit_.text(), QStringLiteral("一二三四五六七八"));
  Type(&edit_, QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ"));  // half-width: one byte each
  EXPECT_EQ(edit_.text(), QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"));
  // A character outside the basic plane counts as one character of two bytes.
  EXPECT_EQ(Cp932Bytes(QStringLiteral("一\U0001F600")), 4);
  // A paste into the middle keeps the text around it and cuts the paste.
  edit_.setText(QStringLiteral("1234567890"));
  edit_.setCursorPosition(2);
  edit_.insert(QStringLiteral("ＡＢＣＤＥ"));
  EXPECT_EQ(edit_.text(), QStringLiteral("12ＡＢＣ34567890"));
  // What input methods type for the wave dash becomes the code page's form.
  Type(&edit_, QStringLiteral("1\u301C9"));
  EXPECT_EQ(edit_.text(), QStringLiteral("1\uFF5E9"));
}

TEST_F(Cp932EditTest, ASecondLimitReplacesTheFirst) {
  LimitCp932Bytes(&edit_, 2);
  LimitCp932Bytes(&edit_, 4);
  Type(&edit_, QStringLiteral("12345"));
  EXPECT_EQ(edit_.text(), QStringLiteral("1234"));
  EXPECT_EQ(edit_.findChildren<QValidator*>().size(), 1);
}

TEST_F(Cp932EditTest, ACharacterTheCodePageLacksIsRefusedWithAMessage) {
  ScriptedPresenter boxes;
  QWidget dialog;
  dialog.setWindowTitle(QStringLiteral("武装名の選択"));
  edit_.setText(QStringLiteral("砲\U0001F600"));
  std::string out = "untouched";
  EXPECT_FALSE(EditTextCp932(&dialog, &edit_, out, nullptr));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("U+1F600"), std::string::npos);
  EXPECT_EQ(boxes.Boxes()[0].caption, "武装名の選択");

  edit_.setText(QStringLiteral("砲～"));
  EXPECT_TRUE(EditTextCp932(&dialog, &edit_, out, nullptr));
  EXPECT_EQ(out, "砲～");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// One control of each kind, shown (drops land where the control is drawn).
class TextControlsTest : public WidgetTest {
 protected:
  TextControlsTest() {
    combo_->setEditable(true);
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(line_);
    layout->addWidget(combo_);
    layout->addWidget(plain_);
    layout->addWidget(rich_);
    rich_->setAcceptRichText(false);
    window_.resize(400, 400);
    window_.show();
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  struct Control {
    const char* name;
    QWidget* widget;
    std::function<void(const QString&)> paste;  // at the end
    std::function<QString()> text;
    std::function<void()> clear;
    std::function<void(const QString&)> put;  // as the program sets the text
  };

  std::vector<Control> Controls() {
    return {
        {"line edit", line_, [this](const QString& t) { line_->end(false); line_->insert(t); },
         [this] { return line_->text(); }, [this] { line_->clear(); }, [this](const QString& t) { line_->setText(t); }},
        {"combo box", combo_,
         [this](const QString& t) { combo_->lineEdit()->end(false); combo_->lineEdit()->insert(t); },
         [this] { return combo_->currentText(); }, [this] { combo_->clearEditText(); },
         [this](const QString& t) { combo_->setEditText(t); }},
        {"plain memo", plain_,
         [this](const QString& t) { plain_->moveCursor(QTextCursor::End); plain_->insertPlainText(t); },
         [this] { return plain_->toPlainText(); }, [this] { plain_->clear(); },
         [this](const QString& t) { plain_->setPlainText(t); }},
        {"rich memo", rich_,
         [this](const QString& t) { rich_->moveCursor(QTextCursor::End); rich_->insertPlainText(t); },
         [this] { return rich_->toPlainText(); }, [this] { rich_->clear(); },
         [this](const QString& t) { rich_->setPlainText(t); }},
    };
  }

  void LimitAll(int maxBytes) {
    LimitCp932Bytes(line_, maxBytes);
    LimitCp932Bytes(combo_, maxBytes);
    LimitCp932Bytes(plain_, maxBytes);
    LimitCp932Bytes(rich_, maxBytes);
  }

  QWidget window_;
  QLineEdit* line_ = new QLineEdit;
  QComboBox* combo_ = new QComboBox;
  QPlainTextEdit* plain_ = new QPlainTextEdit;
  QTextEdit* rich_ = new QTextEdit;
};

TEST_F(TextControlsTest, EveryWayInRespectsTheByteLimit) {
  LimitAll(6);
  struct Case {
    QString before;
    QString entered;
    QString after;
  } cases[] = {
      {QString(), QStringLiteral("1234567"), QStringLiteral("123456")},
      {QStringLiteral("12"), QStringLiteral("一二三"), QStringLiteral("12一二")},
      {QStringLiteral("1234"), QStringLiteral("ｱ一"), QStringLiteral("1234ｱ")},  // never half a character
      {QString(), QStringLiteral("1\u301C9"), QStringLiteral("1\uFF5E9")},      // the input method's wave dash
  };
  for (Control& control : Controls()) {
    for (TextEntry entry : kTextEntries) {
      for (const Case& c : cases) {
        control.clear();
        if (!c.before.isEmpty()) control.paste(c.before);
        EnterText(entry, control.widget, c.entered);
        EXPECT_EQ(control.text(), c.after) << control.name << ", " << TextEntryName(entry) << ": "
                                           << c.entered.toStdString();
      }
    }
  }
}

TEST_F(TextControlsTest, RefusedQuotesNeverEnterByAnyWay) {
  RefuseQuotesIn(&window_);
  for (Control& control : Controls()) {
    for (TextEntry entry : kTextEntries) {
      control.clear();
      EnterText(entry, control.widget, QStringLiteral("a\"b\"\""));
      EXPECT_EQ(control.text(), QStringLiteral("ab")) << control.name << ", " << TextEntryName(entry);
    }
  }
}

// The stand-in tip (StandInToolTip): a refusal's own tip replaces it.
const QString kNoHint = QStringLiteral("-");

// However it comes, a change that brings a character code page 932 lacks is
// refused whole (typed key by key, the other keys go in) and the tip names
// the character.
TEST_F(TextControlsTest, ACharacterTheCodePageLacksNeverEntersByAnyWayAndATipNamesIt) {
  LimitAll(16);
  struct Case {
    QString entered;
    QString typed;  // the text after the keys one by one
    QString character;
    QString code;
  } cases[] = {
      {QStringLiteral("\u00F1"), QStringLiteral("ab"), QStringLiteral("\u00F1"), QStringLiteral("U+00F1")},
      {QStringLiteral("x\u00F1y"), QStringLiteral("abxy"), QStringLiteral("\u00F1"), QStringLiteral("U+00F1")},
      {QStringLiteral("一\U0001F600"), QStringLiteral("ab一"), QStringLiteral("\U0001F600"), QStringLiteral("U+1F600")},
      {QStringLiteral("\u301C\u00A0"), QStringLiteral("ab\uFF5E"), QStringLiteral("\u00A0"), QStringLiteral("U+00A0")},
  };
  for (Control& control : Controls()) {
    for (TextEntry entry : kTextEntries) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << control.name << ", " << TextEntryName(entry) << ": " << c.entered.toStdString());
        control.clear();
        control.paste(QStringLiteral("ab"));
        StandInToolTip(control.widget, kNoHint);
        EnterText(entry, control.widget, c.entered);
        EXPECT_EQ(control.text(), entry == TextEntry::Typed ? c.typed : QStringLiteral("ab"));
        // Keys typed on after the refused one take its tip away (below).
        if (entry == TextEntry::Typed && !c.entered.endsWith(c.character)) continue;
        const QString hint = ShownToolTip();
        EXPECT_TRUE(hint.contains(QStringLiteral("「") + c.character + QStringLiteral("」")) && hint.contains(c.code))
            << hint.toStdString();
      }
    }
    // Pasted over a selection, the text it would replace stays as well.
    control.clear();
    control.paste(QStringLiteral("a\nb"));
    const QString before = control.text();
    if (auto* combo = qobject_cast<QComboBox*>(control.widget)) combo->lineEdit()->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(control.widget)) edit->selectAll();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control.widget)) memo->selectAll();
    if (auto* memo = qobject_cast<QTextEdit*>(control.widget)) memo->selectAll();
    PasteText(control.widget, QStringLiteral("\u00F1"));
    EXPECT_EQ(control.text(), before) << control.name;
  }
}

// The tip names what the control refused last: the next change it takes
// from the player (a key typed, a paste, a key that deletes) takes the tip
// away, and a later refusal shows its own again.
TEST_F(TextControlsTest, TheTipGoesWithTheNextChangeTheControlTakes) {
  LimitAll(16);
  const struct {
    const char* name;
    std::function<void(QWidget*)> edit;
  } accepted[] = {
      {"a key typed", [](QWidget* c) { TypeKeys(c, QStringLiteral("k")); }},
      {"a paste", [](QWidget* c) { PasteText(c, QStringLiteral("p")); }},
      {"a key that deletes", [](QWidget* c) { QTest::keyClick(c, Qt::Key_Backspace); }},
  };
  auto tipGone = [] { return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000); };
  for (Control& control : Controls()) {
    for (const auto& a : accepted) {
      SCOPED_TRACE(testing::Message() << control.name << ", " << a.name);
      control.clear();
      control.paste(QStringLiteral("ab"));
      StandInToolTip(control.widget, kNoHint);
      EnterText(TextEntry::Typed, control.widget, QStringLiteral("\u00F1"));
      ASSERT_TRUE(ShownToolTip().contains(QStringLiteral("U+00F1")));
      a.edit(control.widget);
      EXPECT_NE(control.text(), QStringLiteral("ab"));
      EXPECT_TRUE(tipGone());
      EnterText(TextEntry::Typed, control.widget, QStringLiteral("\u00E9"));
      EXPECT_TRUE(ShownToolTip().contains(QStringLiteral("U+00E9")));
      QToolTip::hideText();
      ASSERT_TRUE(tipGone());
    }
  }
}

// Text the program puts in keeps such a character (the store helper refuses
// it, naming the field), with no tip; the player can type on under the
// control's other rules, and delete it.
TEST_F(TextControlsTest, ProgramTextKeepsItsCharactersAndTypingGoesOn) {
  LimitAll(6);
  RefuseQuotesIn(&window_);
  for (Control& control : Controls()) {
    SCOPED_TRACE(control.name);
    StandInToolTip(control.widget, kNoHint);
    control.put(QStringLiteral("a\u00F1"));
    EXPECT_EQ(control.text(), QStringLiteral("a\u00F1"));
    EXPECT_EQ(ShownToolTip(), kNoHint);
    control.paste(QString());  // the caret to the end
    EnterText(TextEntry::Typed, control.widget, QStringLiteral("\"b1234"));
    EXPECT_EQ(control.text(), QStringLiteral("a\u00F1b12"));
    EXPECT_EQ(ShownToolTip(), kNoHint);
    EnterText(TextEntry::Typed, control.widget, QStringLiteral("\u00E9"));
    EXPECT_EQ(control.text(), QStringLiteral("a\u00F1b12"));
    EXPECT_TRUE(ShownToolTip().contains(QStringLiteral("U+00E9")));
  }
}

// A file name is no text of the code page: its edit takes what the file
// system takes, under its other rules.
TEST_F(TextControlsTest, AFileNameEditTakesEveryCharacter) {
  RefuseQuotesIn(&window_);
  AcceptEveryCharacter(line_);
  for (TextEntry entry : kTextEntries) {
    line_->clear();
    EnterText(entry, line_, QStringLiteral("jos\u00E9\""));
    EXPECT_EQ(line_->text(), QStringLiteral("jos\u00E9")) << TextEntryName(entry);
  }
}

TEST_F(TextControlsTest, LimitAndQuoteRuleKeepEachOther) {
  LimitAll(4);
  RefuseQuotes(line_);
  RefuseQuotes(combo_);
  RefuseQuotes(plain_);
  RefuseQuotes(rich_);
  LimitAll(3);  // a second limit keeps the quote rule
  for (Control& control : Controls()) {
    control.clear();
    control.paste(QStringLiteral("\"1\"2\"34"));
    EXPECT_EQ(control.text(), QStringLiteral("123")) << control.name;
  }
  EXPECT_EQ(line_->findChildren<QValidator*>().size(), 1);
}

TEST_F(TextControlsTest, AMemoCountsALineBreakAsCrLf) {
  LimitCp932Bytes(plain_, 5);
  plain_->insertPlainText(QStringLiteral("12\n345"));
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("12\n3"));
  // A lower limit cuts the text already there from its end.
  LimitCp932Bytes(plain_, 3);
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("12"));
}

TEST_F(TextControlsTest, UndoInAMemoNeverBringsBackARefusedText) {
  // The cut is one undo step with the paste: undo goes back to the text
  // before it, never to the over-long one; redo gives the cut text again.
  LimitCp932Bytes(plain_, 4);
  RefuseQuotes(plain_);
  plain_->insertPlainText(QStringLiteral("ab"));
  plain_->moveCursor(QTextCursor::Start);  // an edit of its own, not merged with the first
  plain_->insertPlainText(QStringLiteral("c\"def"));
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("cdab"));
  plain_->undo();
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("ab"));
  plain_->redo();
  EXPECT_EQ(plain_->toPlainText(), QStringLiteral("cdab"));
  plain_->undo();
  plain_->undo();
  EXPECT_EQ(plain_->toPlainText(), QString());
}

TEST_F(TextControlsTest, SpinBoxesKeepTheirOwnEdits) {
  auto* spin = new QSpinBox(&window_);
  RefuseQuotesIn(&window_);
  EXPECT_EQ(qobject_cast<const Cp932TextValidator*>(spin->findChild<QLineEdit*>()->validator()), nullptr);
  EXPECT_NE(qobject_cast<const Cp932TextValidator*>(line_->validator()), nullptr);
}

// The two store helpers: a record text of one line, and a memo whose lines
// are kept.
using StoreHelper = bool (*)(QWidget*, const QString&, char*, size_t, const char*);

TEST(StoreHelpers, StoreCodePage932WithoutQuotesCutWholeAndZeroFilled) {
  TestApplication();
  struct Case {
    const char* helper;
    StoreHelper store;
    QString text;
    const char* stored;
  } cases[] = {
      {"StoreText", &StoreText, QStringLiteral("ＡＢ"), "ＡＢ"},
      {"StoreText", &StoreText, QStringLiteral("a\"b\"c"), "abc"},
      {"StoreText", &StoreText, QStringLiteral("1\r\n2\n3\u20294"), "1234"},
      {"StoreText", &StoreText, QStringLiteral("1\u301C2"), "1～2"},           // the input method's wave dash
      {"StoreText", &StoreText, QStringLiteral("一二三四五"), "一二三"},        // 7 bytes of 8: never half a character
      {"StoreText", &StoreText, QStringLiteral("1234567890"), "1234567"},
      {"StoreMemoText", &StoreMemoText, QStringLiteral("一\n二"), "一\r\n二"},  // lines kept as CR LF
      {"StoreMemoText", &StoreMemoText, QStringLiteral("a\r\nb\u2029c\u2028"), "a\r\nb\r\nc"},
      {"StoreMemoText", &StoreMemoText, QStringLiteral("a\"b"), "ab"},
      {"StoreMemoText", &StoreMemoText, QStringLiteral("1\u301C2"), "1～2"},
      {"StoreMemoText", &StoreMemoText, QStringLiteral("一二三四五"), "一二三"},
      {"StoreMemoText", &StoreMemoText, QStringLiteral("123456\n7"), "123456"},  // never CR without its LF
      {"StoreMemoText", &StoreMemoText, QStringLiteral("12345\n67"), "12345\r\n"},
  };
  for (const Case& c : cases) {
    char field[8];
    std::memset(field, 'x', sizeof field);
    EXPECT_TRUE(c.store(nullptr, c.text, field, sizeof field, nullptr)) << c.helper << ": " << c.text.toStdString();
    EXPECT_STREQ(field, c.stored) << c.helper << ": " << c.text.toStdString();
    for (size_t i = std::strlen(c.stored); i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << c.helper;
  }
}

// A text the program put into a control is refused when it is taken: the
// warning names the field as the player sees it labelled and carries the
// caller's caption (else the window's title); the field keeps its bytes and
// the control takes the focus with the character selected.
TEST(StoreHelpers, ACharacterWithoutACodePage932FormIsRefusedNamingTheFieldAtTheCharacter) {
  TestApplication();
  QWidget dialog;
  dialog.setWindowTitle(QStringLiteral("設定"));
  auto* form = new QFormLayout(&dialog);
  auto* edit = new QLineEdit;
  form->addRow(QStringLiteral("オーナー名："), edit);  // the form's label is the edit's buddy
  auto* memo = new QPlainTextEdit;
  memo->setAccessibleName(QStringLiteral("プロフィール"));
  form->addRow(memo);
  auto* combo = new QComboBox;
  combo->setEditable(true);
  auto* comboLabel = new QLabel(QStringLiteral("口調(&T)"));
  comboLabel->setBuddy(combo);
  form->addRow(comboLabel, combo);
  auto* bare = new QLineEdit;
  form->addRow(bare);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  struct Case {
    const char* helper;
    StoreHelper store;
    QWidget* control;
    QString text;
    QString character;
    const char* caption;
    const char* message;
    const char* shownCaption;
  } cases[] = {
      {"StoreText", &StoreText, edit, QStringLiteral("a\U0001F600b"), QStringLiteral("\U0001F600"),
       "ＤＯＲＶ警告メッセージ", "「オーナー名」にシフトJISにない文字 (U+1F600) があります。この文字を消してください。",
       "ＤＯＲＶ警告メッセージ"},
      {"StoreMemoText", &StoreMemoText, memo, QStringLiteral("a\n\u00F1"), QStringLiteral("\u00F1"),
       "ＤＯＲＶ警告メッセージ", "「プロフィール」にシフトJISにない文字 (U+00F1) があります。この文字を消してください。",
       "ＤＯＲＶ警告メッセージ"},
      {"StoreText", &StoreText, combo, QStringLiteral("\u00F1"), QStringLiteral("\u00F1"), nullptr,
       "「口調」にシフトJISにない文字 (U+00F1) があります。この文字を消してください。", "設定"},
      {"StoreText", &StoreText, bare, QStringLiteral("x\u00F1"), QStringLiteral("\u00F1"), nullptr,
       "シフトJISにない文字 (U+00F1) は入力できません。この文字を消してください。", "設定"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    QLineEdit* line = qobject_cast<QLineEdit*>(c.control);
    if (auto* box = qobject_cast<QComboBox*>(c.control)) line = box->lineEdit();
    if (line != nullptr) line->setText(c.text);
    if (c.control == memo) memo->setPlainText(c.text);
    bare->setFocus();  // somewhere else
    ScriptedPresenter boxes;
    char field[8] = "old";
    EXPECT_FALSE(c.store(c.control, c.text, field, sizeof field, c.caption));
    EXPECT_STREQ(field, "old");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.message);
    EXPECT_EQ(boxes.Boxes()[0].caption, c.shownCaption);
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes.Boxes()[0].owner, c.control);
    EXPECT_EQ(QApplication::focusWidget(), c.control);
    const QString selected = line != nullptr ? line->selectedText() : memo->textCursor().selectedText();
    EXPECT_EQ(selected, c.character);
  }
}

}  // namespace
