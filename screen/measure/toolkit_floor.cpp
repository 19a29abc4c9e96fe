// What the toolkit alone costs at the board's pace: a bare widget the size of the waving ball's
// rectangle, repainted every 20 ms with the game's way of sending pictures to the X server, and
// a timer with no painting at all. The game's CPU while one ball waves compares with these.
// Usage: orbelia_toolkit_floor [seconds per sample]   (on the X server in $DISPLAY)
#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "screen/app_setup.h"
#include "screen/measure/cpu_time.h"

namespace {

class Patch : public QWidget {
 public:
  explicit Patch(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  int step = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor::fromHsv(step * 7 % 360, 200, 200));
  }
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  orbelia::PreferSocketImageTransfer();
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(1024, 768);
  auto* patch = new Patch(&window);
  patch->setGeometry(227, 134, 58, 54);  // a waving ball's rectangle on the built-in board
  window.show();

  bool paint = false;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.setInterval(20);
  QObject::connect(&frames, &QTimer::timeout, [&] {
    ++patch->step;
    if (paint) patch->repaint();
  });
  auto sample = [&](const char* what) {
    const double before = orbelia::measure::ProcessCpuSeconds();
    QTimer wait;
    wait.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&wait, &QTimer::timeout, &loop, &QEventLoop::quit);
    wait.start(static_cast<int>(seconds * 1000));
    loop.exec();
    const double used = orbelia::measure::ProcessCpuSeconds() - before;
    std::printf("CPU over %.0f s, %s: %.3f s (%.2f%%)\n", seconds, what, used,
                100 * used / seconds);
  };
  QTimer::singleShot(1000, [&] {
    frames.start();
    sample("a 20 ms timer alone");
    paint = true;
    sample("a 58 x 54 widget repainted every 20 ms");
    app.quit();
  });
  return app.exec();
}
