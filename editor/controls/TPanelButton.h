// The editor's flat, coloured push button: a panel with three looks.
// Inactive: no bevel, filled with ColorBack. Active (the keyboard cursor
// stands on it): raised bevel, filled with ColorActive. Pressed (left mouse
// button down on it, or SetPressed): lowered bevel. What a button does is up
// to its Tag and the handlers its form connects.
#pragma once

#include <QFrame>
#include <QString>
#include <cstdint>

#include "Colors.h"

class TPanelButton : public QFrame {
  Q_OBJECT

 public:
  enum TBevel { bvNone, bvLowered, bvRaised };
  enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

  // ColorActive teal, ColorBack black; the inactive look.
  explicit TPanelButton(QWidget* owner = nullptr);

  // The panel's own properties.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment alignment);
  // Space between the edge and the caption.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }
  // The fill colour shown now.
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBevel Bevel() const { return bevel_; }

  bool IsActive() const { return active_; }
  bool IsButtonEnabled() const { return buttonEnabled_; }
  bool IsPressed() const { return pressed_; }
  TColor ColorActive() const { return colorActive_; }
  TColor ColorBack() const { return colorBack_; }

  // Nothing when the value is the current one; else the active look (raised,
  // ColorActive) or the inactive one (no bevel, ColorBack).
  void SetActive(bool active);
  // Nothing when the value is the one last set here; else the control's
  // enabled state follows. It starts false, so the first true always
  // enables.
  void SetButtonEnabled(bool enabled);
  // Nothing when unchanged; else lowered (true) or no bevel (false), also on
  // an active button, until its look changes again.
  void SetPressed(bool pressed);
  // Stored only: the fill changes at the next SetActive that changes the look.
  void SetColorActive(TColor color) { colorActive_ = color; }
  void SetColorBack(TColor color) { colorBack_ = color; }

  // The control's mouse and drag handling, callable as the events arrive.
  // Each first emits its signal, then sets the bevel.
  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  virtual void DragOver(QObject* source, int x, int y, TDragState state, bool& accept);

 signals:
  void clicked();
  void doubleClicked();
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // A handler sets *accept to take the drag.
  void dragOver(QObject* source, int x, int y, int state, bool* accept);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;

 private:
  void SetBevel(TBevel bevel);
  void HandleDrag(QDragMoveEvent* event, TDragState state);

  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignCenter;
  int borderWidth_ = 0;
  int32_t tag_ = 0;
  TColor color_ = clBlack;
  TBevel bevel_ = bvNone;
  bool active_ = false;
  bool buttonEnabled_ = false;
  bool pressed_ = false;
  bool leftDown_ = false;
  TColor colorActive_ = clTeal;
  TColor colorBack_ = clBlack;
};
