/*
 * Builds a read-only window with one tab per kind of detail text. The constructor does all the
 * work: vela_ak writes each text into a buffer, which is decoded and put into a memo, so later
 * changes to the record do not appear in an open window.
 */
#include "TFormAkDetail.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "QtText.h"

namespace {

// Indexed by the kind number given to MakeAkDetail, so the order must follow the library's kinds.
const char16_t* const kTabTitles[kAkDetailKinds] = {
    u"オーナー・パイロット", u"マシーン", u"パラメータ", u"武装データ", u"武装メッセージ", u"試合コメント", u"脱出・決め台詞",
};

// The widest line of the texts: the weapon data table's 77 columns.
constexpr int kTextColumns = 78;

}  // namespace

TFormAkDetail::TFormAkDetail(QWidget* owner, const TAkData& ak, const ConfVelaAkImports& vela)
    : DialogBase(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("FormAkDetail"));
  setWindowTitle(QStringLiteral("ＡＫデータの詳細"));

  QFont font(QStringLiteral("IPAGothic"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(14);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setUsesScrollButtons(false);  // every tab in sight: the window grows to them
  for (int kind = 0; kind < kAkDetailKinds; ++kind) {
    // MakeAkDetail takes a non-const pointer; a fresh copy per kind keeps the caller's record and
    // the other pages unaffected by anything it writes.
    TAkData copy = ak;
    char text[kDetailTextSize] = {};
    vela.MakeAkDetail(&copy, kind, text);
    QString shown = cp932::ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QPlainTextEdit* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo%1").arg(kind));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(font);
    memo->setPlainText(shown);
    Memos[kind] = memo;
    PageControl->addTab(memo, QString::fromUtf16(kTabTitles[kind]));
  }

  ButtonClose = MakeButtonOk();
  ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  ButtonClose->setText(QStringLiteral("閉じる"));

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(ButtonClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl, 1);
  layout->addLayout(bottom);

  // Wide enough for the widest line without scrolling.
  const QFontMetrics metrics(font);
  // With a fixed pitch one digit's width stands for a column: at 7 pixels, 78 columns give 546,
  // and the window becomes 626 wide.
  const int textWidth = metrics.horizontalAdvance(QLatin1Char('0')) * kTextColumns;
  resize(textWidth + 80, metrics.lineSpacing() * 30 + 90);
}
