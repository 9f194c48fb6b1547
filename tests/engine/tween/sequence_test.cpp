#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/math/vec_near.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng::test {
namespace {

// Records "name@frame" as each part ends.
struct EndLog {
  std::vector<std::string> lines;
  std::function<void()> Ended(std::string name) {
    return [this, name] { lines.push_back(name + "@" + std::to_string(Time::FrameCount())); };
  }
};

// Linear parts on one box, 1.25 s in all:
//   A  x 0 -> 1   0.00 - 0.50   appended
//   B  y 0 -> 1   0.00 - 0.25   joined to A
//   C  x 1 -> 2   0.50 - 1.00   appended
//   D  z 0 -> 1   0.25 - 0.50   inserted at 0.25
//   then 0.25 s of nothing and a call.
Sequence BuildTimeline(Transform* box, EndLog& log) {
  auto part = [&](Tween t, const char* name) { return t.SetEase(Ease::Linear).OnComplete(log.Ended(name)); };
  return tween::NewSequence()
      .Append(part(tween::MoveX(box, 1, 0.5), "A"))
      .Join(part(tween::MoveY(box, 1, 0.25), "B"))
      .Append(part(tween::MoveX(box, 2, 0.5), "C"))
      .Insert(0.25, part(tween::MoveZ(box, 1, 0.25), "D"))
      .AppendInterval(0.25)
      .AppendCallback(log.Ended("call"))
      .OnComplete(log.Ended("sequence"));
}

TEST_F(TweenTest, SequencePlacesAppendedJoinedAndInsertedTweens) {
  Transform* box = NewTransform();
  EndLog log;
  BuildTimeline(box, log);
  RunFrames(45);
  // C started from where A left the box.
  EXPECT_TRUE(VecNear(box->Position(), {1.5f, 1, 1}, 1e-5f));
  RunFrames(45);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"B@15", "A@30", "D@30", "C@60", "call@75", "sequence@75"}));
  EXPECT_TRUE(VecNear(box->Position(), {2, 1, 1}, 1e-5f));
}

// One long frame passes every place: the parts still play in timeline order.
TEST_F(TweenTest, SequencePlaysPlacesPassedInOneFrameInTimelineOrder) {
  Transform* box = NewTransform();
  EndLog log;
  BuildTimeline(box, log);
  engine.Frame(2.0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"A@1", "B@1", "D@1", "C@1", "call@1", "sequence@1"}));
  EXPECT_TRUE(VecNear(box->Position(), {2, 1, 1}, 1e-5f));
}

struct SequenceKillCase {
  const char* label;
  bool complete;
  std::vector<std::string> expectedLog;
  Vec3 expectedPosition;
  friend void PrintTo(const SequenceKillCase& row, std::ostream* os) { *os << row.label; }
};

class SequenceKill : public TweenTest, public testing::WithParamInterface<SequenceKillCase> {};

// Killed between frames 15 and 16, a quarter of the way through.
TEST_P(SequenceKill, EndsItsPartsWithThePartsCallbacksOnlyWhenCompleting) {
  const SequenceKillCase& c = GetParam();
  Transform* box = NewTransform();
  EndLog log;
  Tween c1 = tween::MoveX(box, 2, 0.5).SetEase(Ease::Linear);
  Sequence sequence = tween::NewSequence()
                          .Append(tween::MoveX(box, 1, 0.5).SetEase(Ease::Linear).OnComplete(log.Ended("A")))
                          .Append(c1.OnComplete(log.Ended("C")))
                          .OnComplete(log.Ended("sequence"));
  RunFrames(15);
  sequence.Kill(c.complete);
  RunFrames(60);
  EXPECT_EQ(log.lines, c.expectedLog);
  EXPECT_TRUE(VecNear(box->Position(), c.expectedPosition, 1e-5f));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(c1.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Kill, SequenceKill,
                         testing::Values(SequenceKillCase{"WhereItIs", false, {}, {0.5f, 0, 0}},
                                         SequenceKillCase{
                                             "Completing", true, {"A@16", "C@16", "sequence@16"}, {2, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace eng::test
