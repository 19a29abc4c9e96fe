// The pictures the editor draws instead of the game: the board as it will look at the frame, and
// a score list filled with sample rows so the author sees the list's font and place.
#pragma once

#include <QImage>

class QFont;
class QColor;
class QPoint;
class QRect;

namespace orbelia::editor {

// The part of the background under the bevel, with the cell tile on each of the 81 cells.
// `backgroundAt` is where the background picture's top-left corner is on the panel.
QImage BoardPreview(const QImage& background, const QPoint& backgroundAt, const QRect& bevel,
                    const QImage& tile);

// Ten rows: the rank, "System", 750 down to 300 and "-", each centred in its column with a
// dark shadow one pixel down and right, on a transparent picture.
QImage ScorePreview(const QSize& size, const QFont& font, const QColor& ink);

}  // namespace orbelia::editor
