// Coins and lives as a player meets them across runs of the game: the first
// start's seeds, lives that came back while the game was closed, and what
// leaving the game during a level costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/wall_clock.h"
#include "tests/sim/level_play.h"

namespace sim {
namespace {

using nlohmann::json;

// The sim's clock starts at 2026-01-01 12:00 local time.
int64_t MinutesBeforeTheStart(int minutes) {
  // Widening `minutes` first makes the whole product 64-bit; ticks would soon overflow an int.
  return eng::TicksFromLocal(2026, 1, 1, 12, 0, 0) - int64_t{minutes} * 60 * eng::kTicksPerSecond;
}

// The pref command takes 32-bit integers, so the 64-bit tick count is written as two halves. Going
// through uint64_t keeps the bit pattern, and a half whose top bit is set is printed as a negative
// number.
std::string PeriodStartPrefs(int64_t ticks) {
  const auto bits = static_cast<uint64_t>(ticks);
  return "pref NewLifeTimerStartTime_lowBits int " + std::to_string(static_cast<int32_t>(bits)) +
         "\npref NewLifeTimerStartTime_highBits int " + std::to_string(static_cast<int32_t>(bits >> 32)) + "\n";
}

// A player who has played before, closed the game with `lives` lives, the
// period having started `minutesAgo` before this start.
std::string ReturningPlayer(int lives, int minutesAgo) {
  // With both NotSetAgain flags at 1 the start does not seed coins and lives again, so the counts
  // written here stand.
  return "pref NotSetAgainDefaulValueCoin int 1\npref NotSetAgainDefaulValueLife int 1\npref CoinCountt int 40\n"
         "pref CurrentLifeCount int " +
         std::to_string(lives) + "\n" + PeriodStartPrefs(MinutesBeforeTheStart(minutesAgo));
}

// The timer runs from the start because 3 lives are below the full 5. The restart comes after the
// flags are stored, so a second seeding would show in the third state.
TEST(LivesAndCoinsTest, TheFirstStartGivesTheStartingCoinsAndLivesOnce) {
  test::SimRun run;
  ASSERT_EQ(run.Play("remote default_coin_value 250\nremote default_life_value 3\nlaunch\nstate\n"
                     "wait 1\nstate\nrestart\nstate\n")
                .exitCode,
            kExitOk);
  const auto states = run.States();
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["coins"], 250);
  EXPECT_EQ(states[0]["lives"], 3);
  EXPECT_EQ(states[0]["lifeTimer"], "30:00");
  EXPECT_EQ(states[1]["lifeTimer"], "29:59");
  EXPECT_EQ(states[0]["prefs"]["NotSetAgainDefaulValueCoin"], 1);
  EXPECT_EQ(states[2]["coins"], 250);
  EXPECT_EQ(states[2]["lives"], 3);
}

// One absence and what the next start should show; each player starts from 2 lives. `periodStart`
// is the start time stored afterwards, not the one written before launch.
struct AbsenceCase {
  const char* name;
  int minutesAgo;
  int lives;
  const char* timer;
  int64_t periodStart;  // ticks
};

class AbsenceTest : public ::testing::TestWithParam<AbsenceCase> {};

TEST_P(AbsenceTest, LivesThatCameWhileTheGameWasClosedAreThereOnTheNextStart) {
  const AbsenceCase& c = GetParam();
  test::SimRun run;
  ASSERT_EQ(run.Play(ReturningPlayer(2, c.minutesAgo) + "launch\nstate\n").exitCode, kExitOk);
  const json state = run.LastState();
  EXPECT_EQ(state["lives"], c.lives);
  EXPECT_EQ(state["lifeTimer"], c.timer);
  // Each half goes to uint32_t before the two are joined. A negative low half widened directly
  // would fill the upper 32 bits with ones and spoil the high half in the OR.
  const auto low = static_cast<uint32_t>(state["prefs"]["NewLifeTimerStartTime_lowBits"].get<int32_t>());
  const auto high = static_cast<uint32_t>(state["prefs"]["NewLifeTimerStartTime_highBits"].get<int32_t>());
  EXPECT_EQ(static_cast<int64_t>((uint64_t{high} << 32) | low), c.periodStart);
}

// A life takes 30 minutes. After 65 minutes two periods are over: 2 + 2 = 4 lives, and the third
// began 5 minutes ago, leaving 25:00. After 180 minutes six periods would make 8, but lives stop
// at 5, the timer reads MAX and the stored start is 0.
INSTANTIATE_TEST_SUITE_P(Cases, AbsenceTest,
                         ::testing::Values(AbsenceCase{"SixtyFiveMinutes", 65, 4, "25:00", MinutesBeforeTheStart(5)},
                                           AbsenceCase{"ThreeHours", 180, 5, "MAX", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LivesAndCoinsTest, ClosingTheGameDoesNotStopTheLivesComing) {
  test::SimRun run;
  // 3900 seconds are 65 minutes, so the restart must give what the SixtyFiveMinutes case gives,
  // this time from a period start written before the first launch.
  ASSERT_EQ(run.Play(ReturningPlayer(2, 0) + "launch\nstate\nclock +3900\nrestart\nstate\n").exitCode, kExitOk);
  const auto states = run.States();
  EXPECT_EQ(states[0]["lives"], 2);
  EXPECT_EQ(states[0]["lifeTimer"], "30:00");
  EXPECT_EQ(states[1]["lives"], 4);
  EXPECT_EQ(states[1]["lifeTimer"], "25:00");
}

struct FocusCase {
  const char* name;
  bool saveLevels;
  int lives;
};

class LeavingALevelTest : public ::testing::TestWithParam<FocusCase> {};

// Nothing is written about lives, so the player starts with the default 5. The life goes without a
// level_failed event, which the last check holds fast.
TEST_P(LeavingALevelTest, EachFocusLossDuringPlayCostsALifeUnlessLevelsAreSaved) {
  test::SimRun run;
  const std::string script = std::string("remote life_system_like_hexa ") + (GetParam().saveLevels ? "true" : "false") +
                             "\n" + test::kStartLevel +
                             "focus lost\nfocus gained\nwait 1\nfocus lost\nfocus gained\nstate\n";
  ASSERT_EQ(run.Play(script).exitCode, kExitOk);
  EXPECT_EQ(run.LastState()["lives"], GetParam().lives);
  EXPECT_TRUE(test::EventsNamed(run.LastState(), "level_failed").empty());
}

// Two focus losses with the switch off leave 5 - 2 = 3; with it on all 5 remain.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingALevelTest,
                         ::testing::Values(FocusCase{"SwitchOff", false, 3}, FocusCase{"SwitchOn", true, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sim
