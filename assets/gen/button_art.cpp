/*
 * Renders button pictures, one image per call for one Glyph state. The draw functions turn a size
 * or a button description into layers painted through supersampled, and the painters in icons fill
 * in the symbol. An icon gets a box, an ink and the state, and scales its strokes and shapes from
 * the box, so the same icon serves small and large buttons. Icons leave the painter's pen and
 * brush changed, so whatever is painted after one must set its own. Nothing is kept between calls.
 */
#include "assets/gen/button_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>

#include "assets/gen/paint_kit.h"
#include "assets/gen/palette.h"
#include "assets/gen/sprites.h"

namespace orbelia::lookgen {

namespace {

QRectF wholeOf(QSize size) {
  return QRectF(QPointF(0, 0), QSizeF(size));
}

QColor disabledInk(const QColor& ink) {
  // Greyed, darkened and partly transparent, so the body's colour shows through a disabled icon or
  // label.
  return withAlpha(muted(ink).darker(125), 170);
}

// The icon with a faint drop shadow, so white strokes keep their shape on light bodies.
void paintIcon(QPainter& p, const IconPainter& icon, const QRectF& box, const QColor& ink,
               Glyph state) {
  // An empty icon is allowed and paints nothing, so a button may carry only text.
  if (!icon) return;
  if (state != Glyph::Disable) {
    p.save();
    // The shadow drops by 4% of the box height plus 0.4: a box 20 high gives 1.2. The fixed part
    // keeps it visible under tiny icons.
    p.translate(0, box.height() * 0.04 + 0.4);
    // The shadow is the icon itself painted in dark, translucent ink. It gets the same state
    // because some icons change shape with it, such as the speaker's waves and cross.
    icon(p, box, QColor(20, 10, 40, 90), state);
    p.restore();
  }
  icon(p, box, ink, state);
}

QPen roundPen(const QColor& c, qreal width) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QImage drawCandy(const CandyButton& b, Glyph state) {
  return supersampled(b.size, 3, [&](QPainter& p) {
    const bool disabled = state == Glyph::Disable, down = state == Glyph::Down,
               over = state == Glyph::Over;
    // The state is a single value, so at most one of these flags is set. The shades below build on
    // this adjusted base instead of b.base, which keeps the fill, outline and label edge in step.
    const QColor base = disabled ? muted(b.base).lighter(106)
                        : over   ? b.base.lighter(112)
                        : down   ? b.base.darker(110)
                                 : b.base;
    // The 1.5 margin leaves room for what is painted outside the body: the shadow sits 1.2 lower,
    // and the hover ring reaches 0.6 + 0.8 = 1.4. A smaller margin would cut them off at the
    // picture's edge.
    const QRectF body = wholeOf(b.size).adjusted(1.5, 1.5, -1.5, -1.5);
    // A radius above half the height is cut to it, which gives round ends. A button 30 high has a
    // body of 27, so its radius stops at 13.5.
    const qreal rad = std::min(b.radius, body.height() / 2);
    p.setPen(Qt::NoPen);
    // A pressed button casts no shadow, as it no longer stands above the surface.
    if (!down) {
      p.setBrush(QColor(0, 0, 0, disabled ? 35 : 70));
      p.drawRoundedRect(body.translated(0, 1.2), rad, rad);
    }
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // The gradient is turned round when pressed: dark at the top and light at the bottom reads as
    // a hollow, the opposite of the raised look below.
    if (down) {
      fill.setColorAt(0, base.darker(135));
      fill.setColorAt(0.35, base.darker(112));
      fill.setColorAt(1, mix(base, Qt::white, 0.25));
    } else if (disabled) {
      fill.setColorAt(0, mix(base, Qt::white, 0.3));
      fill.setColorAt(1, base.darker(104));
    } else {
      fill.setColorAt(0, mix(base, Qt::white, 0.55));
      fill.setColorAt(0.45, mix(base, Qt::white, 0.12));
      fill.setColorAt(1, base.darker(118));
    }
    p.setBrush(fill);
    p.setPen(QPen(disabled ? base.darker(135) : base.darker(210), 1.2));
    p.drawRoundedRect(body, rad, rad);
    if (!disabled) {
      // Gloss over the upper half; a pressed button loses most of it.
      const QRectF gloss(body.left() + 2.5, body.top() + 1.6, body.width() - 5,
                         body.height() * 0.46);
      QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
      shine.setColorAt(0, QColor(255, 255, 255, down ? 40 : 170));
      shine.setColorAt(1, QColor(255, 255, 255, down ? 0 : 25));
      p.setPen(Qt::NoPen);
      p.setBrush(shine);
      // The gloss lies inside the body, so its corners are 1.5 tighter. The floor of 1.0 matters
      // for square buttons: a radius of 0 would otherwise give -1.5.
      const qreal gr = std::max<qreal>(1.0, std::min(rad - 1.5, gloss.height()));
      p.drawRoundedRect(gloss, gr, gr);
    }
    // Down excludes disabled, so the gloss step above has run and left the pen off; the inner
    // shadow therefore gets no outline.
    if (down) {
      // Inner shadow under the top edge: pressed in.
      QLinearGradient inner(body.topLeft(), QPointF(body.left(), body.top() + 6));
      inner.setColorAt(0, QColor(0, 0, 0, 90));
      inner.setColorAt(1, QColor(0, 0, 0, 0));
      p.setBrush(inner);
      // The whole body is filled, yet only its top 6 units darken: past its last stop the gradient
      // stays fully transparent. Using the body's own shape keeps the shadow inside the rounded
      // corners.
      p.drawRoundedRect(body, rad, rad);
    }
    // An invalid selectedRing, which a default-constructed QColor is, means the button shows no
    // ring when down.
    if (down && b.selectedRing.isValid()) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(b.selectedRing, 2.2));
      p.drawRoundedRect(body.adjusted(0.4, 0.4, -0.4, -0.4), rad, rad);
    }
    if (over) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(255, 248, 200, 235), 1.6));
      p.drawRoundedRect(body.adjusted(-0.6, -0.6, 0.6, 0.6), rad + 0.6, rad + 0.6);
    }
    const QColor ink = disabled ? disabledInk(b.ink) : b.ink;
    paintIcon(p, b.icon, b.iconBox, ink, state);
    // The label comes last, over gloss and rings. Its dark edge is derived from the state's base
    // colour; a disabled label goes without one and so looks flat.
    if (!b.text.isEmpty()) {
      const QFont font = palette::comic(b.textSize);
      if (disabled)
        drawText(p, b.textBox, b.text, font, ink);
      else
        drawOutlinedText(p, b.textBox, b.text, font, ink, base.darker(260), 1.7);
    }
  });
}

QImage drawPill(const BonusPill& b, Glyph state) {
  const bool disabled = state == Glyph::Disable, down = state == Glyph::Down,
             over = state == Glyph::Over;
  const QRectF whole = wholeOf(b.size);
  // A bodyRight of 0 or less means the pill fills the whole width. A positive value ends the body
  // earlier, and the rest of the picture shows only the panel colour.
  const qreal bodyRight = b.bodyRight > 0 ? b.bodyRight : whole.right();
  // The inset of 0.6 is half the widest outline (1.2, on hover), so the line just reaches the edge
  // without being cut.
  const QRectF body = QRectF(QPointF(0.6, 0.6), QPointF(bodyRight - 0.6, whole.bottom() - 0.6));
  QColor base = b.base;
  if (over) base = base.lighter(118);
  if (down) base = base.darker(118);
  // Label, centred in the part of the pill that nothing overlaps.
  const QFont font = palette::comic(std::min<qreal>(b.size.height() - 2, 15));
  // The label is measured here, before any painting, because the icon inside the lambda and the
  // text after it must share one left edge.
  const qreal textWidth = QFontMetricsF(font).horizontalAdvance(b.text);
  const qreal gap = b.iconWidth > 0 ? 3 : 0;
  const qreal right = b.textRight > 0 ? b.textRight : body.right();
  // A pressed pill moves its icon and text one pixel right and down, while the body stays in
  // place.
  const qreal shift = down ? 1 : 0;
  // Icon, gap and text are centred as one block. With body.left 0.6, right 60, icon 12, gap 3 and
  // text 30, the spare room is 59.4 - 45 = 14.4, so left is 0.6 + 7.2 = 7.8, rounded to 8. A whole
  // number keeps the block from starting between two pixels.
  const qreal left =
      std::round(body.left() + (right - body.left() - b.iconWidth - gap - textWidth) / 2);
  const QColor ink = disabled ? QColor(0x8e, 0x88, 0xcc) : Qt::white;

  QImage picture = supersampled(b.size, 4, [&](QPainter& p) {
    // The rectangle behind the pill is painted in the panel colour, so the smoothed rounded ends
    // blend into that colour and not into transparency.
    p.fillRect(whole, palette::kBonusPanel);
    const qreal rad = body.height() / 2;
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (disabled) {
      const QColor dim = mix(palette::kBonusPanel, QColor(200, 196, 255), 0.16);
      fill.setColorAt(0, dim.lighter(112));
      fill.setColorAt(1, dim);
      p.setBrush(fill);
      p.setPen(QPen(mix(palette::kBonusPanel, Qt::white, 0.22), 0.8));
    } else if (b.rainbow) {
      QLinearGradient bow(body.topLeft(), body.topRight());
      const std::array<QColor, 5> hues{QColor(0xff, 0x4f, 0x7a), QColor(0xff, 0xa6, 0x1f),
                                       QColor(0xf5, 0xc0, 0x20), QColor(0x3c, 0xc0, 0x70),
                                       QColor(0x4c, 0x8c, 0xff)};
      for (size_t i = 0; i < hues.size(); ++i) {
        // The rainbow does not use base, so hover and press must be applied to each hue here. The
        // five hues sit at 0, 0.25, 0.5, 0.75 and 1 from left to right.
        QColor h = hues[i];
        if (over) h = h.lighter(115);
        if (down) h = h.darker(118);
        bow.setColorAt(qreal(i) / (hues.size() - 1), h);
      }
      p.setBrush(bow);
      p.setPen(QPen(QColor(255, 240, 200), over ? 1.2 : 0.8));
    } else {
      fill.setColorAt(0, down ? base.darker(120) : mix(base, Qt::white, 0.35));
      fill.setColorAt(0.55, base);
      fill.setColorAt(1, down ? mix(base, Qt::white, 0.2) : base.darker(135));
      p.setBrush(fill);
      p.setPen(QPen(over ? QColor(255, 246, 210) : base.darker(190), over ? 1.2 : 0.8));
    }
    p.drawRoundedRect(body, rad, rad);
    if (!disabled && !down) {
      // The gloss starts 0.6 of the corner radius in from each side to stay clear of the round
      // ends. For a pill 20 high the radius is 9.4 and the inset 5.64.
      const QRectF gloss(body.left() + rad * 0.6, body.top() + 1, body.width() - rad * 1.2,
                         body.height() * 0.42);
      QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
      shine.setColorAt(0, QColor(255, 255, 255, 130));
      shine.setColorAt(1, QColor(255, 255, 255, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(shine);
      p.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
    }
    if (b.icon)
      b.icon(p, QRectF(left + shift, body.top() + 1.5 + shift, b.iconWidth, body.height() - 3), ink,
             state);
  });
  // Text at its own size, where hinting keeps small letters crisp, with a soft shadow.
  QPainter p(&picture);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The two extra units of width give the measured text some slack for rounding.
  const QRectF textBox(left + b.iconWidth + gap + shift, shift, textWidth + 2, b.size.height());
  const int flags = Qt::AlignLeft | Qt::AlignVCenter;
  if (!disabled) {
    // A rainbow pill has no single body colour to darken, so its shadow is a fixed brown. Two
    // passes make it soft: a strong one straight below and a fainter one slightly to the side.
    // Both must come before the label itself.
    const QColor shadow = b.rainbow ? QColor(90, 30, 40, 220) : withAlpha(base.darker(260), 230);
    drawText(p, textBox.translated(0, 1), b.text, font, shadow, flags);
    drawText(p, textBox.translated(0.6, 0.6), b.text, font, withAlpha(shadow, 120), flags);
  }
  drawText(p, textBox, b.text, font, ink, flags);
  return picture;
}

QImage drawHeldBar(QSize size, Glyph state) {
  return supersampled(size, 4, [&](QPainter& p) {
    const QRectF box = wholeOf(size);
    p.setPen(Qt::NoPen);
    if (state == Glyph::Disable) {
      p.setBrush(QColor(150, 146, 190, 110));
      // The disabled mark is a small dash in the middle: 60% of the width and 40% of the height,
      // so 12 x 2 in a bar of 20 x 5.
      p.drawRoundedRect(box.adjusted(box.width() * 0.2, box.height() * 0.3, -box.width() * 0.2,
                                     -box.height() * 0.3),
                        1, 1);
      // This leaves only the lambda; the picture with the dash is still returned.
      return;
    }
    const QColor base = state == Glyph::Down   ? QColor(0xd0, 0x60, 0x00)
                        : state == Glyph::Over ? QColor(0xff, 0xe0, 0x40)
                                               : QColor(0xff, 0xa8, 0x10);
    QLinearGradient fill(box.topLeft(), box.topRight());
    fill.setColorAt(0, withAlpha(base, 0));
    // The bar is solid over the middle 70% and fades out over 15% at each end, 3 pixels each for a
    // width of 20.
    fill.setColorAt(0.15, base);
    fill.setColorAt(0.85, base);
    fill.setColorAt(1, withAlpha(base, 0));
    p.setBrush(fill);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  });
}

QImage drawIconButton(QSize size, const IconPainter& icon, Glyph state) {
  return supersampled(size, 4, [&](QPainter& p) {
    const QRectF box = wholeOf(size);
    if (state == Glyph::Down) {
      // Pressed into a small dark hollow.
      QRadialGradient hollow(QPointF(box.center().x(), box.center().y() - box.height() * 0.15),
                             box.width() / 2);
      hollow.setColorAt(0, QColor(0, 0, 0, 40));
      hollow.setColorAt(0.8, QColor(0, 0, 0, 130));
      hollow.setColorAt(1, QColor(0, 0, 0, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(hollow);
      p.drawEllipse(box);
    }
    if (state == Glyph::Over) {
      QRadialGradient glow(box.center(), box.width() / 2);
      glow.setColorAt(0, QColor(255, 240, 180, 150));
      glow.setColorAt(1, QColor(255, 240, 180, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawEllipse(box);
    }
    // The icon must be set here, since there is no test for an empty one as in paintIcon. It is
    // painted after the hollow or glow, which would otherwise cover it.
    icon(p, box.adjusted(0.5, 0.5, -0.5, -0.5),
         state == Glyph::Disable ? QColor(150, 146, 190) : Qt::white, state);
  });
}

namespace icons {

void close(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const qreal d = s * 0.24;
  const QPointF c = box.center();
  p.setPen(roundPen(ink, s * 0.15));
  p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
  p.drawLine(QPointF(c.x() + d, c.y() - d), QPointF(c.x() - d, c.y() + d));
}

void fullscreen(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const qreal d = s * 0.28, arm = s * 0.16;
  p.setPen(roundPen(ink, s * 0.1));
  p.setBrush(Qt::NoBrush);
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      // The signs sx and sy pick one of four corners, and subtracting them times arm turns both
      // strokes back towards the centre. With s = 20 a corner lies 5.6 from the centre on each
      // axis and its arms are 3.2 long.
      const QPointF corner(c.x() + sx * d, c.y() + sy * d);
      QPainterPath bracket;
      bracket.moveTo(corner.x() - sx * arm, corner.y());
      bracket.lineTo(corner);
      bracket.lineTo(corner.x(), corner.y() - sy * arm);
      p.drawPath(bracket);
    }
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRoundedRect(QRectF(c.x() - s * 0.12, c.y() - s * 0.09, s * 0.24, s * 0.18), s * 0.03,
                    s * 0.03);
}

void minimise(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  p.setPen(roundPen(ink, s * 0.16));
  p.drawLine(QPointF(c.x() - s * 0.22, c.y() + s * 0.18),
             QPointF(c.x() + s * 0.22, c.y() + s * 0.18));
}

void restart(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const qreal r = s * 0.32;
  p.setPen(roundPen(ink, s * 0.12));
  p.setBrush(Qt::NoBrush);
  const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
  constexpr qreal kEnd = 70;  // degrees, counter-clockwise from three o'clock
  // Qt counts arcs in sixteenths of a degree, counter-clockwise. From 70 degrees the sweep of 285
  // ends at 355, which leaves a gap of 75 degrees for the arrow to point into.
  p.drawArc(circle, int(kEnd * 16), int(285 * 16));
  // Arrowhead at the arc's end, pointing along it (clockwise on screen).
  const qreal a = qDegreesToRadians(kEnd);
  // The sine is subtracted because y grows downwards on screen while the angle runs
  // counter-clockwise.
  const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  // The unit tangent for clockwise travel: at 70 degrees about (0.94, 0.34), right and slightly
  // down. The vector across is at right angles to it and points away from the centre, so it gives
  // the arrowhead its width.
  const QPointF along(std::sin(a), std::cos(a));
  const QPointF across(along.y(), -along.x());
  QPainterPath head;
  head.moveTo(end + along * s * 0.2);
  head.lineTo(end - along * s * 0.06 + across * s * 0.17);
  head.lineTo(end - along * s * 0.06 - across * s * 0.17);
  head.closeSubpath();
  p.setPen(roundPen(ink, s * 0.03));
  p.setBrush(ink);
  p.drawPath(head);
}

void gear(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  QPainterPath teeth;
  const int n = 8;
  for (int i = 0; i < n * 4; ++i) {
    // Each of the eight teeth takes four points, two on the outer radius and two on the inner,
    // 11.25 degrees apart. The half step puts the first two at -5.6 and +5.6 degrees, which
    // centres a tooth at three o'clock.
    const qreal a = 2 * M_PI * (i - 0.5) / (n * 4);
    const qreal r = (i % 4 < 2) ? s * 0.47 : s * 0.35;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    i == 0 ? teeth.moveTo(pt) : teeth.lineTo(pt);
  }
  teeth.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, s * 0.15, s * 0.15);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The hub is cut out of the path, so whatever lies behind the gear shows through.
  p.drawPath(teeth.subtracted(hole));
}

void players(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  auto person = [&](QPointF at, qreal k, const QColor& col) {
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(QPointF(at.x(), at.y() - s * 0.2 * k), s * 0.15 * k, s * 0.15 * k);
    QPainterPath torso;
    torso.moveTo(at.x() - s * 0.27 * k, at.y() + s * 0.34 * k);
    torso.cubicTo(at.x() - s * 0.27 * k, at.y() + s * 0.02 * k, at.x() + s * 0.27 * k,
                  at.y() + s * 0.02 * k, at.x() + s * 0.27 * k, at.y() + s * 0.34 * k);
    torso.closeSubpath();
    p.drawPath(torso);
  };
  // The rear figure goes first so that the front one overlaps it. It is smaller and has three
  // fifths of the ink's alpha (255 becomes 153), which also works with the translucent ink of a
  // shadow.
  person(QPointF(c.x() + s * 0.2, c.y() - s * 0.02), 0.85, withAlpha(ink, ink.alpha() * 3 / 5));
  person(QPointF(c.x() - s * 0.12, c.y() + s * 0.04), 1.0, ink);
}

void hideAway(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  // A closed eye with lashes: nobody is looking.
  const qreal w = s * 0.42;
  p.setPen(roundPen(ink, s * 0.08));
  p.setBrush(Qt::NoBrush);
  QPainterPath lid;
  lid.moveTo(c.x() - w, c.y() - s * 0.04);
  lid.quadTo(c.x(), c.y() + s * 0.36, c.x() + w, c.y() - s * 0.04);
  p.drawPath(lid);
  p.setPen(roundPen(ink, s * 0.06));
  for (int i = -2; i <= 2; ++i) {
    // The lashes start at 10, 30, 50, 70 and 90% of the lid's curve. Their sideways part grows
    // with i, from -0.1 s to +0.1 s, so they fan out while the middle one hangs straight.
    const qreal t = 0.5 + i * 0.2;
    const QPointF on = lid.pointAtPercent(t);
    const QPointF out(i * s * 0.05, s * 0.13);
    p.drawLine(on, on + out);
  }
}

void sevenColours(QPainter& p, const QRectF& box, const QColor&, Glyph state) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const qreal r = s * 0.13, ring = s * 0.29;
  for (int i = 0; i < 7; ++i) {
    QPointF at = c;
    if (i > 0) {
      // Ball 1 sits in the centre and balls 2 to 7 stand round it in steps of 60 degrees, starting
      // at the top. Neighbours are 0.29 s apart and, with outline, 0.285 s wide, so they just miss
      // touching; raising r or the pen width needs a larger ring.
      const qreal a = M_PI / 3 * (i - 1) - M_PI / 2;
      at += QPointF(ring * std::cos(a), ring * std::sin(a));
    }
    const QColor col = state == Glyph::Disable ? muted(ballColor(i + 1)) : ballColor(i + 1);
    p.setPen(QPen(col.darker(220), s * 0.025));
    p.setBrush(col);
    p.drawEllipse(at, r, r);
  }
}

void stopwatch(QPainter& p, const QRectF& box, const QColor& ink, Glyph state) {
  const qreal s = std::min(box.width(), box.height());
  // The centre is lowered by 5% to make room for the button on top of the watch.
  const QPointF c(box.center().x(), box.center().y() + s * 0.05);
  const qreal r = s * 0.33;
  p.setPen(roundPen(ink, s * 0.09));
  p.setBrush(state == Glyph::Disable ? Qt::NoBrush : QBrush(QColor(255, 255, 255, 60)));
  p.drawEllipse(c, r, r);
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() - r - s * 0.08));
  p.drawLine(QPointF(c.x() - s * 0.08, c.y() - r - s * 0.1),
             QPointF(c.x() + s * 0.08, c.y() - r - s * 0.1));
  p.setPen(roundPen(ink, s * 0.07));
  p.drawLine(c, QPointF(c.x(), c.y() - r * 0.65));
  p.drawLine(c, QPointF(c.x() + r * 0.45, c.y() + r * 0.2));
}

void smile(QPainter& p, const QRectF& box, const QColor& ink, Glyph state) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const qreal r = s * 0.38;
  const bool disabled = state == Glyph::Disable;
  p.setPen(QPen(disabled ? ink : QColor(0xa0, 0x60, 0x00), s * 0.05));
  p.setBrush(disabled ? QColor(0, 0, 0, 0) : QColor(0xff, 0xd8, 0x3a));
  p.drawEllipse(c, r, r);
  const QColor feature = disabled ? ink : QColor(0x5a, 0x30, 0x00);
  p.setPen(Qt::NoPen);
  p.setBrush(feature);
  p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.22), r * 0.12, r * 0.16);
  p.drawEllipse(QPointF(c.x() + r * 0.35, c.y() - r * 0.22), r * 0.12, r * 0.16);
  p.setPen(roundPen(feature, s * 0.06));
  p.setBrush(Qt::NoBrush);
  // The arc runs counter-clockwise from 200 to 340 degrees and so passes through 270, the bottom
  // of the circle: a smile and not a frown.
  p.drawArc(QRectF(c.x() - r * 0.55, c.y() - r * 0.45, r * 1.1, r * 1.0), 200 * 16, 140 * 16);
}

void bomb(QPainter& p, const QRectF& box, const QColor&, Glyph state) {
  const qreal s = std::min(box.width(), box.height());
  // The bomb sits left of and below the middle, which leaves the upper right corner for the fuse
  // and spark.
  const QPointF c(box.left() + s * 0.44, box.top() + s * 0.58);
  const qreal r = s * 0.36;
  const bool disabled = state == Glyph::Disable, armed = state == Glyph::Down;
  if (!disabled) {
    // A bomb to be had glows amber, an armed one red: held bombs show at a glance.
    const QColor heat = armed ? QColor(255, 60, 30) : QColor(255, 176, 40);
    QRadialGradient glow(c, r * 1.45);
    // The glow is strongest up to 0.6 * 1.45 = 0.87 r, which the ball painted next covers. What
    // remains visible is a halo fading out between r and 1.45 r.
    glow.setColorAt(0.6, withAlpha(heat, armed ? 200 : 150));
    glow.setColorAt(1, withAlpha(heat, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 1.45, r * 1.45);
  }
  drawGlossyBall(p, c, r, disabled ? QColor(0x6a, 0x66, 0x88) : QColor(0x30, 0x2c, 0x3c), false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, disabled ? 90 : 200));
  p.drawEllipse(QPointF(c.x() - r * 0.38, c.y() - r * 0.38), r * 0.18, r * 0.14);
  // Fuse and spark.
  p.setPen(roundPen(disabled ? QColor(0x90, 0x8c, 0xa8) : QColor(0xc8, 0x9a, 0x5a), s * 0.08));
  p.setBrush(Qt::NoBrush);
  QPainterPath fuse;
  fuse.moveTo(c.x() + r * 0.55, c.y() - r * 0.75);
  fuse.quadTo(c.x() + r * 0.8, c.y() - r * 1.25, c.x() + r * 1.15, c.y() - r * 1.15);
  p.drawPath(fuse);
  if (!disabled) {
    const QPointF spark(c.x() + r * 1.18, c.y() - r * 1.18);
    // The spark grows by 35% on hover or when armed; its star and bright core share the factor and
    // keep their proportions.
    const qreal k = state == Glyph::Over || armed ? 1.35 : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawPath(starPath(spark, s * 0.17 * k, s * 0.06 * k, 6));
    p.setBrush(QColor(255, 255, 220));
    p.drawEllipse(spark, s * 0.04 * k, s * 0.04 * k);
  }
}

void joker(QPainter& p, const QRectF& box, const QColor&, Glyph state) {
  const qreal s = std::min(box.width(), box.height());
  if (state == Glyph::Disable) {
    drawGlossyBall(p, box.center(), s * 0.42, QColor(0x5c, 0x58, 0x78), false);
    return;
  }
  paintBall(p, 8, box.center(), s * 0.44, false);
}

void fourBalls(QPainter& p, const QRectF& box, const QColor&, Glyph state) {
  // The radius is limited so that four balls fit side by side. A box of 40 x 12 gives min(6, 5) =
  // 5 and centres 5, 15, 25 and 35 from its left edge; a wider box spreads them out instead of
  // enlarging them past half its height.
  const qreal r = std::min(box.height() / 2, box.width() / 8);
  for (int i = 0; i < 4; ++i) {
    const QPointF at(box.left() + r + i * (box.width() - 2 * r) / 3, box.center().y());
    const QColor col = state == Glyph::Disable ? muted(ballColor(i + 1)) : ballColor(i + 1);
    drawGlossyBall(p, at, r * 0.95, col, false);
  }
}

void speaker(QPainter& p, const QRectF& box, const QColor& ink, Glyph state) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  QPainterPath body;
  body.moveTo(c.x() - s * 0.38, c.y() - s * 0.12);
  body.lineTo(c.x() - s * 0.2, c.y() - s * 0.12);
  body.lineTo(c.x() + s * 0.02, c.y() - s * 0.32);
  body.lineTo(c.x() + s * 0.02, c.y() + s * 0.32);
  body.lineTo(c.x() - s * 0.2, c.y() + s * 0.12);
  body.lineTo(c.x() - s * 0.38, c.y() + s * 0.12);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(body);
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(ink, s * 0.06));
  // The switch is down while sounds play: waves then, a cross when up.
  if (state == Glyph::Down) {
    for (int i = 1; i <= 2; ++i) {
      // The two waves have radii of 0.27 s and 0.40 s. Each arc covers 45 degrees either side of
      // three o'clock, so they open away from the speaker.
      const qreal r = s * (0.14 + 0.13 * i);
      p.drawArc(QRectF(c.x() - r + s * 0.06, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
  } else {
    p.drawLine(QPointF(c.x() + s * 0.16, c.y() - s * 0.14),
               QPointF(c.x() + s * 0.42, c.y() + s * 0.14));
    p.drawLine(QPointF(c.x() + s * 0.16, c.y() + s * 0.14),
               QPointF(c.x() + s * 0.42, c.y() - s * 0.14));
  }
}

void info(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  p.setPen(roundPen(ink, s * 0.1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, s * 0.42, s * 0.42);
  p.drawLine(QPointF(c.x(), c.y() - s * 0.02), QPointF(c.x(), c.y() + s * 0.24));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(c.x(), c.y() - s * 0.2), s * 0.07, s * 0.07);
}

void save(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  // A tick: everything chosen already took effect.
  QPainterPath tick;
  tick.moveTo(c.x() - s * 0.32, c.y() + s * 0.02);
  tick.lineTo(c.x() - s * 0.08, c.y() + s * 0.26);
  tick.lineTo(c.x() + s * 0.34, c.y() - s * 0.24);
  p.setPen(roundPen(ink, s * 0.14));
  // The brush must be off, because drawPath would also fill the area between the ends of this open
  // path.
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
}

void globe(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  const qreal r = s * 0.42;
  p.setPen(roundPen(ink, s * 0.06));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.drawEllipse(c, r * 0.45, r);
  p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
  p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
  // At half the radius a circle is 0.866 r wide to each side, so lines of 0.85 r end on the
  // globe's outline without sticking out.
  p.drawLine(QPointF(c.x() - r * 0.85, c.y() - r * 0.5),
             QPointF(c.x() + r * 0.85, c.y() - r * 0.5));
  p.drawLine(QPointF(c.x() - r * 0.85, c.y() + r * 0.5),
             QPointF(c.x() + r * 0.85, c.y() + r * 0.5));
}

// A rounded "play" triangle pointing right.
void play(QPainter& p, const QRectF& box, const QColor& ink, Glyph) {
  const qreal s = std::min(box.width(), box.height());
  const QPointF c = box.center();
  QPainterPath tri;
  tri.moveTo(c.x() - s * 0.28, c.y() - s * 0.38);
  tri.lineTo(c.x() + s * 0.4, c.y());
  tri.lineTo(c.x() - s * 0.28, c.y() + s * 0.38);
  tri.closeSubpath();
  // The outline has the same colour as the fill, and its round joins are what soften the corners.
  // It also enlarges the triangle by 0.06 s all round, so the tip reaches about 0.46 s from the
  // centre, still inside the box.
  p.setPen(roundPen(ink, s * 0.12));
  p.setBrush(ink);
  p.drawPath(tri);
}

}  // namespace icons

}  // namespace orbelia::lookgen
