// Two bounds: a label and a one-line edit for each. The distance, range and
// first-character steps fill the labels and edits before showing it.
#pragma once

#include <string>

#include "DialogBase.h"

class QLabel;
class QLineEdit;

class TFormRange : public DialogBase {
  Q_OBJECT

 public:
  explicit TFormRange(QWidget* owner);

  QLabel* PanelLow;
  QLabel* PanelHigh;
  QLineEdit* EditLow;
  QLineEdit* EditHigh;

  // Longest text of each edit, in code page 932 bytes.
  void SetMaxBytes(int maxBytes);
  // Set before showing: the edit whose bound was no number (0 the lower, 1
  // the upper) takes the focus with its text selected; -1, the first asking,
  // puts the focus on the lower one.
  int WrongEdit = -1;

  // After OK: the two texts in code page 932.
  std::string LowText;
  std::string HighText;

 protected:
  bool InputAcceptable() override;
  void showEvent(QShowEvent* event) override;
};
