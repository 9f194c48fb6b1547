#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

using Lines = std::vector<std::string>;

Co WaitThenNote(double seconds, std::string name, Lines* lines) {
  co_await Wait{seconds};
  lines->push_back(name + " @" + std::to_string(Time::FrameCount()));
}

enum class Kind { Call, Sequence };

class DueOrder : public test::EngineTest {
 protected:
  void Schedule(Kind kind, std::string name, double seconds) {
    if (kind == Kind::Sequence) {
      owner->StartCoroutine(WaitThenNote(seconds, std::move(name), &lines));
      return;
    }
    owner->Invoke(name, seconds, [this, name] { lines.push_back(name + " @" + std::to_string(Time::FrameCount())); });
  }

  Component* owner = NewGameObject("Board")->AddComponent<Component>();
  Lines lines;
};

// One long frame makes everything due in the same stage.
TEST_F(DueOrder, SequencesAndCallsRunByDueTimeThenStartOrder) {
  RunFrames(1);
  Schedule(Kind::Call, "late call", 0.2);
  Schedule(Kind::Sequence, "early sequence", 0.1);
  Schedule(Kind::Call, "early call", 0.1);
  Schedule(Kind::Sequence, "late sequence", 0.2);
  Schedule(Kind::Call, "first call", 0.05);
  engine.Frame(0.5);
  EXPECT_EQ(lines, (Lines{"first call @1", "early sequence @1", "early call @1", "late call @1", "late sequence @1"}));
}

struct EqualDueCase {
  const char* label;
  Kind firstKind;
  int firstStartFrame;
  double firstDelay;
  Kind secondKind;
  int secondStartFrame;
  double secondDelay;
  int dueFrame;
};

class EqualDueTimes : public DueOrder, public testing::WithParamInterface<EqualDueCase> {};

// Frame times are sums of 1/60 steps, so a due time reached from a later
// start can land a rounding step below the same time reached from an
// earlier one; it is still the same time and start order decides.
TEST_P(EqualDueTimes, RunInStartOrder) {
  const EqualDueCase& c = GetParam();
  RunFrames(c.firstStartFrame + 1);
  Schedule(c.firstKind, "first", c.firstDelay);
  RunFrames(c.secondStartFrame - c.firstStartFrame);
  Schedule(c.secondKind, "second", c.secondDelay);
  RunFrames(c.dueFrame - c.secondStartFrame + 5);
  const std::string at = " @" + std::to_string(c.dueFrame);
  EXPECT_EQ(lines, (Lines{"first" + at, "second" + at}));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EqualDueTimes,
    testing::Values(EqualDueCase{"Calls", Kind::Call, 0, 0.5, Kind::Call, 27, 0.05, 30},
                    EqualDueCase{"Sequences", Kind::Sequence, 3, 0.1, Kind::Sequence, 6, 0.05, 9},
                    EqualDueCase{"CallThenSequence", Kind::Call, 9, 0.5, Kind::Sequence, 27, 0.2, 39},
                    EqualDueCase{"SequenceThenCall", Kind::Sequence, 12, 0.3, Kind::Call, 27, 0.05, 30}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace eng
