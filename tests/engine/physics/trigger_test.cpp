/*
 * Checks when trigger enter and exit messages are sent, to whom, and how often. A box and a sphere
 * each carry a ContactLog that writes to one shared list, with the frame number in every line. The
 * tests move the sphere, or disable, deactivate or destroy one side, run frames, and compare the
 * whole list, so an extra, missing or late message fails as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

using Lines = std::vector<std::string>;

// Notes the trigger messages its object receives.
class ContactLog : public Component {
 public:
  explicit ContactLog(Lines* lines) : lines_(lines) {}
  void OnTriggerEnter(Collider* other) override { Note("enters", other); }
  void OnTriggerExit(Collider* other) override { Note("exits", other); }

 private:
  void Note(const char* what, Collider* other) {
    // The other object comes first and the receiver second: "Stack enters Cell @2" is what the log
    // on Cell writes in frame 2. A destroyed collider may arrive here as other, so its object's
    // name must still be readable at that point.
    lines_->push_back(other->gameObject()->name + " " + what + " " + gameObject()->name + " @" +
                      std::to_string(Time::FrameCount()));
  }
  // Borrowed from the fixture; both logs append to the same list, which also records the order of
  // the calls.
  Lines* lines_;
};

// A trigger box "Cell" at the origin and a solid sphere "Stack" of radius
// 0.25 beside it: they touch while the stack's x is within 0.75.
class Triggers : public test::EngineTest {
 protected:
  // The colliders declared further down are already built here, since member initialisers run
  // before the constructor's body.
  Triggers() {
    cell->isTrigger = true;
    stack->radius = 0.25f;
    stack->transform()->SetPosition({5, 0, 0});
    cell->gameObject()->AddComponent<ContactLog>(&lines);
    stack->gameObject()->AddComponent<ContactLog>(&lines);
  }
  // Runs one frame per position of the stack, starting at frame 0.
  void MoveStack(const std::vector<float>& xs) {
    for (float x : xs) {
      stack->transform()->SetPosition({x, 0, 0});
      engine.Frame(test::kFrame);
    }
  }

  BoxCollider* cell = NewGameObject("Cell")->AddComponent<BoxCollider>();
  SphereCollider* stack = NewGameObject("Stack")->AddComponent<SphereCollider>();
  Lines lines;
};

TEST_F(Triggers, MovingInAndOutTellsBothObjectsOnceEach) {
  // Frame numbers are positions in this list. The limit is 0.5 + 0.25 = 0.75, so 0.7 at frame 2
  // enters and 0.8 at frame 6 exits; the moves between them stay inside and add nothing.
  MoveStack({5, 2, 0.7f, 0.3f, 0, 0.3f, 0.8f, 3, 5});
  EXPECT_EQ(lines,
            (Lines{"Stack enters Cell @2", "Cell enters Stack @2", "Stack exits Cell @6", "Cell exits Stack @6"}));
}

TEST_F(Triggers, TwoTriggersMeetAsOnePairAndTwoSolidsNotAtAll) {
  stack->isTrigger = true;
  MoveStack({0, 0, 5});
  // The stack is outside again, so no pair is open when both become solid. The second run covers
  // frames 3 to 5 and must add no lines.
  cell->isTrigger = false;
  stack->isTrigger = false;
  MoveStack({0, 0, 5});
  EXPECT_EQ(lines,
            (Lines{"Stack enters Cell @0", "Cell enters Stack @0", "Stack exits Cell @2", "Cell exits Stack @2"}));
}

enum class Ending { DisableTrigger, DisableOther, DeactivateOther, DestroyOther };

struct EndingCase {
  const char* label;
  Ending how;
  Lines exits;
};

class TriggerEnding : public Triggers, public testing::WithParamInterface<EndingCase> {};

// The pair ends at the next trigger stage; a destroyed object is not told.
TEST_P(TriggerEnding, EndsThePairWithAnExit) {
  const EndingCase& c = GetParam();
  // Uses up frames 0 and 1 and opens the pair, so the exit is due at frame 2. Clearing the list
  // then drops the enter lines.
  MoveStack({0, 0});
  lines.clear();
  switch (c.how) {
    case Ending::DisableTrigger:
      cell->SetEnabled(false);
      break;
    case Ending::DisableOther:
      stack->SetEnabled(false);
      break;
    case Ending::DeactivateOther:
      stack->gameObject()->SetActive(false);
      break;
    case Ending::DestroyOther:
      Destroy(stack->gameObject());
      break;
  }
  // One frame is enough for the exit; the other two would show a repeated one.
  RunFrames(3);
  EXPECT_EQ(lines, c.exits);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerEnding,
    testing::Values(
        EndingCase{"TriggerDisabled", Ending::DisableTrigger, {"Stack exits Cell @2", "Cell exits Stack @2"}},
        EndingCase{"OtherDisabled", Ending::DisableOther, {"Stack exits Cell @2", "Cell exits Stack @2"}},
        EndingCase{"OtherDeactivated", Ending::DeactivateOther, {"Stack exits Cell @2", "Cell exits Stack @2"}},
        EndingCase{"OtherDestroyed", Ending::DestroyOther, {"Stack exits Cell @2"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Triggers, AReEnabledColliderStillInsideEntersAgain) {
  MoveStack({0});
  stack->SetEnabled(false);
  MoveStack({0});
  stack->SetEnabled(true);
  // The stack enters at frame 2 without having moved, and frame 3 shows that it does not enter
  // twice.
  MoveStack({0, 0});
  EXPECT_EQ(lines, (Lines{"Stack enters Cell @0", "Cell enters Stack @0", "Stack exits Cell @1", "Cell exits Stack @1",
                          "Stack enters Cell @2", "Cell enters Stack @2"}));
}

}  // namespace
}  // namespace eng
