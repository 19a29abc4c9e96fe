#include "controls/bit_to_frm.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>

#include "controls/src/alpha_runs.h"

namespace orbelia {

namespace {

// An X11 shape request carries at most about 32,760 rectangles; past that the window vanishes.
constexpr int kMaxMaskRects = 32000;

// Outlines worked out ahead, by the picture's cache key: a few windows about to show at most.
struct AheadShape {
  qint64 picture;
  unsigned char threshold;
  QRegion shape;
};
constexpr size_t kMaxAheadShapes = 4;
std::mutex aheadMutex;
std::deque<AheadShape> aheadShapes;

std::optional<QRegion> TakeAheadShape(const QImage& picture, unsigned char threshold) {
  const std::lock_guard lock(aheadMutex);
  const auto found = std::find_if(aheadShapes.begin(), aheadShapes.end(), [&](const AheadShape& a) {
    return a.picture == picture.cacheKey() && a.threshold == threshold;
  });
  if (found == aheadShapes.end()) return std::nullopt;
  QRegion shape = std::move(found->shape);
  aheadShapes.erase(found);
  return shape;
}

}  // namespace

void WorkOutWindowShapeAhead(const QImage& background, unsigned char threshold) {
  if (background.isNull() || !background.hasAlphaChannel()) return;
  AheadShape ahead{background.cacheKey(), threshold, PngAlphaToRegion(background, threshold)};
  const std::lock_guard lock(aheadMutex);
  // One never shown gives way: it is worked out again if its window ever shows.
  if (aheadShapes.size() == kMaxAheadShapes) aheadShapes.pop_front();
  aheadShapes.push_back(std::move(ahead));
}

QRegion PngAlphaToRegion(const QImage& picture, unsigned char threshold) {
  if (picture.isNull()) return QRegion();
  if (!picture.hasAlphaChannel()) return QRegion(picture.rect());
  // X11 drops a window whose mask has more than about 32,700 rectangles, so the one-row runs
  // never reach the window unmerged.
  return MergeEqualRows(AlphaRunRegion(picture, threshold));
}

void ShapeWindowFromPng(QWidget& window, const QImage& background, unsigned char threshold) {
  if (background.isNull() || !background.hasAlphaChannel()) {
    window.clearMask();
    return;
  }
  std::optional<QRegion> ahead = TakeAheadShape(background, threshold);
  const QRegion shape = ahead ? std::move(*ahead) : PngAlphaToRegion(background, threshold);
  if (shape.rectCount() > kMaxMaskRects) {
    window.clearMask();  // a plain window beats one that is not there at all
    return;
  }
  // Qt reads an empty mask as "no mask"; one pixel outside the window leaves nothing of it.
  window.setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
}

}  // namespace orbelia
