#include "QtText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>
#include <optional>

#include "Cp932.h"
#include "TextCodec.h"

namespace cp932 {

namespace {

constexpr char kCodecName[] = "windows-31j";

// ASCII stands for itself in code page 932. The converter's table swaps three
// control codes (1A, 1C, 7F), so they never go through it.
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool IsSwappedControl(char16_t c) { return c == 0x1A || c == 0x1C || c == 0x7F; }

// Runs `use` on this thread's converter of the kind, made at its first use:
// making one loads the code page's tables (about a megabyte), too slow for
// every text a list shows. One that met an error keeps reporting it (a reset
// does not clear that), so it is replaced after one. It is made where it
// stays, never moved: the code page's converter reports its errors to the
// address it was made at.
template <typename Converter, typename Use>
auto WithConverter(Use use) {
  thread_local std::optional<Converter> converter;
  if (!converter) converter.emplace(kCodecName, QStringConverter::Flag::Stateless);
  converter->resetState();
  auto result = use(*converter);
  if (converter->hasError()) converter.emplace(kCodecName, QStringConverter::Flag::Stateless);
  return result;
}

// The converter's decoding, and whether it met an error.
QString DecodeBytes(const char* text, size_t length, bool& error) {
  return WithConverter<QStringDecoder>([&](QStringDecoder& decoder) {
    QString s = decoder.decode(QByteArrayView(text, static_cast<qsizetype>(length)));
    error = decoder.hasError();
    return s;
  });
}

// The converter shows bytes that form no character as a control character,
// which would encode back as other bytes (0x1A, 0x7F) without an error. Each
// such character (a single byte, a lead byte with the byte after it, or a lead
// byte alone at the end) shows as U+FFFD instead, which has no code page 932
// form, so such a text can never be stored back unnoticed.
QString DecodeEach(const char* text, size_t length) {
  QString s;
  for (size_t i = 0; i < length;) {
    size_t len = (IsLeadByte(text[i]) && i + 1 < length) ? 2 : 1;
    if (len == 1 && IsAscii(text[i])) {
      s += QChar(static_cast<char16_t>(text[i]));
      ++i;
      continue;
    }
    bool error = false;
    QString c = DecodeBytes(text + i, len, error);
    bool bad = error || (len == 1 && IsLeadByte(text[i]));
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

bool HoldsSwappedControl(const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (IsSwappedControl(static_cast<unsigned char>(text[i]))) return true;
  }
  return false;
}

QString Decode(const char* text, size_t length, bool* ok) {
  bool error = false;
  QString s = DecodeBytes(text, length, error);
  bool valid = !error && EndsWhole(text, length);
  if (ok) *ok = valid;
  return valid && !HoldsSwappedControl(text, length) ? s : DecodeEach(text, length);
}

// The bytes of a text, when code page 932 holds every character of it: the
// converter also writes stand-ins (U+F86F as 87 82) and drops U+FEFF without
// an error, so a text counts only when its bytes read back as itself.
bool EncodeChecked(const QString& text, QByteArray& out) {
  for (QChar c : text) {
    if (IsSwappedControl(c.unicode())) {
      if (text.size() != 1) return false;  // encoded one character at a time
      out = QByteArray(1, static_cast<char>(c.unicode()));
      return true;
    }
  }
  bool error = false;
  out = WithConverter<QStringEncoder>([&](QStringEncoder& encoder) {
    QByteArray bytes = encoder.encode(text);
    error = encoder.hasError();
    return bytes;
  });
  if (error) return false;
  bool valid = false;
  const QString back = Decode(out.constData(), static_cast<size_t>(out.size()), &valid);
  return valid && back == text;
}

}  // namespace

QString ToQString(const char* text) { return text ? ToQString(text, std::strlen(text)) : QString(); }

QString ToQString(const char* text, size_t length) { return text ? Decode(text, length, nullptr) : QString(); }

QString ToQString(const std::string& text) { return Decode(text.data(), text.size(), nullptr); }

QString FieldToQString(const char* field, size_t size) { return ToQString(field, strnlen(field, size)); }

bool IsValidText(const std::string& text) {
  bool ok = false;
  Decode(text.data(), text.size(), &ok);
  return ok;
}

QString MapInputChars(const QString& text) {
  QString s = text;
  for (QChar& c : s) {
    for (const InputCharMapping& m : kInputCharMap) {
      if (c.unicode() == m.typed) c = QChar(m.stored);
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
  // Character by character: a text with a swapped control code, or one with
  // a character that has no form (the first such one is named).
  bool whole = true;
  std::string each = EncodeEach(mapped, [bad, &whole](const QString& one, std::string&) {
    whole = false;
    if (bad) *bad = one;
    return false;
  });
  if (!whole) return false;
  out = each;
  return true;
}

std::string ForMessage(const QString& text) {
  return EncodeEach(MapInputChars(text), [](const QString&, std::string& out) {
    out += '?';
    return true;
  });
}

std::string PathForMessage(const QString& path) { return PathForMessage(QFile::encodeName(path).constData()); }

}  // namespace cp932
