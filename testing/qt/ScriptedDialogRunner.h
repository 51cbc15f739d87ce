// A dialog runner for tests: what the user does with each modal dialog is
// scripted by the dialog's class, and no dialog ever waits for a user.
//
//   ScriptedDialogRunner dialogs;                      // installed while it lives
//   dialogs.On<TFormX>([](TFormX& form) {              // the next TFormX shown
//     form.EditName->setText(...);
//     form.ButtonOk->click();                          // closes it with mrOk
//     return ScriptedDialogRunner::kClosedWith;        // ... so its result counts
//   });
//   dialogs.On<TFormY>([](TFormY&) { return DialogBase::mrAbort; });  // closed with 3
//
// Each dialog is shown (its show handlers run, its layout is in place, a
// screenshot can be taken) before its script runs, and hidden after. Scripts
// are used once each, in the order given for their class; a dialog without a
// script is cancelled as Escape would (never shown to anybody). Every run is
// recorded. Scripts may run further dialogs; those come through here as well.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DialogBase.h"
#include "DialogRunner.h"

class ScriptedDialogRunner : public DialogRunner {
 public:
  // A script's answer that means "the result the script closed the dialog
  // with" (by a button, done() or reject()).
  static constexpr int kClosedWith = 0;

  using Script = std::function<int(QDialog&)>;

  struct Record {
    std::string className;
    std::string title;  // UTF-8
    int result;
    bool scripted;
  };

  ScriptedDialogRunner() { DialogRunner::Install(this); }
  ~ScriptedDialogRunner() override { DialogRunner::Install(nullptr); }
  ScriptedDialogRunner(const ScriptedDialogRunner&) = delete;
  ScriptedDialogRunner& operator=(const ScriptedDialogRunner&) = delete;

  // Scripts the next dialog of the class named (as its meta-object names it).
  void On(const std::string& className, Script script) { scripts_[className].push_back(std::move(script)); }

  template <class Form, class F>
  void On(F script) {
    On(Form::staticMetaObject.className(), [script](QDialog& dialog) -> int {
      auto* form = qobject_cast<Form*>(&dialog);
      if (form == nullptr) {
        ADD_FAILURE() << "not a " << Form::staticMetaObject.className();
        return DialogBase::mrCancel;
      }
      return script(*form);
    });
  }

  const std::vector<Record>& Runs() const { return runs_; }
  // Scripts given and not used yet.
  size_t PendingScripts() const {
    size_t n = 0;
    for (const auto& entry : scripts_) n += entry.second.size();
    return n;
  }

  int Run(QDialog& dialog) override {
    const std::string className = dialog.metaObject()->className();
    Script script;
    auto found = scripts_.find(className);
    if (found != scripts_.end() && !found->second.empty()) {
      script = std::move(found->second.front());
      found->second.pop_front();
    }
    dialog.show();
    QCoreApplication::processEvents();
    int result = DialogBase::mrCancel;
    if (script) {
      const int answer = script(dialog);
      if (answer != kClosedWith) {
        if (dialog.isVisible()) dialog.done(answer);
        result = answer;
      } else if (dialog.isVisible()) {
        ADD_FAILURE() << "the script left " << className << " open";
        dialog.reject();
        result = DialogBase::mrCancel;
      } else {
        result = dialog.result();
      }
    } else {
      dialog.reject();
      result = dialog.result();
    }
    if (result == QDialog::Rejected) result = DialogBase::mrCancel;
    dialog.hide();
    runs_.push_back(Record{className, dialog.windowTitle().toStdString(), result, static_cast<bool>(script)});
    return result;
  }

 private:
  std::map<std::string, std::deque<Script>> scripts_;
  std::vector<Record> runs_;
};
