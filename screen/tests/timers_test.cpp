// The model's timers run through QTimers, and the model stays the judge of whether one runs.
#include <gtest/gtest.h>

#include <QTest>

#include "engine/controls_state.h"
#include "screen/model_timers.h"

namespace orbelia::test {
namespace {

class ModelTimersTest : public ::testing::Test {
 protected:
  ModelTimersTest() {
    timers.Add(QStringLiteral("TimerZnik"), znik, [this] {
      ++ticks;
      znik.enabled = false;  // one-shot, as the vanish timer is
    });
  }
  TimerState znik{false, 30, 0};
  ModelTimers timers;
  int ticks = 0;
};

TEST_F(ModelTimersTest, RunsAnEnabledTimerAndStopsWhenTheModelDoes) {
  timers.Sync();
  EXPECT_FALSE(timers.Running("TimerZnik"));
  znik.enabled = true;
  timers.Sync();
  EXPECT_TRUE(timers.Running("TimerZnik"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000));
  timers.Sync();
  EXPECT_FALSE(timers.Running("TimerZnik"));
}

TEST_F(ModelTimersTest, TimeoutAfterTheModelSwitchedOffCallsNothing) {
  znik.enabled = true;
  timers.Sync();
  znik.enabled = false;  // switched off by a handler, before the window synced
  timers.Fire(0);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timers.Running("TimerZnik"));
}

}  // namespace
}  // namespace orbelia::test
