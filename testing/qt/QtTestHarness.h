// What a headless test of Qt code needs (the editor's, vela_wp's dialogs',
// platform/qt's): one QApplication on the offscreen platform, a temporary
// settings store, the scripted message-box presenter, scripted folder and
// save-file choosers, the scripted dialog runner (ScriptedDialogRunner.h),
// and the hands that act on a modal dialog while its own loop runs.
// Screenshots: Screenshot.h. Derive a fixture from ScriptedQtTest (or
// WidgetTest), or use the pieces one by one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FolderBrowser.h"
#include "ScriptedDialogRunner.h"
#include "ScriptedPresenter.h"
#include "ScriptedSaveFileChooser.h"

// The application of the test process, created on first use and kept to the
// end (widgets of a failed test may outlive it). CMake sets
// QT_QPA_PLATFORM=offscreen; a test binary started by hand gets it here.
inline QApplication& TestApplication() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "dorv_qt_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Sets (value) or removes (null) an environment variable while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    hadPrevious_ = old != nullptr;
    if (old) previous_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(hadPrevious_ ? previous_.c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  void Set(const char* value) {
    if (value) setenv(name_.c_str(), value, 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::string previous_;
  bool hadPrevious_ = false;
};

// Points DORV_REGISTRY at a file in a fresh temporary folder while it lives.
class TempRegistry {
 public:
  TempRegistry() : path_(dir_.path().toStdString() + "/registry.ini"), env_("DORV_REGISTRY", path_.c_str()) {}

  const std::string& Path() const { return path_; }
  std::string Dir() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
  std::string path_;
  ScopedEnv env_;
};

// A folder chooser that records every request and answers from a queue
// (cancel once the queue is empty). Installed while it lives.
class ScriptedFolderBrowser : public FolderBrowser {
 public:
  struct Request {
    QString title;
    QString start;
  };

  ScriptedFolderBrowser() { FolderBrowser::Install(this); }
  ~ScriptedFolderBrowser() override { FolderBrowser::Install(nullptr); }

  void Choose(const QString& folder) { answers_.push_back(folder); }
  void Cancel() { answers_.push_back(QString()); }
  const std::vector<Request>& Requests() const { return requests_; }

  bool Browse(QWidget*, const QString& title, const QString& start, QString& chosen) override {
    requests_.push_back(Request{title, start});
    if (answers_.empty()) return false;
    QString answer = answers_.front();
    answers_.pop_front();
    if (answer.isNull()) return false;
    chosen = answer;
    return true;
  }

 private:
  std::deque<QString> answers_;
  std::vector<Request> requests_;
};

// A first base that makes the application exist before any widget member of
// the fixture is built (for fixtures with a base of their own).
struct WithApplication {
  WithApplication() { TestApplication(); }
};

// A fixture whose members may be widgets.
class WidgetTest : public WithApplication, public ::testing::Test {};

// A fixture with all of it: every message box recorded (answered from
// boxes.Answer(), else by its default button), every folder and save-file
// request and every dialog run through the dialog runner scripted, the
// settings in a store of its own.
class ScriptedQtTest : public WidgetTest {
 protected:
  TempRegistry registry;
  ScriptedPresenter boxes;
  ScriptedFolderBrowser folders;
  ScriptedSaveFileChooser saveFiles;
  ScriptedDialogRunner dialogs;
};

// Cancels every dialog still showing: a user's actions that stopped half-way
// (a failed assertion) fail the test instead of leaving its modal loop
// waiting for ever.
inline void CancelDialogsLeftOpen() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog == nullptr || !dialog->isVisible()) continue;
    ADD_FAILURE() << "a dialog was left open: " << dialog->objectName().toStdString();
    dialog->reject();
  }
}

// Runs `user` on the dialog of class Form once its modal loop has started,
// as a user would act on it; call it just before the code that opens the
// dialog. Whatever the user leaves open is cancelled (and fails the test).
template <class Form>
void WhenShown(std::function<void(Form*)> user) {
  QTimer::singleShot(0, [user] {
    auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
    if (form != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(form));
      user(form);
    } else {
      ADD_FAILURE() << "the dialog is not showing";
    }
    CancelDialogsLeftOpen();
  });
}

// Sends text to a control one character at a time, as a keyboard or an input
// method delivers it (QTest::keyClicks knows ASCII keys only).
inline void TypeKeys(QWidget* target, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
    QCoreApplication::sendEvent(target, &release);
    i += n - 1;
  }
}

// Presses a key where the keyboard goes (an open menu, else the focused
// control, else the active window) and lets the window system answer; false
// when no window has the keyboard.
inline bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  if (target == nullptr) return false;
  QTest::keyClick(target, key, modifiers);
  QApplication::processEvents();
  return true;
}

// Types over the edit's text.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  TypeKeys(edit, text);
}

// The four ways text reaches a text control, each as Qt delivers it.
enum class TextEntry { Typed, Pasted, Dropped, InputMethod };
constexpr TextEntry kTextEntries[] = {TextEntry::Typed, TextEntry::Pasted, TextEntry::Dropped, TextEntry::InputMethod};

inline const char* TextEntryName(TextEntry entry) {
  switch (entry) {
    case TextEntry::Typed: return "typed";
    case TextEntry::Pasted: return "pasted";
    case TextEntry::Dropped: return "dropped";
    default: return "input method";
  }
}

// The tool tip showing once the events that show it have run, or an empty
// text.
inline QString ShownToolTip() {
  QCoreApplication::processEvents();
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Gives `control` the focus, then puts up a stand-in tip: a change of focus
// or of the active window hides every tip (the events of one still waiting
// run first), and a tip shown later replaces the stand-in, so that it is
// seen to be new.
inline void StandInToolTip(QWidget* control, const QString& standIn) {
  control->setFocus();
  QCoreApplication::processEvents();
  QToolTip::showText(QPoint(), standIn);
}

// Inserts text at the caret of a line edit, an editable combo box or a memo,
// as a paste does.
inline void PasteText(QWidget* control, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->insert(text);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->insertPlainText(text);
  if (auto* rich = qobject_cast<QTextEdit*>(control)) rich->insertPlainText(text);
}

// Puts text into such a control the way `entry` says: typed key by key,
// pasted at the caret, dropped near its end (the control must be shown), or
// committed by an input method.
inline void EnterText(TextEntry entry, QWidget* control, const QString& text) {
  control->setFocus();
  switch (entry) {
    case TextEntry::Typed:
      TypeKeys(control, text);
      break;
    case TextEntry::Pasted:
      PasteText(control, text);
      break;
    case TextEntry::Dropped: {
      QWidget* target = control;
      if (auto* combo = qobject_cast<QComboBox*>(control)) target = combo->lineEdit();
      if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) target = area->viewport();
      QMimeData mime;
      mime.setText(text);
      const QPointF at(target->width() - 2, target->height() - 2);
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &enter);
      QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &move);
      QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &drop);
      break;
    }
    case TextEntry::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QCoreApplication::sendEvent(control, &commit);
      break;
    }
  }
}
