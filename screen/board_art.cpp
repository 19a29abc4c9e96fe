/*
 * Prepares the board's pictures ahead of painting: one flat background and an array of sprites,
 * where a null tile, blast or ball picture is simply left out.
 */
#include "screen/board_art.h"

#include <QColor>
#include <QPainter>

#include "engine/board.h"

namespace orbelia {

QImage ComposeBoardBackground(const QImage& windowBackground, const QRect& board,
                              const QImage& tile, int cellSize) {
  QImage out(board.size(), QImage::Format_RGB32);
  // Black stays wherever the window background does not reach.
  out.fill(Qt::black);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), windowBackground, board);
  if (!tile.isNull()) {
    for (int i = 0; i < kBoardSide; ++i)
      for (int j = 0; j < kBoardSide; ++j)
        p.drawImage(j * cellSize + kBoardMargin, i * cellSize + kBoardMargin, tile);
  }
  return out;
}

std::array<QImage, kBallPictureCount> MakeBoardSprites(const BallPictures& balls, int tileWidth,
                                                       const QImage& blast) {
  std::array<QImage, kBallPictureCount> sprites;
  if (!blast.isNull()) sprites[0] = WithTransparentColor(blast, QColor(128, 128, 0));
  // A 44-pixel tile gives a 38-pixel ball; at 6 or less no ball fits and sprites 1 and up stay
  // null.
  const int side = tileWidth - 6;
  if (side <= 0) return sprites;
  for (int color = 1; color < kBallPictureCount; ++color) {
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    // A missing ball picture leaves a fully transparent sprite, not a null one.
    if (!balls[color].isNull()) {
      QPainter p(&sprite);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(sprite.rect(), balls[color]);
    }
    sprites[color] = sprite;
  }
  return sprites;
}

}  // namespace orbelia
