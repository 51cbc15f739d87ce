// The splash window: a borderless picture with the program's title, version
// and copyright, on top of everything while the editor starts, gone when its
// timer fires. Picture, time and colours come from the theme file.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;
class QTimer;
class TIniFile;

class TFormSplash : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from the theme and starts its timer (FormCreate).
  explicit TFormSplash(QWidget* owner = nullptr);
  // Shows the window and paints it at once.
  void ShowNow();

  // The timer's end: the window goes away (it deletes itself) and the data
  // module, if there is one, learns that the splash no longer shows.
  void Timer1Timer();

  // Whether the settings ask for a splash window (P\Screen\DispSplash,
  // read before the data module exists).
  static bool Wanted();
  // A Windows colour text of the theme (" 0x00F0C060") as a colour: blanks
  // skipped, "0x" hexadecimal, 0x00BBGGRR.
  static QColor ThemeColor(const std::string& text, const QColor& fallback);
  // The theme's picture path: a bare name lies in <program folder>/Images.
  static std::string PicturePath(const TIniFile& theme);

  QLabel* Image1 = nullptr;
  QLabel* Title = nullptr;
  QLabel* Copyright = nullptr;
  QLabel* Version = nullptr;
  QTimer* Timer1 = nullptr;

 private:
  void PlaceTexts();
};
