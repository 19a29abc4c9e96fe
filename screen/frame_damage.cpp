/*
 * Compares the frame shown with the next one and returns the region of the board to repaint. What
 * differs adds both its old place, to be erased, and its new one, to be drawn. Sprites are paired
 * by index, so the same sprites in another order count as changed.
 */
#include "screen/frame_damage.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_draw.h"
#include "screen/board_art.h"
#include "screen/frame_painter.h"

namespace orbelia {

namespace {

// Smooth scaling and rotation spill up to a pixel over the exact outline.
constexpr int kSpill = 2;

bool SameSprite(const SpriteDraw& a, const SpriteDraw& b) {
  return a.kind == b.kind && a.sprite == b.sprite && a.x == b.x && a.y == b.y && a.w == b.w &&
         a.h == b.h && a.angle == b.angle;
}

}  // namespace

QRect SpriteBounds(const SpriteDraw& s, const BoardArt& art) {
  QRect r;
  switch (s.kind) {
    case SpriteDraw::kPlain:
      if (s.sprite < art.sprites.size()) r = QRect(QPoint(s.x, s.y), art.sprites[s.sprite].size());
      break;
    case SpriteDraw::kStretched:
      r = QRect(s.x, s.y, s.w, s.h);
      break;
    case SpriteDraw::kRotated: {
      // A square of side w turned about its centre stays within half its diagonal.
      const int half = static_cast<int>(std::ceil(s.w * 0.70711));
      // Here x and y are the centre, not the corner. For w = 40, 28.28 rounds up to 29, giving a
      // 58 pixel square around it.
      r = QRect(s.x - half, s.y - half, 2 * half, 2 * half);
      break;
    }
    case SpriteDraw::kWave:
      r = QRect(s.x - kWaveAmplitude, s.y, s.w + 2 * kWaveAmplitude, s.w);
      break;
  }
  // An empty rectangle has to stay empty: the spill would grow a 0 by 0 one to 4 by 4 and damage
  // pixels nothing touches.
  return r.isEmpty() ? QRect() : r.adjusted(-kSpill, -kSpill, kSpill, kSpill);
}

QRegion FrameDamage(const FrameDraw& shown, const FrameDraw& next, const BoardArt& art,
                    QSize size) {
  const QRect whole(QPoint(0, 0), size);
  // Texts are rare and large, and the frame-rate text changes every frame: paint it all.
  if (shown.showFps || next.showFps || !shown.text.empty() || !next.text.empty() ||
      !shown.bonusText.empty() || !next.bonusText.empty())
    return whole;
  QRegion damage;
  if (shown.flashCell != next.flashCell || shown.flashLevel != next.flashLevel) {
    if (shown.flashCell > 0) damage += CellBounds(shown.flashCell, art);
    if (next.flashCell > 0) damage += CellBounds(next.flashCell, art);
  }
  if (shown.cursorCell != next.cursorCell) {
    if (shown.cursorCell > 0) damage += CellBounds(shown.cursorCell, art);
    if (next.cursorCell > 0) damage += CellBounds(next.cursorCell, art);
  }
  const int count = std::max(shown.count, next.count);
  for (int i = 0; i < count; ++i) {
    const bool inShown = i < shown.count, inNext = i < next.count;
    // Past the end of the shorter list a sprite has appeared or gone, so only the frame that has
    // it adds its bounds.
    if (inShown && inNext && SameSprite(shown.sprites[i], next.sprites[i])) continue;
    if (inShown) damage += SpriteBounds(shown.sprites[i], art);
    if (inNext) damage += SpriteBounds(next.sprites[i], art);
  }
  return damage & whole;
}

}  // namespace orbelia
