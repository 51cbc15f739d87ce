// The memo editor: the count of full-width characters left, its layout, and
// what OK and Cancel do to the page memo it was opened for.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cstring>

#include "ControlText.h"
#include "MainFormFixture.h"
#include "Screenshot.h"
#include "SharedTables.h"
#include "TFormMemoEdit.h"

namespace {

class MemoEditor : public MainFormTest {};

TEST_F(MemoEditor, CountsTheFullWidthCharactersLeft) {
  const struct {
    int32_t maxLen;
    const char16_t* text;
    const char16_t* typed;
    int left;
  } cases[] = {
      {255, u"", u"", 126},
      {255, u"", u"あ", 125},
      {255, u"ab", u"", 125},
      {243, u"", u"", 120},
      {10, u"あいうえお", u"", -1},  // placed by the opener, longer than the limit: kept
  };
  for (const auto& c : cases) {
    TFormMemoEdit memo(nullptr);
    memo.MaxLen = c.maxLen;
    PutText(memo.MemoMsg, QString::fromUtf16(c.text));
    memo.show();
    TypeKeys(memo.MemoMsg, QString::fromUtf16(c.typed));
    EXPECT_EQ(memo.LabelLeft->text(), QStringLiteral("全角文字で残り、%1 文字入力できます").arg(c.left)) << c.maxLen;
    EXPECT_EQ(memo.MemoMsg->toPlainText(), QString::fromUtf16(c.text) + QString::fromUtf16(c.typed));
  }
}

// The memo holds the message width of the settings (30 to 40 full-width
// characters a line) in the dialog's font at every screen size, so that a
// player sees a message's lines as the game prints them; the window grows
// with the columns, and its buttons hold their captions whole.
TEST_F(MemoEditor, ALineHoldsTheSettingsColumnsAtEveryScreenSize) {
  for (const int32_t row : {0, 3, 8}) {  // 85 %, 100 %, 125 %
    for (const int32_t columns : {30, 31, 35, 40}) {
      const std::string size = std::to_string(ResolutionValue(row, rcScale)) + "%";
      SCOPED_TRACE(size + ", " + std::to_string(columns) + " columns");
      gData->Resolution = row;
      gData->MsgColumns = columns;
      TFormMemoEdit memo(nullptr);
      memo.MaxLen = 255;
      PutText(memo.MemoMsg, QString(columns + 9, QChar(u'\u3042')));  // あ…
      memo.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
      memo.grab();  // laid out as it paints
      const QTextLayout* lines = memo.MemoMsg->document()->firstBlock().layout();
      ASSERT_NE(lines, nullptr);
      ASSERT_GE(lines->lineCount(), 2) << "the memo is " << memo.MemoMsg->viewport()->width() << " px wide";
      EXPECT_EQ(lines->lineAt(0).textLength(), columns);
      for (QPushButton* button : {memo.ButtonOk, memo.ButtonCancel}) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
        EXPECT_TRUE(memo.rect().contains(QRect(button->mapTo(&memo, QPoint(0, 0)), button->size())));
      }
      EXPECT_LE(memo.LabelLeft->fontMetrics().horizontalAdvance(memo.LabelLeft->text()),
                memo.LabelLeft->contentsRect().width());
      EXPECT_EQ(memo.minimumHeight(), 200);
      EXPECT_EQ(memo.maximumHeight(), 300);
      if (columns == 31 || columns == 40) SaveScreenshot(memo, "memo-editor-" + size + "-" + std::to_string(columns));
    }
  }
}

TEST_F(MemoEditor, OkPutsTheTextBackAndMarksTheDesignCancelLeavesBoth) {
  form->ShowPage(TMainForm::pgFrame);
  const QString original = form->MemoAkProfile->toPlainText();
  dialogs.On<TFormMemoEdit>([](TFormMemoEdit& memo) {
    TypeKeys(memo.MemoMsg, QStringLiteral("書き足し"));
    return DialogBase::mrCancel;
  });
  form->ButtonAkProf->click();
  EXPECT_EQ(form->MemoAkProfile->toPlainText(), original);
  EXPECT_EQ(form->Modified, 0);

  dialogs.On<TFormMemoEdit>([](TFormMemoEdit& memo) {
    EXPECT_EQ(memo.windowTitle(), u"ＡＫプロフィール編集");
    memo.MemoMsg->selectAll();
    TypeKeys(memo.MemoMsg, QStringLiteral("新しい紹介文"));
    // Enter makes no line break: it is OK.
    QTest::keyClick(memo.MemoMsg, Qt::Key_Return);
    return ScriptedDialogRunner::kClosedWith;
  });
  form->ButtonAkProf->click();
  EXPECT_EQ(dialogs.Runs().back().result, DialogBase::mrOk);
  EXPECT_EQ(form->MemoAkProfile->toPlainText(), u"新しい紹介文");
  EXPECT_EQ(form->Modified, -1);
  form->StorePage(TMainForm::pgFrame);
  EXPECT_STREQ(ak().AkProfile, "新しい紹介文");
}

TEST_F(MemoEditor, TakesTheWholeRoomOfTheFieldBackToThePage) {
  // 255 bytes: more than the page memo takes by typing (252).
  form->ShowPage(TMainForm::pgMsg2);
  const QString full = QString(127, u'あ') + QStringLiteral("x");
  dialogs.On<TFormMemoEdit>([&](TFormMemoEdit& memo) {
    memo.MemoMsg->selectAll();
    memo.MemoMsg->insertPlainText(full + QStringLiteral("yz"));  // pasted: cut to the limit
    memo.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  form->ButtonCmtTurbo->click();
  EXPECT_EQ(form->MemoCmtTurbo->toPlainText(), full);
  form->StorePage(TMainForm::pgMsg2);
  EXPECT_EQ(std::strlen(ak().MsgTurbo.Text), 255u);
}

TEST_F(MemoEditor, WithTheConversionOnTheTextArrivesWidenedAndGoesBackSo) {
  gData->ChrConvert = true;
  std::strcpy(ak().LineLeftKick.Text, "kick 1");
  BuildForm();
  form->ShowPage(TMainForm::pgMsg2);
  EXPECT_EQ(form->MemoCmtKickL->toPlainText(), u"kick 1");  // shown as stored
  dialogs.On<TFormMemoEdit>([](TFormMemoEdit& memo) {
    EXPECT_EQ(memo.MemoMsg->toPlainText(), u"ｋｉｃｋ　１");
    TypeKeys(memo.MemoMsg, QStringLiteral("!"));
    EXPECT_EQ(memo.MemoMsg->toPlainText(), u"ｋｉｃｋ　１！");
    memo.ButtonOk->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  form->ButtonCmtKickL->click();
  form->StorePage(TMainForm::pgMsg2);
  EXPECT_STREQ(ak().LineLeftKick.Text, "ｋｉｃｋ　１！");
}

}  // namespace
