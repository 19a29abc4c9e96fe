// A program killed at any moment while it saves leaves the store holding one whole save: the one
// before or the one being written, never a mix, and the store opens as a good one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "players/tests/kill_child.h"
#include "players/tests/saved_game_sample.h"
#include "players/tests/store_temp_dir.h"
#include "players/user_store.h"

namespace orbelia {
namespace {

TEST(StoreKillTest, EveryKillLeavesOneWholeSave) {
  const int kKills = 250;
  testing::StoreTempDir dir;
  const std::string file = (dir.path() / "orbelia.sqlite").string();
  std::mt19937 random(20261215);
  // Every fifth kill lands anywhere from the start (opening, recovering the journal); the others
  // wait for the run's first save and then land among the following saves.
  std::uniform_int_distribution<int> start_delay_us(0, 15000);
  std::uniform_int_distribution<int> save_delay_us(0, 3000);

  std::int32_t last_generation = 0;
  int kills = 0;
  int kills_among_saves = 0;
  for (int round = 0; round < kKills; ++round) {
    const bool among_saves = round % 5 != 0;
    const testing::Writer writer = testing::StartWriter(STORE_KILL_WRITER, file);
    ASSERT_GT(writer.pid, 0);
    if (among_saves) {
      char signal_byte = 0;
      ASSERT_EQ(read(writer.output, &signal_byte, 1), 1)
          << "round " << round << ": the writer stopped before saving";
      std::this_thread::sleep_for(std::chrono::microseconds(save_delay_us(random)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(start_delay_us(random)));
    }
    ASSERT_EQ(kill(writer.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
    close(writer.output);
    // A writer that stopped on its own met an error: that is a failure too.
    ASSERT_TRUE(WIFSIGNALED(status))
        << "round " << round << ": the writer exited with status " << WEXITSTATUS(status);
    ++kills;
    kills_among_saves += among_saves;

    UserStore store(file);
    ASSERT_FALSE(store.damage().has_value())
        << "round " << round << ": " << store.damage()->Message();
    const auto save = testing::ReadSampleSave(store);
    if (!save) {
      ASSERT_EQ(last_generation, 0) << "round " << round << ": a committed save vanished";
      continue;
    }
    ASSERT_TRUE(*save == testing::MakeSampleSave(save->Punkty))
        << "round " << round << ": values of different saves";
    ASSERT_EQ(save->Vantor, testing::SampleChecksum(*save)) << "round " << round;
    ASSERT_GE(save->Punkty, last_generation) << "round " << round << ": a committed save was lost";
    if (among_saves) {
      // The writer said its first save was committed: it must be there.
      ASSERT_GT(save->Punkty, last_generation)
          << "round " << round << ": a committed save was lost";
    }
    last_generation = save->Punkty;
  }
  std::printf("kills: %d (%d after a save of that run), saves committed in all: %d\n", kills,
              kills_among_saves, last_generation);
  ::testing::Test::RecordProperty("kills", kills);
  ::testing::Test::RecordProperty("saves", last_generation);
}

}  // namespace
}  // namespace orbelia
