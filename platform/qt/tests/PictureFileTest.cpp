// Pictures read by the suffix's format alone, and what happens when the
// suffix does not tell the truth.
#include <QImage>
#include <QTemporaryDir>

#include "PictureFile.h"
#include "QtTestHarness.h"

namespace {

TEST(PictureFile, ReadsEachFileAsAPlainLoadWouldEvenUnderAWrongSuffix) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 30, y * 50, 200));
  }
  const struct {
    const char* name;
    const char* format;
  } files[] = {{"title.png", "PNG"}, {"title.bmp", "BMP"}, {"png-named.bmp", "PNG"}, {"no-suffix", "PNG"}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const QString path = dir.filePath(QLatin1String(f.name));
    ASSERT_TRUE(picture.save(path, f.format));
    const QImage read = ReadPicture(path);
    EXPECT_EQ(read, QImage(path));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
  }
  EXPECT_TRUE(ReadPicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

}  // namespace
