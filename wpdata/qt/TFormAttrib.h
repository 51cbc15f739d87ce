// The attribute characters of the loaded weapon data in an 8 × 8 grid: a
// click on a character chooses it or takes the choice back, pointing at one
// shows its description from the parts document, and a pop-up menu chooses
// all, none or the others.
#pragma once

#include <QStringList>
#include <cstdint>

#include "DialogBase.h"

class QAction;
class QLabel;
class QPainter;
class QTableWidget;

class TFormAttrib : public DialogBase {
  Q_OBJECT

 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 8;
  static constexpr int kColumnWidth = 42;
  static constexpr int kRowHeight = 24;

  // chars[i] and docs[i]: character i and its description (empty for none);
  // hint: what the description line shows until a character is pointed at.
  TFormAttrib(QWidget* owner, const QStringList& chars, const QStringList& docs, const QString& hint);

  QTableWidget* StringGridAttrib;
  QLabel* StaticTextAttrib;
  QAction* MenuSelectAll;
  QAction* MenuClearAll;
  QAction* MenuReverseAll;

  // Flag k set: character k is chosen. All 0 when the form is created.
  uint8_t Flags[kColumns * kRows] = {};

  void FormCreate();
  void StringGridAttribDrawCell(QPainter* painter, int column, int row, const QRect& rect);
  void StringGridAttribSelectCell(int column, int row);
  void StringGridAttribMouseMove(int x, int y);
  void MenuSelectAllClick();
  void MenuClearAllClick();
  void MenuReverseAllClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Repaint();

  QStringList chars_;
  QStringList docs_;
};
