// The two check numbers of an upload record, shared by the game, which writes them, and the
// score service, which checks them. Kept apart so the service links nothing else of the game.
#pragma once

#include <cstdint>

namespace orbelia {

// The two check numbers that let the score service tell a typed-in record from one the game
// wrote. Both are fixed, documented transforms of the score with 32-bit wrap-around:
//   first  = (score * 7919 + 104729) XOR 0x5A17C3E9
//   second = rotate-left-13(score XOR 0x0B5E55ED) + 31 * score
// The score service computes the same two numbers to check an upload.
int32_t FirstCheckNumber(int32_t score);
int32_t SecondCheckNumber(int32_t score);

}  // namespace orbelia
