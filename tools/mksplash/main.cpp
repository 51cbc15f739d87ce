// mksplash FILE: paints the splash picture of the editor (339 x 224, the
// designed splash window less its 4-pixel frame) and writes it as PNG. The
// picture holds shapes only; the splash window draws title, version and
// copyright over it.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 339;
constexpr int kHeight = 224;

// A hexagon of the given radius around a centre, flat side up.
QPainterPath Hexagon(QPointF centre, double radius) {
  QPainterPath path;
  for (int i = 0; i < 6; ++i) {
    const double angle = M_PI / 3 * i;
    const QPointF p(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (i == 0) path.moveTo(p);
    else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

void Paint(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(12, 20, 38));
  sky.setColorAt(0.6, QColor(24, 42, 70));
  sky.setColorAt(1.0, QColor(8, 12, 22));
  p.fillRect(0, 0, kWidth, kHeight, sky);

  // A faint honeycomb of armour plates.
  p.setPen(QPen(QColor(70, 110, 160, 60), 1));
  p.setBrush(Qt::NoBrush);
  const double r = 14;
  for (int row = -1; row * r * 1.732 < kHeight + r; ++row) {
    for (int col = -1; col * r * 1.5 < kWidth + r; ++col) {
      const double y = row * r * 1.732 + (col % 2 != 0 ? r * 0.866 : 0);
      p.drawPath(Hexagon(QPointF(col * r * 1.5, y), r));
    }
  }

  // The glow of a reactor behind the title.
  QRadialGradient glow(QPointF(250, 70), 120);
  glow.setColorAt(0.0, QColor(96, 192, 240, 150));
  glow.setColorAt(1.0, QColor(96, 192, 240, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(250, 70), 120, 120);

  // Two diagonal bands, as on a fighting machine's shoulder plate.
  QLinearGradient band(0, 140, kWidth, 100);
  band.setColorAt(0.0, QColor(240, 128, 96, 0));
  band.setColorAt(0.5, QColor(240, 128, 96, 170));
  band.setColorAt(1.0, QColor(240, 128, 96, 40));
  p.setBrush(band);
  QPainterPath stripe;
  stripe.moveTo(0, 150);
  stripe.lineTo(kWidth, 96);
  stripe.lineTo(kWidth, 108);
  stripe.lineTo(0, 162);
  stripe.closeSubpath();
  p.drawPath(stripe);
  p.setBrush(QColor(96, 192, 240, 110));
  QPainterPath thin;
  thin.moveTo(0, 168);
  thin.lineTo(kWidth, 114);
  thin.lineTo(kWidth, 117);
  thin.lineTo(0, 171);
  thin.closeSubpath();
  p.drawPath(thin);

  // A frame line inside the edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(96, 192, 240, 140), 1));
  p.drawRect(QRectF(3.5, 3.5, kWidth - 7, kHeight - 7));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mksplash FILE.bmp\n");
    return 2;
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    Paint(painter);
  }
  // A bitmap: the editor reads it at every start, and no format of
  // pictures reads faster.
  if (!image.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
    std::fprintf(stderr, "mksplash: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
