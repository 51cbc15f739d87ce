// A drag from one control of a window onto another, inside the program:
// started by a mouse press on the source, it follows the mouse while the
// button is held, asks which control under the mouse takes the drag (and
// tells the window each time one is dragged over), and ends at the release
// with the control it was dropped on, or none. Escape abandons it. No
// platform drag is involved (nothing leaves the window, nothing waits in a
// loop of its own), so a test drives it with plain mouse events or with
// MoveTo and DropAt.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

class PanelDrag : public QObject {
 public:
  // The control that takes the drag for a widget under the mouse (itself or
  // one of its parents), or null.
  using Accepts = std::function<QWidget*(QWidget* under)>;
  // A control that takes the drag is dragged over.
  using Over = std::function<void(QWidget* target)>;
  // The drag ended on target (null: on nothing that takes it, or abandoned).
  using End = std::function<void(QWidget* source, QWidget* target)>;

  PanelDrag(QWidget* window, Accepts accepts, Over over, End end);
  ~PanelDrag() override;
  PanelDrag(const PanelDrag&) = delete;
  PanelDrag& operator=(const PanelDrag&) = delete;

  // Starts a drag from source; `copy` shows the copy cursor, else the move
  // cursor. A drag still going is abandoned first.
  void Start(QWidget* source, bool copy);
  bool Active() const { return source_ != nullptr; }
  QWidget* Source() const { return source_; }

  // The mouse at a point of the screen while the button is held, and its
  // release there.
  void MoveTo(const QPoint& global);
  void DropAt(const QPoint& global);
  // Ends the drag on nothing.
  void Abandon();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* TargetAt(const QPoint& global) const;
  void Finish(QWidget* target);

  QPointer<QWidget> window_;
  Accepts accepts_;
  Over over_;
  End end_;
  QPointer<QWidget> source_;
  bool copy_ = false;
  bool cursorSet_ = false;
};
