// Colours as the forms give them: 0x00BBGGRR, or a system colour
// (0x800000nn, resolved against the widget's palette).
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clGray = 0x808080;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

inline QColor ToQColor(TColor c, const QPalette& palette) {
  if (c == clWindowText) return palette.color(QPalette::Text);
  if (c == clBtnFace) return palette.color(QPalette::Button);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// One role of a control's palette (text or background) in one of these
// colours, in every state of its window.
inline void SetColour(QWidget* control, QPalette::ColorRole role, TColor c) {
  QPalette palette = control->palette();
  palette.setColor(role, ToQColor(c, palette));
  control->setPalette(palette);
}
