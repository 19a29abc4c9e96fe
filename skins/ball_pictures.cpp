#include "skins/ball_pictures.h"

#include <QColor>

namespace orbelia {

QImage WithTransparentColor(const QImage& picture, const QColor& key) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb wanted = key.rgb() & RGB_MASK;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & RGB_MASK) == wanted) line[x] = 0;
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

BallPictures CutBallPictures(const QImage& picture) {
  // Unpremultiplied, so that a transparent pixel keeps the colour it was given.
  const QImage strip = picture.convertToFormat(QImage::Format_ARGB32);
  BallPictures balls;
  for (int i = 0; i < kBallPictureCount; ++i) {
    const int x = i * kBallPictureSize;
    if (x + kBallPictureSize > strip.width() || strip.height() < kBallPictureSize) continue;
    const QImage square = strip.copy(x, 0, kBallPictureSize, kBallPictureSize);
    const QRgb corner = square.pixel(0, 0);
    // A corner that is already transparent says nothing about a key colour: keying its colour
    // could punch holes into the ball (a black corner and the black joker, say).
    balls[i] = qAlpha(corner) == 0 ? square.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : WithTransparentColor(square, QColor::fromRgb(corner));
  }
  return balls;
}

}  // namespace orbelia
