/*
 * Paints the button in one pass from the shared Data. paintEvent first settles FState and the
 * glyph state from the enabled flag and the latch, so painting itself changes state that other
 * code reads. It then draws in layers: background, bevel, picture with drop-down arrow, and
 * caption last. Sizes and positions come from the layout helpers; the code here only adds the
 * small shifts for a pressed look.
 */
#include <qdrawutil.h>
#include <QPainter>

#include "controls/src/png_button_layout.h"
#include "controls/src/vt_png_button_data.h"

namespace orbelia {

namespace {

TVtPngButton::TGlyphState GlyphForState(TButtonState state) {
  switch (state) {
    case TButtonState::bsDisabled:
      return TVtPngButton::gsDisabled;
    case TButtonState::bsDown:
      return TVtPngButton::gsDown;
    case TButtonState::bsUp:
    case TButtonState::bsExclusive:
      break;
  }
  return TVtPngButton::gsUp;
}

// An empty state picture falls back to the up picture.
const QImage& PictureForGlyph(TVtPngButton::TGlyphState glyph, const TVtPngButton& button) {
  // The pointer refers to a picture the button holds, so nothing is copied. If the up picture is
  // null too, a null image comes back and drawing it does nothing.
  const QImage* picture = &button.GlyphUp();
  if (glyph == TVtPngButton::gsDisabled) picture = &button.GlyphDisable();
  if (glyph == TVtPngButton::gsDown) picture = &button.GlyphDown();
  if (glyph == TVtPngButton::gsOver) picture = &button.GlyphOver();
  return picture->isNull() ? button.GlyphUp() : *picture;
}

// The flags centre the text across and pin it to the top, so its height on the button depends only
// on the rectangle from CaptionLine.
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextExpandTabs;

}  // namespace

void TVtPngButton::paintEvent(QPaintEvent*) {
  Data& f = *d_;
  const bool enabled = isEnabled();

  // The state follows the enabled flag and the latched Down first, then picks the picture.
  if (!enabled) {
    f.FState = TButtonState::bsDisabled;
    if (f.FGlyphState != gsNone) ChangeGlyphState(gsDisabled);
    // A press in progress ends here, so enabling the button again does not resume it.
    f.FDragging = false;
  } else if (f.FState == TButtonState::bsDisabled) {
    f.FState = f.FDown ? TButtonState::bsExclusive : TButtonState::bsUp;
  }
  if (f.FDown && enabled) f.FState = TButtonState::bsDown;
  // gsOver and gsNone are left alone, so a repaint neither ends the hover picture nor brings back
  // a picture that was switched off.
  if (f.FGlyphState != gsOver && f.FGlyphState != gsNone) ChangeGlyphState(GlyphForState(f.FState));

  // Colours come from the normal group: an engraved caption must not fade with the widget.
  const QPalette& pal = palette();

  QPainter painter(this);
  painter.setFont(font());
  if (!f.FTransparent) painter.fillRect(rect(), pal.color(QPalette::Normal, backgroundRole()));

  const bool pressedLook =
      f.FState == TButtonState::bsDown || f.FState == TButtonState::bsExclusive;
  // A flat button gets its edge only while hovered or latched, whatever FBorder says.
  const bool bevel =
      (f.FBorder && !IsFlat()) || ((f.FMouseInControl || f.FDown) && enabled && IsFlat());
  if (bevel) {
    QPalette edge = pal;
    edge.setCurrentColorGroup(QPalette::Normal);
    const QBrush face = pal.brush(QPalette::Normal, QPalette::Button);
    // With a null brush the panel draws just its edge, which keeps the middle of a transparent
    // button see-through.
    qDrawShadePanel(&painter, rect(), edge, pressedLook, 1, f.FTransparent ? nullptr : &face);
  }

  const QColor arrowColor = pal.color(QPalette::Normal, QPalette::ButtonText);
  QRect captionArea = rect();
  if (f.FGlyphState == gsNone) {
    if (f.FDropDownMenu) {
      const QPoint at = f.FMenuTracking ? QPoint(width() - 9, height() / 2 + 1)
                                        : QPoint(width() - 10, height() / 2);
      DrawDropDownArrow(painter, at, arrowColor);
    }
  } else {
    const QImage& picture = PictureForGlyph(f.FGlyphState, *this);
    const PngButtonLayout layout = PlacePicture(f.FTextPosition, size(), picture.size());
    captionArea = layout.captionArea;
    QPoint at = layout.picture;
    // FDown is tested as well because a disabled latched button has state bsDisabled but must
    // still look pushed in.
    if ((f.FState == TButtonState::bsDown || f.FDown) && f.FBorder) at += QPoint(1, 1);
    // The margin is added to the computed x: a picture placed at 10 with margin 4 lands at 14,
    // while -1 means no shift.
    if (f.FMargin != -1) at.rx() += f.FMargin;
    painter.drawImage(at, picture);  // source-over: the picture's alpha shows the background
    if (f.FDropDownMenu && f.FMarkDropDown)
      DrawDropDownArrow(painter, at + QPoint(picture.width(), picture.height() / 2), arrowColor);
  }

  if (f.FTextPosition == tpNone) return;
  QRect line = CaptionLine(captionArea, painter.fontMetrics().height());
  if (enabled) {
    if (f.FState == TButtonState::bsDown && f.FBorder) line.translate(1, 1);
    // This adds to the border shift, so a pressed caption on the glyph moves by (2, 2) when there
    // is a border.
    if (f.FState == TButtonState::bsDown && f.FTextPosition == tpOnGlyph) line.translate(1, 1);
    if (f.FShadow) {
      painter.setPen(f.FShadowColor);
      painter.drawText(line.translated(1, 1), kCaptionFlags, f.FCaption);
    }
    painter.setPen(pal.color(QPalette::Normal, foregroundRole()));
    painter.drawText(line, kCaptionFlags, f.FCaption);
  } else {
    if (f.FDown && f.FBorder) line.translate(1, 1);
    painter.setPen(pal.color(QPalette::Normal, QPalette::Light));
    // The light copy goes first, one pixel down and right, so that the dark text covers it and
    // looks engraved.
    painter.drawText(line.translated(1, 1), kCaptionFlags, f.FCaption);
    painter.setPen(pal.color(QPalette::Normal, QPalette::Dark));
    painter.drawText(line, kCaptionFlags, f.FCaption);
  }
}

}  // namespace orbelia
