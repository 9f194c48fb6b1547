/*
 * Checks one-off and repeating delayed calls on a Component, and how they end: by firing, by being
 * cancelled, or with their component. The scheduled functions record the number of the frame they
 * run on, so most tests compare lists of frames. A frame lasts a sixtieth of a second and frame 0
 * is at t = 0, so a delay of 0.5 s set before the first frame falls due on frame 30.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

using Frames = std::vector<int64_t>;

// Delayed calls asked for before frame 0, that is at t = 0.
class DelayedCalls : public test::EngineTest {
 protected:
  // Keeps only the pointer, so the list must stay alive as long as the call can still fire.
  static std::function<void()> Stamp(Frames* frames) {
    return [frames] { frames->push_back(Time::FrameCount()); };
  }
  // Runs frames 0 to last, noting after each whether `name` is still due.
  std::vector<bool> RunNoting(const std::string& name, int64_t last) {
    std::vector<bool> invoking;
    for (int64_t frame = 0; frame <= last; ++frame) {
      engine.Frame(test::kFrame);
      invoking.push_back(owner->IsInvoking(name));
    }
    return invoking;
  }

  Component* owner = NewGameObject("Spawner")->AddComponent<Component>();
};

TEST_F(DelayedCalls, InvokeFiresOnceAtItsTime) {
  Frames fired;
  owner->Invoke("SafetySpawn", 0.5, Stamp(&fired));
  EXPECT_TRUE(owner->IsInvoking("SafetySpawn"));
  const std::vector<bool> invoking = RunNoting("SafetySpawn", 60);
  EXPECT_EQ(fired, Frames{30});
  // Entry n is the state after frame n: still due after 29, done after 30.
  EXPECT_TRUE(invoking[29]);
  EXPECT_FALSE(invoking[30]);
}

TEST_F(DelayedCalls, CancelInvokeByNameStopsOnlyThatCall) {
  Frames spawned, closed;
  owner->Invoke("SafetySpawn", 0.5, Stamp(&spawned));
  owner->Invoke("ShowClose", 0.5, Stamp(&closed));
  RunNoting("SafetySpawn", 10);
  owner->CancelInvoke("SafetySpawn");
  EXPECT_FALSE(owner->IsInvoking("SafetySpawn"));
  EXPECT_TRUE(owner->IsInvoking("ShowClose"));
  EXPECT_TRUE(owner->IsInvoking());
  // The run above covered frames 0 to 10; this one carries on from frame 11 and passes frame 30,
  // when both calls were due.
  RunNoting("ShowClose", 60);
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(closed, Frames{30});
  EXPECT_FALSE(owner->IsInvoking());
}

TEST_F(DelayedCalls, CancelInvokeWithoutANameStopsEveryCallOfThatComponentOnly) {
  Component* other = NewGameObject("Other")->AddComponent<Component>();
  Frames mine, theirs;
  owner->Invoke("A", 0.1, Stamp(&mine));
  owner->InvokeRepeating("B", 0.1, 0.1, Stamp(&mine));
  // Uses the name "A" again on another component, to show that cancelling is kept to its own
  // component.
  other->Invoke("A", 0.1, Stamp(&theirs));
  owner->CancelInvoke();
  RunFrames(20);
  EXPECT_TRUE(mine.empty());
  EXPECT_EQ(theirs, Frames{6});
}

TEST_F(DelayedCalls, InvokeRepeatingFiresAtItsDelayThenEveryPeriodUntilCancelled) {
  Frames fired;
  // 0.1 s is 6 frames and 0.25 s is 15, giving frames 6, 21 and 36. The next would be 51, so the
  // call is still due after frame 50.
  owner->InvokeRepeating("Pulse", 0.1, 0.25, Stamp(&fired));
  const std::vector<bool> invoking = RunNoting("Pulse", 50);
  EXPECT_EQ(fired, (Frames{6, 21, 36}));
  EXPECT_TRUE(invoking[50]);
  owner->CancelInvoke("Pulse");
  RunFrames(60);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(DelayedCalls, ARepeatingCallMayCancelItself) {
  Frames fired;
  owner->InvokeRepeating("Pulse", 0.1, 0.1, [&] {
    fired.push_back(Time::FrameCount());
    // Cancels from inside the running call, which must then not be scheduled again for frame 18.
    if (fired.size() == 2) owner->CancelInvoke("Pulse");
  });
  RunFrames(60);
  EXPECT_EQ(fired, (Frames{6, 12}));
  EXPECT_FALSE(owner->IsInvoking("Pulse"));
}

TEST_F(DelayedCalls, InvokeRepeatingWithoutAPeriodLogsAndFiresOnce) {
  Log::ClearCapture();
  Frames fired;
  // With a period of 0 the call would be due again at the same moment without end, so it fires
  // once, after its delay.
  owner->InvokeRepeating("Pulse", 0.1, 0, Stamp(&fired));
  RunFrames(60);
  EXPECT_EQ(fired, Frames{6});
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "InvokeRepeating 'Pulse' needs a repeat time above 0"));
}

TEST_F(DelayedCalls, CallsSurviveDeactivationAndEndWithTheComponent) {
  Frames fired;
  owner->Invoke("Spawn", 0.1, Stamp(&fired));
  owner->Invoke("Later", 0.5, Stamp(&fired));
  owner->gameObject()->SetActive(false);
  RunFrames(10);
  EXPECT_EQ(fired, Frames{6});
  // Frames 0 to 9 have run, so "Later", due on frame 30, is still waiting when its component is
  // destroyed.
  Destroy(owner->gameObject());
  RunFrames(40);
  EXPECT_EQ(fired, Frames{6});
}

// Schedules its own method by name, as game components do.
class Spawner : public Component {
 public:
  void Start() override { ENG_INVOKE(SafetySpawn, 0.5); }
  void SafetySpawn() { spawnedAt.push_back(Time::FrameCount()); }
  Frames spawnedAt;
};

TEST_F(DelayedCalls, AMethodScheduledByItsOwnNameCanBeCancelledByThatName) {
  auto* spawner = owner->gameObject()->AddComponent<Spawner>();
  // Start runs in frame 0, at t = 0, so the call is due on frame 30, the last of the next 30
  // frames.
  RunFrames(1);
  EXPECT_TRUE(spawner->IsInvoking("SafetySpawn"));
  RunFrames(30);
  EXPECT_EQ(spawner->spawnedAt, Frames{30});
  // Called by hand to schedule the method a second time, then cancelled before any frame runs.
  spawner->Start();
  spawner->CancelInvoke("SafetySpawn");
  RunFrames(60);
  EXPECT_EQ(spawner->spawnedAt, Frames{30});
}

}  // namespace
}  // namespace eng
