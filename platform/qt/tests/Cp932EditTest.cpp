// The edits of every dialog: limits count code page 932 bytes, for typed and
// pasted text alike; a character the code page lacks is refused with a
// message naming it.
#include <QLineEdit>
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

}  // namespace
