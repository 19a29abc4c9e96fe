// A player's game saved and loaded, a table stored, and the program's close, on a store file in
// a temporary folder: what the player waits for at these moments.
#include <benchmark/benchmark.h>

#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "players/players.h"
#include "players/tests/store_temp_dir.h"
#include "players/user_store.h"
#include "session/game_session.h"

namespace orbelia {
namespace {

// Each benchmark builds its own players on a store file in a temporary folder, prepares what it
// needs, and then times one repeated call. Setup stays outside the timed loop, so opening the
// store and filling the tables are not counted. The loop reuses the same objects and file, so the
// figures are for repeated calls, not for a first one.
struct PlayersOnFile {
  PlayersOnFile() : store(dir.path() / "orbelia.sqlite"), random(3), session(effects, random) {
    players = std::make_unique<Players>(session, store);
    players->scores().today = [] { return std::string("15-12-2026"); };
    players->roster().FormCreate("PLK");
    SetBoard(session.game(), std::string(40, '3') + std::string(41, '0'));
    session.game().SetScore(4321);
  }
  // Declared first so that it outlives the store, whose file lies in it.
  testing::StoreTempDir dir;
  UserStore store;
  QuietEffects effects;
  Random random;
  GameSession session;
  std::unique_ptr<Players> players;
};

void BM_SaveGame(benchmark::State& state) {
  PlayersOnFile p;
  for (auto _ : state) p.players->games().ZapiszUsera(1);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  PlayersOnFile p;
  // One save up front gives every timed load a stored game to read.
  p.players->games().ZapiszUsera(1);
  for (auto _ : state) p.players->games().WczytajUsera(1);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

void BM_StoreTable(benchmark::State& state) {
  PlayersOnFile p;
  for (auto _ : state) p.players->scores().StoreTable();
}
BENCHMARK(BM_StoreTable)->Unit(benchmark::kMicrosecond);

void BM_ProgramClose(benchmark::State& state) {
  PlayersOnFile p;
  for (auto _ : state) p.players->roster().ProgramClose();
}
BENCHMARK(BM_ProgramClose)->Unit(benchmark::kMicrosecond);

void BM_AllPlayersList(benchmark::State& state) {
  PlayersOnFile p;
  for (int slot = 1; slot <= 5; ++slot) {
    p.players->roster().BtnUserChange(slot);
    // Ten results for each of five players, and adding the slot keeps all fifty different: slot 3
    // gets 1003, 2003 and so on to 10003.
    for (int score = 1000; score < 11000; score += 1000) {
      p.session.game().state.LastScore = score + slot;
      p.players->scores().Zapisz_Wynik();
    }
  }
  // The mode is switched before timing, so the loop measures only the repeated call on the
  // combined list.
  p.players->scores().BtnListClick(static_cast<int>(ListMode::ALL));
  for (auto _ : state) p.players->scores().Kursor_Na_Wynik();
}
BENCHMARK(BM_AllPlayersList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbelia

BENCHMARK_MAIN();
