/*
 * Checks when a running sequence is stopped by changes to the object that owns it. One fixture
 * starts a counting sequence, lets it step once, applies an interruption between frames and then
 * looks at both the counter and the scheduler's answer for the routine id. Further tests let a
 * sequence remove its own object in the middle of a step, and try to start one on an inactive
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/sequence/scheduler.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

Co Tick() { co_await Wait{0.1}; }

// Counts every tenth of a second, through a nested sequence so that the
// stop must end the awaited one too.
Co CountTenths(int* steps) {
  for (;;) {
    // The wait sits in the awaited sequence, not in this one, so at the moment of interruption the
    // outer sequence is suspended on Tick and Tick on its own Wait.
    co_await Tick();
    ++*steps;
  }
}

enum class Interruption {
  DeactivateObject,
  DeactivateParent,
  DestroyObject,
  DestroyParent,
  DestroyComponent,
  DisableComponent
};

// One interruption and its outcome. The label becomes part of the test's name, so it has to be
// unique and free of spaces.
struct StopCase {
  const char* label;
  Interruption how;
  bool keepsRunning;
};

// A counting sequence on "Bolt" (a child of "Rack") that has stepped once by
// frame 6, then an interruption between frames.
class SequenceStop : public test::EngineTest, public testing::WithParamInterface<StopCase> {
 protected:
  void SetUp() override {
    bolt->transform()->SetParent(rack->transform());
    id = owner->StartCoroutine(CountTenths(&steps));
    // Runs frames 0 to 6. The first wait of 0.1 s ends on frame 6, so the count is exactly 1 and
    // the next step would be due on frame 12.
    RunFrames(7);
    // A fatal failure here makes the test body be skipped, so no interruption is judged from a
    // wrong starting point.
    ASSERT_EQ(steps, 1);
  }
  void Interrupt(Interruption how) {
    switch (how) {
      case Interruption::DeactivateObject:
        return bolt->SetActive(false);
      case Interruption::DeactivateParent:
        return rack->SetActive(false);
      case Interruption::DestroyObject:
        return Destroy(bolt);
      case Interruption::DestroyParent:
        return Destroy(rack);
      case Interruption::DestroyComponent:
        return Destroy(owner);
      case Interruption::DisableComponent:
        return owner->SetEnabled(false);
    }
  }

  GameObject* rack = NewGameObject("Rack");
  GameObject* bolt = NewGameObject("Bolt");
  // Members are initialised in declaration order, so bolt has to stay above owner.
  Component* owner = bolt->AddComponent<Component>();
  int steps = 0;
  RoutineId id = 0;
};

TEST_P(SequenceStop, EndsForGoodWhenItsObjectGoesAway) {
  const StopCase& c = GetParam();
  Interrupt(c.how);
  // The object spends a whole frame inactive or destroyed before the two deactivation cases are
  // undone.
  RunFrames(1);
  // Coming back does not revive a stopped sequence.
  if (c.how == Interruption::DeactivateObject) bolt->SetActive(true);
  if (c.how == Interruption::DeactivateParent) rack->SetActive(true);
  // About a second more, enough for many steps of 0.1 s if the sequence were still alive.
  RunFrames(60);

  // SetUp left the count at 1, so any larger value means that the sequence stepped after the
  // interruption.
  EXPECT_EQ(steps > 1, c.keepsRunning);
  EXPECT_EQ(engine.GetScheduler().IsRunning(id), c.keepsRunning);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SequenceStop,
                         testing::Values(StopCase{"ObjectDeactivated", Interruption::DeactivateObject, false},
                                         StopCase{"ParentDeactivated", Interruption::DeactivateParent, false},
                                         StopCase{"ObjectDestroyed", Interruption::DestroyObject, false},
                                         StopCase{"ParentDestroyed", Interruption::DestroyParent, false},
                                         StopCase{"ComponentDestroyed", Interruption::DestroyComponent, false},
                                         // A disabled component keeps its sequences, as
                                         // deactivation alone stops them.
                                         StopCase{"ComponentDisabledKeepsRunning", Interruption::DisableComponent,
                                                  true}),
                         [](const auto& info) { return std::string(info.param.label); });

Co EndOwnObjectThenWait(GameObject* object, bool destroy, int* steps) {
  co_await Wait{0.1};
  if (destroy)
    Destroy(object);
  else
    object->SetActive(false);
  ++*steps;  // the rest of this step still runs
  // Control goes back to the scheduler here, and with the object gone or inactive the sequence is
  // not resumed, so the count stays at 1.
  co_await Wait{0.1};
  ++*steps;
}

class SequenceEndsItsOwnObject : public test::EngineTest, public testing::WithParamInterface<bool> {};

TEST_P(SequenceEndsItsOwnObject, RunsToItsNextWaitAndNoFurther) {
  GameObject* bolt = NewGameObject("Bolt");
  int steps = 0;
  const RoutineId id = bolt->AddComponent<Component>()->StartCoroutine(EndOwnObjectThenWait(bolt, GetParam(), &steps));
  // Half a second: the first wait ends on frame 6 and the second would end on frame 12, well
  // inside the run.
  RunFrames(30);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(engine.GetScheduler().IsRunning(id));
}

INSTANTIATE_TEST_SUITE_P(Sequences, SequenceEndsItsOwnObject, testing::Bool(),
                         [](const auto& info) { return info.param ? "Destroys" : "Deactivates"; });

Co CountOnce(int* steps) {
  // Counts before the first wait, so a count of 0 proves that not even the opening of the body
  // ran.
  ++*steps;
  co_await NextFrame{};
}

using SequenceStart = test::EngineTest;

TEST_F(SequenceStart, OnAnInactiveObjectWarnsAndRunsNothing) {
  // Drops earlier log lines so that only a warning from this test can satisfy the check at the
  // end.
  Log::ClearCapture();
  GameObject* bolt = NewGameObject("Bolt");
  Component* owner = bolt->AddComponent<Component>();
  bolt->SetActive(false);
  int steps = 0;
  // An id of 0 means that no sequence was started.
  EXPECT_EQ(owner->StartCoroutine(CountOnce(&steps)), 0u);
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Sequence not started: 'Bolt' is inactive."));
}

}  // namespace
}  // namespace eng
