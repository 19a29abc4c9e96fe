#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "controls/vt_png_button.h"

class QPainter;

namespace orbelia {

// Where the picture goes and which part of the client rectangle is left for the caption.
struct PngButtonLayout {
  QPoint picture;
  QRect captionArea;
};

PngButtonLayout PlacePicture(TVtPngButton::TTextPos position, QSize control, QSize picture);

// The caption area cut down to one text line of the given height, centred vertically.
QRect CaptionLine(const QRect& area, int lineHeight);

// The drop-down mark: a downward triangle 7 pixels wide whose top row is at y - 1.
void DrawDropDownArrow(QPainter& painter, QPoint at, const QColor& color);

// The point below or beside the control where a left-aligned menu opens, in control coordinates.
QPoint DropDownMenuPoint(TVtPngButton::TDropDownMenuPos position, QSize control);

}  // namespace orbelia
