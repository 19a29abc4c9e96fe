#include "assets/gen/sea_tint.h"

#include <QColor>
#include <cmath>

namespace orbelia::lookgen {

namespace {

// Hues around the night's indigo move by the full shift; the move fades out over the next
// kFade degrees, so blues bend halfway and nothing bands.
constexpr double kCentre = 250;
constexpr double kFull = 25;
constexpr double kFade = 30;
constexpr double kShift = -78;

double shiftFor(double hue) {
  const double distance = std::abs(hue - kCentre);
  if (distance <= kFull) return kShift;
  if (distance >= kFull + kFade) return 0;
  return kShift * (kFull + kFade - distance) / kFade;
}

}  // namespace

QImage seaTint(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QColor c = QColor::fromRgba(line[x]);
      const double hue = c.hsvHueF() * 360;
      if (c.hsvHueF() < 0 || c.hsvSaturationF() < 0.08) continue;  // greys stay grey
      const double shift = shiftFor(hue);
      if (shift == 0) continue;
      const double moved = std::fmod(hue + shift + 360, 360);
      line[x] =
          QColor::fromHsvF(float(moved / 360), c.hsvSaturationF(), c.valueF(), c.alphaF()).rgba();
    }
  }
  return out;
}

}  // namespace orbelia::lookgen
