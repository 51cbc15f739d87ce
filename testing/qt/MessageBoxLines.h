// What a shown message box of the presenter (CreateDorvMessageBox) shows,
// line by line: each line of its text must fit the room its label gives it,
// or the toolkit wraps it again where it likes (a Japanese text between any
// two characters, inside a word), and a text's line may end only at the
// text's own line ends, after 、 or 。, or at a space.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>

// The lines of the box's label, checked against the room the label gives
// its text, the screen, and the text the box was made from (line ends as
// "\n"). cutAllowed: a line may also end inside a run that is wider than
// the box can grow by itself.
inline QStringList ExpectMessageLines(QMessageBox& box, const QString& text, bool cutAllowed = false) {
  QApplication::processEvents();
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) {
    ADD_FAILURE() << "the box has no text label";
    return {};
  }
  const QStringList lines = label->text().split(u'\n');
  const int room = label->contentsRect().width() - 2 * label->margin();
  for (const QString& line : lines) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(line), room)
        << "wrapped again: \"" << line.toStdString() << "\" in " << room << " pixels";
  }
  EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width()) << "wider than the screen";

  auto isSpace = [](QChar c) { return c == u' ' || c == u'\u3000'; };
  qsizetype next = 0;
  for (const QString& paragraph : text.split(u'\n')) {
    qsizetype at = 0;
    do {
      if (next >= lines.size()) {
        ADD_FAILURE() << "the box lacks the end of \"" << paragraph.toStdString() << "\"";
        return lines;
      }
      const QString& line = lines[next++];
      EXPECT_EQ(paragraph.mid(at, line.size()).toStdString(), line.toStdString()) << "a line that is not the text's";
      at += line.size();
      if (at >= paragraph.size()) break;
      const bool allowed = line.endsWith(u'、') || line.endsWith(u'。') || isSpace(paragraph[at]);
      EXPECT_TRUE(allowed || cutAllowed) << "a line ends inside a word: \"" << line.toStdString() << "\"";
      while (at < paragraph.size() && isSpace(paragraph[at])) ++at;
    } while (at < paragraph.size());
  }
  EXPECT_EQ(next, lines.size()) << "lines the text does not have";
  return lines;
}
