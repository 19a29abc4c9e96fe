// Windows-1250, the Central European code page that the game's stored texts and skin files use
// for everything beyond ASCII. Our strings are UTF-8; these convert at the edges.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbelia {

// Each byte as its character, in UTF-8. Every byte has one, so nothing is lost.
std::string Windows1250ToUtf8(std::string_view bytes);
// The byte of one character, or nothing when the code page has no such character.
std::optional<uint8_t> Windows1250Byte(char32_t c);
// UTF-8 text as bytes; characters the code page lacks (and broken UTF-8) become `replacement`.
std::string Utf8ToWindows1250(std::string_view text, char replacement = '?');
// UTF-8 text as bytes when the code page holds every character of it; nothing when a character
// (or a broken UTF-8 sequence) would be lost.
std::optional<std::string> Utf8ToWindows1250Exactly(std::string_view text);

}  // namespace orbelia
