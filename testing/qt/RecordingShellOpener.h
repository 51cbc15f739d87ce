// A shell opener for tests: records every document it is asked to open and
// opens nothing; as a desktop with no program for the document (Refuse), it
// answers that nothing could open it. Installed while it lives.
#pragma once

#include <QString>
#include <vector>

#include "ShellOpener.h"

class RecordingShellOpener : public ShellOpener {
 public:
  RecordingShellOpener() { ShellOpener::Install(this); }
  ~RecordingShellOpener() override { ShellOpener::Install(nullptr); }
  RecordingShellOpener(const RecordingShellOpener&) = delete;
  RecordingShellOpener& operator=(const RecordingShellOpener&) = delete;

  bool Refuse = false;

  const std::vector<QString>& Opened() const { return opened_; }

  bool Open(QWidget*, const QString& path) override {
    opened_.push_back(path);
    return !Refuse;
  }

 private:
  std::vector<QString> opened_;
};
