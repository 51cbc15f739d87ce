// What a headless test of the editor needs: one QApplication on the offscreen
// platform, a temporary settings store, the scripted message-box presenter
// and a scripted folder chooser. Derive a fixture from EditorTest, or use the
// pieces one by one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <string>
#include <vector>

#include "FolderBrowser.h"
#include "ScriptedPresenter.h"

// The application of the test process, created on first use and kept to the
// end (widgets of a failed test may outlive it). CMake sets
// QT_QPA_PLATFORM=offscreen; a test binary started by hand gets it here.
inline QApplication& TestApplication() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "editor_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Points DORV_REGISTRY at a file in a fresh temporary folder while it lives.
class TempRegistry {
 public:
  TempRegistry() {
    const char* old = getenv("DORV_REGISTRY");
    hadPrevious_ = old != nullptr;
    if (old) previous_ = old;
    path_ = dir_.path().toStdString() + "/registry.ini";
    setenv("DORV_REGISTRY", path_.c_str(), 1);
  }
  ~TempRegistry() {
    if (hadPrevious_) setenv("DORV_REGISTRY", previous_.c_str(), 1);
    else unsetenv("DORV_REGISTRY");
  }
  TempRegistry(const TempRegistry&) = delete;
  TempRegistry& operator=(const TempRegistry&) = delete;

  const std::string& Path() const { return path_; }
  std::string Dir() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
  std::string path_;
  std::string previous_;
  bool hadPrevious_ = false;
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

// A fixture whose members may be widgets: the application exists before
// they are built.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() { TestApplication(); }
};

// A fixture with all of it: every message box recorded (answered from
// boxes.Answer(), else by its default button), every folder request scripted,
// the settings in a store of its own.
class EditorTest : public WidgetTest {
 protected:

  TempRegistry registry;
  ScriptedPresenter boxes;
  ScriptedFolderBrowser folders;
};
