// Speed of the rules: the move search with its clean-up, line detection, and whole games of
// random legal moves played headless.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/game.h"
#include "engine/headless.h"
#include "engine/testing/recording_effects.h"

namespace orbelia {
namespace {

struct MoveCase {
  BoardCells board;
  int from, to;
};

// Half-full random boards, each with a ball and a free destination picked at random.
std::vector<MoveCase> HalfFullBoards(int count) {
  QuietEffects fx;
  Random random(1);
  Game game(fx, random);
  std::mt19937 pick(42);
  std::vector<MoveCase> cases;
  while (static_cast<int>(cases.size()) < count) {
    std::string b(81, '0');
    for (char& c : b)
      if (pick() % 2) c = static_cast<char>('1' + pick() % 7);
    SetBoard(game, b);
    std::vector<int> balls, holes;
    for (int i = 1; i <= 81; ++i) (b[i - 1] == '0' ? holes : balls).push_back(i);
    if (balls.empty() || holes.empty()) continue;
    cases.push_back(
        {game.state.BoardGrid, balls[pick() % balls.size()], holes[pick() % holes.size()]});
  }
  return cases;
}

void BM_Ruch(benchmark::State& st) {
  QuietEffects fx;
  Random random(1);
  Game game(fx, random);
  const std::vector<MoveCase> cases = HalfFullBoards(256);
  size_t i = 0, failed = 0;
  for (auto _ : st) {
    const MoveCase& c = cases[i++ % cases.size()];
    game.state.BoardGrid = c.board;
    game.Ruch(c.from, c.to);
    failed += game.state.MoveFailed;
    benchmark::DoNotOptimize(game.state.RouteCount);
  }
  st.counters["failed%"] = 100.0 * failed / std::max<size_t>(i, 1);
}
BENCHMARK(BM_Ruch);

void BM_Trafiony(benchmark::State& st) {
  QuietEffects fx;
  Random random(1);
  Game game(fx, random);
  // A cross of two lines through the centre, among other balls.
  SetBoard(game,
           "123412341"
           "234123412"
           "341151234"
           "412315123"
           "111111111"
           "234151234"
           "341251341"
           "412353412"
           "123452123");
  const ColorTable grid = game.state.ColorGrid;
  const bool strike = st.range(0) != 0;
  for (auto _ : st) {
    game.state.ColorGrid = grid;
    benchmark::DoNotOptimize(strike ? game.Trafiony(5, 5, 1) : game.Trafiony(1, 1, 1));
  }
}
BENCHMARK(BM_Trafiony)->Arg(0)->Arg(1)->ArgName("strike");

// Whole games: random legal moves until the board fills up and a new game begins.
void BM_SelfPlay(benchmark::State& st) {
  QuietEffects fx;
  Random random(7);
  Game game(fx, random);
  std::mt19937 pick(99);
  game.StartUp();
  game.Restart();
  int64_t moves = 0, games = 0;
  for (auto _ : st) {
    const uint32_t startGame = game.state.GameNumber;
    while (game.state.GameNumber == startGame) {
      std::vector<int> balls, holes;
      for (int i = 1; i <= 81; ++i) (game.state.BoardGrid[i].color ? balls : holes).push_back(i);
      bool moved = false;
      for (int attempt = 0; attempt < 50 && !moved && !holes.empty(); ++attempt) {
        game.Ruch(balls[pick() % balls.size()], holes[pick() % holes.size()]);
        moved = !game.state.MoveFailed;
      }
      if (!moved) {
        game.Restart();
        break;
      }
      Settle(game);
      ++moves;
    }
    ++games;
  }
  st.counters["moves/s"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  st.counters["moves/game"] = static_cast<double>(moves) / std::max<int64_t>(games, 1);
}
BENCHMARK(BM_SelfPlay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbelia

BENCHMARK_MAIN();
