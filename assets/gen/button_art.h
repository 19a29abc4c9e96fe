// Bodies and icons of the state buttons' pictures, one picture per state.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <functional>

#include "assets/builtin_look.h"

namespace orbelia::lookgen {

using orbelia::look::Glyph;

// Draws an icon into a box in the given ink; `state` lets it vary (a brighter spark, say).
using IconPainter =
    std::function<void(QPainter&, const QRectF& box, const QColor& ink, Glyph state)>;

// A glossy rounded button filling the picture, with an optional icon in `iconBox`.
struct CandyButton {
  QSize size;
  QColor base;
  qreal radius = 10;
  IconPainter icon;
  QRectF iconBox;
  QColor ink = Qt::white;  // icon colour when enabled
  QString text;            // text painted into the picture (only for buttons without a caption)
  QRectF textBox;
  qreal textSize = 16;
  QColor selectedRing;  // for buttons that stay down as the chosen one of a group
};
QImage drawCandy(const CandyButton& button, Glyph state);

// A bonus-panel pill: opaque picture, corners in the panel colour, the label painted in.
struct BonusPill {
  QSize size;
  QColor base;
  QString text;
  qreal textRight = -1;  // the label is centred left of this x (where a companion overlaps)
  qreal bodyRight = -1;  // the pill ends here; the rest is panel colour (room for a countdown)
  IconPainter icon;      // drawn just left of the label
  qreal iconWidth = 0;
  bool rainbow = false;
};
QImage drawPill(const BonusPill& pill, Glyph state);

// A glowing bar under a counter's caption: lit while the bonus is held, a faint line while not.
QImage drawHeldBar(QSize size, Glyph state);

// A small stand-alone icon picture (transparent around it), e.g. beside a caption.
QImage drawIconButton(QSize size, const IconPainter& icon, Glyph state);

namespace icons {
void close(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void fullscreen(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void minimise(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void restart(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void gear(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void players(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void hideAway(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void sevenColours(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void stopwatch(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void smile(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void bomb(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void joker(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void fourBalls(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void globe(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void play(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
// A loudspeaker with sound waves when up (sound on), struck through when down.
void speaker(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void info(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
void save(QPainter& p, const QRectF& box, const QColor& ink, Glyph state);
}  // namespace icons

}  // namespace orbelia::lookgen
