/*
 * Runs the design check on two sample designs and puts each report into the dialog's memo, then
 * checks the dialog's geometry: a width fixed by the resolution setting and a height that a closed
 * dialog hands on to the next. The report travels as CP932 bytes with CRLF line ends and is
 * compared as Unicode text with plain LF.
 */
#include <QPlainTextEdit>
#include <QPushButton>

#include "../SampleFixture.h"
#include "CheckReport.h"
#include "DialogBase.h"
#include "QtText.h"
#include "TFormAkCheck.h"

namespace {

using AkCheckWindow = SampleDataTest;

TEST_F(AkCheckWindow, ShowsTheReportOfAPassingAndAFailingDesign) {
  const struct {
    const char* design;
    const char16_t* lastLine;
  } cases[] = {{"ok.dat", u"ＯＫ"}, {"newweapon.dat", u"＊＊＊ カタログにない武装です ＊＊＊"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    ASSERT_TRUE(OpenSampleDesign(c.design));
    const std::string report = RunDesignCheck();
    ASSERT_FALSE(report.empty());
    TFormAkCheck form;
    form.SetReport(report.c_str());
    const QString shown = form.MemoCheck->toPlainText();
    QString expected = cp932::ToQString(report);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(shown.contains(u'\r'));
    EXPECT_TRUE(shown.trimmed().endsWith(QString::fromUtf16(c.lastLine))) << shown.toStdString();
    EXPECT_TRUE(form.MemoCheck->isReadOnly());
  }
}

TEST_F(AkCheckWindow, KeepsItsPlaceAndHeightAndAFixedWidth) {
  gData->Resolution = 8;
  {
    TFormAkCheck form;
    EXPECT_EQ(form.minimumWidth(), TFormAkCheck::kDesignedWidth * 125 / 100);
    EXPECT_EQ(form.maximumWidth(), form.minimumWidth());
    EXPECT_EQ(form.minimumHeight(), 200);
    form.show();
    form.setGeometry(40, 30, form.width(), 333);
    form.ButtonOk->click();
    EXPECT_EQ(form.result(), DialogBase::mrOk);
  }
  // Built after the first dialog is closed and destroyed, so the 333 must have been kept outside
  // that object.
  TFormAkCheck again;
  EXPECT_EQ(again.height(), 333);
}

}  // namespace
