/*
 * Converts colours, font sizes, text positions and picture names into their skin forms, and
 * position codes back again. One array serves both directions of the position codes, so its order
 * is the file format and must not change.
 */
#include "skins/keys/key_values.h"

#include <array>
#include <cmath>

namespace orbelia::skin {

namespace {

// The text positions by their code.
constexpr std::array kTextPositionOfCode = {TextPosition::Above, TextPosition::Below,
                                            TextPosition::Left,  TextPosition::None,
                                            TextPosition::Right, TextPosition::OnGlyph};

}  // namespace

int32_t SkinColorValue(uint32_t argb) {
  const uint32_t red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
  // Alpha is dropped and red moves to the low byte: 0xFFFF8000 becomes 0x000080FF, or 33023.
  return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

int32_t SkinFontSize(int pixels) {
  const int points = static_cast<int>(std::lround(pixels * 72.0 / 96.0));
  const int back = static_cast<int>(std::lround(points * 96.0 / 72.0));
  // 16 pixels give 12 points and return to 16; 14 give 11, which return as 15, so -14 is kept.
  return back == pixels ? points : -pixels;
}

int TextPosCode(TextPosition position) {
  for (size_t code = 0; code < kTextPositionOfCode.size(); ++code)
    if (kTextPositionOfCode[code] == position) return static_cast<int>(code);
  // The recursion ends at once, since None is in the array.
  return TextPosCode(TextPosition::None);
}

std::optional<TextPosition> TextPositionOfCode(int code) {
  if (code < 0 || code >= static_cast<int>(kTextPositionOfCode.size())) return std::nullopt;
  return kTextPositionOfCode[code];
}

std::string GlyphFileName(std::string_view control, std::string_view glyphKey) {
  return std::string(control) + "_" + std::string(glyphKey) + ".png";
}

}  // namespace orbelia::skin
