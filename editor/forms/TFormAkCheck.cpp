#include "TFormAkCheck.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "DialogBase.h"
#include "Libcom.h"
#include "QtText.h"
#include "SharedTables.h"
#include "TgData.h"

namespace {
constexpr size_t kReportSize = 4096;
}

TFormAkCheck::TFormAkCheck(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("FormAkCheck"));
  setWindowTitle(QString::fromUtf16(u"ＡＫデータチェックの結果です"));
  const int32_t row = gData != nullptr ? gData->Resolution : kDefaultResolution;
  QFont font = this->font();
  font.setPixelSize(ResolutionValue(row, rcDialogFont));
  setFont(font);

  MemoCheck = new QPlainTextEdit(this);
  MemoCheck->setObjectName(QStringLiteral("MemoCheck"));
  MemoCheck->setReadOnly(true);
  MemoCheck->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoCheck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fixed(QStringLiteral("IPAGothic"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPixelSize(12);
  MemoCheck->setFont(fixed);

  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  connect(ButtonOk, &QPushButton::clicked, this, [this] { done(DialogBase::mrOk); });

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(ButtonOk);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 6);
  layout->addWidget(MemoCheck, 1);
  layout->addLayout(bottom);

  const int width = kDesignedWidth * ResolutionValue(row, rcScale) / 100;
  setMinimumWidth(width);
  setMaximumWidth(width);
  setMinimumHeight(200);
  resize(width, kDesignedHeight);
  RestoreWindowPos("DlgAkCheck", this);
}

void TFormAkCheck::SetReport(const char* text) {
  QString report = cp932::ToQString(text, strnlen(text, kReportSize));
  report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  MemoCheck->setPlainText(report);
}

void TFormAkCheck::done(int result) {
  SaveWindowPos("DlgAkCheck", y(), x(), height());
  QDialog::done(result);
}
