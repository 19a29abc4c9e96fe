/*
 * Translates between the integer colours and text position codes a skin carries and the state of
 * live widgets. Each colour setter writes the value twice: resolved into the palette, which is
 * what gets painted, and raw into a dynamic property. The matching getter prefers that property
 * and falls back to the palette, so a system colour reads back as the negative number it was given
 * as.
 */
#include "skins/apply/widget_skin_values.h"

#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <optional>

#include "skins/keys/key_values.h"

namespace orbelia {

// 0x000080FF gives red 255, green 128, blue 0. 0xFF000005 is negative as an int32_t, and its low
// byte 5 gives white.
QColor ColorOfSkinValue(int32_t value) {
  if (value < 0) {
    switch (value & 0xFF) {
      case 5:   // window background
      case 14:  // highlighted text
        return Qt::white;
      case 13:  // highlight
        return QColor(0x00, 0x78, 0xd7);
      case 15:  // button face
        return QColor(0xf0, 0xf0, 0xf0);
      default:  // the text colours
        return Qt::black;
    }
  }
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Alpha is dropped and the result is never negative, so a system colour cannot be recovered from a
// QColor alone.
int32_t SkinValueOfColor(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

int32_t SkinFontColor(const QWidget& w) {
  const QVariant given = w.property("fontColor");
  return given.isValid() ? given.toInt()
                         : SkinValueOfColor(w.palette().color(QPalette::WindowText));
}

void SetSkinFontColor(QWidget& w, int32_t value) {
  QPalette pal = w.palette();
  const QColor colour = ColorOfSkinValue(value);
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::Text, colour);
  pal.setColor(QPalette::ButtonText, colour);
  w.setPalette(pal);
  w.setProperty("fontColor", value);
}

int32_t SkinBaseColor(const QWidget& w) {
  const QVariant given = w.property("color");
  return given.isValid() ? given.toInt() : SkinValueOfColor(w.palette().color(QPalette::Base));
}

void SetSkinBaseColor(QWidget& w, int32_t value) {
  QPalette pal = w.palette();
  pal.setColor(QPalette::Base, ColorOfSkinValue(value));
  w.setPalette(pal);
  w.setProperty("color", value);
}

// pixelSize() is -1 for a font set in points; 10 points then give 10 * 96 / 72 = 13.33, rounded to
// 13.
int FontPixels(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize() : int(std::lround(f.pointSizeF() * 96 / 72));
}

namespace {

// The button's text positions are the window tables' ones, in the same order.
static_assert(int(TVtPngButton::tpNone) == int(skin::TextPosition::None) &&
              int(TVtPngButton::tpLeft) == int(skin::TextPosition::Left) &&
              int(TVtPngButton::tpRight) == int(skin::TextPosition::Right) &&
              int(TVtPngButton::tpAbove) == int(skin::TextPosition::Above) &&
              int(TVtPngButton::tpBelow) == int(skin::TextPosition::Below) &&
              int(TVtPngButton::tpOnGlyph) == int(skin::TextPosition::OnGlyph));

}  // namespace

int TextPosCodeOf(TVtPngButton::TTextPos pos) {
  return skin::TextPosCode(static_cast<skin::TextPosition>(pos));
}

// An unknown code leaves `position` as it was.
bool TextPosOfCode(int code, TVtPngButton::TTextPos& position) {
  const std::optional<skin::TextPosition> found = skin::TextPositionOfCode(code);
  if (found) position = static_cast<TVtPngButton::TTextPos>(*found);
  return found.has_value();
}

}  // namespace orbelia
