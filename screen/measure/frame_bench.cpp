// CPU time of one board frame drawn offscreen with the built-in look: the rules' half (moving
// and ageing, the draw list) and the painting half (into a picture), on a full board of 81 balls
// with one selected and a floating score, and on an idle board; and one waving ball's frame as
// the board surface shows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "assets/builtin_look.h"
#include "engine/game.h"
#include "engine/headless.h"
#include "engine/testing/recording_effects.h"
#include "screen/app_setup.h"
#include "screen/board_art.h"
#include "screen/board_surface.h"
#include "screen/frame_painter.h"
#include "skins/ball_pictures.h"

namespace orbelia {
namespace {

constexpr const char* kFullBoard =
    "123456712"
    "345671234"
    "567123456"
    "712345671"
    "234567123"
    "456712345"
    "671234567"
    "123456712"
    "345671238";

BoardArt BuiltinArt() {
  look::initBuiltinLook();
  const QImage background(look::picturePath(look::kMainBackground));
  const QImage tile(look::picturePath(look::kCellTile));
  const BallPictures balls = CutBallPictures(QImage(look::picturePath(look::kBallStrip)));
  BoardArt art;
  art.cellSize = 56;
  art.background = ComposeBoardBackground(background, QRect(219, 126, 520, 520), tile, 56);
  art.sprites = MakeBoardSprites(balls, tile.width(), QImage(look::picturePath(look::kBlast)));
  return art;
}

struct Scene {
  QuietEffects fx;
  Random random{1};
  Game game{fx, random};
  BoardArt art = BuiltinArt();
  FramePainter painter;
  QImage buffer{520, 520, QImage::Format_RGB32};

  explicit Scene(bool busy) {
    painter.SetArt(&art);
    SetBoard(game, kFullBoard);
    if (busy) {
      game.state.ClickedCell = {5, 5};
      game.SpeedButtonClick();  // selects the ball in the middle: it waves
    }
  }
  // A fresh floating score each frame, as after a strike (15 points growing by a tenth).
  void Float() { game.view.FloatingText = {"10", 15, 15, 260, 260}; }
  void Paint() {
    QPainter p(&buffer);
    painter.Paint(p, game.lastFrame(), 50);
  }
};

void BM_ModelFrame(benchmark::State& st) {
  Scene s(true);
  for (auto _ : st) {
    s.Float();
    benchmark::DoNotOptimize(s.game.DXTimerTimer());
  }
}

void BM_PaintFullBoard(benchmark::State& st) {
  Scene s(true);
  s.Float();
  s.game.DXTimerTimer();
  for (auto _ : st) s.Paint();
}

void BM_WholeFrameFullBoard(benchmark::State& st) {
  Scene s(true);
  for (auto _ : st) {
    s.Float();
    s.game.DXTimerTimer();
    s.Paint();
  }
}

void BM_PaintIdleFullBoard(benchmark::State& st) {
  Scene s(false);
  s.game.DXTimerTimer();
  for (auto _ : st) s.Paint();
}

// The end of a new game's "RESTART", grown to its largest size over the board.
void BM_PaintLargestRestartText(benchmark::State& st) {
  Scene s(false);
  s.game.view.FloatingText = {"RESTART", 1, 10, 260, 260};
  for (int i = 0; i < 49; ++i) s.game.view.FloatingText.size += s.game.view.FloatingText.size / 10;
  s.game.DXTimerTimer();
  st.counters["points"] = s.game.lastFrame().textSize;
  for (auto _ : st) s.Paint();
}

// One waving ball on a full board, each frame shown as the window shows it: the model's frame,
// then the surface paints only where the frame changed.
void BM_ShowWavingBallFrame(benchmark::State& st) {
  Scene s(true);
  BoardSurface surface;
  // Shown: a hidden surface paints nothing until it shows.
  surface.resize(s.art.background.size());
  surface.show();
  QCoreApplication::processEvents();
  surface.Initialize(s.art);
  s.game.DXTimerTimer();
  surface.Present(s.game.lastFrame(), 50);
  for (auto _ : st) {
    s.game.DXTimerTimer();
    surface.Present(s.game.lastFrame(), 50);
  }
  st.counters["pixels"] =
      surface.LastDamage().boundingRect().width() * surface.LastDamage().boundingRect().height();
}

BENCHMARK(BM_ModelFrame);
BENCHMARK(BM_ShowWavingBallFrame);
BENCHMARK(BM_PaintFullBoard);
BENCHMARK(BM_WholeFrameFullBoard);
BENCHMARK(BM_PaintIdleFullBoard);
BENCHMARK(BM_PaintLargestRestartText);

}  // namespace
}  // namespace orbelia

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  orbelia::RegisterFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
