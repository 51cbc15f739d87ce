// The reaction amplifier dialog: buys, or sells, the design's reaction
// amplifier with the minute its amplification starts. The start time is
// what the time edit holds when Buy is pressed; the track bar only writes
// its position into the edit.
#pragma once

#include "TPartDialog.h"

class QLabel;
class QLineEdit;
class QSlider;

class TFormSelectTurbo : public TPartDialog {
  Q_OBJECT

 public:
  explicit TFormSelectTurbo(QWidget* owner = nullptr);

  QLabel* PanelTime;  // "増幅開始時間(分)"
  QSlider* TrackBarTurbo;
  QLineEdit* EditTime;

  // The track bar's position into the time edit, the focus to the list.
  void TrackBarTurboChange();
  // A typed character: digits, Backspace, "%" and "'" as typed, any other
  // character as "0". False when the key is replaced (and so consumed).
  bool EditTimeKeyPress(QKeyEvent* key);

 protected:
  TPartChoice Choice() const override;
  void MemberShow() override;
  // Left and Right move the track bar (unless it has the focus and moves
  // itself); Backspace sells as in the other dialogs.
  void FormKeyDown(QKeyEvent* key) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
