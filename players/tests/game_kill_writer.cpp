// Plays player 1's game into the store file given as its argument: each round changes the board
// and the score, saves the game and records the score in the table, until it is killed. It goes
// on from the score already saved, and writes one byte to its standard output once its first
// save is committed.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/testing/recording_effects.h"
#include "players/players.h"
#include "players/tests/game_kill_board.h"
#include "players/user_store.h"
#include "session/game_session.h"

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
    orbelia::QuietEffects effects;
    orbelia::Random random(1);
    orbelia::GameSession session(effects, random);
    orbelia::Players players(session, store);
    players.scores().today = [] { return std::string("15-12-2026"); };
    players.roster().FormCreate("PLK");
    // Scores above the default table's, so that every round takes its top row.
    const int32_t first = std::max(session.state().score(), 1000) + 1;
    for (int32_t round = first;; ++round) {
      orbelia::testing::LayKillBoard(session.game(), round);
      players.games().ZapiszUsera(1);
      session.game().state.LastScore = round;
      players.scores().Zapisz_Wynik();
      if (round == first && write(STDOUT_FILENO, "s", 1) != 1) return 4;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
