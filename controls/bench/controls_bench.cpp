/*
 * Measures two costs of the controls: turning a picture's alpha into a window region, and painting
 * one button into an image. Both benchmarks prepare their pictures before the timed loop, and main
 * sets up Qt before they run.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QRegion>

#include "controls/bit_to_frm.h"
#include "controls/tests/sample_pictures.h"
#include "controls/vt_png_button.h"

namespace orbelia {

namespace {

void BM_PngAlphaToRegion(benchmark::State& state) {
  const QImage picture = test::ComplexOutline();
  int rects = 0;
  for (auto _ : state) {
    const QRegion region = PngAlphaToRegion(picture, kWindowShapeThreshold);
    rects = region.rectCount();
    benchmark::DoNotOptimize(rects);
  }
  // Reported beside the time because an outline with too many rectangles cannot serve as an X11
  // mask.
  state.counters["rects"] = rects;
}
BENCHMARK(BM_PngAlphaToRegion)->Unit(benchmark::kMillisecond);

// A bonus-panel sized button with a 45 x 45 ball picture, a caption beside it and its bevel.
void BM_PaintButton(benchmark::State& state) {
  TVtPngButton button;
  button.resize(120, 50);
  QImage ball(45, 45, QImage::Format_ARGB32);
  ball.fill(Qt::transparent);
  {
    // The enclosing block ends the painter before the button takes the picture.
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(2, 2, 41, 41);
  }
  button.SetGlyphUp(ball);
  button.SetCaption("Bonus");
  button.SetTextPosition(TVtPngButton::tpRight);
  button.SetShadow(true);
  QImage target(button.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    // Rendering draws over what is there, so each pass clears the image first; the fill is part of
    // the measured time.
    target.fill(Qt::transparent);
    button.render(&target);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintButton)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace orbelia

int main(int argc, char** argv) {
  // Painting needs an application but never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication has already taken the Qt options out of the arguments; whatever the benchmark
  // library does not recognise either ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
