/*
 * Computes a button's geometry from sizes alone, keeping no state: where the picture and its
 * caption go, where a text line sits and where the menu opens. Positions are in the control's own
 * coordinates, and only the arrow helper draws.
 */
#include "controls/src/png_button_layout.h"

#include <QPainter>

namespace orbelia {

PngButtonLayout PlacePicture(TVtPngButton::TTextPos position, QSize control, QSize picture) {
  const int W = control.width();
  const int H = control.height();
  const int w = picture.width();
  const int h = picture.height();
  PngButtonLayout layout{QPoint((W - w) / 2, (H - h) / 2), QRect(0, 0, W, H)};
  switch (position) {
    case TVtPngButton::tpNone:
    case TVtPngButton::tpOnGlyph:
      break;
    // The text position names the caption's side, so the picture goes opposite. A 100x40 control
    // with a 32x32 picture puts it at (68, 4), and the caption's last column moves from 99 to 67.
    case TVtPngButton::tpLeft:
      layout.picture = QPoint(W - w, (H - h) / 2);
      layout.captionArea.setRight(layout.captionArea.right() - w);
      break;
    case TVtPngButton::tpRight:
      layout.picture = QPoint(0, (H - h) / 2);
      layout.captionArea.setLeft(w);
      break;
    case TVtPngButton::tpAbove:
      layout.picture = QPoint((W - w) / 2, H - h);
      layout.captionArea.setBottom(layout.captionArea.bottom() - h);
      break;
    case TVtPngButton::tpBelow:
      layout.picture = QPoint((W - w) / 2, 0);
      layout.captionArea.setTop(h);
      break;
  }
  return layout;
}

QRect CaptionLine(const QRect& area, int lineHeight) {
  // Exclusive bottom edge, as the area's arithmetic is done on edges, not on pixel rows.
  const int top = (area.top() + area.top() + area.height() - lineHeight) >> 1;
  // An area 40 high from 0 and a line of 15 give top 12. A line taller than the area gets a top
  // above it and sticks out at both ends.
  return QRect(area.left(), top, area.width(), lineHeight);
}

void DrawDropDownArrow(QPainter& painter, QPoint at, const QColor& color) {
  // Rows of 7, 5, 3 and 1 pixels; filled rectangles keep them pixel-exact under any pen.
  for (int row = 0; row < 4; ++row)
    painter.fillRect(at.x() + row, at.y() - 1 + row, 7 - 2 * row, 1, color);
}

QPoint DropDownMenuPoint(TVtPngButton::TDropDownMenuPos position, QSize control) {
  if (position == TVtPngButton::dmpRight) return QPoint(control.width(), -1);
  return QPoint(-1, control.height());
}

}  // namespace orbelia
