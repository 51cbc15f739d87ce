#include "HelpService.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWhatsThis>
#include <QWidget>

#include "HelpViewer.h"

namespace {

HelpService* installed = nullptr;

constexpr char kHelpContextProperty[] = "HelpContext";

// Whether a widget lies in a dialog; the main window answers its own help,
// and the help window asks for none.
bool InDialog(const QWidget* widget) { return qobject_cast<const QDialog*>(widget->window()) != nullptr; }

// Sees every event of the process before its receiver: F1 in a dialog goes
// to the help before the focused control or the dialog's own key preview
// can take it, and the title bar's help mode finds every control of a
// dialog answered, so its cursor never turns to "no help here".
class DialogHelp : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::WhatsThis && type != QEvent::QueryWhatsThis) return false;
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!InDialog(widget)) return false;
    if (type == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Shift+F1 is Qt's own way into the help mode; it stays so.
      if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    }
    event->accept();
    if (type == QEvent::QueryWhatsThis) return true;
    // The help mode ends with the click that asked, as it does when a
    // control shows a text of its own.
    if (type == QEvent::WhatsThis) QWhatsThis::leaveWhatsThisMode();
    ShowHelpFor(widget);
    return true;
  }
};

void InstallDialogHelp() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new DialogHelp(app));
}

}  // namespace

// Every program and test that links the forms answers the dialogs' help
// from its first window on, with nothing to remember at start-up.
Q_COREAPP_STARTUP_FUNCTION(InstallDialogHelp)

HelpService::~HelpService() = default;

HelpService& HelpService::Current() {
  static HelpViewer viewer;
  return installed != nullptr ? *installed : viewer;
}

void HelpService::Install(HelpService* service) { installed = service; }

void SetHelpContext(QWidget* control, int32_t context) { control->setProperty(kHelpContextProperty, context); }

int32_t HelpContext(const QWidget* control) { return control->property(kHelpContextProperty).toInt(); }

int32_t HelpContextFor(const QWidget* control) {
  // Qt's controls are made of smaller widgets than the Windows ones were
  // (the edit inside a combo box, a list's viewport): the nearest control
  // with a topic answers for them.
  for (const QWidget* w = control; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (const int32_t context = HelpContext(w); context != 0) return context;
  }
  return 0;
}

void ShowHelpFor(const QWidget* control) {
  const int32_t context = control != nullptr ? HelpContextFor(control) : 0;
  if (context != 0) {
    HelpService::Current().Topic(context);
  } else {
    HelpService::Current().Contents();
  }
}
