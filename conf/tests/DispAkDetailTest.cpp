// The detail window: each of the seven texts exactly as vela_ak makes it for
// the design, read-only in the fixed-pitch font; the design itself stays as
// it was (the parameter text recomputes the record it is given).
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ConfFixture.h"
#include "DialogBase.h"
#include "DorvConf.h"
#include "QtText.h"
#include "TFormAkDetail.h"

namespace {

class DispAkDetailTest : public ConfTest {};

TEST_F(DispAkDetailTest, EachKindShowsByteForByteAndTheDesignStaysAsItWas) {
  const QByteArray path = QFile::encodeName(SampleDesignFolder() + QStringLiteral("/ok.dat"));
  std::memset(&Data().Ak, 0, sizeof Data().Ak);
  ASSERT_EQ(ak_.LoadAkData(&Data().Ak, path.constData()), 0);
  // Figures that the parameter text would recompute: the window must not.
  Data().Ak.Reaction = -777;
  Data().Ak.Move = -778;
  const std::vector<uint8_t> before = Bytes();

  std::string expected[kAkDetailKinds];
  for (int kind = 0; kind < kAkDetailKinds; ++kind) {
    TAkData copy = Data().Ak;
    char text[kDetailTextSize] = {};
    ak_.MakeAkDetail(&copy, kind, text);
    expected[kind] = text;
    EXPECT_FALSE(expected[kind].empty()) << kind;
  }

  dialogs.On<TFormAkDetail>([&expected](TFormAkDetail& form) -> int {
    EXPECT_EQ(form.PageControl->count(), kAkDetailKinds);
    for (int kind = 0; kind < kAkDetailKinds; ++kind) {
      SCOPED_TRACE(kind);
      QPlainTextEdit* memo = form.Memos[kind];
      EXPECT_TRUE(memo->isReadOnly());
      EXPECT_EQ(QFontInfo(memo->font()).family(), QStringLiteral("IPAGothic"));
      QString shown = memo->toPlainText();
      shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
      std::string bytes;
      EXPECT_TRUE(cp932::FromQString(shown, bytes));
      EXPECT_EQ(bytes, expected[kind]);
    }
    form.ButtonClose->click();
    return ScriptedDialogRunner::kClosedWith;
  });
  EXPECT_EQ(DispAkDetail(nullptr, Handle(), nullptr), 0);
  EXPECT_EQ(dialogs.PendingScripts(), 0u);
  EXPECT_TRUE(SameOutside(before, {}));
}

// A dialog like every other: its close box and Escape give mrCancel, not 0.
TEST_F(DispAkDetailTest, TheCloseBoxAndEscapeGiveCancel) {
  for (bool escape : {false, true}) {
    dialogs.On<TFormAkDetail>([escape](TFormAkDetail& form) -> int {
      EXPECT_NE(qobject_cast<DialogBase*>(&form), nullptr);
      if (escape) {
        QTest::keyClick(&form, Qt::Key_Escape);
      } else {
        form.close();
      }
      EXPECT_FALSE(form.isVisible());
      EXPECT_EQ(form.result(), DialogBase::mrCancel);
      return ScriptedDialogRunner::kClosedWith;
    });
    DispAkDetail(nullptr, Handle(), nullptr);
  }
  EXPECT_EQ(dialogs.PendingScripts(), 0u);
}

}  // namespace
