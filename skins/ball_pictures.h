// The nine ball pictures cut from a strip, and pictures made transparent by a key colour.
#pragma once

#include <QImage>
#include <array>

class QColor;

namespace orbelia {

inline constexpr int kBallPictureSize = 45;
inline constexpr int kBallPictureCount = 9;  // 0 special, 1..7 colours, 8 the black joker

using BallPictures = std::array<QImage, kBallPictureCount>;

// Every pixel of the key colour (alpha ignored) becomes fully transparent.
QImage WithTransparentColor(const QImage& picture, const QColor& key);

// Picture i is the 45 x 45 square at x = 45 i, transparent where it has the colour of its own
// top-left pixel (a corner that is transparent already leaves the square as it is). Squares the
// strip does not reach come out empty (null).
BallPictures CutBallPictures(const QImage& strip);

}  // namespace orbelia
