// A small filled square beside a mandatory item of a page: green while the
// item is present, red while it is missing (the save command's question
// points the user at the red squares). Its fill colour is readable, so
// tests see what the user sees.
#pragma once

#include <QWidget>

#include "Colors.h"

class TShape : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSize = 12;

  // Red until a page says otherwise.
  explicit TShape(QWidget* owner = nullptr);

  TColor BrushColor() const { return brush_; }
  void SetBrushColor(TColor color);
  // Green when present, else red.
  void SetPresent(bool present) { SetBrushColor(present ? clGreen : clRed); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor brush_ = clRed;
};
