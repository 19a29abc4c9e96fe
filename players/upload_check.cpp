/*
 * Does the arithmetic on the unsigned form of the score, so negative scores and overflow wrap
 * around instead of being undefined.
 */
#include "players/upload_check.h"

#include <bit>

namespace orbelia {

int32_t FirstCheckNumber(int32_t score) {
  const uint32_t s = static_cast<uint32_t>(score);
  return static_cast<int32_t>((s * 7919u + 104729u) ^ 0x5A17C3E9u);
}

int32_t SecondCheckNumber(int32_t score) {
  const uint32_t s = static_cast<uint32_t>(score);
  return static_cast<int32_t>(std::rotl(s ^ 0x0B5E55EDu, 13) + 31u * s);
}

}  // namespace orbelia
