#include "Cp932Edit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
#include <algorithm>
#include <utility>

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

// The characters of a text that code page 932 lacks, in their order. Line
// breaks count as held: the store helpers turn them into CR LF or drop them.
QStringList Unencodable(const QString& text) {
  std::string bytes;
  if (cp932::FromQString(text, bytes)) return {};
  QStringList lacking;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = IsSurrogatePairAt(text, i) ? 2 : 1;
    const QString one = text.mid(i, n);
    if (!IsLineBreak(one[0]) && !cp932::FromQString(one, bytes)) lacking.append(one);
    i += n;
  }
  return lacking;
}

// The first character of `now` that `before` does not hold as often.
QString Brought(const QStringList& now, QStringList before) {
  for (const QString& c : now) {
    if (!before.removeOne(c)) return c;
  }
  return QString();
}

QString CodePoint(const QString& character) {
  const char32_t code = character.isEmpty() ? 0 : character.toUcs4().value(0);
  return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
}

// The refusal tip on show, and the control whose change it refused.
struct TShownHint {
  QPointer<QWidget> control;
  QString text;
};

TShownHint& LastHint() {
  static TShownHint hint;
  return hint;
}

// The tool tip below the caret that says why the control kept its text.
void ShowRefusalHint(QWidget* control, const QString& character) {
  QPoint at;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    at = memo->viewport()->mapToGlobal(memo->cursorRect().bottomLeft());
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    at = rich->viewport()->mapToGlobal(rich->cursorRect().bottomLeft());
  } else {
    at = control->mapToGlobal(control->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
  }
  const QString hint = QStringLiteral("「%1」（%2）はシフトJISにない文字のため入力できません。").arg(character, CodePoint(character));
  QToolTip::showText(at, hint, control);
  LastHint() = {control, hint};
}

// A change the control took after a refusal: the tip about the refusal, if
// still on show, no longer says what happened last.
void HideRefusalHint(QWidget* control) {
  TShownHint& last = LastHint();
  if (last.control != control) return;
  if (QToolTip::isVisible() && QToolTip::text() == last.text) QToolTip::hideText();
  last = {};
}

Cp932TextValidator* EditValidator(QLineEdit* edit) {
  auto* ours = qobject_cast<Cp932TextValidator*>(const_cast<QValidator*>(edit->validator()));
  if (ours != nullptr) return ours;
  const QValidator* previous = edit->validator();
  ours = new Cp932TextValidator(-1, false, edit);
  ours->SetHeld(edit->text());
  // A refused change never changes the text: every change is one taken.
  QObject::connect(edit, &QLineEdit::textChanged, ours, [edit, ours](const QString& text) {
    ours->SetHeld(text);
    ours->CountTaken();
    HideRefusalHint(edit);
  });
  // The edit says so before it undoes a typed change, and also when the
  // program put the text in (which stays): only a change that did not stay
  // was the user's. Its tip is not shown when a change was taken meanwhile
  // (keys typed on before the events ran).
  QObject::connect(edit, &QLineEdit::inputRejected, ours, [edit, ours] {
    const QString character = ours->TakeRefused();
    if (character.isEmpty()) return;
    const QString attempted = edit->text();
    const int taken = ours->Taken();
    QMetaObject::invokeMethod(
        ours,
        [edit, ours, character, attempted, taken] {
          if (edit->text() != attempted && ours->Taken() == taken) ShowRefusalHint(edit, character);
        },
        Qt::QueuedConnection);
  });
  edit->setValidator(ours);
  if (previous != nullptr && previous->parent() == edit) delete previous;
  return ours;
}

}  // namespace

// Keeps a memo's text within its rules. A change is noted when the document
// reports it and mended once the edit is complete (the document takes no new
// edit while it reports one). The mend is an undo step of its own; undoing
// it undoes the edit it mended as well, so undo never brings back a text the
// rules refused, nor gets stuck on one. A change of the user's (the program
// sets a memo's text with undo off) that brings a character the code page
// lacks is taken back whole: what it replaced comes back from the copy of
// the text the filter keeps.
class Cp932MemoFilter : public QObject {
  Q_OBJECT

 public:
  Cp932MemoFilter(QWidget* memo, QTextDocument* document) : QObject(memo), memo_(memo), document_(document) {
    setObjectName(QStringLiteral("Cp932MemoFilter"));
    held_ = document->toRawText();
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
  void Noted(int position, int removed, int added) {
    if (busy_) return;
    position_ = position;
    removed_ = removed;
    added_ = added;
    pending_ = true;
  }

  void Mend() {
    if (busy_) return;
    if (!pending_) {
      held_ = document_->toRawText();
      return;
    }
    pending_ = false;
    // Undoing the mend leaves the undo steps where they stood before it (a new
    // edit never takes them back).
    if (mendOnTop_ && stepsBeforeMend_ >= 1 && document_->availableUndoSteps() == stepsBeforeMend_) {
      mendOnTop_ = false;
      busy_ = true;
      document_->undo();
      busy_ = false;
      held_ = document_->toRawText();
      HideRefusalHint(memo_);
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
    const QString refused = document_->isUndoRedoEnabled()
                                ? Brought(Unencodable(fixed), Unencodable(held_.mid(position_, removed_)))
                                : QString();
    if (!refused.isEmpty()) {
      fixed = held_.mid(position_, removed_);
    } else {
      if (refuseQuotes_) fixed.remove(kQuote);
      if (maxBytes_ >= 0) {
        const int others = Cp932MemoBytes(document_->toPlainText()) - Cp932MemoBytes(inserted);
        while (!fixed.isEmpty() && others + Cp932MemoBytes(fixed) > maxBytes_) fixed.chop(CharBefore(fixed, fixed.size()));
      }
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
    held_ = document_->toRawText();
    if (refused.isEmpty()) {
      HideRefusalHint(memo_);
    } else {
      ShowRefusalHint(memo_, refused);
    }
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

  QWidget* memo_;
  QTextDocument* document_;
  QString held_;  // the text before the change being mended, as the document counts it
  int maxBytes_ = -1;
  bool refuseQuotes_ = false;
  bool busy_ = false;
  bool pending_ = false;
  int position_ = 0;
  int removed_ = 0;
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

void Cp932TextValidator::SetHeld(const QString& text) { heldUnencodable_ = Unencodable(cp932::MapInputChars(text)); }

QString Cp932TextValidator::TakeRefused() const { return std::exchange(refused_, QString()); }

QValidator::State Cp932TextValidator::validate(QString& input, int& pos) const {
  input = cp932::MapInputChars(input);
  if (refuseUnencodable_) {
    const QString brought = Brought(Unencodable(input), heldUnencodable_);
    if (!brought.isEmpty()) {
      refused_ = brought;
      return Invalid;
    }
  }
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

void AcceptEveryCharacter(QLineEdit* edit) { EditValidator(edit)->SetRefuseUnencodable(false); }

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

// The name the player sees for a field: its accessible name, else the text
// of the label whose buddy it is (without a mnemonic mark or a final colon);
// empty when it has neither.
QString FieldLabel(const QWidget* control) {
  if (control == nullptr) return QString();
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
    if (label->buddy() != control) continue;
    QString text = label->text();
    // A shortcut shown in brackets after the name, "口調(&T)", is no part of it.
    text.remove(QRegularExpression(QStringLiteral("[(（]&[^&][)）]\\s*[:：]?\\s*$")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text;
  }
  return QString();
}

// The field takes the focus with the character selected, where the player
// can delete it.
void SelectCharacter(QWidget* control, const QString& character) {
  control->setFocus();
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->lineEdit() == nullptr) return;
    control = combo->lineEdit();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const qsizetype at = cp932::MapInputChars(edit->text()).indexOf(character);
    if (at >= 0) edit->setSelection(static_cast<int>(at), static_cast<int>(character.size()));
    return;
  }
  QTextDocument* document = nullptr;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) document = memo->document();
  if (auto* rich = qobject_cast<QTextEdit*>(control)) document = rich->document();
  if (document == nullptr) return;
  const QTextCursor found = document->find(character, 0, QTextDocument::FindCaseSensitively);
  if (found.isNull()) return;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setTextCursor(found);
  if (auto* rich = qobject_cast<QTextEdit*>(control)) rich->setTextCursor(found);
}

// The warning about a character without a code page 932 form, with the
// count of the other fields refused with it, then the player taken to it.
bool Refuse(QWidget* owner, QWidget* control, const QString& bad, const char* caption, size_t others = 0) {
  const std::string code = CodePoint(bad).toStdString();
  const QString field = FieldLabel(control);
  std::string text = field.isEmpty()
                         ? "シフトJISにない文字 (" + code + ") は入力できません。この文字を消してください。"
                         : "「" + cp932::ForMessage(field) + "」にシフトJISにない文字 (" + code +
                               ") があります。この文字を消してください。";
  if (others > 0) text += "\r\nほか " + std::to_string(others) + " 項目にもシフトJISにない文字があります。";
  std::string title;
  if (caption == nullptr && owner != nullptr) title = cp932::ForMessage(owner->window()->windowTitle());
  DorvMessageBox(owner, text.c_str(), caption != nullptr ? caption : title.c_str(), MB_OK | MB_ICONEXCLAMATION);
  if (control != nullptr) SelectCharacter(control, bad);
  return false;
}

// A text as code page 932 with each line break as LF; false, with the first
// character the code page lacks in `bad`, when it has none there.
bool PlainCp932(const QString& text, std::string& out, QString& bad) {
  QString plain = text;
  plain.remove(QLatin1Char('\r'));
  for (QChar& c : plain) {
    if (IsLineBreak(c)) c = QLatin1Char('\n');
  }
  return cp932::FromQString(plain, out, &bad);
}

}  // namespace

void Cp932Refusals::Add(QWidget* control, const QString& character) {
  for (const auto& refused : refused_) {
    if (refused.first == control) return;  // one field, however many characters
  }
  refused_.emplace_back(control, character);
}

QWidget* Cp932Refusals::First() const { return refused_.empty() ? nullptr : refused_.front().first.data(); }

void Cp932Refusals::Warn(const char* caption) const {
  if (refused_.empty()) return;
  QWidget* first = First();
  Refuse(first, first, refused_.front().second, caption, refused_.size() - 1);
}

bool EditTextCp932(QWidget* dialog, QLineEdit* edit, std::string& out, const char* caption) {
  QString bad;
  return cp932::FromQString(edit->text(), out, &bad) || Refuse(dialog, edit, bad, caption);
}

bool ControlTextCp932(QWidget* control, const QString& text, std::string& out, const char* caption) {
  QString bad;
  return PlainCp932(text, out, bad) || Refuse(control, control, bad, caption);
}

bool StoreText(QWidget* control, const QString& text, char* field, size_t size, const char* caption) {
  std::string bytes;
  if (!ControlTextCp932(control, text, bytes, caption)) return false;
  cp932::StoreField(field, size, bytes.data(), bytes.size());
  return true;
}

bool StoreText(QWidget* control, const QString& text, char* field, size_t size, Cp932Refusals& refusals) {
  std::string bytes;
  QString bad;
  if (!PlainCp932(text, bytes, bad)) {
    refusals.Add(control, bad);
    return false;
  }
  cp932::StoreField(field, size, bytes.data(), bytes.size());
  return true;
}

bool StoreMemoText(QWidget* control, const QString& text, char* field, size_t size, const char* caption) {
  std::string bytes;
  if (!ControlTextCp932(control, text, bytes, caption)) return false;
  cp932::StoreMemoField(field, size, bytes.data(), bytes.size());
  return true;
}

#include "Cp932Edit.moc"
