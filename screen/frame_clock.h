// Paces the frames of the board: one every 20 ms while the frame timer is on and the program is
// the active application; while a ball travels, the next frame follows as soon as the display
// could show it (about 60 a second). While nothing on the board moves by itself, the clock
// sleeps: such frames would change nothing on the screen. Measures the frame rate.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace orbelia {

class FrameClock : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRefreshMicroseconds = 16667;  // the pace of back-to-back frames

  // `frame` draws one frame and returns true when the next one must follow at once.
  FrameClock(int intervalMs, std::function<bool()> frame, QObject* parent = nullptr);

  // The frame timer's own switch (DXTimer's enabled state).
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  // Whether the program is the active application; frames stop while it is not.
  void SetApplicationActive(bool active);
  // Whether anything on the board animates (a waving, travelling or vanishing ball, a floating
  // text, the frame rate shown).
  void SetAnimating(bool animating);
  bool Running() const { return timer_.isActive() || burst_.isActive(); }
  // One frame soon, also while the clock sleeps: the rules changed something (a click, a tick)
  // that the board may have to show. Ignored while a frame is being drawn.
  void RequestFrame();

  // Counts a drawn frame for the frame rate, whoever drew it, while something animates.
  void CountFrame();
  // Frames per second over the last full second of animation; -1 until one has passed.
  int FrameRate() const { return frameRate_; }

  // Waits until a refresh period has passed since the last frame shown: frames drawn back to
  // back by a long effect come at the display's pace, not at the processor's. The clock's own
  // frames are paced by its timers and never wait here.
  void WaitForRefresh();
  // How long WaitForRefresh would wait now, in microseconds.
  qint64 RefreshWait() const;
  void MarkShown();

 private:
  void Update();
  void Tick();

  std::function<bool()> frame_;
  QTimer timer_;
  QTimer burst_;
  bool enabled_ = false;
  bool active_ = false;
  bool animating_ = true;
  bool inTick_ = false;
  bool settle_ = false;  // an animation ended during the frame: one more frame is due
  QElapsedTimer rateWindow_;
  int framesInWindow_ = 0;
  int frameRate_ = -1;  // not measured yet
  QElapsedTimer sinceShown_;
};

}  // namespace orbelia
