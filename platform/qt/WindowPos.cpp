#include "WindowPos.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "TRegIniFile.h"

namespace {

constexpr char kSection[] = "Window";

void CentreOnScreen(QWidget* form) {
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect area = screen->availableGeometry();
  QSize size = form->frameGeometry().size();
  form->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

bool OnSomeScreen(const QPoint& p) { return QGuiApplication::screenAt(p) != nullptr; }

}  // namespace

void SaveWindowPosTo(const char* key, const char* name, int32_t top, int32_t left, int32_t height) {
  std::string n = name ? name : "";
  TRegIniFile reg(key);
  reg.WriteInteger(kSection, (n + "Top").c_str(), top);
  reg.WriteInteger(kSection, (n + "Left").c_str(), left);
  reg.WriteInteger(kSection, (n + "Height").c_str(), height);
}

bool RestoreWindowPosFrom(const char* key, const char* name, QWidget* form) {
  if (form == nullptr) return false;
  std::string n = name ? name : "";
  TRegIniFile reg(key);
  int32_t top = reg.ReadInteger(kSection, (n + "Top").c_str(), -1);
  int32_t left = reg.ReadInteger(kSection, (n + "Left").c_str(), -1);
  int32_t height = reg.ReadInteger(kSection, (n + "Height").c_str(), -1);
  if (top == -1 || !OnSomeScreen(QPoint(left, top))) {
    CentreOnScreen(form);
    return false;
  }
  form->move(left, top);
  if (height != -1) form->resize(form->width(), height);
  return true;
}
