/*
 * Shows the text of the design check in a read-only memo. The constructor sizes the dialog from
 * the resolution row and restores its stored place, SetReport fills the memo, and done stores the
 * place again.
 */
#include "TFormAkCheck.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "ControlText.h"
#include "FormSupport.h"
#include "Libcom.h"
#include "SharedTables.h"
#include "TgData.h"

namespace {
constexpr size_t kReportSize = 4096;
}

TFormAkCheck::TFormAkCheck(QWidget* owner) : DialogBase(owner, Qt::Dialog) {
  setObjectName(QStringLiteral("FormAkCheck"));
  setWindowTitle(QStringLiteral("ＡＫデータチェックの結果です"));
  // With no design data loaded, the default row supplies the font size and scale.
  const int32_t row = gData != nullptr ? gData->Resolution : kDefaultResolution;
  QFont font = this->font();
  font.setPixelSize(ResolutionValue(row, rcDialogFont));
  setFont(font);

  CONTROL(MemoCheck, new QPlainTextEdit(this));
  MemoCheck->setReadOnly(true);
  MemoCheck->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoCheck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoCheck->setFont(forms::FixedFont(12));

  MakeButtonOk();

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(ButtonOk);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 6);
  layout->addWidget(MemoCheck, 1);
  layout->addLayout(bottom);

  // At a scale of 150 the width is 600 * 150 / 100 = 900; equal minimum and maximum fix it,
  // leaving only the height to the user.
  const int width = kDesignedWidth * ResolutionValue(row, rcScale) / 100;
  setMinimumWidth(width);
  setMaximumWidth(width);
  setMinimumHeight(200);
  resize(width, kDesignedHeight);
  // Comes after the resize, which would otherwise override a stored height.
  RestoreWindowPos("DlgAkCheck", this);
}

void TFormAkCheck::SetReport(const char* text) {
  QString report = FieldText(text, kReportSize);
  report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  MemoCheck->setPlainText(report);
}

void TFormAkCheck::done(int result) {
  // OK, Escape and the close box all end in done. The order is top, left, height.
  SaveWindowPos("DlgAkCheck", y(), x(), height());
  DialogBase::done(result);
}
