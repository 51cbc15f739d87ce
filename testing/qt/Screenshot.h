// Screenshots for tests that look at a window as a user would: the widget as
// it shows, saved as PNG under $DORV_BUILD_DIR/test-artefacts/screens/ for a
// person to open. An image that is empty or of one colour fails the test
// (nothing was drawn).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <string>

// Saves the shown widget as <name>.png and returns the file's path (empty
// after a failure). `name` is a file name without folder or suffix.
inline std::string SaveScreenshot(QWidget& widget, const std::string& name) {
  if (!widget.isVisible()) {
    ADD_FAILURE() << "screenshot " << name << ": the widget is not showing";
    return std::string();
  }
  QCoreApplication::processEvents();
  const QImage image = widget.grab().toImage();
  if (image.isNull() || image.width() == 0 || image.height() == 0) {
    ADD_FAILURE() << "screenshot " << name << ": empty image";
    return std::string();
  }
  bool oneColour = true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height() && oneColour; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) {
        oneColour = false;
        break;
      }
    }
  }
  if (oneColour) {
    ADD_FAILURE() << "screenshot " << name << ": the image is one colour";
    return std::string();
  }
  const char* build = getenv("DORV_BUILD_DIR");
  const QString dir = QString::fromUtf8(build != nullptr ? build : ".") + QStringLiteral("/test-artefacts/screens");
  if (!QDir().mkpath(dir)) {
    ADD_FAILURE() << "screenshot " << name << ": cannot make " << dir.toStdString();
    return std::string();
  }
  const QString path = dir + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
  if (!image.save(path, "PNG")) {
    ADD_FAILURE() << "screenshot " << name << ": cannot write " << path.toStdString();
    return std::string();
  }
  return path.toStdString();
}
