/*
 * Checks the conversion between code page 932 bytes and QString in both directions, then the
 * message boxes that show such bytes. ToQString turns bytes that are no character into U+FFFD,
 * while FromQString refuses a text it cannot store and leaves its output alone; together they keep
 * damaged text from being stored as something else. The box tests build a QMessageBox from bytes
 * and style flags without running its event loop, then read the result from each button's
 * dorvAnswer property or from DorvMessageBoxAnswer.
 */
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MessageBoxLines.h"
#include "QtTestHarness.h"
#include "Screenshot.h"
#include "MessageBox.h"
#include "QtMessageBox.h"
#include "QtText.h"
#include "QtTranslation.h"

namespace {

TEST(QtText, ShiftJisTextsSurviveTheWidgetBoundary) {
  // 表 ends in byte 0x5C, the ASCII backslash, and 梶 in 0x81, itself a lead byte that would pair
  // with the @ after it. A converter that loses its place between lead and trail bytes fails on
  // these.
  const char* texts[] = {"", "ascii", "ＡＫデータ", "ｱｲｳｴｵ", "表示", "～－∥￠￡￢", "梶@", "①Ⅱ"};
  for (const char* t : texts) {
    std::string back;
    ASSERT_TRUE(cp932::FromQString(cp932::ToQString(t), back)) << t;
    EXPECT_EQ(back, t);
  }
  EXPECT_EQ(cp932::ToQString("ＡＫ"), QStringLiteral("ＡＫ"));
}

TEST(QtText, InputMethodCharactersBecomeTheirShiftJisForms) {
  // Unicode has two characters for some code page 932 codes. U+301C, for example, has to store as
  // the same bytes as the fullwidth tilde instead of being refused.
  struct Case {
    QString typed;
    const char* stored;
  } cases[] = {
      {QStringLiteral("\u301C"), "～"}, {QStringLiteral("\u2212"), "－"}, {QStringLiteral("\u2016"), "∥"},
      {QStringLiteral("\u00A2"), "￠"}, {QStringLiteral("\u00A3"), "￡"}, {QStringLiteral("\u00AC"), "￢"},
  };
  for (const auto& c : cases) {
    std::string out;
    ASSERT_TRUE(cp932::FromQString(c.typed, out));
    EXPECT_EQ(out, c.stored);
  }
}

TEST(QtText, ACharacterWithoutAShiftJisFormIsRefused) {
  // One sample lies outside the 16-bit range, one is Hangul and one is a Latin letter with an
  // accent. The storable text before each would show up in the output if a refused conversion
  // wrote what it had so far.
  for (const QString& bad : {QStringLiteral("\U0001F600"), QStringLiteral("\uD55C"), QStringLiteral("\u00E9")}) {
    std::string out = "untouched";
    QString which;
    EXPECT_FALSE(cp932::FromQString(QStringLiteral("ok ") + bad + QStringLiteral(" end"), out, &which));
    EXPECT_EQ(out, "untouched");
    // The whole character is reported: for U+1F600 that is both surrogates, two QChars.
    EXPECT_EQ(which, bad);
  }
}

TEST(QtText, MessagesShowWhatHasNoFormAsAQuestionMark) {
  // One question mark stands for one character, not for one UTF-16 unit, so the surrogate pair of
  // U+1F600 gives a single mark.
  EXPECT_EQ(cp932::ForMessage(QStringLiteral("データ\U0001F600/\u00E9x")), "データ?/?x");
  EXPECT_EQ(cp932::ForMessage(QStringLiteral("\u301C")), "～");
}

TEST(QtText, BytesThatAreNoCharacterShowAsReplacement) {
  // 0x82 is a lead byte, so at the end of a text it is half a character; followed by 0xA0 it is a
  // complete one.
  EXPECT_FALSE(cp932::IsValidText("ab\x82"));
  EXPECT_TRUE(cp932::IsValidText("ab\x82\xA0"));
  QString s = cp932::ToQString("ab\x82");
  EXPECT_EQ(s.left(2), QStringLiteral("ab"));
  EXPECT_EQ(s.size(), 3);
  EXPECT_EQ(s[2], QChar(0xFFFD));

  // Single bytes without a character and broken pairs inside a text: never a
  // character that would store back as some other byte (a 0x1A would end a
  // design file early), so the text cannot go back unnoticed.
  struct Case {
    // Some literals are split because a hex escape takes every hex digit after it: "\x80b" would
    // be read as one escape.
    const char* bytes;
    // Each bad single byte gives its own U+FFFD, so FD FF gives two. A pair without a character,
    // such as 85 40 or 81 7F, gives one for both bytes, and the "c" after 85 40 survives.
    QString shown;
  } cases[] = {
      {"a\x80" "b", QStringLiteral("a\uFFFDb")},
      {"\xA0", QStringLiteral("\uFFFD")},
      {"x\xFD\xFFy", QStringLiteral("x\uFFFD\uFFFDy")},
      {"\x85\x40" "c", QStringLiteral("\uFFFDc")},
      {"表\x81\x7F", QStringLiteral("表\uFFFD")},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(cp932::IsValidText(c.bytes)) << c.bytes;
    EXPECT_EQ(cp932::ToQString(c.bytes), c.shown) << c.bytes;
    std::string back = "untouched";
    // U+FFFD has no code page 932 form, which is what makes the way back fail for a text that was
    // damaged.
    EXPECT_FALSE(cp932::FromQString(cp932::ToQString(c.bytes), back)) << c.bytes;
    EXPECT_EQ(back, "untouched");
  }
}

// The converters are made once and reused: a text that met an error must not
// spoil the next, whatever order they come in and whichever thread asks.
TEST(QtText, TextsInAnyOrderOnAnyThreadConvertAsEachAlone) {
  const std::vector<std::string> texts = {"ＡＫデータ", "a\x80" "b", "ascii", "ab\x82", "表\x81\x7F", "～－∥", "\xA0",
                                          "梶@", "x\x1A" "y"};
  // The expected results come from one pass on this thread, before any other thread runs; the
  // threads only read them.
  std::vector<QString> shown;
  std::vector<bool> valid;
  for (const std::string& t : texts) {
    shown.push_back(cp932::ToQString(t));
    valid.push_back(cp932::IsValidText(t));
  }
  const QString good = QStringLiteral("ＡＫデータ～");
  const QString bad = QStringLiteral("ok \U0001F600");
  // Each thread counts in its own slot, so no lock is needed, and the counts are read only after
  // the joins.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round) {
        for (size_t j = 0; j < texts.size(); ++j) {
          // With nine texts, thread 1 in round 0 visits 0, 2, 4, 6, 8, 1, 3, 5, 7. Thread 2 steps
          // by three and meets just three texts in a round; the shift by the round number brings
          // in the others.
          const size_t i = (j * (t + 1) + static_cast<size_t>(round)) % texts.size();  // another order each time
          if (cp932::ToQString(texts[i]) != shown[i] || cp932::IsValidText(texts[i]) != valid[i]) ++mismatches[t];
          std::string out;
          // The refused text comes last, so the next conversion on this thread always follows an
          // error.
          if (!cp932::FromQString(good, out) || out != "ＡＫデータ～" || cp932::FromQString(bad, out)) ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
  // The threads are compared with the first pass only, so that pass needs a check against fixed
  // texts too.
  EXPECT_EQ(shown[1], QStringLiteral("a\uFFFDb"));
  EXPECT_EQ(shown[0], QStringLiteral("ＡＫデータ"));
}

using MessageBoxTest = WidgetTest;

TEST_F(MessageBoxTest, ButtonsIconAndDefaultFollowTheStyle) {
  struct Case {
    uint32_t style;
    std::vector<int32_t> answers;  // in button order
    int32_t defaultAnswer;
    // The answer when no button was clicked: cancel where there is one, otherwise IDNO for yes/no,
    // IDABORT for abort/retry/ignore and IDOK for a lone OK. MB_DEFBUTTON3 on a box with two
    // buttons falls back to the first.
    int32_t escapeAnswer;
    QMessageBox::Icon icon;
  } cases[] = {
      {MB_OK | MB_ICONEXCLAMATION, {IDOK}, IDOK, IDOK, QMessageBox::Warning},
      {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, {IDYES, IDNO, IDCANCEL}, IDNO, IDCANCEL,
       QMessageBox::Question},
      {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES, IDNO, QMessageBox::Question},
      {MB_RETRYCANCEL | MB_ICONEXCLAMATION, {IDRETRY, IDCANCEL}, IDRETRY, IDCANCEL, QMessageBox::Warning},
      {MB_OKCANCEL | MB_ICONHAND | MB_DEFBUTTON3, {IDOK, IDCANCEL}, IDOK, IDCANCEL, QMessageBox::Critical},
      {MB_ABORTRETRYIGNORE | MB_ICONASTERISK, {IDABORT, IDRETRY, IDIGNORE}, IDABORT, IDABORT,
       QMessageBox::Information},
  };
  for (const auto& c : cases) {
    std::unique_ptr<QMessageBox> box(CreateDorvMessageBox(nullptr, "本文", "題", c.style));
    EXPECT_EQ(box->icon(), c.icon) << c.style;
    ASSERT_EQ(box->buttons().size(), static_cast<qsizetype>(c.answers.size())) << c.style;
    std::vector<int32_t> answers;
    for (QAbstractButton* b : box->buttons()) answers.push_back(b->property("dorvAnswer").toInt());
    // Both lists are sorted, so this proves which buttons exist, not where they stand.
    std::sort(answers.begin(), answers.end());
    std::vector<int32_t> expected = c.answers;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(answers, expected) << c.style;
    EXPECT_EQ(box->defaultButton()->property("dorvAnswer").toInt(), c.defaultAnswer) << c.style;
    EXPECT_EQ(DorvMessageBoxAnswer(*box), c.escapeAnswer) << c.style;  // closed without a button
  }
}

TEST_F(MessageBoxTest, TheClickedButtonGivesTheAnswerAndTextsAreDecoded) {
  std::unique_ptr<QMessageBox> box(
      CreateDorvMessageBox(nullptr, "一行目\r\n二行目 <b>", "ＤＯＲＶ確認メッセージ", MB_YESNOCANCEL));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("ＤＯＲＶ確認メッセージ"));
  // CR LF becomes a single line feed, and the tag stays visible because the format is plain text.
  EXPECT_EQ(box->text(), QStringLiteral("一行目\n二行目 <b>"));
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  // A click records the clicked button even though the box was never shown.
  box->button(QMessageBox::No)->click();
  EXPECT_EQ(DorvMessageBoxAnswer(*box), IDNO);
}

// A line of a box ends at the text's own line ends, after 、 and 。, and at
// a space, as long as it can be on the screen; a run without such a place
// wider than the screen lets the box hold it is cut between characters. The
// font makes the same text short or long.
TEST_F(MessageBoxTest, ALineEndsOnlyWhereTheTextAllowsAndHoldsWhatTheScreenHolds) {
  const QString japanese = QStringLiteral(
      "武装データを別のディレクトリから読み出します。武装バージョンが変わる恐れがありますので、"
      "全パーツ売却をお勧めします。\n\n新しいデータの読みこみ、売却、保存はこのあとで行ってください。");
  const QString spaced = QStringLiteral(
      "The weapon data will be read from another folder, and its version may differ from the version "
      "of the design: selling every part first is recommended before anything else is done.");
  // The run of 160 letters offers no place to break, so this is the one case where a cut between
  // characters is allowed.
  const QString path = QStringLiteral("機体データをファイル(/") + QString(160, u'd') +
                       QStringLiteral("/ok.dat)から読みこめません");
  const struct {
    const char* name;
    QString text;
    int pixels;  // the font's size
    bool cutAllowed;
  } cases[] = {
      {"japanese", japanese, 12, false},  {"japanese-large", japanese, 20, false},
      {"japanese-huge", japanese, 28, false}, {"spaced", spaced, 12, false},
      {"spaced-large", spaced, 24, false}, {"long-path", path, 12, true},
  };
  // The font belongs to the whole application and has to be put back for the tests that follow.
  const QFont kept = QApplication::font();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFont font = kept;
    font.setPixelSize(c.pixels);
    QApplication::setFont(font);
    std::string text;
    ASSERT_TRUE(cp932::FromQString(c.text, text));
    std::unique_ptr<QMessageBox> box(
        CreateDorvMessageBox(nullptr, text.c_str(), "ＤＯＲＶ確認メッセージ", MB_OKCANCEL | MB_ICONQUESTION));
    box->show();
    const QStringList lines = ExpectMessageLines(*box, c.text, c.cutAllowed);
    SaveScreenshot(*box, std::string("message-box-") + c.name);
    // The Japanese text has two line feeds and so three lines unbroken; at 20 pixels or more it
    // must show at least four. At 12 pixels no break is demanded.
    if (c.pixels >= 20) {
      EXPECT_GT(lines.size(), c.text.count(u'\n') + 1) << "no line was broken";
    }
  }
  QApplication::setFont(kept);
}

TEST_F(MessageBoxTest, ButtonsSpeakJapaneseOnceTheTranslationIsLoaded) {
  ASSERT_TRUE(InstallJapaneseTranslation()) << "qtbase_ja.qm of qt6-translations-l10n is missing";
  std::unique_ptr<QMessageBox> box(CreateDorvMessageBox(nullptr, "t", "c", MB_YESNOCANCEL));
  EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
  // Only a change from the English label is required here, not an exact wording.
  EXPECT_NE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

}  // namespace
