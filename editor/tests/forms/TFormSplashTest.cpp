#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

#include "FileBounds.h"
#include "ModulePath.h"
#include "QtTestHarness.h"
#include "RegistryKeys.h"
#include "TFormSplash.h"
#include "TIniFile.h"
#include "TRegIniFile.h"
#include "TestFiles.h"
#include "TgData.h"

namespace {

class SplashTest : public ScriptedQtTest {
 protected:
  // A theme file of the test's own, named by the settings.
  std::string Theme(const std::string& body) {
    const std::string path = registry.Dir() + "/theme.ini";
    std::ofstream(path) << body;
    TRegIniFile(kDorvSettingsKey).WritePath("", "ThemeFile", path);
    return path;
  }
};

TEST_F(SplashTest, ThemeColoursAreWindowsColours) {
  const struct {
    const char* text;
    QColor colour;
  } cases[] = {
      {" 0x00F0C060", QColor(0x60, 0xC0, 0xF0)},
      {"0x00F08060", QColor(0x60, 0x80, 0xF0)},
      {"255", QColor(255, 0, 0)},
      {"red", QColor(1, 2, 3)},  // not a number: the fallback
  };
  for (const auto& c : cases) EXPECT_EQ(TFormSplash::ThemeColor(c.text, QColor(1, 2, 3)), c.colour) << c.text;
}

TEST_F(SplashTest, TheSettingDecidesWhetherASplashShows) {
  EXPECT_TRUE(TFormSplash::Wanted());
  TRegIniFile(kDorvSettingsKey).WriteBool("Screen", "DispSplash", false);
  EXPECT_FALSE(TFormSplash::Wanted());
}

TEST_F(SplashTest, ThePictureComesByPathOrByNameFromTheImagesFolder) {
  const std::string own = registry.Dir() + "/own.png";
  QPixmap(100, 50).save(QString::fromStdString(own), "PNG");
  const struct {
    std::string value;
    std::string path;
  } cases[] = {{own, own}, {"dorvtitle.bmp", ProgramDir() + "/Images/dorvtitle.bmp"}};
  for (const auto& c : cases) {
    Theme("[Images]\nSplash=" + c.value + "\n");
    EXPECT_EQ(TFormSplash::PicturePath(TIniFile(registry.Dir() + "/theme.ini", kThemeFileMaxBytes)), c.path);
  }
  Theme("[Images]\nSplash=" + own + "\n");
  auto* splash = new TFormSplash;
  EXPECT_EQ(splash->size(), QSize(108, 58));  // the picture and a 4-pixel frame
  EXPECT_EQ(splash->Image1->pos(), QPoint(4, 4));
  splash->close();
}

// The title takes the largest size, from its own 32 pixels down to 16, at
// which it fits between its place and the window's margin, whatever the
// picture makes the window's width; 16 when none fits.
TEST_F(SplashTest, TheTitleTakesTheLargestSizeThatFits) {
  const std::string own = registry.Dir() + "/own.png";
  int shrunk = 0, smallest = 0;
  for (int pictureWidth : {40, 150, 231, 262, 300, 339, 400, 700}) {
    SCOPED_TRACE(pictureWidth);
    QPixmap(pictureWidth, 50).save(QString::fromStdString(own), "PNG");
    Theme("[Images]\nSplash=" + own + "\n");
    auto* splash = new TFormSplash;
    const int room = splash->width() - splash->Title->x() - 12;
    QFont font = splash->Title->font();
    int expected = 32;
    for (; expected > 16; --expected) {
      font.setPixelSize(expected);
      if (QFontMetrics(font).horizontalAdvance(splash->Title->text()) <= room) break;
    }
    EXPECT_EQ(splash->Title->font().pixelSize(), expected);
    shrunk += expected < 32 && expected > 16;
    smallest += expected == 16;
    splash->close();
  }
  EXPECT_GT(shrunk, 2);  // the widths reach every kind of case
  EXPECT_GT(smallest, 0);
}

TEST_F(SplashTest, WithoutItsPictureTheWindowKeepsItsDesignedSize) {
  Theme("[Images]\nSplash=missing.bmp\n[Timer]\nSplash=1500\n[Color]\nSplash_Title=0x000000FF\n");
  auto* splash = new TFormSplash;
  EXPECT_EQ(splash->size(), QSize(347, 232));
  EXPECT_EQ(splash->Timer1->interval(), 1500);
  EXPECT_TRUE(splash->Timer1->isActive());
  EXPECT_EQ(splash->Title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  splash->close();
}

// A theme or a picture padded to its bound is still taken; above it a file is
// refused before it is read, as a file that cannot be read: the theme's
// defaults, the designed size without a picture. A theme of 20 GB took
// minutes and gigabytes at every start.
TEST_F(SplashTest, AThemeOrPictureAboveItsBoundIsTakenAsUnreadable) {
  const std::string picture = registry.Dir() + "/own.png";
  const std::string theme = "[Timer]\nSplash=1500\n[Images]\nSplash=" + picture + "\n";
  // The timer and the size of the splash a theme and a picture of these
  // sizes give.
  const auto splashWith = [&](uint64_t themeSize, uint64_t pictureSize) {
    QPixmap(100, 50).save(QString::fromStdString(picture), "PNG");
    if (pictureSize > 0) {
      EXPECT_EQ(truncate(picture.c_str(), static_cast<off_t>(pictureSize)), 0);
    }
    EXPECT_TRUE(testfiles::WriteSized(Theme(theme), theme, themeSize > 0 ? themeSize : theme.size()));
    auto* splash = new TFormSplash;
    const std::pair<int, QSize> made(splash->Timer1->interval(), splash->size());
    splash->close();
    return made;
  };
  for (const auto& c : testfiles::AroundBound(kThemeFileMaxBytes)) {
    SCOPED_TRACE(std::string("theme ") + c.what);
    ASSERT_EQ(splashWith(c.size, 0).first, c.read ? 1500 : 2000);
  }
  for (const auto& c : testfiles::AroundBound(kPictureMaxBytes)) {
    SCOPED_TRACE(std::string("picture ") + c.what);
    ASSERT_EQ(splashWith(0, c.size).second, c.read ? QSize(108, 58) : QSize(347, 232));
  }
}

TEST_F(SplashTest, TheTimerEndsTheSplashAndTellsTheDataModule) {
  TgData data;
  gData = &data;
  data.SplashShowing = true;
  Theme("[Timer]\nSplash=60000\n");
  QPointer<TFormSplash> splash = new TFormSplash;
  splash->ShowNow();
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->Version->text().startsWith(u"Version "));
  // Version and copyright sit in the lower right corner, the version above.
  EXPECT_LE(splash->Copyright->geometry().right(), splash->width() - 12);
  EXPECT_LT(splash->Version->geometry().bottom(), splash->Copyright->geometry().top());
  splash->Timer1->start(1);  // as if the time had run out
  for (int i = 0; i < 300 && !splash.isNull(); ++i) QTest::qWait(10);
  EXPECT_TRUE(splash.isNull());
  EXPECT_FALSE(data.SplashShowing);
  gData = nullptr;
}

}  // namespace
