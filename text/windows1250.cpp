/*
 * Converts between Windows-1250 bytes and UTF-8 through one table for the upper 128 bytes; the
 * lower half is the same in both. Going to UTF-8 indexes the table, going back searches it. Both
 * conversions from UTF-8 read a character with NextUtf8 and look it up with Windows1250Byte, and
 * differ in what they do when there is no byte for it.
 */
#include "text/windows1250.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace orbelia {

namespace {

// The characters of bytes 0x80..0xFF. The five bytes the code page leaves undefined stand for
// the control characters of the same number, so that every byte survives a round trip.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The next character of UTF-8 text at `pos`, which moves past it; U+FFFD for a bad sequence.
char32_t NextUtf8(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // `pos` must be inside the text. It moves even when the byte is bad, which keeps the callers'
  // loops from standing still.
  const unsigned char first = byte(pos++);
  if (first < 0x80) return first;
  // -1 marks 0x80..0xBF, continuation bytes that cannot start a character.
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead: five, four or three for one, two or three extra bytes. C5
  // 82 gives 5, then 5 * 64 + 2 = 0x142.
  char32_t c = first & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so in C3 78 the "x" is still read as the
    // next character.
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (byte(pos++) & 0x3F);
  }
  return c;
}

}  // namespace

std::string Windows1250ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    // Where char is signed, bytes from 0x80 up would be negative and index before the table.
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kHighHalf[b - 0x80]});
  }
  return out;
}

std::optional<uint8_t> Windows1250Byte(char32_t c) {
  if (c < 0x80) return static_cast<uint8_t>(c);
  // The table's entries are widened for the comparison, so a character above 0xFFFF matches none
  // of them. 0x0141 is found at index 35, which gives the byte 0x80 + 35 = 0xA3.
  const auto it = std::find(kHighHalf.begin(), kHighHalf.end(), c);
  if (it == kHighHalf.end()) return std::nullopt;
  return static_cast<uint8_t>(0x80 + (it - kHighHalf.begin()));
}

std::string Utf8ToWindows1250(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    // U+FFFD is not in the table, so a sequence NextUtf8 rejects takes the same way to
    // `replacement` as a character without a byte.
    const std::optional<uint8_t> b = Windows1250Byte(NextUtf8(text, pos));
    out += b ? static_cast<char>(*b) : replacement;
  }
  return out;
}

std::optional<std::string> Utf8ToWindows1250Exactly(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    // Checked before NextUtf8, which moves `pos` and looks only at the form of the continuation
    // bytes: it would read the overlong C1 81 as "A".
    if (WellFormedUtf8Length(text, pos) == 0) return std::nullopt;
    const std::optional<uint8_t> b = Windows1250Byte(NextUtf8(text, pos));
    // One character without a byte discards all that was converted so far. Empty text never gets
    // here and gives an empty string.
    if (!b) return std::nullopt;
    out += static_cast<char>(*b);
  }
  return out;
}

}  // namespace orbelia
