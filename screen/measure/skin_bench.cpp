// CPU time of applying a whole skin to the three windows (every control's keys, the pictures, the
// board display restarted), alternating the shipped skins so each pass changes everything; of the
// first switch from the built-in look; and of reading one skin.all. Offscreen; run by hand:
// orbelia_skin_bench [--benchmark_repetitions=5].
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "program.h"
#include "skin_file.h"
#include "sound_list.h"

namespace orbelia {
namespace {

class QuietOutput : public SoundOutput {
 public:
  void Play(int) override {}
};

void BM_ApplyWholeSkin(benchmark::State& state) {
  QuietOutput output;
  Program program(Program::Options{.seed = 1,
                                   .soundOutput = &output,
                                   .siteAddress = {},
                                   .storeInMemory = true,
                                   .skinRoots = {SHIPPED_SKINS_DIR}});
  const int skins = int(program.skins().size());
  if (skins == 0) {
    state.SkipWithError("no shipped skins");
    return;
  }
  int next = 0;
  for (auto _ : state) {
    const QString error = program.ApplySkin(next);
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    next = (next + 1) % skins;
  }
}
BENCHMARK(BM_ApplyWholeSkin)->Unit(benchmark::kMillisecond);

// The first switch after the start, from the built-in look (the player's stored skin at start,
// or the first pick in the settings window): a fresh program each time, made outside the clock.
void BM_FirstSkinSwitch(benchmark::State& state) {
  QuietOutput output;
  const QString skin = QString::fromLatin1("Morska");
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(Program::Options{.seed = 1,
                                                              .soundOutput = &output,
                                                              .siteAddress = {},
                                                              .storeInMemory = true,
                                                              .skinRoots = {SHIPPED_SKINS_DIR}});
    const int index = program->SkinIndexOf(skin);
    if (index < 0) {
      state.SkipWithError("no Morska skin");
      break;
    }
    state.ResumeTiming();
    const QString error = program->ApplySkin(index);
    if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSkinSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReadSkinFile(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::path(SHIPPED_SKINS_DIR) / "Morska" / "skin.all";
  for (auto _ : state) benchmark::DoNotOptimize(skin::ReadSkinFile(file));
}
BENCHMARK(BM_ReadSkinFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orbelia

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
