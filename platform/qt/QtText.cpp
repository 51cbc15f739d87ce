#include "QtText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

#include "Cp932.h"

namespace cp932 {

namespace {

constexpr char kCodecName[] = "windows-31j";

// Length of the text without a first byte of a two-byte character left
// alone at its end (the converter would drop it silently).
size_t WholeLength(const char* text, size_t length) {
  size_t i = 0;
  while (i < length) {
    if (IsLeadByte(text[i]) && i + 1 == length) return i;
    i += IsLeadByte(text[i]) ? 2 : 1;
  }
  return length;
}

QString Decode(const char* text, size_t length, bool* ok) {
  size_t whole = WholeLength(text, length);
  QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
  QString s = decoder.decode(QByteArrayView(text, static_cast<qsizetype>(whole)));
  if (ok) *ok = !decoder.hasError() && whole == length;
  if (whole < length) s += QChar(QChar::ReplacementCharacter);
  return s;
}

bool EncodeChecked(const QString& text, QByteArray& out) {
  QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
  out = encoder.encode(text);
  return !encoder.hasError();
}

}  // namespace

QString ToQString(const char* text) { return text ? ToQString(text, std::strlen(text)) : QString(); }

QString ToQString(const char* text, size_t length) { return text ? Decode(text, length, nullptr) : QString(); }

QString ToQString(const std::string& text) { return Decode(text.data(), text.size(), nullptr); }

bool IsValidText(const std::string& text) {
  bool ok = false;
  Decode(text.data(), text.size(), &ok);
  return ok;
}

QString MapInputChars(const QString& text) {
  static const struct {
    char16_t from;
    char16_t to;
  } kMap[] = {
      {u'\u301C', u'\uFF5E'},  // wave dash -> full-width tilde
      {u'\u2212', u'\uFF0D'},  // minus sign -> full-width hyphen-minus
      {u'\u2016', u'\u2225'},  // double vertical line -> parallel to
      {u'\u00A2', u'\uFFE0'},  // cent sign -> full-width cent
      {u'\u00A3', u'\uFFE1'},  // pound sign -> full-width pound
      {u'\u00AC', u'\uFFE2'},  // not sign -> full-width not
  };
  QString s = text;
  for (QChar& c : s) {
    for (const auto& m : kMap) {
      if (c.unicode() == m.from) c = QChar(m.to);
    }
  }
  return s;
}

bool FromQString(const QString& text, std::string& out, QString* bad) {
  QString mapped = MapInputChars(text);
  QByteArray bytes;
  if (EncodeChecked(mapped, bytes)) {
    out.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
  }
  if (bad) {
    // Find the first character without a form, whole surrogate pairs at once.
    bad->clear();
    for (qsizetype i = 0; i < mapped.size();) {
      qsizetype len = (mapped[i].isHighSurrogate() && i + 1 < mapped.size() && mapped[i + 1].isLowSurrogate()) ? 2 : 1;
      QString one = mapped.mid(i, len);
      QByteArray ignored;
      if (!EncodeChecked(one, ignored)) {
        *bad = one;
        break;
      }
      i += len;
    }
  }
  return false;
}

}  // namespace cp932
