// The text controls of every dialog: limits count code page 932 bytes, for
// typed, pasted, dropped and input-method text alike; quotes can be refused;
// a character the code page lacks is refused with a message naming it; the
// store helper puts a control's text into a record field.
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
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
  Type(&edit_, QStringLiteral("一二三四五六七\U0001F600\U0001F600"));
  EXPECT_EQ(edit_.text(), QStringLiteral("一二三四五六七\U0001F600"));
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
  EXPECT_FALSE(EditTextCp932(&dialog, &edit_, out));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("U+1F600"), std::string::npos);
  EXPECT_EQ(boxes.Boxes()[0].caption, "武装名の選択");

  edit_.setText(QStringLiteral("砲～"));
  EXPECT_TRUE(EditTextCp932(&dialog, &edit_, out));
  EXPECT_EQ(out, "砲～");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The four ways text reaches a control, each as Qt delivers it.
enum class Entry { Typed, Pasted, Dropped, InputMethod };

const char* EntryName(Entry entry) {
  switch (entry) {
    case Entry::Typed: return "typed";
    case Entry::Pasted: return "pasted";
    case Entry::Dropped: return "dropped";
    default: return "input method";
  }
}

// Puts text into the control. `dropTarget` takes drops (a memo's viewport
// does); `paste` inserts at the end as a paste does.
void Enter(Entry entry, QWidget* control, QWidget* dropTarget, const std::function<void(const QString&)>& paste,
           const QString& text) {
  control->setFocus();
  switch (entry) {
    case Entry::Typed:
      TypeKeys(control, text);
      break;
    case Entry::Pasted:
      paste(text);
      break;
    case Entry::Dropped: {
      QMimeData mime;
      mime.setText(text);
      const QPointF at(dropTarget->width() - 2, dropTarget->height() - 2);
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(dropTarget, &enter);
      QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(dropTarget, &move);
      QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(dropTarget, &drop);
      break;
    }
    case Entry::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QCoreApplication::sendEvent(control, &commit);
      break;
    }
  }
}

const Entry kEntries[] = {Entry::Typed, Entry::Pasted, Entry::Dropped, Entry::InputMethod};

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
  }

  struct Control {
    const char* name;
    QWidget* widget;
    QWidget* dropTarget;
    std::function<void(const QString&)> paste;
    std::function<QString()> text;
    std::function<void()> clear;
  };

  std::vector<Control> Controls() {
    return {
        {"line edit", line_, line_, [this](const QString& t) { line_->end(false); line_->insert(t); },
         [this] { return line_->text(); }, [this] { line_->clear(); }},
        {"combo box", combo_, combo_->lineEdit(),
         [this](const QString& t) { combo_->lineEdit()->end(false); combo_->lineEdit()->insert(t); },
         [this] { return combo_->currentText(); }, [this] { combo_->clearEditText(); }},
        {"plain memo", plain_, plain_->viewport(),
         [this](const QString& t) { plain_->moveCursor(QTextCursor::End); plain_->insertPlainText(t); },
         [this] { return plain_->toPlainText(); }, [this] { plain_->clear(); }},
        {"rich memo", rich_, rich_->viewport(),
         [this](const QString& t) { rich_->moveCursor(QTextCursor::End); rich_->insertPlainText(t); },
         [this] { return rich_->toPlainText(); }, [this] { rich_->clear(); }},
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
    for (Entry entry : kEntries) {
      for (const Case& c : cases) {
        control.clear();
        if (!c.before.isEmpty()) control.paste(c.before);
        Enter(entry, control.widget, control.dropTarget, control.paste, c.entered);
        EXPECT_EQ(control.text(), c.after) << control.name << ", " << EntryName(entry) << ": "
                                           << c.entered.toStdString();
      }
    }
  }
}

TEST_F(TextControlsTest, RefusedQuotesNeverEnterByAnyWay) {
  RefuseQuotesIn(&window_);
  for (Control& control : Controls()) {
    for (Entry entry : kEntries) {
      control.clear();
      Enter(entry, control.widget, control.dropTarget, control.paste, QStringLiteral("a\"b\"\""));
      EXPECT_EQ(control.text(), QStringLiteral("ab")) << control.name << ", " << EntryName(entry);
    }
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
using StoreHelper = bool (*)(QWidget*, const QString&, char*, size_t);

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
    EXPECT_TRUE(c.store(nullptr, c.text, field, sizeof field)) << c.helper << ": " << c.text.toStdString();
    EXPECT_STREQ(field, c.stored) << c.helper << ": " << c.text.toStdString();
    for (size_t i = std::strlen(c.stored); i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << c.helper;
  }
}

TEST(StoreHelpers, ACharacterWithoutACodePage932FormIsRefusedAndTheFieldKept) {
  TestApplication();
  QWidget dialog;
  QLineEdit* edit = new QLineEdit(&dialog);
  QPlainTextEdit* memo = new QPlainTextEdit(&dialog);
  struct Case {
    const char* helper;
    StoreHelper store;
    QWidget* control;
    const char* title;
    QString text;
  } cases[] = {
      {"StoreText", &StoreText, edit, "設定", QStringLiteral("a\U0001F600")},
      {"StoreMemoText", &StoreMemoText, memo, "武装選択ファイル", QStringLiteral("a\n\U0001F600")},
  };
  for (const Case& c : cases) {
    ScriptedPresenter boxes;
    dialog.setWindowTitle(cp932::ToQString(c.title));
    char field[8] = "old";
    EXPECT_FALSE(c.store(c.control, c.text, field, sizeof field)) << c.helper;
    EXPECT_STREQ(field, "old") << c.helper;
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.helper;
    EXPECT_NE(boxes.Boxes()[0].text.find("U+1F600"), std::string::npos) << c.helper;
    EXPECT_EQ(boxes.Boxes()[0].caption, c.title) << c.helper;
    EXPECT_EQ(boxes.Boxes()[0].owner, c.control) << c.helper;
  }
}

}  // namespace
