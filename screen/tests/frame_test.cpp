// The frame loop on the board surface: an idle board is painted once and then left alone;
// anything that moves (a waving ball, a floating text, the frame rate) is painted every frame.
#include <gtest/gtest.h>

#include <vector>

#include "screen/frame_clock.h"
#include "screen/tests/screen_fixture.h"

namespace orbelia::test {
namespace {

class FrameSkip : public ScreenTest {
 protected:
  void SetUp() override {
    ShowWithBoard();
    // Frames come from this test only.
    window().Clock().SetEnabled(false);
    state().DXTimer.enabled = false;
    LayBoard(kSomeBalls);
  }
  // Paints `frames` frames and returns how many reached the screen.
  int PaintedOf(int frames) {
    const int before = board().PaintedFrames();
    for (int i = 0; i < frames; ++i) game().DXTimerTimer();
    return board().PaintedFrames() - before;
  }
};

TEST_F(FrameSkip, IdleBoardIsPaintedOnceThenSkipped) {
  EXPECT_EQ(PaintedOf(1), 1);
  EXPECT_EQ(PaintedOf(5), 0);
  // The skipped frames left the right picture: the same as a fresh paint of the same frame.
  const QImage shown = BoardShown();
  view().ShowFps = 1;
  game().DXTimerTimer();
  view().ShowFps = 0;
  game().DXTimerTimer();
  EXPECT_EQ(BoardShown(), shown);
}

TEST_F(FrameSkip, SelectedBallIsPaintedEveryFrame) {
  PaintedOf(1);
  ClickBoard(CellCentre(5, 3));
  ASSERT_TRUE(state().KulkaAnim.visible);
  EXPECT_EQ(PaintedOf(4), 4);
}

TEST_F(FrameSkip, FloatingTextIsPaintedWhileItLastsThenErased) {
  PaintedOf(1);
  view().FloatingText = {"10", 3, 15, 100, 100};
  EXPECT_EQ(PaintedOf(3), 3);
  EXPECT_EQ(PaintedOf(3), 1);  // one more frame takes the text away
}

TEST_F(FrameSkip, EarnedBonusNamesArePaintedWhileTheyLastThenErased) {
  PaintedOf(1);
  const QImage idle = BoardShown();
  view().EarnedBonus.text = {"Inne Kolory", 3, 12, 200, 200};
  EXPECT_EQ(PaintedOf(2), 2);
  EXPECT_NE(BoardShown(), idle) << "the names are on the board";
  EXPECT_EQ(PaintedOf(3), 1);  // the frame that takes them away
  EXPECT_EQ(BoardShown(), idle);
}

TEST_F(FrameSkip, FrameRateTextIsPaintedEveryFrame) {
  PaintedOf(1);
  view().ShowFps = 1;
  EXPECT_EQ(PaintedOf(3), 3);
}

TEST_F(FrameSkip, MovedBallIsPaintedAgain) {
  PaintedOf(1);
  ASSERT_TRUE(SetBoard(game(),
                       "010000002"
                       "000000000"
                       "000030000"
                       "000000000"
                       "000000000"
                       "000000000"
                       "000004000"
                       "000000000"
                       "700000005"));
  EXPECT_EQ(PaintedOf(2), 1);
}

// With nothing moving the frame clock sleeps; a change of the rules (here a board laid out anew,
// as the undo step does, with nothing animating) still reaches the screen, and a selected ball
// wakes the clock for good.
TEST_F(ScreenTest, IdleClockSleepsYetShowsEveryChange) {
  ShowWithBoard();
  LayBoard(kSomeBalls);
  window().Refresh();
  FrameClock& clock = window().Clock();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.Running(); }, 3000));
  const QImage idle = BoardShown();
  int painted = board().PaintedFrames();
  QTest::qWait(100);
  EXPECT_EQ(board().PaintedFrames(), painted);

  LayBoard(
      "000000000"
      "000000000"
      "000000000"
      "000000000"
      "000080000"
      "000000000"
      "000000000"
      "000000000"
      "000000000");
  window().Refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return board().PaintedFrames() > painted; }, 3000));
  EXPECT_NE(BoardShown(), idle);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.Running(); }, 3000));

  ClickBoard(CellCentre(5, 5));
  EXPECT_TRUE(clock.Running());
  painted = board().PaintedFrames();
  ASSERT_TRUE(QTest::qWaitFor([&] { return board().PaintedFrames() >= painted + 5; }, 3000));
  EXPECT_TRUE(clock.Running());
}

// The frame that takes a floating text away reaches the screen: the clock does not fall asleep
// on the last frame that still showed it (the "RESTART" text stayed on the board).
TEST_F(ScreenTest, FloatingTextLeavesNothingBehindWhenTheClockSleeps) {
  ShowWithBoard();
  LayBoard(kSomeBalls);
  window().Refresh();
  FrameClock& clock = window().Clock();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.Running(); }, 3000));
  const QImage idle = BoardShown();

  view().FloatingText = {"RESTART", 4, 40, 200, 200};
  const int painted = board().PaintedFrames();
  window().Refresh();
  ASSERT_TRUE(QTest::qWaitFor([&] { return board().PaintedFrames() > painted; }, 3000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.Running(); }, 3000));
  QTest::qWait(50);
  EXPECT_EQ(view().FloatingText.framesLeft, 0);
  EXPECT_EQ(BoardShown(), idle);
}

// An animation modelled in a few lines: each frame shows the state, then steps it, then tells
// the clock whether anything still animates, as the window does.
struct CountdownFrames {
  FrameClock* clock = nullptr;
  int left = 0;
  std::vector<int> shown;
  bool Frame() {
    shown.push_back(left);
    clock->CountFrame();
    if (left > 0) --left;
    clock->SetAnimating(left > 0);
    clock->RequestFrame();
    return false;
  }
};

TEST(FrameClockSleep, TheFrameAfterTheLastStepIsDrawn) {
  CountdownFrames model;
  FrameClock clock(5, [&] { return model.Frame(); });
  model.clock = &clock;
  model.left = 3;
  clock.SetApplicationActive(true);
  clock.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.left == 0 && !clock.Running(); }, 3000));
  QTest::qWait(50);
  ASSERT_FALSE(model.shown.empty());
  EXPECT_EQ(model.shown.back(), 0) << "the screen kept the last step of the animation";
  // And then it sleeps: no frame while nothing changes.
  const size_t frames = model.shown.size();
  QTest::qWait(100);
  EXPECT_EQ(model.shown.size(), frames);
}

// Frames drawn while the clock sleeps (a click, a one-second clock tick) say nothing about the
// animation's pace: a lone frame after an idle stretch is not a rate of 1 per second.
TEST(FrameClockRate, FramesWhileAsleepAreNotMeasured) {
  CountdownFrames model;
  FrameClock clock(5, [&] { return model.Frame(); });
  model.clock = &clock;
  clock.SetApplicationActive(true);
  clock.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !clock.Running(); }, 3000));
  QTest::qWait(1100);
  const size_t frames = model.shown.size();
  clock.RequestFrame();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.shown.size() > frames; }, 3000));
  EXPECT_EQ(clock.FrameRate(), -1);

  // While something animates, the rate is measured.
  model.left = 1000000;
  clock.SetAnimating(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return clock.FrameRate() > 0; }, 5000));
  clock.SetEnabled(false);
}

// The clock's own frames never sleep waiting for the refresh: the timer paces them, and a sleep
// there would keep the event loop (and the player's clicks) waiting for most of every frame.
TEST(FrameClockPace, TimedFramesDoNotWaitForTheRefresh) {
  FrameClock* clock = nullptr;
  std::vector<qint64> waits;
  FrameClock own(5, [&] {
    waits.push_back(clock->RefreshWait());
    clock->MarkShown();
    return false;
  });
  clock = &own;
  own.SetApplicationActive(true);
  own.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return waits.size() >= 3; }, 3000));
  own.SetEnabled(false);
  for (qint64 wait : waits) EXPECT_EQ(wait, 0);
  // Outside its frames (a long effect drawing directly) the wait still applies.
  own.MarkShown();
  EXPECT_GT(own.RefreshWait(), 0);
}

// Frames drawn back to back by a long effect come at the display's pace.
TEST(FrameClockPace, BackToBackFramesWaitForTheRefresh) {
  FrameClock clock(20, [] { return false; });
  QElapsedTimer elapsed;
  elapsed.start();
  for (int i = 0; i < 4; ++i) {
    clock.WaitForRefresh();
    clock.MarkShown();
  }
  EXPECT_GE(elapsed.nsecsElapsed() / 1000, 3 * FrameClock::kRefreshMicroseconds);
}

}  // namespace
}  // namespace orbelia::test
