#pragma once

// Window outlines from the transparency of their background pictures.

class QImage;
class QRegion;
class QWidget;

namespace orbelia {

// Pixels at least this opaque belong to a shaped window.
inline constexpr unsigned char kWindowShapeThreshold = 200;

// The region of the picture's pixels whose alpha is at least the threshold, in the picture's
// pixel coordinates. Rows with identical runs come back merged into taller rectangles, which
// keeps outlines far below the X11 limit of about 32,700 mask rectangles. A picture without an
// alpha channel is fully opaque: its whole rectangle. A null picture gives an empty region.
QRegion PngAlphaToRegion(const QImage& picture, unsigned char threshold);

// Works out the outline of a background picture before its window is shown, on any thread:
// ShapeWindowFromPng then takes it, once, for this picture unaltered (or a copy of it) and this
// threshold, instead of working it out on the thread that shows the window.
void WorkOutWindowShapeAhead(const QImage& background,
                             unsigned char threshold = kWindowShapeThreshold);

// Gives a frameless window the outline of its background picture. Without an alpha channel (or
// without a picture) the window stays a plain rectangle, and so does it when the outline is too
// ragged for an X11 mask even after merging (a fine checkerboard of alpha, say). A fully
// transparent picture leaves nothing of the window to see or click.
void ShapeWindowFromPng(QWidget& window, const QImage& background,
                        unsigned char threshold = kWindowShapeThreshold);

}  // namespace orbelia
