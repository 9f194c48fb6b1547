// Lives regenerate on the wall clock, also while the game is closed: the
// catch-up at each scene start, the countdown in the lives widget, and the
// stored values that must not break either.
#include "game/economy/life_timer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_timer_example_controller.h"
#include "tests/game/economy/economy_scene.h"

namespace cv {
namespace {

// A player who has played before: the seeds are given.
class LivesTest : public EconomyTest {
 protected:
  // Stores the state a closed game leaves behind, so it must run before StartScene. The period
  // start is counted back from Now(), and a negative age therefore puts it in the future: -90
  // means 90 minutes ahead of the clock.
  void Returning(int lives, int64_t periodStartedMinutesAgo) {
    SetPref(CoinManager::kCoinSeededKey, 1);
    SetPref(CoinManager::kLivesSeededKey, 1);
    SetPref(LifeTimer::kCurrentLifeCountKey, lives);
    SetPeriodStart(Now() - periodStartedMinutesAgo * kMinute);
  }
  bool PlusShown() const { return lives->plusImg->gameObject()->ActiveSelf(); }
};

// A life takes 30 minutes and 5 is the maximum. With 2 lives and a start 65 minutes ago, two whole
// periods give 4 lives; the remaining 5 minutes become the age of the new period, which leaves
// 25:00 on the timer.
struct CatchUpCase {
  const char* name;
  int lives;
  int64_t minutesAgo;
  int livesAfter;
  int64_t periodStartMinutesAgo;  // -1: no period running
  const char* timer;
};

class CatchUpTest : public LivesTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUpTest, AddsTheLivesThatCameWhileClosedAndResumesTheCountdown) {
  const CatchUpCase& c = GetParam();
  Returning(c.lives, c.minutesAgo);
  StartScene();
  EXPECT_EQ(Lives(), c.livesAfter);
  // No running period is stored as a start of 0, so the case's -1 is turned into 0 here.
  EXPECT_EQ(PeriodStart(), c.periodStartMinutesAgo < 0 ? 0 : Now() - c.periodStartMinutesAgo * kMinute);
  EXPECT_EQ(TimerText(), c.timer);
  EXPECT_EQ(PlusShown(), c.livesAfter < 5);
}

// ThreeHours would bring six lives but stops at 5 and ends the period. FullAlready keeps a period:
// its start moves from 65 to 5 minutes ago, while the timer still reads MAX.
INSTANTIATE_TEST_SUITE_P(Cases, CatchUpTest,
                         ::testing::Values(CatchUpCase{"SixtyFiveMinutes", 2, 65, 4, 5, "25:00"},
                                           CatchUpCase{"ThreeHours", 2, 180, 5, -1, "MAX"},
                                           CatchUpCase{"LessThanAPeriod", 2, 10, 2, 10, "20:00"},
                                           CatchUpCase{"FullAlready", 5, 65, 5, 5, "MAX"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One minute of the 30 is left at the start. The new period begins at the very moment the old one
// ends, so no time is lost between lives and the next second already reads 29:59.
TEST_F(LivesTest, TheCountdownCountsDownAndEachEndBringsALife) {
  Returning(3, 29);
  StartScene();
  EXPECT_EQ(TimerText(), "01:00");
  RunSeconds(1);
  EXPECT_EQ(TimerText(), "00:59");
  RunSeconds(59);
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(PeriodStart(), Now());
  RunSeconds(1);
  EXPECT_EQ(TimerText(), "29:59");
  EXPECT_EQ(lives->txtLifes->text, "4");
}

TEST_F(LivesTest, TheLastLifeBackShowsMaxAndEndsThePeriod) {
  Returning(4, 29);
  StartScene();
  RunSeconds(60);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(TimerText(), "MAX");
  EXPECT_FALSE(PlusShown());
  EXPECT_EQ(PeriodStart(), 0);
  EXPECT_FALSE(LifeTimer::IsTimerActive());
  // A whole further period passes, which would show a life added beyond the maximum.
  RunSeconds(1800);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(LivesTest, SpendingTheFirstOfFullLivesStartsAFullPeriod) {
  Returning(5, 0);
  // Replaces the start written by Returning with 0, the stored form of "no period running", as
  // full lives normally have it.
  SetPeriodStart(0);
  StartScene();
  lives->SpendLife();
  RunSeconds(kFrame);
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(lives->txtLifes->text, "4");
  EXPECT_TRUE(PlusShown());
  // One frame after the spending slightly less than 1800 s is left, and the seconds are truncated,
  // hence 29:59 and not 30:00.
  EXPECT_EQ(TimerText(), "29:59");
  // A second life spent leaves the running countdown alone.
  RunSeconds(60);
  lives->SpendLife();
  RunSeconds(kFrame);
  EXPECT_EQ(Lives(), 3);
  EXPECT_EQ(TimerText(), "28:59");
}

// Ten minutes are left at first and just under nine after the reload. When they run out the count
// must rise by exactly one; a timer of the old scene still counting would make it 5.
TEST_F(LivesTest, TheCountdownRunsOnAcrossASceneReloadWithoutFiringTwice) {
  Returning(3, 20);
  StartScene();
  RunSeconds(60);
  ReloadScene();
  EXPECT_EQ(TimerText(), "08:59");
  RunSeconds(9 * 60);
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(TimerText(), "29:59");
}

// Faults of stored and remote values.

TEST_F(LivesTest, AClockSetBackBehindThePeriodStartTakesNothingAndRestartsThePeriod) {
  // The period start lies 90 minutes ahead of the clock. The elapsed time is negative, and it must
  // neither remove lives nor leave a wait longer than one period.
  Returning(2, -90);
  StartScene();
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(PeriodStart(), Now());
  EXPECT_EQ(TimerText(), "30:00");
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, "wall clock is behind"));
}

TEST_F(LivesTest, ACountBelowZeroShowsZeroAndStillRegenerates) {
  Returning(-3, 0);
  StartScene();
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(lives->txtLifes->text, "0");
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, "below zero"));
  // The count grows from the corrected 0, not from the stored -3, so one period gives 1.
  RunSeconds(1800);
  EXPECT_EQ(Lives(), 1);
}

TEST_F(LivesTest, SpendingWithNoLivesLeftStaysAtZeroAndReportsOutOfLives) {
  Returning(1, 5);
  StartScene();
  lives->SpendLife();
  lives->SpendLife();
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(lives->txtLifes->text, "0");
  // Two events are expected: one for taking the last life and one for a spend at zero.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"out_of_lives", "out_of_lives"}));
}

struct BadRemoteCase {
  const char* key;
  int value;
};

class BadRemoteTest : public LivesTest, public ::testing::WithParamInterface<BadRemoteCase> {};

// The bad value has to be in place before the scene starts. With the defaults of 5 lives and 1800
// s, 10 minutes of the period are gone and 20:00 remains.
TEST_P(BadRemoteTest, ALifeTunableBelowOneIsLoggedAndItsDefaultUsed) {
  Remote(GetParam().key, GetParam().value);
  Returning(4, 10);
  StartScene();
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, std::string("\"") + GetParam().key + "\" is"));
  EXPECT_EQ(LifeTimer::MaxLifeCount(), 5);
  EXPECT_EQ(LifeTimer::SecondsPassedPerLife(), 1800);
  EXPECT_EQ(TimerText(), "20:00");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadRemoteTest,
                         ::testing::Values(BadRemoteCase{"seconds_passed_per_life", 0},
                                           BadRemoteCase{"max_life_count", 0}, BadRemoteCase{"max_life_count", -4}),
                         [](const auto& info) {
                           // "max_life_count" occurs twice, and gtest needs unique case names, so
                           // the sign of the value is added.
                           return std::string(info.param.key) + (info.param.value < 0 ? "_negative" : "_zero");
                         });

// The events are static and outlive the scene, so a widget has to unsubscribe when its scene goes.
// After two reloads three widgets have existed; a count of 1 shows that only the present one
// listens.
TEST_F(LivesTest, AReloadedSceneLeavesNoListenerOfTheOldWidget) {
  Returning(3, 0);
  StartScene();
  ReloadScene();
  ReloadScene();
  EXPECT_EQ(LifeTimer::Statics().TimerUpdated.ListenerCount(), 1u);
  EXPECT_EQ(LifeTimer::Statics().LifeAdded.ListenerCount(), 1u);
}

TEST(LifeTimerFormat, RemainingTimeIsMinutesAndSecondsTruncated) {
  struct Case {
    float seconds;
    const char* text;
  };
  // A value a hair below a whole second counts as that second (59.9996 gives 01:00), while 1499.98
  // is cut to 24:59. Negative time shows as zero, and whole hours drop out: 3725 s is 62:05 and
  // shows 02:05.
  for (const Case c : {Case{1800, "30:00"}, Case{1499.98f, "24:59"}, Case{59.9996f, "01:00"}, Case{0.5f, "00:00"},
                       Case{-3, "00:00"}, Case{3725, "02:05"}})
    EXPECT_EQ(LifeTimer::FormatRemaining(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace cv
