// Player photos: uploaded as hexadecimal text, kept as JPEG bytes, served each at an address of
// its own that browsers may keep.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/score_store.h"

namespace orbelia::scores {

inline constexpr size_t kMaxPhotoBytes = 64 * 1024;

// The JPEG bytes of a photo field, or empty when the field is not hexadecimal, is not a JPEG
// (FF D8 at the start, FF D9 at the end) or is larger than kMaxPhotoBytes.
std::string PhotoFromHex(std::string_view hex);

inline constexpr const char* kPhotoPath = "/Score/photo.php";

// The address of an entry's photo, relative to the world list page. Only a better score
// replaces a photo, so the score in the address gives a new photo a new address, and an address
// may be kept for long.
std::string PhotoAddress(const ScoreEntry& entry);

// An entity tag of the photo's bytes, quoted as HTTP wants it.
std::string PhotoTag(std::string_view bytes);

}  // namespace orbelia::scores
