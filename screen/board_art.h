// What the board surface draws with: the background composed once per initialisation (the
// window background under the board with the cell tile on every cell) and the sprites.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

#include "skins/ball_pictures.h"

namespace orbelia {

struct BoardArt {
  QImage background;  // the board's size, opaque
  // 0 the blast, 1..8 the balls at (tile width - 6) square.
  std::array<QImage, kBallPictureCount> sprites;
  int cellSize = 0;
  QString lookFamily;  // the look's own font; empty: the floating text's serif
};

// The window background's rectangle `board` with `tile` drawn at (j * cellSize + 8,
// i * cellSize + 8) for rows i and columns j 0..8.
QImage ComposeBoardBackground(const QImage& windowBackground, const QRect& board,
                              const QImage& tile, int cellSize);

// Sprite 0 is the blast with olive as its transparent colour; sprites 1..8 are the ball pictures
// 1..8 stretched to a square of side (tile width - 6).
std::array<QImage, kBallPictureCount> MakeBoardSprites(const BallPictures& balls, int tileWidth,
                                                       const QImage& blast);

}  // namespace orbelia
