// The plan dialog: the design's three behaviour probabilities in steps of 5 %
// from 5 % to 90 %, confirmed only when they add up to 100 %. Rows, top to
// bottom: move-attack (PlanMoveAttack), still-attack (PlanStillAttack),
// defensive move (PlanDefendMove). The creator calls FormInitial, runs the
// dialog and, on mrOk, shows the design again; any other result leaves the
// design as it was.
#pragma once

#include <array>
#include <cstdint>

#include "DialogBase.h"

class KeyPreview;
class QLabel;
class QProgressBar;
class QSlider;
class QWidget;

class TFormSetPlan : public DialogBase {
  Q_OBJECT

 public:
  static constexpr int kRows = 3;
  static constexpr int kMinPosition = 1;   // 5 %
  static constexpr int kMaxPosition = 18;  // 90 %
  static constexpr int kFullSum = 20;      // 100 %

  explicit TFormSetPlan(QWidget* owner);

  QLabel* PanelAttack;
  QLabel* PanelStop;
  QLabel* PanelDefence;
  QSlider* TrackBarAttack;
  QSlider* TrackBarStop;
  QSlider* TrackBarDefence;
  QLabel* PanelCompAttack;
  QLabel* PanelCompStop;
  QLabel* PanelCompDefence;
  QLabel* Panel1;
  QProgressBar* ProgressBarRest;
  QLabel* PanelRest;
  // Holds the keyboard focus while the arrow keys move the bars by rows.
  QWidget* TabControl1;

  // The highlighted row.
  int32_t CurRow = 0;

  // For the creator, before the dialog shows: row 1 current, the row tables.
  void FormInitial();
  void FormShow();
  void TrackBarChange(int32_t row);
  void PanelFoucusMove(int32_t newRow, int32_t oldRow);
  void PanelAttackClick(int32_t row);
  // Keys while no bar has the focus; key is a virtual-key code.
  void FormKeyDown(int32_t key);
  void ButtonOkClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // OK stores the bars before the dialog closes with mrOk.
  bool InputAcceptable() override {
    ButtonOkClick();
    return true;
  }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int32_t PositionSum() const;

  std::array<QLabel*, kRows> namePanels_{};
  std::array<QLabel*, kRows> valuePanels_{};
  std::array<QSlider*, kRows> trackBars_{};
  KeyPreview* keyPreview_ = nullptr;
  bool shown_ = false;
};
