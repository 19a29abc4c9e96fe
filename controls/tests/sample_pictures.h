#pragma once

// Pictures shared by the tests and the benchmarks.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <string>
#include <vector>

namespace orbelia::test {

inline QImage SolidPicture(QSize size, QColor color) {
  QImage picture(size, QImage::Format_ARGB32);
  picture.fill(color);
  return picture;
}

// One row of pixels per string: '#' is opaque, '.' fully transparent.
inline QImage PictureFromRows(const std::vector<std::string>& rows) {
  QImage picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                 QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, qRgba(0, 160, 0, rows[y][x] == '#' ? 255 : 0));
  return picture;
}

// A 1024 x 768 skin background: a body with soft rounded corners, two round holes, a window
// cut out of the top and a grille of one-pixel slits. The grille alone makes more one-row
// runs than an X11 window mask can take.
inline QImage ComplexOutline() {
  QImage picture(1024, 768, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 90, 160));
  painter.drawRoundedRect(QRectF(0, 0, 1024, 768), 48, 48);
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.drawEllipse(QRectF(60, 60, 120, 120));
  painter.drawEllipse(QRectF(860, 600, 100, 100));
  painter.drawRect(QRect(400, 30, 200, 60));
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int x = 200; x < 824; x += 6) painter.fillRect(x, 200, 1, 440, Qt::black);
  return picture;
}

}  // namespace orbelia::test
