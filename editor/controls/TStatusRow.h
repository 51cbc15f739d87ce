// The status row of the main window, the part dialogs and the weapon shop:
// five label/value pairs (money, value, weight/power, reaction/move, the
// three modifiers). The routines below write the value panels (children 1,
// 3, 5, 7 and 9) from the design or from the what-if figures of a
// candidate; the hint of the reaction/move panel is its tool tip.
#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "Libunit.h"

class QLabel;

class TStatusRow : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kPanelCount = 10;

  // The labels of the main window's row: "資金", "機体価値", "重量/出力",
  // "反応/移動力", "攻/回/脱修正"; every value "0" (the modifiers "0/0/0").
  explicit TStatusRow(QWidget* owner = nullptr);

  // Child i (0..9) in child order: even ones are labels, odd ones values.
  QLabel* Panel(int i) const { return panels_[static_cast<size_t>(i)]; }
  // Writes the five value panels, the money's colour and the hint.
  void Show(const TStatusTexts& texts);

  // The dialogs' labels ("反応/移動", "修正") in place of the main window's.
  void UseDialogLabels();
  // Makes every panel wide enough for its label and for the widest value it
  // has to hold, and refits whenever the row is scaled (FitPanels). A value
  // wider than the widest of its panel shows as kOverflowMark, the figure
  // itself in the panel's tool tip.
  void SetWidest(const TStatusWidest& widest);
  // Fits the panels to the font the row has now; nothing before SetWidest.
  void FitPanels();
  // The width panel i leaves its text: the inside of its frame less its
  // margins.
  int TextRoom(int i) const;

  static constexpr char kOverflowMark[] = "###";

 private:
  // Shows a value in panel i, or the overflow mark when it is wider than
  // the panel was sized for.
  void ShowValue(int i, const std::string& text, const std::string& hint = std::string());
  // The width of a figure by the advances taken when the row was fitted, so
  // that a redraw measures nothing; beyond any room for another character.
  qreal Advance(const std::string& text) const;

  // The characters figures are written with, from '(' to '9'.
  static constexpr char kFigureChars[] = "0123456789-/()";
  static constexpr char kFirstFigureChar = '(';

  std::array<QLabel*, kPanelCount> panels_{};
  TStatusWidest widest_;
  std::array<qreal, '9' - kFirstFigureChar + 1> advances_{};
  // The width of text each value panel was sized for, by pair.
  std::array<qreal, kPanelCount / 2> room_{};
  bool fitted_ = false;
};

// The design's figures (TgData::Ak).
void ShowAkStatus(TStatusRow* row);
// The figures with a candidate part of that price, weight and engine power.
void ShowWhatIf(TStatusRow* row, int32_t price, int32_t weight, int32_t power);
// The figures with a candidate weapon as it would be fitted in slot.
void ShowWhatIfWeapon(TStatusRow* row, int32_t price, int32_t weight, TAkWeapon* slot, int32_t power);
