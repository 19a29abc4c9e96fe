/*
 * Turns an uploaded hex field into checked JPEG bytes, and builds the page link and the entity tag
 * for a stored photo. The functions share no state, and a refused upload comes back as an empty
 * string.
 */
#include "server/photo.h"

#include <cstdint>
#include <cstdio>

#include "server/form_body.h"

namespace orbelia::scores {

namespace {

int Nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string PhotoFromHex(std::string_view hex) {
  // Checked before anything is reserved. Eight digits make the four bytes that the two markers
  // need, so last - 1 below cannot wrap.
  if (hex.size() % 2 != 0 || hex.size() / 2 > kMaxPhotoBytes || hex.size() < 8) return {};
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = Nibble(hex[i]);
    const int low = Nibble(hex[i + 1]);
    if (high < 0 || low < 0) return {};
    bytes += static_cast<char>(high * 16 + low);
  }
  const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const size_t last = bytes.size() - 1;
  if (at(0) != 0xFF || at(1) != 0xD8 || at(last - 1) != 0xFF || at(last) != 0xD9) return {};
  return bytes;
}

std::string PhotoAddress(const ScoreEntry& e) {
  // The page is at /Score/toplist.php, beside kPhotoPath.
  return "photo.php?level=" + std::to_string(e.level) + "&m=" + PercentEncode(e.machine) +
         "&name=" + PercentEncode(e.name) + "&v=" + std::to_string(e.score);
}

std::string PhotoTag(std::string_view bytes) {
  // 64-bit FNV-1a: photos are small, and the tag only has to change with them.
  uint64_t hash = 0xcbf29ce484222325;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3;
  }
  char text[20];
  // Two quotes, 16 zero-padded digits and the final NUL take 19 of the 20 bytes.
  std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace orbelia::scores
