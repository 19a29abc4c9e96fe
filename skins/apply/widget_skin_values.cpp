#include "skins/apply/widget_skin_values.h"

#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace orbelia {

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

int FontPixels(const QFont& f) {
  return f.pixelSize() > 0 ? f.pixelSize() : int(std::lround(f.pointSizeF() * 96 / 72));
}

int TextPosCodeOf(TVtPngButton::TTextPos pos) {
  switch (pos) {
    case TVtPngButton::tpAbove:
      return 0;
    case TVtPngButton::tpBelow:
      return 1;
    case TVtPngButton::tpLeft:
      return 2;
    case TVtPngButton::tpNone:
      return 3;
    case TVtPngButton::tpRight:
      return 4;
    case TVtPngButton::tpOnGlyph:
      return 5;
  }
  return 3;
}

bool TextPosOfCode(int code, TVtPngButton::TTextPos& position) {
  static constexpr TVtPngButton::TTextPos kCodes[] = {
      TVtPngButton::tpAbove, TVtPngButton::tpBelow, TVtPngButton::tpLeft,
      TVtPngButton::tpNone,  TVtPngButton::tpRight, TVtPngButton::tpOnGlyph};
  if (code < 0 || code > 5) return false;
  position = kCodes[code];
  return true;
}

}  // namespace orbelia
