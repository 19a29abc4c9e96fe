#include "assets/gen/window_shape.h"

#include <QPainter>
#include <algorithm>

#include "assets/gen/paint_kit.h"
#include "assets/gen/palette.h"

namespace orbelia::lookgen {

namespace {

// Chamfer distance (3-4 weights) from every inside pixel to the nearest outside one, in pixels.
std::vector<float> distanceInside(const QImage& coverage) {
  const int w = coverage.width(), h = coverage.height();
  constexpr int kFar = 1 << 28;
  std::vector<int> d(size_t(w) * h);
  auto at = [&](int x, int y) -> int {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;  // beyond the picture counts as outside
    return d[size_t(y) * w + x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      d[size_t(y) * w + x] = coverage.constScanLine(y)[x] >= 128 ? kFar : 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int& v = d[size_t(y) * w + x];
      if (v == 0) continue;
      v = std::min(
          {v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      int& v = d[size_t(y) * w + x];
      if (v == 0) continue;
      v = std::min(
          {v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
    }
  std::vector<float> out(d.size());
  std::transform(d.begin(), d.end(), out.begin(), [](int v) { return v / 3.0f; });
  return out;
}

// Rim band profile, by depth in pixels: dark outer line (mostly in the soft edge), bright bevel,
// gold, dark inner line.
constexpr float kRimWidth = 7.0f;

QColor rimColor(float depth, float lightness) {
  using namespace palette;
  const QColor inner(0x1a, 0x12, 0x38);
  QColor c;
  if (depth < 2.0f)
    c = kGoldDark;
  else if (depth < 3.2f)
    c = mix(kGoldDark, kGoldLight, (depth - 2.0f) / 1.2f);
  else if (depth < 5.4f)
    c = mix(kGoldLight, kGold, (depth - 3.2f) / 2.2f);
  else if (depth < 6.2f)
    c = mix(kGold, inner, (depth - 5.4f) / 0.8f);
  else
    c = inner;
  return lightness >= 1 ? c.lighter(int(100 * lightness)) : c.darker(int(100 / lightness));
}

}  // namespace

WindowShape::WindowShape(QSize size, const QPainterPath& rough, int smoothing)
    : width_(size.width()), coverage_(size, QImage::Format_Alpha8) {
  coverage_.fill(0);
  {
    QPainter p(&coverage_);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(rough, Qt::white);
  }
  // Blur and re-threshold: concave joins fill in, convex corners round off, the outline stays put.
  QImage field = coverage_;
  blurAlpha(field, smoothing / 2);
  blurAlpha(field, smoothing - smoothing / 2);
  for (int y = 0; y < field.height(); ++y) {
    const uchar* f = field.constScanLine(y);
    uchar* c = coverage_.scanLine(y);
    for (int x = 0; x < field.width(); ++x) c[x] = f[x] >= 128 ? 255 : 0;
  }
  // The picture's own edge always lies outside, so the outline never ends in a cut.
  for (int y = 0; y < size.height(); ++y) {
    uchar* c = coverage_.scanLine(y);
    c[0] = c[size.width() - 1] = 0;
    if (y == 0 || y == size.height() - 1) std::fill(c, c + size.width(), 0);
  }
  depth_ = distanceInside(coverage_);
  // Soft edge: alpha climbs from 0 at the outline to full about 3.5 pixels inside.
  for (int y = 0; y < size.height(); ++y) {
    uchar* c = coverage_.scanLine(y);
    for (int x = 0; x < size.width(); ++x)
      c[x] = uchar(std::clamp((depth(x, y) - 0.3f) / 3.2f, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
}

void WindowShape::paintRim(QImage& picture) const {
  const int h = picture.height();
  for (int y = 0; y < h; ++y) {
    auto* px = reinterpret_cast<QRgb*>(picture.scanLine(y));
    // Light from above: the rim is brighter along the top.
    const float lightness = 1.15f - 0.35f * float(y) / float(h);
    for (int x = 0; x < picture.width(); ++x) {
      const float d = depth(x, y);
      if (d <= 0 || d >= kRimWidth + 0.8f) continue;
      const QColor rim = rimColor(d, lightness);
      // Fade into the body over the last pixel.
      const float a = std::clamp((kRimWidth + 0.8f - d) / 0.8f, 0.0f, 1.0f);
      const QColor under = QColor::fromRgba(qUnpremultiply(px[x]));
      const QColor out = mix(under, rim, a);
      px[x] = qPremultiply(qRgba(out.red(), out.green(), out.blue(), qAlpha(px[x])));
    }
  }
}

void WindowShape::cut(QImage& picture) const {
  for (int y = 0; y < picture.height(); ++y) {
    auto* px = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const uchar* m = coverage_.constScanLine(y);
    for (int x = 0; x < picture.width(); ++x) {
      const int a = m[x];
      const QRgb c = px[x];
      px[x] =
          qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, qAlpha(c) * a / 255);
    }
  }
}

}  // namespace orbelia::lookgen
