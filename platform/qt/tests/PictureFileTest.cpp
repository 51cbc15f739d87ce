// Pictures read by the suffix's format alone, and what happens when the
// suffix does not tell the truth; files that are no picture to read.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "FileBounds.h"
#include "PictureFile.h"
#include "QtTestHarness.h"
#include "TestFiles.h"

namespace {

QImage SmallPicture() {
  QImage picture(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 30, y * 50, 200));
  }
  return picture;
}

TEST(PictureFile, ReadsEachFileAsAPlainLoadWouldEvenUnderAWrongSuffix) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage picture = SmallPicture();
  const struct {
    const char* name;
    const char* format;
  } files[] = {{"title.png", "PNG"}, {"title.bmp", "BMP"}, {"png-named.bmp", "PNG"}, {"no-suffix", "PNG"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const QString path = dir.filePath(QLatin1String(f.name));
    ASSERT_TRUE(picture.save(path, f.format));
    const QImage read = ReadPicture(path, kPictureMaxBytes);
    EXPECT_EQ(read, QImage(path));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
  }
  EXPECT_TRUE(ReadPicture(dir.filePath(QStringLiteral("missing.png")), kPictureMaxBytes).isNull());
}

// A picture padded to its bound still shows; above it, or a FIFO, a file is
// refused before it is read, as a missing picture is.
TEST(PictureFile, AFileAboveTheBoundOrNoFileIsRefusedUnread) {
  testfiles::ScopedTempDir dir("picture");
  ASSERT_FALSE(dir.Path().empty());
  const std::string path = dir.File("splash.png");
  const QString name = QFile::decodeName(path.c_str());
  const QImage picture = SmallPicture();
  for (const auto& c : testfiles::AroundBound(kPictureMaxBytes)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(picture.save(name, "PNG"));
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
    const QImage read = ReadPicture(name, kPictureMaxBytes);
    ASSERT_EQ(!read.isNull(), c.read);
    if (c.read) {
      EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
    }
  }
  const std::string fifo = dir.File("fifo.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  QImage read = picture;
  EXPECT_TRUE(testfiles::EndsWithoutWaiting(
      fifo, [&] { read = ReadPicture(QFile::decodeName(fifo.c_str()), kPictureMaxBytes); }));
  EXPECT_TRUE(read.isNull());
}

}  // namespace
