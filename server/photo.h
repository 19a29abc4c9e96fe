// Player photos: uploaded as hexadecimal text, kept as JPEG bytes, shown inline as base64.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbelia::scores {

inline constexpr size_t kMaxPhotoBytes = 64 * 1024;

// The JPEG bytes of a photo field, or empty when the field is not hexadecimal, is not a JPEG
// (FF D8 at the start, FF D9 at the end) or is larger than kMaxPhotoBytes.
std::string PhotoFromHex(std::string_view hex);

std::string Base64(std::string_view bytes);

}  // namespace orbelia::scores
