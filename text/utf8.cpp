/*
 * Encodes code points as UTF-8, and checks and repairs UTF-8 text. The check and the repair both
 * walk the text with WellFormedUtf8Length, which judges one sequence at a time; the check stops at
 * the first 0, while the repair writes U+FFFD and goes on.
 */
#include "text/utf8.h"

namespace orbelia {

// Expects a code point up to 0x10FFFF that is no surrogate; it does not check this itself.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC, for example, splits into 2, 02 and 2C and becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// `pos` must lie inside `s`, because the first byte is read before any length check.
size_t WellFormedUtf8Length(std::string_view s, size_t pos) {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = at(pos);
  if (b0 < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 are left out, since they could only lead overlong forms of characters below 0x80.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    // These narrower ranges refuse bad values without decoding them: E0 9F BF would be 0x7FF,
    // which fits in two bytes, and ED A0 80 would be the surrogate 0xD800.
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Has to come before the reads below, which would otherwise run past the end of a cut-off
  // sequence.
  if (pos + length > s.size()) return 0;
  if (at(pos + 1) < low || at(pos + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if ((at(pos + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool IsWellFormedUtf8(std::string_view s) {
  for (size_t pos = 0; pos < s.size();) {
    const size_t length = WellFormedUtf8Length(s, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view s) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::string out;
  out.reserve(s.size());
  for (size_t pos = 0; pos < s.size();) {
    const size_t length = WellFormedUtf8Length(s, pos);
    if (length == 0) {
      AppendUtf8(out, kReplacement);
      // Moves one byte only, so a good character right after a broken lead survives: E2 82 78
      // gives two replacements and then "x".
      ++pos;
    } else {
      out.append(s.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

}  // namespace orbelia
