// Where two frames of the board can differ on screen: the rectangles of the sprites that are
// not drawn the same way in both, and the texts. Only that part is painted again and handed to
// the window system, so one waving ball costs one cell, not the whole board.
#pragma once

#include <QRect>
#include <QRegion>

namespace orbelia {

struct BoardArt;
struct FrameDraw;
struct SpriteDraw;

// Every pixel the sprite can touch, smoothing included.
QRect SpriteBounds(const SpriteDraw& sprite, const BoardArt& art);
// The part of a surface of `size` to paint again when `next` replaces `shown`.
QRegion FrameDamage(const FrameDraw& shown, const FrameDraw& next, const BoardArt& art, QSize size);

}  // namespace orbelia
