// CPU time of applying a whole skin to the three windows (every control's keys, the pictures, the
// board display restarted), alternating the shipped skins so each pass changes everything; of the
// first switch from the built-in look; of reading one skin.all; and of the start and the ball-set
// list with 200 large strips in the player's Balls folder (with, for comparison, what decoding
// every strip for its preview costs). Offscreen; run by hand:
// orbelia_skin_bench [--benchmark_repetitions=5].
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "screen/program.h"
#include "screen/sound_list.h"
#include "skins/ball_sets.h"
#include "skins/skin_file.h"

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

constexpr int kLargeStrips = 200;

// A data folder whose Orbelia/Balls holds kLargeStrips strips of the largest size a ball set may
// have (4096 x 512), made once.
const QTemporaryDir& LargeStripsHome() {
  static QTemporaryDir home;
  static const bool made = [] {
    const QString balls = home.filePath(QStringLiteral("Orbelia/Balls"));
    QDir().mkpath(balls);
    QImage strip(kLargestBallStrip, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter p(&strip);
    for (int x = 0; x < strip.width(); x += 45)
      for (int y = 0; y + 45 <= strip.height(); y += 45) {
        p.setBrush(QColor::fromHsv((x / 45 * 40) % 360, 200, 80 + y / 3));
        p.drawEllipse(x + 4, y + 4, 37, 37);
      }
    p.end();
    const QString first = balls + QStringLiteral("/000.png");
    strip.save(first);
    for (int i = 1; i < kLargeStrips; ++i)
      QFile::copy(first, balls + QStringLiteral("/%1.png").arg(i, 3, 10, QChar('0')));
    return true;
  }();
  (void)made;
  return home;
}

// The program's start (every window, the lists, the first game) with the strips in the list.
void BM_StartWithLargeBallStrips(benchmark::State& state) {
  QuietOutput output;
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", LargeStripsHome().path().toUtf8());
  for (auto _ : state) {
    auto program = std::make_unique<Program>(Program::Options{.seed = 1,
                                                              .soundOutput = &output,
                                                              .siteAddress = {},
                                                              .storeInMemory = true,
                                                              .skinRoots = {SHIPPED_SKINS_DIR}});
    state.PauseTiming();
    program.reset();
    state.ResumeTiming();
  }
  qputenv("XDG_DATA_HOME", saved);
}
BENCHMARK(BM_StartWithLargeBallStrips)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ball-set list alone, as it is read now: the files' headers.
void BM_BallSetListOfLargeStrips(benchmark::State& state) {
  const QString balls = LargeStripsHome().filePath(QStringLiteral("Orbelia/Balls"));
  for (auto _ : state) {
    const BallSetList list(QImage(), {balls});
    if (list.Count() != kLargeStrips) state.SkipWithError("strips missing from the list");
  }
}
BENCHMARK(BM_BallSetListOfLargeStrips)->Unit(benchmark::kMillisecond);

// The same list when every strip is decoded for its preview, as the start once did.
void BM_EveryLargeStripDecoded(benchmark::State& state) {
  const QString balls = LargeStripsHome().filePath(QStringLiteral("Orbelia/Balls"));
  for (auto _ : state) {
    const BallSetList list(QImage(), {balls});
    for (const BallSetEntry& e : list.Entries()) benchmark::DoNotOptimize(BallSetPreviewOf(e));
  }
}
BENCHMARK(BM_EveryLargeStripDecoded)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace orbelia

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
