#include "screen/frame_clock.h"

#include <QThread>
#include <algorithm>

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
  RequestFrame();
}

void FrameClock::SetApplicationActive(bool active) {
  if (active == active_) return;
  active_ = active;
  Update();
  RequestFrame();
}

void FrameClock::SetAnimating(bool animating) {
  if (animating == animating_) return;
  animating_ = animating;
  if (animating) {
    // A new measuring window: the time spent asleep is not a slow frame rate.
    rateWindow_.start();
    framesInWindow_ = 0;
  } else {
    // The frame that stepped the animation to its end showed the step before it: one more
    // frame shows the end.
    settle_ = true;
  }
  Update();
}

void FrameClock::Update() {
  if (!enabled_ || !active_) {
    timer_.stop();
    burst_.stop();
    return;
  }
  if (!animating_) {
    timer_.stop();  // asleep; a frame already due still comes
    return;
  }
  if (!Running()) {
    // A new measuring window: the time spent stopped is not a slow frame rate.
    rateWindow_.start();
    framesInWindow_ = 0;
    timer_.start();
  }
}

void FrameClock::RequestFrame() {
  if (!enabled_ || !active_ || inTick_ || Running()) return;
  burst_.start(0);
}

void FrameClock::Tick() {
  if (!enabled_ || !active_) return;
  settle_ = false;
  inTick_ = true;
  const bool again = frame_();
  inTick_ = false;
  if (!enabled_ || !active_) return;  // the frame may have stopped the clock
  if (again) {
    // Back to back while a ball travels; the 20 ms timer waits until the travel pauses.
    timer_.stop();
    const qint64 spent = sinceShown_.isValid() ? sinceShown_.nsecsElapsed() / 1000 : 0;
    const qint64 wait = std::max<qint64>(0, kRefreshMicroseconds - spent);
    burst_.start(static_cast<int>((wait + 999) / 1000));
  } else if (animating_) {
    if (!timer_.isActive()) timer_.start();
  } else {
    timer_.stop();
    if (settle_) {
      settle_ = false;
      burst_.start(0);
    }
  }
}

void FrameClock::CountFrame() {
  // Only frames of a running animation tell its pace; a lone frame while asleep does not.
  if (!animating_ || !enabled_ || !active_) return;
  ++framesInWindow_;
  if (!rateWindow_.isValid()) rateWindow_.start();
  const qint64 elapsed = rateWindow_.elapsed();
  if (elapsed >= 1000) {
    frameRate_ = static_cast<int>((framesInWindow_ * 1000 + elapsed / 2) / elapsed);
    framesInWindow_ = 0;
    rateWindow_.start();
  }
}

qint64 FrameClock::RefreshWait() const {
  // Sleeping in a timed frame would block the event loop for most of each period: the timer
  // fires a period after the last frame began, this wait counts from when it was shown.
  if (inTick_ || !sinceShown_.isValid()) return 0;
  return std::max<qint64>(0, kRefreshMicroseconds - sinceShown_.nsecsElapsed() / 1000);
}

void FrameClock::WaitForRefresh() {
  if (const qint64 left = RefreshWait(); left > 0)
    QThread::usleep(static_cast<unsigned long>(left));
}

void FrameClock::MarkShown() {
  sinceShown_.start();
}

}  // namespace orbelia
