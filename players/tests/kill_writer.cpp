// Saves a game over and over into the store file given as its argument, each save one
// transaction, until it is killed. It goes on from the generation already stored, and writes one
// byte to its standard output once its first save is committed.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "players/tests/saved_game_sample.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
    return 2;
  }
  try {
    orbelia::UserStore store(argv[1]);
    if (store.damage()) {
      std::fprintf(stderr, "%s\n", store.damage()->Message().c_str());
      return 3;
    }
    auto stored = orbelia::testing::ReadSampleSave(store);
    for (std::int32_t generation = stored ? stored->Punkty + 1 : 1;; ++generation) {
      orbelia::testing::WriteSampleSave(store, orbelia::testing::MakeSampleSave(generation));
      if (!stored || generation == stored->Punkty + 1) {
        if (write(STDOUT_FILENO, "s", 1) != 1) return 4;
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
