// The player's game and table stay whole however the program is stopped: a child that saves and
// records in a loop is killed at random moments; after each kill the store opens, the saved game
// loads and passes its checksum, its board belongs to its score, and no recorded result is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/testing/recording_effects.h"
#include "players/players.h"
#include "players/tests/game_kill_board.h"
#include "players/tests/kill_child.h"
#include "players/tests/store_temp_dir.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

TEST(GameKillTest, EveryKillLeavesALoadableGameAndTable) {
  const int kKills = 200;
  testing::StoreTempDir dir;
  const std::string file = (dir.path() / "orbelia.sqlite").string();
  std::mt19937 random(1215);
  std::uniform_int_distribution<int> delay_us(0, 20000);

  int32_t last = 0;
  int32_t lastBest = 0;
  for (int round = 0; round < kKills; ++round) {
    const testing::Writer writer = testing::StartWriter(GAME_KILL_WRITER, file);
    ASSERT_GT(writer.pid, 0);
    if (round % 4 != 0) {
      char signal_byte = 0;
      ASSERT_EQ(read(writer.output, &signal_byte, 1), 1) << "round " << round;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(kill(writer.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
    close(writer.output);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": status " << WEXITSTATUS(status);

    UserStore store(file);
    ASSERT_FALSE(store.damage().has_value()) << "round " << round;
    QuietEffects effects;
    Random dice(1);
    GameSession session(effects, dice);
    Players players(session, store);
    if (!store.KeyExists("\\Software\\Orbelia\\1")) continue;  // killed before the first save
    players.games().WczytajUsera(1);
    ASSERT_FALSE(players.games().lastLoadDamaged()) << "round " << round;
    const int32_t score = session.state().score();
    ASSERT_GE(score, last) << "round " << round << ": a committed save was lost";
    if (score > 0) {
      ASSERT_EQ(BoardString(session.game()), testing::KillBoard(score)) << "round " << round;
      // The table is stored after the game: it holds this game's score or an earlier one,
      // never less than it held after the previous kill.
      const int32_t best = players.scores().grid().Score(1);
      ASSERT_LE(best, score) << "round " << round;
      ASSERT_GE(best, lastBest) << "round " << round << ": a recorded result was lost";
      lastBest = best;
    }
    last = score;
  }
  std::printf("kills: %d, rounds saved in all: %d\n", kKills, last);
  ::testing::Test::RecordProperty("kills", kKills);
}

}  // namespace
}  // namespace orbelia
