#include "Cp932Edit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>

#include "Cp932.h"
#include "MessageBox.h"
#include "QtText.h"

namespace {

constexpr QChar kQuote = QLatin1Char('"');

bool IsSurrogatePairAt(const QString& text, qsizetype i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Length (in UTF-16 units) of the character that ends at `end`.
qsizetype CharBefore(const QString& text, qsizetype end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

bool IsLineBreak(QChar c) {
  return c == QLatin1Char('\n') || c == QChar(QChar::ParagraphSeparator) || c == QChar(QChar::LineSeparator);
}

Cp932TextValidator* EditValidator(QLineEdit* edit) {
  auto* ours = qobject_cast<Cp932TextValidator*>(const_cast<QValidator*>(edit->validator()));
  if (ours != nullptr) return ours;
  const QValidator* previous = edit->validator();
  ours = new Cp932TextValidator(-1, false, edit);
  edit->setValidator(ours);
  if (previous != nullptr && previous->parent() == edit) delete previous;
  return ours;
}

}  // namespace

// Keeps a memo's text within its rules. A change is noted when the document
// reports it and mended once the edit is complete (the document takes no new
// edit while it reports one). The mend is an undo step of its own; undoing
// it undoes the edit it mended as well, so undo never brings back a text the
// rules refused, nor gets stuck on one.
class Cp932MemoFilter : public QObject {
  Q_OBJECT

 public:
  Cp932MemoFilter(QWidget* memo, QTextDocument* document) : QObject(memo), document_(document) {
    setObjectName(QStringLiteral("Cp932MemoFilter"));
    connect(document, &QTextDocument::contentsChange, this, &Cp932MemoFilter::Noted);
    connect(document, &QTextDocument::contentsChanged, this, &Cp932MemoFilter::Mend);
  }

  static Cp932MemoFilter* Of(QWidget* memo, QTextDocument* document) {
    auto* filter = memo->findChild<Cp932MemoFilter*>(QString(), Qt::FindDirectChildrenOnly);
    return filter != nullptr ? filter : new Cp932MemoFilter(memo, document);
  }

  void SetMaxBytes(int maxBytes) {
    maxBytes_ = maxBytes;
    CutEnd();
  }
  void SetRefuseQuotes(bool refuse) { refuseQuotes_ = refuse; }

 private:
  void Noted(int position, int, int added) {
    if (busy_) return;
    position_ = position;
    added_ = added;
    pending_ = true;
  }

  void Mend() {
    if (busy_ || !pending_) return;
    pending_ = false;
    // Undoing the mend leaves the undo steps where they stood before it (a new
    // edit never takes them back).
    if (mendOnTop_ && stepsBeforeMend_ >= 1 && document_->availableUndoSteps() == stepsBeforeMend_) {
      mendOnTop_ = false;
      busy_ = true;
      document_->undo();
      busy_ = false;
      return;
    }
    mendOnTop_ = false;
    const int last = std::max(document_->characterCount() - 1, 0);  // the final paragraph end is no text
    const int from = std::clamp(position_, 0, last);
    const int to = std::clamp(position_ + added_, from, last);
    QTextCursor range(document_);
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    const QString inserted = range.selectedText();
    QString fixed = cp932::MapInputChars(inserted);
    if (refuseQuotes_) fixed.remove(kQuote);
    if (maxBytes_ >= 0) {
      const int others = Cp932MemoBytes(document_->toPlainText()) - Cp932MemoBytes(inserted);
      while (!fixed.isEmpty() && others + Cp932MemoBytes(fixed) > maxBytes_) fixed.chop(CharBefore(fixed, fixed.size()));
    }
    if (fixed != inserted) {
      stepsBeforeMend_ = document_->availableUndoSteps();
      busy_ = true;
      range.beginEditBlock();
      range.insertText(fixed);
      range.endEditBlock();
      busy_ = false;
      mendOnTop_ = true;
    }
    CutEnd();
  }

  // A text over the limit all the same (the limit was lowered) loses its end.
  void CutEnd() {
    if (maxBytes_ < 0) return;
    const QString text = document_->toPlainText();
    if (Cp932MemoBytes(text) <= maxBytes_) return;
    qsizetype keep = text.size();
    while (keep > 0 && Cp932MemoBytes(text.left(keep)) > maxBytes_) keep -= CharBefore(text, keep);
    busy_ = true;
    QTextCursor tail(document_);
    tail.setPosition(static_cast<int>(keep));
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
    busy_ = false;
  }

  QTextDocument* document_;
  int maxBytes_ = -1;
  bool refuseQuotes_ = false;
  bool busy_ = false;
  bool pending_ = false;
  int position_ = 0;
  int added_ = 0;
  bool mendOnTop_ = false;  // the last undo step is a mend
  int stepsBeforeMend_ = 0;
};

int Cp932Bytes(const QString& text) {
  int bytes = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (IsSurrogatePairAt(text, i)) ++i;
    bytes += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
  }
  return bytes;
}

int Cp932MemoBytes(const QString& text) {
  int breaks = 0;
  for (QChar c : text) breaks += IsLineBreak(c) ? 1 : 0;
  return Cp932Bytes(text) + breaks;
}

Cp932TextValidator::Cp932TextValidator(int maxBytes, bool refuseQuotes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), refuseQuotes_(refuseQuotes) {}

QValidator::State Cp932TextValidator::validate(QString& input, int& pos) const {
  input = cp932::MapInputChars(input);
  if (refuseQuotes_) {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
      if (input[i] != kQuote) continue;
      input.remove(i, 1);
      if (i < pos) --pos;
    }
  }
  if (maxBytes_ >= 0) {
    while (Cp932Bytes(input) > maxBytes_ && pos > 0) {
      const qsizetype n = CharBefore(input, pos);
      input.remove(pos - n, n);
      pos -= static_cast<int>(n);
    }
    while (Cp932Bytes(input) > maxBytes_) input.chop(CharBefore(input, input.size()));
  }
  pos = std::min(pos, static_cast<int>(input.size()));
  return Acceptable;
}

void LimitCp932Bytes(QLineEdit* edit, int maxBytes) { EditValidator(edit)->SetMaxBytes(maxBytes); }

void LimitCp932Bytes(QComboBox* combo, int maxBytes) {
  if (combo->lineEdit() != nullptr) EditValidator(combo->lineEdit())->SetMaxBytes(maxBytes);
}

void LimitCp932Bytes(QPlainTextEdit* memo, int maxBytes) {
  Cp932MemoFilter::Of(memo, memo->document())->SetMaxBytes(maxBytes);
}

void LimitCp932Bytes(QTextEdit* memo, int maxBytes) {
  Cp932MemoFilter::Of(memo, memo->document())->SetMaxBytes(maxBytes);
}

void RefuseQuotes(QLineEdit* edit) {
  EditValidator(edit)->SetRefuseQuotes(true);
  if (edit->text().contains(kQuote)) edit->setText(QString(edit->text()).remove(kQuote));
}

void RefuseQuotes(QComboBox* combo) {
  if (combo->lineEdit() != nullptr) RefuseQuotes(combo->lineEdit());
}

void RefuseQuotes(QPlainTextEdit* memo) { Cp932MemoFilter::Of(memo, memo->document())->SetRefuseQuotes(true); }

void RefuseQuotes(QTextEdit* memo) { Cp932MemoFilter::Of(memo, memo->document())->SetRefuseQuotes(true); }

void RefuseQuotesIn(QWidget* root) {
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
    // A combo box's edit is its own; a spin box's takes numbers only.
    if (qobject_cast<QAbstractSpinBox*>(edit->parent()) != nullptr) continue;
    if (!edit->isReadOnly()) RefuseQuotes(edit);
  }
  for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>()) {
    if (!memo->isReadOnly()) RefuseQuotes(memo);
  }
  for (QTextEdit* memo : root->findChildren<QTextEdit*>()) {
    if (!memo->isReadOnly()) RefuseQuotes(memo);
  }
}

namespace {

// The message about a character without a code page 932 form, then the focus
// back to the control that holds it.
bool Refuse(QWidget* owner, QWidget* control, const QString& bad) {
  const char32_t code = bad.size() > 0 ? bad.toUcs4().value(0) : 0;
  char text[160];
  std::snprintf(text, sizeof text, "シフトJISにない文字 (U+%04X) は入力できません。この文字を消してください。",
                static_cast<unsigned>(code));
  std::string caption;
  if (owner != nullptr) cp932::FromQString(owner->window()->windowTitle(), caption);
  DorvMessageBox(owner, text, caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
  if (control != nullptr) control->setFocus();
  return false;
}

}  // namespace

bool EditTextCp932(QWidget* dialog, QLineEdit* edit, std::string& out) {
  QString bad;
  return cp932::FromQString(edit->text(), out, &bad) || Refuse(dialog, edit, bad);
}

bool ControlTextCp932(QWidget* control, const QString& text, std::string& out) {
  QString plain = text;
  plain.remove(QLatin1Char('\r'));
  for (QChar& c : plain) {
    if (IsLineBreak(c)) c = QLatin1Char('\n');
  }
  QString bad;
  return cp932::FromQString(plain, out, &bad) || Refuse(control, control, bad);
}

bool StoreText(QWidget* control, const QString& text, char* field, size_t size) {
  std::string bytes;
  if (!ControlTextCp932(control, text, bytes)) return false;
  cp932::StoreField(field, size, bytes.data(), bytes.size());
  return true;
}

bool StoreMemoText(QWidget* control, const QString& text, char* field, size_t size) {
  std::string bytes;
  if (!ControlTextCp932(control, text, bytes)) return false;
  cp932::StoreMemoField(field, size, bytes.data(), bytes.size());
  return true;
}

#include "Cp932Edit.moc"
