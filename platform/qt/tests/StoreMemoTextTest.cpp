/*
 * Checks how StoreMemoText turns text into a zero-filled code page 932 field of fixed size, and
 * that a character without such a form leaves the field alone and brings up a message box.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <cstring>

#include "Cp932Edit.h"
#include "QtTestHarness.h"
#include "ScriptedPresenter.h"

namespace {

TEST(StoreMemoText, KeepsLinesAsCrLfDropsQuotesCutsWholeAndZeroFills) {
  TestApplication();
  struct Case {
    QString text;
    // Eight bytes hold seven and the final zero. "123456" plus CR LF would need eight, so the line
    // end is dropped whole; "12345" plus CR LF fits exactly.
    const char* stored;
  } cases[] = {
      {QStringLiteral("一\n二"), "一\r\n二"},
      {QStringLiteral("a\r\nb\u2029c\u2028"), "a\r\nb\r\nc"},
      {QStringLiteral("a\"b"), "ab"},
      {QStringLiteral("1\u301C2"), "1～2"},        // the input method's wave dash
      {QStringLiteral("一二三四五"), "一二三"},    // 7 bytes of 8: never half a character
      {QStringLiteral("123456\n7"), "123456"},     // never CR without its LF
      {QStringLiteral("12345\n67"), "12345\r\n"},
  };
  for (const Case& c : cases) {
    char field[8];
    // The x bytes reveal any byte after the text that was not cleared.
    std::memset(field, 'x', sizeof field);
    EXPECT_TRUE(StoreMemoText(nullptr, c.text, field)) << c.text.toStdString();
    EXPECT_STREQ(field, c.stored) << c.text.toStdString();
    for (size_t i = std::strlen(c.stored); i < sizeof field; ++i) EXPECT_EQ(field[i], '\0');
  }
}

TEST(StoreMemoText, ACharacterWithoutACodePage932FormIsRefusedAndTheFieldKept) {
  TestApplication();
  ScriptedPresenter boxes;
  QWidget dialog;
  dialog.setWindowTitle(QStringLiteral("武装選択ファイル"));
  auto* memo = new QPlainTextEdit(&dialog);
  char field[8] = "old";
  EXPECT_FALSE(StoreMemoText(memo, QStringLiteral("a\n\U0001F600"), field));
  EXPECT_STREQ(field, "old");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_NE(boxes.Boxes()[0].text.find("U+1F600"), std::string::npos);
  // The caption is the title of the dialog that holds the memo, while the box's owner is the memo
  // itself.
  EXPECT_EQ(boxes.Boxes()[0].caption, "武装選択ファイル");
  EXPECT_EQ(boxes.Boxes()[0].owner, memo);
}

}  // namespace
