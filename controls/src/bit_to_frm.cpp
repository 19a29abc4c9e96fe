#include "controls/bit_to_frm.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "controls/src/alpha_runs.h"

namespace orbelia {

namespace {

// An X11 shape request carries at most about 32,760 rectangles; past that the window vanishes.
constexpr int kMaxMaskRects = 32000;

}  // namespace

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
  const QRegion shape = PngAlphaToRegion(background, threshold);
  if (shape.rectCount() > kMaxMaskRects) {
    window.clearMask();  // a plain window beats one that is not there at all
    return;
  }
  // Qt reads an empty mask as "no mask"; one pixel outside the window leaves nothing of it.
  window.setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
}

}  // namespace orbelia
