#include "PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <string>
#include <utility>

#include "FileUtil.h"

namespace {

QImage Decode(QByteArray bytes, const QByteArray& suffix) {
  QBuffer buffer(&bytes);
  if (!suffix.isEmpty()) {
    buffer.open(QIODevice::ReadOnly);
    QImageReader byName(&buffer, suffix);
    byName.setAutoDetectImageFormat(false);
    QImage image = byName.read();
    if (!image.isNull()) return image;
    buffer.close();
  }
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).read();
}

}  // namespace

QImage ReadPicture(const QString& path, uint64_t maxBytes) {
  QByteArray bytes;
  if (path.startsWith(QLatin1Char(':'))) {
    // Built into the program: already in memory, and no file can stand in
    // for it.
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly) || static_cast<uint64_t>(resource.size()) > maxBytes) return QImage();
    bytes = resource.readAll();
  } else {
    // The toolkit would open a FIFO and wait, and take a huge file whole:
    // the file is read as every reader reads one.
    std::string read;
    if (!ReadWholeFile(QFile::encodeName(path).constData(), maxBytes, read)) return QImage();
    bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
  }
  return Decode(std::move(bytes), QFileInfo(path).suffix().toLower().toLatin1());
}
