#include "QtText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

#include "Cp932.h"

namespace cp932 {

namespace {

constexpr char kCodecName[] = "windows-31j";

// The converter shows bytes that form no character as a control character,
// which would encode back as other bytes (0x1A, 0x7F) without an error. Each
// such character (a single byte, a lead byte with the byte after it, or a lead
// byte alone at the end) shows as U+FFFD instead, which has no code page 932
// form, so such a text can never be stored back unnoticed.
QString DecodeEach(const char* text, size_t length) {
  QString s;
  for (size_t i = 0; i < length;) {
    size_t len = (IsLeadByte(text[i]) && i + 1 < length) ? 2 : 1;
    QStringDecoder one(kCodecName, QStringConverter::Flag::Stateless);
    QString c = one.decode(QByteArrayView(text + i, static_cast<qsizetype>(len)));
    bool bad = one.hasError() || (len == 1 && IsLeadByte(text[i]));
    s += bad ? QString(QChar(QChar::ReplacementCharacter)) : c;
    i += len;
  }
  return s;
}

// A lead byte alone at the end is dropped silently by the converter.
bool EndsWhole(const char* text, size_t length) {
  size_t i = 0;
  while (i < length) {
    if (IsLeadByte(text[i]) && i + 1 == length) return false;
    i += IsLeadByte(text[i]) ? 2 : 1;
  }
  return true;
}

QString Decode(const char* text, size_t length, bool* ok) {
  QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
  QString s = decoder.decode(QByteArrayView(text, static_cast<qsizetype>(length)));
  bool valid = !decoder.hasError() && EndsWhole(text, length);
  if (ok) *ok = valid;
  return valid ? s : DecodeEach(text, length);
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

// Encodes character by character (surrogate pairs whole); those without a
// form are handed to onBad, which says whether to go on.
template <typename OnBad>
std::string EncodeEach(const QString& text, OnBad onBad) {
  std::string out;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    QString one = text.mid(i, len);
    QByteArray bytes;
    if (EncodeChecked(one, bytes)) {
      out.append(bytes.constData(), static_cast<size_t>(bytes.size()));
    } else if (!onBad(one, out)) {
      break;
    }
    i += len;
  }
  return out;
}

bool FromQString(const QString& text, std::string& out, QString* bad) {
  QString mapped = MapInputChars(text);
  QByteArray bytes;
  if (EncodeChecked(mapped, bytes)) {
    out.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
  }
  if (bad) {
    bad->clear();
    EncodeEach(mapped, [bad](const QString& one, std::string&) {
      *bad = one;
      return false;
    });
  }
  return false;
}

std::string ForMessage(const QString& text) {
  return EncodeEach(MapInputChars(text), [](const QString&, std::string& out) {
    out += '?';
    return true;
  });
}

}  // namespace cp932
