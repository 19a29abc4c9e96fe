// Values in the forms skin.all carries them, shared by every reader and writer of skins.
// Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "skins/window_tables.h"

namespace orbelia::skin {

// 0xAARRGGBB to the skin's 0x00BBGGRR.
int32_t SkinColorValue(uint32_t argb);
// A font size in pixels as FontSize: points at 96 pixels an inch when the reader's way back
// (points × 96 / 72, rounded) gives the same pixels; otherwise the negative pixel count, which
// the reader takes as pixels.
int32_t SkinFontSize(int pixels);
// TextPos codes: 0 above, 1 below, 2 left, 3 none, 4 right, 5 on the picture.
int TextPosCode(TextPosition position);
// None when the code is none of those.
std::optional<TextPosition> TextPositionOfCode(int code);

// The file a writer gives a button's state picture: "<control>_GlyphUp.png" and so on.
std::string GlyphFileName(std::string_view control, std::string_view glyphKey);

}  // namespace orbelia::skin
