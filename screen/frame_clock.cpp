#include "frame_clock.h"

#include <QThread>

namespace orbelia {

FrameClock::FrameClock(int intervalMs, std::function<bool()> frame, QObject* parent)
    : QObject(parent), frame_(std::move(frame)) {
  timer_.setInterval(intervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  burst_.setSingleShot(true);
  burst_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameClock::Tick);
  connect(&burst_, &QTimer::timeout, this, &FrameClock::Tick);
}

void FrameClock::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Update();
}

void FrameClock::SetApplicationActive(bool active) {
  if (active == active_) return;
  active_ = active;
  Update();
}

void FrameClock::Update() {
  const bool run = enabled_ && active_;
  if (run && !Running()) {
    // A new measuring window: the time spent stopped is not a slow frame rate.
    rateWindow_.start();
    framesInWindow_ = 0;
    timer_.start();
  } else if (!run) {
    timer_.stop();
    burst_.stop();
  }
}

void FrameClock::Tick() {
  if (!enabled_ || !active_) return;
  const bool again = frame_();
  if (!enabled_ || !active_) return;  // the frame may have stopped the clock
  if (again) {
    // Back to back while a ball travels; the 20 ms timer waits until the travel pauses.
    timer_.stop();
    const qint64 spent = sinceShown_.isValid() ? sinceShown_.nsecsElapsed() / 1000 : 0;
    const qint64 wait = std::max<qint64>(0, kRefreshMicroseconds - spent);
    burst_.start(static_cast<int>((wait + 999) / 1000));
  } else if (!timer_.isActive()) {
    timer_.start();
  }
}

void FrameClock::CountFrame() {
  ++framesInWindow_;
  if (!rateWindow_.isValid()) rateWindow_.start();
  const qint64 elapsed = rateWindow_.elapsed();
  if (elapsed >= 1000) {
    frameRate_ = static_cast<int>((framesInWindow_ * 1000 + elapsed / 2) / elapsed);
    framesInWindow_ = 0;
    rateWindow_.start();
  }
}

void FrameClock::WaitForRefresh() {
  if (!sinceShown_.isValid()) return;
  const qint64 left = kRefreshMicroseconds - sinceShown_.nsecsElapsed() / 1000;
  if (left > 0) QThread::usleep(static_cast<unsigned long>(left));
}

void FrameClock::MarkShown() {
  sinceShown_.start();
}

}  // namespace orbelia
