// A save-file chooser for tests: records every request and answers from a
// queue (cancel once the queue is empty). Installed while it lives.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "SaveFileChooser.h"

class ScriptedSaveFileChooser : public SaveFileChooser {
 public:
  ScriptedSaveFileChooser() { SaveFileChooser::Install(this); }
  ~ScriptedSaveFileChooser() override { SaveFileChooser::Install(nullptr); }
  ScriptedSaveFileChooser(const ScriptedSaveFileChooser&) = delete;
  ScriptedSaveFileChooser& operator=(const ScriptedSaveFileChooser&) = delete;

  // The next request is answered with this path (and filter: empty keeps the
  // request's own).
  void Choose(const QString& path, const QString& filter = QString()) { answers_.push_back({path, filter}); }
  void Cancel() { answers_.push_back({QString(), QString()}); }
  const std::vector<SaveFileRequest>& Requests() const { return requests_; }

  bool Choose(QWidget*, const SaveFileRequest& request, QString& path, QString* chosenFilter) override {
    requests_.push_back(request);
    if (answers_.empty()) return false;
    Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.path.isNull()) return false;
    path = answer.path;
    if (chosenFilter != nullptr) {
      *chosenFilter = !answer.filter.isEmpty() ? answer.filter
                      : !request.selectedFilter.isEmpty() ? request.selectedFilter
                                                          : request.filters.section(QStringLiteral(";;"), 0, 0);
    }
    return true;
  }

 private:
  struct Answer {
    QString path;
    QString filter;
  };
  std::deque<Answer> answers_;
  std::vector<SaveFileRequest> requests_;
};
