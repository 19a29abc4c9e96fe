// A stand-in for a saved game: a dozen values written in one transaction, the last of them a
// checksum of the others. Every value follows from one generation number, so a reader can tell
// a whole save from a mix of two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "players/user_store.h"

namespace orbelia::testing {

struct SampleSave {
  std::int32_t LastUser = 0;  // in the program key; the rest in the player's key
  std::string SaveP, SaveC, SaveB, N0;
  std::int32_t UserBalls = 0, UserSkin = 0, PktC = 0, Punkty = 0, TB1 = 0, P0 = 0;
  std::int32_t Vantor = 0;

  bool operator==(const SampleSave&) const = default;
};

// The save of one generation (Punkty is the generation), with its checksum.
SampleSave MakeSampleSave(std::int32_t generation);
std::int32_t SampleChecksum(const SampleSave& save);

// Writes all twelve values in one transaction.
void WriteSampleSave(UserStore& store, const SampleSave& save);
// The same twelve writes, each its own transaction (or part of the caller's).
void WriteSampleValues(UserStore& store, const SampleSave& save);
// Nothing when the player's key does not exist; missing values read as their defaults.
std::optional<SampleSave> ReadSampleSave(UserStore& store);

}  // namespace orbelia::testing
