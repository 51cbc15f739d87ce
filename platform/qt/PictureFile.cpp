#include "PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

QImage ReadPicture(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (!suffix.isEmpty()) {
    QImageReader byName(path, suffix);
    byName.setAutoDetectImageFormat(false);
    QImage image = byName.read();
    if (!image.isNull()) return image;
  }
  return QImageReader(path).read();
}
