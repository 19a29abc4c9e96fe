// The ball strip, the cell tile, the blast sprite, the default player photo and the icon.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "assets/gen/look_item.h"

namespace orbelia::lookgen {

inline constexpr int kBallFrame = 45;
inline constexpr int kBallFrames = 9;
// The strip's background: fully transparent, in a colour no ball pixel uses, so a lookup by the
// top-left pixel's colour finds only background.
inline constexpr QRgb kStripKey = 0x00ff00ff;
inline constexpr QRgb kOlive = 0xff808000;

// Base colour of ball 1..7 (and 8, the joker).
QColor ballColor(int index);
// Paints ball 0..8 of radius r centred at c on any painter.
void paintBall(QPainter& p, int index, QPointF c, qreal r, bool withShadow);
// One ball picture, frame 0..8, at any size (drawn at four times and shrunk).
QImage drawBall(int index, int size, bool withShadow = true);

// The application icon, size x size pixels.
QImage drawAppIcon(int size);

LookItems drawSprites();

}  // namespace orbelia::lookgen
