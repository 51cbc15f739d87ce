#include "TFormSplash.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdint>

#include "ControlText.h"
#include "FileBounds.h"
#include "Libcom.h"
#include "ModulePath.h"
#include "PictureFile.h"
#include "RcVersion.h"
#include "RegistryKeys.h"
#include "SharedTables.h"
#include "TIniFile.h"
#include "TRegIniFile.h"
#include "TgData.h"

namespace {

constexpr int kDesignedWidth = 347;
constexpr int kDesignedHeight = 232;
constexpr int kMargin = 12;
constexpr int kSmallestTitle = 16;
constexpr char kDefaultColor[] = "0x00F0C060";

QFont LabelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setStyleHint(family == QStringLiteral("IPAPGothic") ? QFont::SansSerif : QFont::Serif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetColor(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

// A text too wide for the room is broken into lines after a sentence's end
// or at a blank, each line as long as fits.
QString BrokenToFit(const QString& text, const QFontMetrics& metrics, int room) {
  QString broken;
  QString rest = text;
  while (metrics.horizontalAdvance(rest) > room) {
    int cut = -1;
    for (int i = 1; i < rest.size(); ++i) {
      const bool after = rest[i - 1] == QChar(u'。') || rest[i] == QChar(u' ');
      if (after && metrics.horizontalAdvance(rest.left(i)) <= room) cut = i;
    }
    if (cut < 0) break;
    broken += rest.left(cut).trimmed() + QChar(u'\n');
    rest = rest.mid(cut).trimmed();
  }
  return broken + rest;
}

// The largest pixel size, from the font's own down to kSmallestTitle, at which
// the text fits the room (kSmallestTitle when none does). Each size measured
// loads a font engine: the width at the font's own size gives the size in
// proportion, and a step or two from there makes it exact.
int FittingPixelSize(const QFont& font, const QString& text, int room) {
  const int own = font.pixelSize();
  const int wide = QFontMetrics(font).horizontalAdvance(text);
  if (own <= kSmallestTitle || wide <= room) return own;
  QFont sized = font;
  const auto fits = [&](int pixels) {
    sized.setPixelSize(pixels);
    return QFontMetrics(sized).horizontalAdvance(text) <= room;
  };
  int pixels = std::clamp(static_cast<int>(static_cast<int64_t>(own) * std::max(room, 0) / wide), kSmallestTitle, own);
  while (pixels < own && fits(pixels + 1)) ++pixels;
  while (pixels > kSmallestTitle && !fits(pixels)) --pixels;
  return pixels;
}

}  // namespace

TFormSplash::TFormSplash(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint |
                                                              Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormSplash"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kDesignedWidth, kDesignedHeight);

  CONTROL(Image1, new QLabel(this));
  Image1->move(4, 4);
  CONTROL(Title, new QLabel(QStringLiteral("Brannock Integrated"), this));
  QFont titleFont = LabelFont(QStringLiteral("DejaVu Serif"), 32, true);
  titleFont.setStretch(QFont::Condensed);
  Title->setFont(titleFont);
  Title->setAttribute(Qt::WA_TranslucentBackground);
  Title->move(16, 12);
  CONTROL(Copyright, new QLabel(this));
  Copyright->setFont(LabelFont(QStringLiteral("IPAPGothic"), 15, false));
  CONTROL(Version, new QLabel(this));
  // The title's face: one font file fewer to open at every start.
  QFont versionFont = LabelFont(QStringLiteral("DejaVu Serif"), 19, true);
  versionFont.setStretch(QFont::Condensed);
  Version->setFont(versionFont);
  CONTROL(Timer1, new QTimer(this));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TFormSplash::Timer1Timer);

  const std::unique_ptr<TIniFile> theme = OpenThemeIni();
  const QPixmap picture =
      QPixmap::fromImage(ReadPicture(QString::fromStdString(PicturePath(*theme)), kPictureMaxBytes));
  if (!picture.isNull()) {
    Image1->setPixmap(picture);
    Image1->resize(picture.size());
    resize(picture.width() + 8, picture.height() + 8);
  }
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desk = screen->geometry();
    move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
  }
  Timer1->setInterval(theme->ReadInteger("Timer", "Splash", 2000));
  Timer1->start();

  SetColor(Copyright, ThemeColor(theme->ReadString("Color", "Splash_Copyright", " 0x00F0C060"), Qt::white));
  SetColor(Version, ThemeColor(theme->ReadString("Color", "Splash_Version", kDefaultColor), Qt::white));
  SetColor(Title, ThemeColor(theme->ReadString("Color", "Splash_Title", "0x00F08060"), Qt::white));

  RcVersion version;
  version.LoadInfo(kFileNames[0]);
  char copyright[129] = {};
  char fileVersion[80] = {};
  version.GetLegalCopyright(copyright);
  version.GetFileVersion(fileVersion);
  Copyright->setText(UiText(copyright));
  Version->setText(QStringLiteral("Version ") + UiText(fileVersion));
  PlaceTexts();
}

void TFormSplash::PlaceTexts() {
  // The fonts here are wider than the designed ones: the title is made
  // smaller until it fits the window, and a copyright line longer than the
  // window wraps, both still right-aligned in the corner.
  const int room = width() - 2 * kMargin;
  QFont title = Title->font();
  title.setPixelSize(FittingPixelSize(title, Title->text(), width() - Title->x() - kMargin));
  Title->setFont(title);
  Title->adjustSize();
  Version->adjustSize();
  Copyright->setAlignment(Qt::AlignRight);
  Copyright->setText(BrokenToFit(Copyright->text(), QFontMetrics(Copyright->font()), room));
  Copyright->adjustSize();
  Copyright->move(width() - Copyright->width() - kMargin, height() - Copyright->height() - kMargin);
  Version->move(width() - Version->width() - kMargin, Copyright->y() - Version->height() - 8);
}

void TFormSplash::ShowNow() {
  show();
  raise();
  repaint();
  QCoreApplication::processEvents();
}

void TFormSplash::Timer1Timer() {
  Timer1->stop();
  if (gData != nullptr) gData->SplashShowing = false;
  close();
}

bool TFormSplash::Wanted() {
  TRegIniFile reg(kDorvSettingsKey);
  return reg.ReadBool("Screen", "DispSplash", true);
}

QColor TFormSplash::ThemeColor(const std::string& text, const QColor& fallback) {
  int32_t value = 0;
  if (!TIniFile::ParseInteger(text, value)) return fallback;
  const auto c = static_cast<uint32_t>(value);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

std::string TFormSplash::PicturePath(const TIniFile& theme) {
  const std::string picture = theme.ReadString("Images", "Splash", "dorvtitle.bmp");
  if (picture.find('/') != std::string::npos) return picture;
  return ProgramDir() + "/Images/" + picture;
}
