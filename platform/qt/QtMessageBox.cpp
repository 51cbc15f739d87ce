#include "QtMessageBox.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>

#include "MessageBox.h"
#include "QtText.h"
#include "WindowPos.h"

namespace {

const char kAnswerProperty[] = "dorvAnswer";

struct ButtonSet {
  QMessageBox::StandardButton buttons[3];
  int32_t answers[3];
  int count;
  int escape;  // index of the button that Esc and the close box stand for
};

const ButtonSet& ButtonsOf(uint32_t style) {
  static const ButtonSet kSets[] = {
      {{QMessageBox::Ok}, {IDOK}, 1, 0},
      {{QMessageBox::Ok, QMessageBox::Cancel}, {IDOK, IDCANCEL}, 2, 1},
      {{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, {IDABORT, IDRETRY, IDIGNORE}, 3, 0},
      {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, {IDYES, IDNO, IDCANCEL}, 3, 2},
      {{QMessageBox::Yes, QMessageBox::No}, {IDYES, IDNO}, 2, 1},
      {{QMessageBox::Retry, QMessageBox::Cancel}, {IDRETRY, IDCANCEL}, 2, 1},
  };
  uint32_t type = style & MB_TYPEMASK;
  return kSets[type <= MB_RETRYCANCEL ? type : MB_OK];
}

QMessageBox::Icon IconOf(uint32_t style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Where a line of a message may end besides the text's own line ends:
// after a Japanese comma or full stop, and at a space (which the line end
// then stands for).
bool EndsRun(QChar c) { return c == u'、' || c == u'。'; }
bool IsSpace(QChar c) { return c == u' ' || c == u'\u3000'; }

// One line of the text's own, as lines no wider than room: each as long as
// it can be, ended only where a line may end. A run with no such place that
// is wider than room by itself (a long path) is ended after its last
// character that fits.
QStringList BreakParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal room) {
  auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; };
  // The runs, each ended by a place where a line may end.
  QStringList runs;
  QString run;
  for (const QChar c : paragraph) {
    run += c;
    if (EndsRun(c) || IsSpace(c)) {
      runs << run;
      run.clear();
    }
  }
  if (!run.isEmpty() || runs.isEmpty()) runs << run;

  QStringList lines;
  QString line;
  auto trimmed = [](QString text) {
    while (!text.isEmpty() && IsSpace(text.back())) text.chop(1);
    return text;
  };
  // A line ends without the space its break stands for.
  auto close = [&] {
    lines << trimmed(line);
    line.clear();
  };
  for (const QString& r : runs) {
    // The space a break stood for starts no line.
    if (line.isEmpty() && !lines.isEmpty() && trimmed(r).isEmpty()) continue;
    if (fits(trimmed(line + r))) {
      line += r;
      continue;
    }
    if (!line.isEmpty()) close();
    const QString word = trimmed(r);
    if (fits(word)) {
      line = r;
      continue;
    }
    // Too wide alone: cut between characters (never inside one).
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    qsizetype last = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
      if (!fits(word.mid(from, at - from)) && last > from) {
        line = word.mid(from, last - from);
        close();
        from = last;
      }
      last = at;
    }
    line = r.mid(from);
  }
  close();
  return lines;
}

// The widest a message box can be on its screen with the window manager's
// frame: within the screen, and within QMessageBox's own bound (the
// screen's width up to 1024 pixels, else 480 pixels less, at most 1000),
// beyond which it wraps its text anywhere.
int WidestBox(const QMessageBox* box, int frame) {
  const int screen = box->screen() != nullptr ? box->screen()->availableGeometry().width() : 1024;
  const int bound = screen <= 1024 ? screen : std::min(screen - 480, 1000);
  return std::min(bound, screen - frame);
}

// What the window manager puts beside the box (its borders), as it frames
// the program's windows; before any window shows, a border of a few pixels a
// side.
int FrameWidth(const QMessageBox* box) {
  constexpr int kUnknownFrame = 16;
  const int width = WindowFrameExtent(box).width();
  return width > 0 ? width : kUnknownFrame;
}

// The box's text with its line ends put in by the rules of Japanese text:
// Qt's own wrapping breaks a Japanese text between any two characters, in
// the middle of a word. The lines are made in the label's font as wide as
// the box can grow on its screen, and the label is kept as wide as its
// widest line, so that the box grows to hold it (up to WidestBox) and
// never wraps a line again.
void BreakMessageText(QMessageBox* box, const QString& text) {
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || box->layout() == nullptr) {
    box->setText(text);
    return;
  }
  box->ensurePolished();
  // What the box needs beside its label (margins, icon, spacing): its
  // least width with a label far wider than anything else in it.
  constexpr int kProbe = 4000;
  label->setMinimumWidth(kProbe);
  box->layout()->invalidate();
  const int beside = box->layout()->totalMinimumSize().width() - kProbe;
  const qreal room = std::max(1, WidestBox(box, FrameWidth(box)) - beside);

  const QFontMetricsF metrics(label->font());
  QStringList lines;
  for (const QString& paragraph : text.split(u'\n')) lines << BreakParagraph(paragraph, metrics, room);
  qreal widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  box->setText(lines.join(u'\n'));
  label->setWordWrap(false);
  // A pixel to spare for rounding, which would otherwise wrap the line.
  label->setMinimumWidth(static_cast<int>(std::ceil(widest)) + 1);
}

int32_t QtPresenter(void*, void* owner, const char* text, const char* caption, uint32_t style) {
  std::unique_ptr<QMessageBox> box(CreateDorvMessageBox(static_cast<QWidget*>(owner), text, caption, style));
  box->exec();
  return DorvMessageBoxAnswer(*box);
}

}  // namespace

void InstallQtMessageBoxPresenter() { DorvSetMessageBoxPresenter(QtPresenter, nullptr); }

QMessageBox* CreateDorvMessageBox(QWidget* owner, const char* text, const char* caption, uint32_t style) {
  auto* box = new QMessageBox(owner);
  box->setTextFormat(Qt::PlainText);
  box->setWindowTitle(cp932::ToQString(caption));
  box->setIcon(IconOf(style));
  if (style & MB_TOPMOST) box->setWindowFlag(Qt::WindowStaysOnTopHint);

  const ButtonSet& set = ButtonsOf(style);
  uint32_t def = (style & MB_DEFMASK) >> 8;
  if (def >= static_cast<uint32_t>(set.count)) def = 0;
  for (int i = 0; i < set.count; ++i) {
    QPushButton* b = box->addButton(set.buttons[i]);
    b->setProperty(kAnswerProperty, set.answers[i]);
    if (static_cast<uint32_t>(i) == def) box->setDefaultButton(b);
    if (i == set.escape) box->setEscapeButton(b);
  }
  // Last, when the icon and the buttons take their room.
  BreakMessageText(box, cp932::ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  return box;
}

int32_t DorvMessageBoxAnswer(const QMessageBox& box) {
  QAbstractButton* b = box.clickedButton();
  if (b == nullptr) b = box.escapeButton();
  if (b == nullptr) return IDCANCEL;
  bool ok = false;
  int answer = b->property(kAnswerProperty).toInt(&ok);
  return ok ? answer : IDCANCEL;
}
