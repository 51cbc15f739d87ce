#include "ControlText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariant>
#include <climits>

#include "Cp932Edit.h"
#include "PageTexts.h"
#include "QtText.h"

namespace {

constexpr char kTypedLimit[] = "TypedLimit";
constexpr char kLimit[] = "ByteLimit";

void Remember(QWidget* control, int typed) { control->setProperty(kTypedLimit, typed); }

// The limit that holds text: the typed one, or the text's own length (none
// stays none).
int Widened(QWidget* control, int bytes) {
  const QVariant typed = control->property(kTypedLimit);
  if (!typed.isValid()) return -1;
  const int limit = typed.toInt() < 0 ? -1 : std::max(typed.toInt(), bytes);
  control->setProperty(kLimit, limit);
  return limit;
}

}  // namespace

void SetTypedLimit(QLineEdit* edit, int bytes) {
  Remember(edit, bytes);
  LimitCp932Bytes(edit, Widened(edit, Cp932Bytes(edit->text())));
  RefuseQuotes(edit);
}

void SetTypedLimit(QComboBox* combo, int bytes) {
  Remember(combo, bytes);
  LimitCp932Bytes(combo, Widened(combo, Cp932Bytes(combo->currentText())));
  RefuseQuotes(combo);
}

void SetTypedLimit(QPlainTextEdit* memo, int bytes) {
  Remember(memo, bytes);
  LimitCp932Bytes(memo, Widened(memo, MemoBytes(memo->toPlainText())));
  RefuseQuotes(memo);
}

int ByteLimit(const QWidget* control) {
  const QVariant limit = control->property(kLimit);
  return limit.isValid() ? limit.toInt() : -1;
}

// A wider limit comes before the text, a narrower one after it: the
// controls cut a text over their limit, also when the limit changes.
template <class Control, class Set>
void Place(Control* control, int bytes, Set set) {
  const int before = ByteLimit(control);
  const int limit = Widened(control, bytes);
  if (limit < 0) {
    set();
  } else if (limit >= before) {
    LimitCp932Bytes(control, limit);
    set();
  } else {
    set();
    LimitCp932Bytes(control, limit);
  }
}

void PutText(QLineEdit* edit, const QString& text) {
  Place(edit, Cp932Bytes(text), [&] { edit->setText(text); });
}

void PutText(QComboBox* combo, const QString& text) {
  Place(combo, Cp932Bytes(text), [&] { combo->setEditText(text); });
}

void PutText(QPlainTextEdit* memo, const QString& text) {
  Place(memo, MemoBytes(text), [&] { memo->setPlainText(text); });
}

int MemoBytes(const QString& text) {
  int breaks = 0;
  for (QChar c : text) {
    if (c == QLatin1Char('\n') || c == QChar(QChar::ParagraphSeparator) || c == QChar(QChar::LineSeparator)) ++breaks;
  }
  return Cp932Bytes(text) + breaks;
}

namespace {

// The widened text of `text` within limit, or a null string when nothing
// was widened (or the text has no code page 932 form: left to the store).
QString Widened(const QString& text, int limit) {
  std::string bytes;
  if (!cp932::FromQString(text, bytes)) return QString();
  bool widened = false;
  const std::string wide = WidenTyped(bytes, limit >= 0 ? static_cast<size_t>(limit) : SIZE_MAX, &widened);
  return widened ? UiText(wide) : QString();
}

QFont PixelFont(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

// Each half-width character becomes one full-width character, so the caret
// keeps its place in characters.
bool WidenText(QLineEdit* edit, int limit) {
  const QString wide = Widened(edit->text(), limit >= 0 ? limit : ByteLimit(edit));
  if (wide.isNull()) return false;
  const int cursor = edit->cursorPosition();
  edit->setText(wide);
  edit->setCursorPosition(std::min(cursor, static_cast<int>(wide.size())));
  return true;
}

bool WidenText(QPlainTextEdit* memo, int limit) {
  const QString wide = Widened(memo->toPlainText(), limit >= 0 ? limit : ByteLimit(memo));
  if (wide.isNull()) return false;
  const int cursor = memo->textCursor().position();
  memo->setPlainText(wide);
  QTextCursor caret = memo->textCursor();
  caret.setPosition(std::min(cursor, memo->document()->characterCount() - 1));
  memo->setTextCursor(caret);
  return true;
}

QFont ProportionalFont(int pixels) { return PixelFont(QStringLiteral("IPAPGothic"), pixels); }

QFont FixedPitchFont(int pixels) { return PixelFont(QStringLiteral("IPAGothic"), pixels); }
