// Time of a saved game's dozen values written in one transaction and read back, and of opening
// the store, on a file in the temporary folder.
#include <benchmark/benchmark.h>

#include "players/store_layout.h"
#include "players/tests/saved_game_sample.h"
#include "players/tests/store_temp_dir.h"
#include "players/user_store.h"

namespace orbelia {
namespace {

void BM_SaveDozenValues(benchmark::State& state) {
  testing::StoreTempDir dir;
  UserStore store(dir.path() / "orbelia.sqlite");
  std::int32_t generation = 0;
  for (auto _ : state) testing::WriteSampleSave(store, testing::MakeSampleSave(++generation));
}
BENCHMARK(BM_SaveDozenValues);

// The same twelve writes, each its own transaction: what the save would cost without one scope.
void BM_SaveDozenValuesOneByOne(benchmark::State& state) {
  testing::StoreTempDir dir;
  UserStore store(dir.path() / "orbelia.sqlite");
  std::int32_t generation = 0;
  for (auto _ : state) testing::WriteSampleValues(store, testing::MakeSampleSave(++generation));
}
BENCHMARK(BM_SaveDozenValuesOneByOne);

void BM_ReadDozenValues(benchmark::State& state) {
  testing::StoreTempDir dir;
  UserStore store(dir.path() / "orbelia.sqlite");
  testing::WriteSampleSave(store, testing::MakeSampleSave(1));
  for (auto _ : state) benchmark::DoNotOptimize(testing::ReadSampleSave(store));
}
BENCHMARK(BM_ReadDozenValues);

// The same reads seeing one state of the file, as a load that must not meet half of a save.
void BM_ReadDozenValuesInOneTransaction(benchmark::State& state) {
  testing::StoreTempDir dir;
  UserStore store(dir.path() / "orbelia.sqlite");
  testing::WriteSampleSave(store, testing::MakeSampleSave(1));
  for (auto _ : state) {
    StoreTransaction transaction(store);
    benchmark::DoNotOptimize(testing::ReadSampleSave(store));
    transaction.Commit();
  }
}
BENCHMARK(BM_ReadDozenValuesInOneTransaction);

void BM_OpenStore(benchmark::State& state) {
  testing::StoreTempDir dir;
  const auto file = dir.path() / "orbelia.sqlite";
  {
    UserStore store(file);
    for (int slot = 1; slot <= 5; ++slot)
      testing::WriteSampleSave(store, testing::MakeSampleSave(slot));
  }
  for (auto _ : state) {
    UserStore store(file);
    benchmark::DoNotOptimize(store.KeyExists("\\Software\\Orbelia"));
  }
}
BENCHMARK(BM_OpenStore);

}  // namespace
}  // namespace orbelia

BENCHMARK_MAIN();
