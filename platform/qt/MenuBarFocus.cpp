// A menu bar entered from the keyboard (Alt, or a menu's letter) takes the
// focus from the control that had it, and gives it back when the player
// leaves the menus by the keyboard. When its window loses the keyboard
// instead, with the menu bar still highlighted (F1 opened the help, another
// window was clicked), the toolkit's menu bar forgets that control and keeps
// the window's focus itself: back in the window, Escape and the arrows went
// to the menu bar, which no longer takes them, until Tab or a click. Here
// the window's focus goes back to that control as the window loses the
// keyboard, so it is there when the window gets it again. Every window of
// the process, the editor's dialogs and the libraries' alike.
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

class MenuBarFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* bar = qobject_cast<QMenuBar*>(widget);
    if (bar == nullptr) {
      // The control a menu bar takes the focus from.
      if (reason == Qt::MenuBarFocusReason) left_ = widget;
      return false;
    }
    // A menu of the bar opened: the player is still in the menus.
    if (reason == Qt::PopupFocusReason) return false;
    QWidget* control = left_.data();
    left_.clear();
    if (reason != Qt::ActiveWindowFocusReason) return false;
    QWidget* window = bar->window();
    // The window is no longer active: this only names the control its
    // focus returns to.
    if (control != nullptr && control->window() == window && window->focusWidget() == bar && control->isVisible() &&
        control->isEnabled()) {
      control->setFocus(Qt::OtherFocusReason);
    }
    return false;
  }

 private:
  QPointer<QWidget> left_;
};

void InstallMenuBarFocus() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new MenuBarFocus(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallMenuBarFocus)
