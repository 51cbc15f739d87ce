// The start text (start.txt beside the program, code page 932): shown when
// the built-in team's game data cannot be found, before the folder is asked
// for, and read until the user closes it. The creator runs it through the
// dialog runner.
#pragma once

#include <string>

#include "DialogBase.h"

class QPlainTextEdit;
class QPushButton;

class TFormStartText : public DialogBase {
  Q_OBJECT

 public:
  // The start text beside the program.
  static std::string DefaultPath();

  // Reads the file as Windows text mode does; false (an empty text) when
  // it cannot be read.
  explicit TFormStartText(const std::string& path, QWidget* owner = nullptr);

  bool Loaded() const { return loaded_; }

  QPlainTextEdit* MemoText = nullptr;
  QPushButton* ButtonClose = nullptr;  // DialogBase::ButtonOk

 private:
  bool loaded_ = false;
};
