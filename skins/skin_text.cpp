// From the bytes of skin.all to UTF-8 lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skins/skin_file.h"
#include "skins/skin_grammar.h"
#include "text/utf8.h"
#include "text/windows1250.h"

namespace orbelia::skin {

namespace {

using grammar::kUtf16BeMark;
using grammar::kUtf16LeMark;
using grammar::kUtf8Mark;
constexpr char32_t kReplacement = 0xFFFD;

// Expects the bytes after the mark. A surrogate pair becomes one character, while a lone surrogate
// or a leftover byte becomes U+FFFD, so damaged input never stops the decoding.
std::string Utf16ToUtf8(std::string_view s, bool bigEndian) {
  const auto unit = [&](size_t i) {
    const auto a = static_cast<unsigned char>(s[i]);
    const auto b = static_cast<unsigned char>(s[i + 1]);
    return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  for (; i + 1 < s.size(); i += 2) {
    const char16_t u = unit(i);
    // The low half lies in bytes i + 2 and i + 3, so both must exist before it is read.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      const char16_t next = unit(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (next - 0xDC00));
        // Together with the loop's own step this passes all four bytes of the pair.
        i += 2;
        continue;
      }
    }
    const bool surrogate = u >= 0xD800 && u <= 0xDFFF;
    AppendUtf8(out, surrogate ? kReplacement : char32_t{u});
  }
  if (i < s.size()) AppendUtf8(out, kReplacement);  // an odd byte at the end
  return out;
}

}  // namespace

std::string DecodeSkinText(std::string_view bytes) {
  // The mark is cut off, as a "[" behind it would not be seen as opening a section.
  if (bytes.starts_with(kUtf8Mark)) return ValidUtf8(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LeMark)) return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with(kUtf16BeMark)) return Utf16ToUtf8(bytes.substr(2), true);
  return Windows1250ToUtf8(bytes);
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = grammar::SplitLineViews(text);
  // Copies each view into a string, so the result does not depend on the text staying alive.
  return {views.begin(), views.end()};
}

namespace grammar {

std::vector<std::string_view> SplitLineViews(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF counts as one break: "a\r\n\nb\n" gives "a", "" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view FirstCharacters(std::string_view utf8, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Every byte but a continuation byte starts a character.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    // Stops at the first byte of the character after the last one wanted: "ażb" with count 2 is
    // cut at byte 3, keeping both bytes of "ż".
    if (seen++ == count) return utf8.substr(0, i);
  }
  return utf8;
}

}  // namespace grammar

}  // namespace orbelia::skin
