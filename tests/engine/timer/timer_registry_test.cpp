/*
 * Registers countdowns that write a line to a shared log on every update and on completion, then
 * compares the whole log after a number of frames. That fixes the order of callbacks, the frame
 * they fall on and what cancelling or registering in the middle of a frame does.
 */
#include "engine/timer/timer_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

using test::kFrame;

// Countdowns are registered from the test before frame 0, at t = 0.
class Countdowns : public test::EngineTest {
 protected:
  TimerId RegisterLogged(const std::string& name, double duration) {
    // Elapsed time is logged in whole frames, so "life 2" means two frames have passed. Rounding
    // hides floating-point noise.
    return engine.Timers().Register(
        duration, [this, name] { log.push_back(name + " done"); },
        [this, name](double elapsed) { log.push_back(name + " " + std::to_string(std::lround(elapsed / kFrame))); });
  }
};

TEST_F(Countdowns, UpdatesEveryFrameWithTheElapsedTimeThenCompletesOnceOnTheFrameItIsDue) {
  RegisterLogged("life", 3 * kFrame);
  // Due at three frames, so it updates on frames 0 to 3 and completes on frame 3 after that
  // frame's update. The two frames left over would reveal a second completion.
  RunFrames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"life 0", "life 1", "life 2", "life 3", "life done"}));
}

TEST_F(Countdowns, RunOnUnscaledTimeWhileTheGameIsPaused) {
  Time::SetScale(0);
  RegisterLogged("life", 2 * kFrame);
  RunFrames(4);
  EXPECT_EQ(log.back(), "life done");
}

TEST_F(Countdowns, CancelledCountdownCallsNeitherCallback) {
  const TimerId id = RegisterLogged("life", 3 * kFrame);
  RunFrames(2);
  EXPECT_TRUE(engine.Timers().IsRunning(id));
  engine.Timers().Cancel(id);
  // Cancelling again, or cancelling id 0, must change nothing.
  engine.Timers().Cancel(id);
  engine.Timers().Cancel(0);
  RunFrames(4);
  EXPECT_FALSE(engine.Timers().IsRunning(id));
  EXPECT_EQ(log, (std::vector<std::string>{"life 0", "life 1"}));
}

TEST_F(Countdowns, CancellingAnEndedCountdownIsHarmless) {
  // A zero duration still gets one update before it completes, both on frame 0.
  const TimerId id = RegisterLogged("life", 0);
  RunFrames(1);
  EXPECT_FALSE(engine.Timers().IsRunning(id));
  engine.Timers().Cancel(id);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"life 0", "life done"}));
}

// The life timer registers the next period from the completion of the last.
TEST_F(Countdowns, ACountdownRegisteredByACallbackFirstStepsOnTheNextFrame) {
  // Completes on frame 1 and registers "next" from inside that frame. The new countdown first
  // steps on frame 2 with one frame already elapsed, so the log has no "next 0".
  engine.Timers().Register(kFrame, [this] { RegisterLogged("next", kFrame); });
  RunFrames(2);
  EXPECT_TRUE(log.empty());
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"next 1", "next done"}));
}

TEST_F(Countdowns, ACountdownCancelledByAnotherInTheSameFrameDoesNotStep) {
  TimerId second = 0;
  // Registered first, so it completes on frame 1 before the other has its turn. The id is captured
  // by reference because it is not known yet.
  engine.Timers().Register(kFrame, [&] { engine.Timers().Cancel(second); });
  second = RegisterLogged("second", kFrame);
  RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"second 0"}));
}

}  // namespace
}  // namespace eng
