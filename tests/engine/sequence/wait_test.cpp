/*
 * Pins down the exact frame on which each kind of wait lets a sequence go on. Small coroutines
 * wait once or several times and write the frame they resumed on into storage owned by the test,
 * which starts them before frame 0, runs a set number of frames and compares. The cases cover
 * scaled and realtime waits, conditions, next-frame waits and sequences that await other
 * sequences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/sequence/scheduler.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

using test::kFrame;

// Both fields stay at -1 until a sequence writes them, so an untouched stamp also matches a case
// that expects no resume.
struct Stamp {
  int64_t frame = -1;
  double time = -1;
};

Stamp Now() { return {Time::FrameCount(), Time::Seconds()}; }

// Sequences are started from the test before frame 0, that is at t = 0.
class Sequences : public test::EngineTest {
 protected:
  Component* owner = NewGameObject("Board")->AddComponent<Component>();
};

// The stamp is written through a pointer after the wait, so it has to outlive the sequence's last
// step.
Co WaitThenStamp(double seconds, bool realtime, Stamp* resumed) {
  if (realtime)
    co_await WaitRealtime{seconds};
  else
    co_await Wait{seconds};
  *resumed = Now();
}

TEST_F(Sequences, TenthSecondWaitFromTimeZeroResumesOnFrameSixAtTimeOneTenth) {
  Stamp resumed;
  owner->StartCoroutine(WaitThenStamp(0.1, false, &resumed));
  // Runs frames 0 to 5. The next frame is number 6, at 6/60 = 0.1 s, the first one that reaches
  // the end of the wait.
  RunFrames(6);
  EXPECT_EQ(resumed.frame, -1);  // frame 5 ran at t = 0.083
  RunFrames(1);
  EXPECT_EQ(resumed.frame, 6);
  EXPECT_NEAR(resumed.time, 0.1, 1e-9);
}

struct WaitCase {
  const char* label;
  double seconds;
  double timeScale;
  bool realtime;
  int64_t resumeFrame;  // -1: not within two seconds
};

class WaitLength : public Sequences, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitLength, ResumesOnTheFirstFrameAtOrAfterItsEnd) {
  const WaitCase& c = GetParam();
  // Set before the sequence starts, so the whole wait runs at this scale.
  Time::SetScale(c.timeScale);
  Stamp resumed;
  owner->StartCoroutine(WaitThenStamp(c.seconds, c.realtime, &resumed));
  // Frames 0 to 120, which puts the last one at exactly two seconds of real time.
  RunFrames(121);
  EXPECT_EQ(resumed.frame, c.resumeFrame);
}

// The expected frame is the wait in sixtieths of a second, rounded up and at least 1. For example
// 0.11 s is 6.6 frames and resumes on 7. At half speed 0.1 s of game time takes 0.2 s, hence frame
// 12, while a realtime wait of 0.5 s ends on frame 30 whatever the scale.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitLength,
    testing::Values(WaitCase{"ZeroStillWaitsAFrame", 0, 1, false, 1}, WaitCase{"NegativeActsAsZero", -1, 1, false, 1},
                    WaitCase{"OneFrame", 1.0 / 60, 1, false, 1}, WaitCase{"Twentieth", 0.05, 1, false, 3},
                    WaitCase{"JustOverATenth", 0.11, 1, false, 7}, WaitCase{"Quarter", 0.25, 1, false, 15},
                    WaitCase{"OneSecond", 1, 1, false, 60},
                    WaitCase{"HalfSpeedTakesTwiceTheFrames", 0.1, 0.5, false, 12},
                    WaitCase{"PausedNeverEnds", 0.1, 0, false, -1},
                    WaitCase{"RealtimeRunsWhilePaused", 0.1, 0, true, 6},
                    WaitCase{"RealtimeIgnoresHalfSpeed", 0.5, 0.5, true, 30}),
    [](const auto& info) { return std::string(info.param.label); });

// Says when the flag turns true, by one of two routes, and when the waiting sequence should
// notice.
struct UntilCase {
  const char* label;
  int64_t trueBeforeFrame;  // set by the test before that frame runs; -1: never
  int64_t trueInUpdateOf;   // set by a component's Update in that frame; -1: never
  int64_t resumeFrame;
};

// Sets a flag from its Update on one frame.
class FlagRaiser : public Component {
 public:
  FlagRaiser(bool* flag, int64_t frame) : flag_(flag), frame_(frame) {}
  void Update() override {
    // Frames count up from 0, so a frame_ of -1 never matches and the flag is left alone.
    if (Time::FrameCount() == frame_) *flag_ = true;
  }

 private:
  bool* flag_;
  int64_t frame_;
};

Co WaitForFlag(const bool* flag, Stamp* resumed) {
  // The lambda copies the pointer, not the flag, so each time it is asked it reads the current
  // value.
  co_await WaitUntil{[flag] { return *flag; }};
  *resumed = Now();
}

class WaitUntilCondition : public Sequences, public testing::WithParamInterface<UntilCase> {};

// The condition is asked at the sequence stage, after Update, from the
// frame after the wait began.
TEST_P(WaitUntilCondition, ResumesAtTheFirstSequenceStageThatFindsItTrue) {
  const UntilCase& c = GetParam();
  // With 0 the flag is already true when the sequence starts, so the case shows that a wait takes
  // a frame even then.
  bool flag = c.trueBeforeFrame == 0;
  owner->gameObject()->AddComponent<FlagRaiser>(&flag, c.trueInUpdateOf);
  Stamp resumed;
  owner->StartCoroutine(WaitForFlag(&flag, &resumed));
  // Steps the engine frame by frame, since the flag has to change between two given frames.
  for (int64_t frame = 0; frame <= 30; ++frame) {
    if (frame == c.trueBeforeFrame) flag = true;
    engine.Frame(kFrame);
  }
  EXPECT_EQ(resumed.frame, c.resumeFrame);
}

// Update runs before the sequence stage, so a flag raised in Update of frame 10 is seen in that
// same frame, just like one set before frame 10.
INSTANTIATE_TEST_SUITE_P(Waits, WaitUntilCondition,
                         testing::Values(UntilCase{"AlreadyTrueStillWaitsAFrame", 0, -1, 1},
                                         UntilCase{"TurnsTrueBetweenFrames", 10, -1, 10},
                                         UntilCase{"TurnsTrueInUpdate", -1, 10, 10},
                                         UntilCase{"NeverTrue", -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

Co StampEachFrame(int count, std::vector<int64_t>* frames) {
  for (int i = 0; i < count; ++i) {
    co_await NextFrame{};
    frames->push_back(Time::FrameCount());
  }
}

TEST_F(Sequences, NextFrameResumesOncePerFrame) {
  std::vector<int64_t> frames;
  owner->StartCoroutine(StampEachFrame(3, &frames));
  // Three frames more than the sequence needs for its start and its three stamps, so an extra
  // resume would show up.
  RunFrames(6);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

using Lines = std::vector<std::string>;

void Note(Lines* lines, const std::string& what) { lines->push_back(what + " @" + std::to_string(Time::FrameCount())); }

// The name is taken by value, so the coroutine keeps its own copy across the wait.
Co Leaf(Lines* lines, std::string name, double seconds) {
  Note(lines, name + " begins");
  co_await Wait{seconds};
  Note(lines, name + " ends");
}

Co Instant(Lines* lines) {
  Note(lines, "instant");
  // Makes this a coroutine although it never waits, so that awaiting a sequence which ends at once
  // can be tested.
  co_return;
}

Co Middle(Lines* lines) {
  Note(lines, "middle begins");
  co_await Leaf(lines, "deep", 0.05);
  Note(lines, "middle ends");
}

Co Outer(Lines* lines) {
  Note(lines, "outer begins");
  co_await Leaf(lines, "first", 0.1);
  Note(lines, "outer resumes");
  co_await Instant(lines);
  co_await Middle(lines);
  Note(lines, "outer ends");
}

TEST_F(Sequences, AwaitedSequencesRunInsideTheirCallerAndHandBackWhenDone) {
  Lines lines;
  const RoutineId id = owner->StartCoroutine(Outer(&lines));
  RunFrames(20);
  // Only the waits cost frames. The first ends at 0.1 s on frame 6, and everything up to the start
  // of "deep" follows within that frame. Its 0.05 s then end at 0.15 s, frame 9, where both
  // callers finish in turn.
  const Lines expected = {"outer begins @0",  "first begins @0", "first ends @6", "outer resumes @6", "instant @6",
                          "middle begins @6", "deep begins @6",  "deep ends @9",  "middle ends @9",   "outer ends @9"};
  EXPECT_EQ(lines, expected);
  EXPECT_FALSE(engine.GetScheduler().IsRunning(id));
}

}  // namespace
}  // namespace eng
