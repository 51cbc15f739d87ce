#include "Cp932Edit.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdio>

#include "MessageBox.h"
#include "QtText.h"

namespace {

bool IsSurrogatePairAt(const QString& text, qsizetype i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Length (in UTF-16 units) of the character that ends at `end`.
qsizetype CharBefore(const QString& text, qsizetype end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

}  // namespace

int Cp932Bytes(const QString& text) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (IsSurrogatePairAt(text, i)) ++i;
    bytes += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
  }
  return bytes;
}

Cp932LengthValidator::Cp932LengthValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State Cp932LengthValidator::validate(QString& input, int& pos) const {
  input = cp932::MapInputChars(input);
  while (Cp932Bytes(input) > maxBytes_ && pos > 0) {
    const qsizetype n = CharBefore(input, pos);
    input.remove(pos - n, n);
    pos -= static_cast<int>(n);
  }
  while (Cp932Bytes(input) > maxBytes_) input.chop(CharBefore(input, input.size()));
  pos = std::min(pos, static_cast<int>(input.size()));
  return Acceptable;
}

void LimitCp932Bytes(QLineEdit* edit, int maxBytes) {
  const QValidator* previous = edit->validator();
  edit->setValidator(new Cp932LengthValidator(maxBytes, edit));
  if (previous != nullptr && previous->parent() == edit) delete previous;
}

bool EditTextCp932(QWidget* dialog, QLineEdit* edit, std::string& out) {
  QString bad;
  if (cp932::FromQString(edit->text(), out, &bad)) return true;
  const char32_t code = bad.size() > 0 ? bad.toUcs4().value(0) : 0;
  char text[160];
  std::snprintf(text, sizeof text, "シフトJISにない文字 (U+%04X) は入力できません。この文字を消してください。",
                static_cast<unsigned>(code));
  std::string caption;
  cp932::FromQString(dialog->windowTitle(), caption);
  DorvMessageBox(dialog, text, caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
  edit->setFocus();
  return false;
}
