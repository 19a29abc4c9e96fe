// A control's properties in the forms skin.all carries them: colours as 0x00BBGGRR (negative:
// a system colour), fonts in points at 96 pixels an inch, TextPos codes. The skin pass reads
// them into widgets; the control dump and the skin editor's writer read them back.
#pragma once

#include <QColor>
#include <cstdint>

#include "controls/vt_png_button.h"

class QFont;
class QWidget;

namespace orbelia {

// 0x00BBGGRR, or a system colour by the index in the low byte of a negative value.
QColor ColorOfSkinValue(int32_t value);
int32_t SkinValueOfColor(const QColor& colour);

// The font colour a skin gave the control, else its text colour, as a skin value.
int32_t SkinFontColor(const QWidget& w);
// Sets the text colours and remembers the skin value (system colours stay as they were given).
void SetSkinFontColor(QWidget& w, int32_t value);
// The background colour a skin gave an edit box or list, else its base colour.
int32_t SkinBaseColor(const QWidget& w);
void SetSkinBaseColor(QWidget& w, int32_t value);

// The font's height in pixels, whether it was given in pixels or points.
int FontPixels(const QFont& font);

// TextPos codes, as skin::TextPosCode gives them.
int TextPosCodeOf(TVtPngButton::TTextPos position);
// Null when the code is none of those.
bool TextPosOfCode(int code, TVtPngButton::TTextPos& position);

}  // namespace orbelia
