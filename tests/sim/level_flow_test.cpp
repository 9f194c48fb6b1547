// The loop around a level, played as a player plays it: won and on to the
// next level, or lost and revived, retried or given up.
#include <gtest/gtest.h>

#include <string>

#include "tests/sim/level_play.h"

namespace sim {
namespace {

using nlohmann::json;
using test::EventsNamed;
using test::SimRun;

// Every level number plays the fixture level that one drag wins (id 1), or
// the one that one drag loses (id 2).
std::string Funnel(int levelId) {
  const std::string ids = "{\"values\": [" + std::to_string(levelId) + "]}";
  return "remote level_funnel " + ids + "\nremote level_funnel_recurring " + ids +
         "\nremote target_values {\"values\": []}\nremote target_values_recurring {\"values\": []}\n";
}
constexpr const char* kPlayTheLevel = "drag slot:left bolt:0\nwait 4\n";
// Coins and lives as stored, past the first run's seeding.
std::string Wallet(int coins, int lives) {
  return "pref NotSetAgainDefaulValueCoin int 1\npref NotSetAgainDefaulValueLife int 1\npref CoinCountt int " +
         std::to_string(coins) + "\npref CurrentLifeCount int " + std::to_string(lives) + "\n";
}
std::string AtLevel(int levelNumber) { return "pref LevelNumber int " + std::to_string(levelNumber) + "\n"; }

std::vector<json> Play(const std::string& setup, const std::string& play) {
  SimRun run(test::FixtureLevels());
  const RunOutcome outcome = run.Play(setup + test::kStartLevel + kPlayTheLevel + play);
  EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.message;
  return run.States();
}

bool Shows(const json& state, const std::string& screen) {
  for (const json& name : state["screens"])
    if (name == screen) return true;
  return false;
}

struct RewardCase {
  int levelNumber;
  int reward;
};

class WinAndAdvance : public ::testing::TestWithParam<RewardCase> {};

TEST_P(WinAndAdvance, PaysTheLevelsRewardAndOpensTheMapOfTheNextLevel) {
  const RewardCase& c = GetParam();
  const auto states =
      Play(Funnel(1) + Wallet(100, 5) + AtLevel(c.levelNumber) + "remote coin_system {\"values\": [10, 20, 30]}\n",
           "state\ntap ui:LevelCompleted.nextBtn\nwait 1\nstate\nwait 3\nstate\n");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_TRUE(Shows(states[0], "levelCompleted"));
  EXPECT_EQ(states[0]["completed"], true);
  EXPECT_EQ(states[0]["coins"], 100);
  EXPECT_EQ(states[1]["coins"], 100 + c.reward);
  EXPECT_EQ(states[1]["level"], c.levelNumber);
  EXPECT_EQ(states[2]["level"], c.levelNumber + 1);
  EXPECT_EQ(states[2]["coins"], 100 + c.reward);
  EXPECT_EQ(states[2]["lives"], 5);
  EXPECT_EQ(states[2]["screens"], json::array({"home"}));
  EXPECT_EQ(states[2]["completed"], false);
  EXPECT_EQ(EventsNamed(states[2], "level_completed").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(CoinSystem, WinAndAdvance,
                         ::testing::Values(RewardCase{0, 10}, RewardCase{2, 30}, RewardCase{3, 30}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelNumber + 1); });

TEST(LevelFlowTest, AWatchedAdvertDoublesTheRewardOnceAndTheLevelAdvancesOnce) {
  // Collect and double are tapped again while the doubled amount counts up.
  const auto states = Play(Funnel(1) + Wallet(100, 5) + "remote coin_system {\"values\": [10]}\n",
                           "ads rewarded finished\ntap ui:LevelCompleted.rwBtn\nwait 0.5\n"
                           "tap ui:LevelCompleted.nextBtn\ntap ui:LevelCompleted.rwBtn\nwait 5\nstate\n");
  const json& after = states.back();
  EXPECT_EQ(after["coins"], 120);
  EXPECT_EQ(after["level"], 1);
  EXPECT_EQ(EventsNamed(after, "rw_double_coin").size(), 1u);
  EXPECT_EQ(EventsNamed(after, "rw_ad_completed").size(), 1u);
}

TEST(LevelFlowTest, ADeclinedAdvertLeavesBothButtonsAndTheSingleReward) {
  const auto states = Play(Funnel(1) + Wallet(100, 5) + "remote coin_system {\"values\": [10]}\n",
                           "ads rewarded skipped\ntap ui:LevelCompleted.rwBtn\nwait 0.5\n"
                           "tap ui:LevelCompleted.nextBtn\nwait 5\nstate\n");
  const json& after = states.back();
  EXPECT_EQ(after["coins"], 110);
  EXPECT_EQ(after["level"], 1);
  EXPECT_EQ(EventsNamed(after, "rw_double_coin"), json::array());
}

// An advert with no scripted outcome plays on the overlay, as for a player;
// closed before its end it pays nothing and gives collect back.
TEST(LevelFlowTest, AnAdvertClosedEarlyGivesCollectBack) {
  const auto states = Play(Funnel(1) + Wallet(100, 5) + "remote coin_system {\"values\": [10]}\n",
                           "tap ui:LevelCompleted.rwBtn\nwait 0.5\nstate\ntap ui:AdOverlay.closeBtn\nwait 0.5\n"
                           "tap ui:LevelCompleted.nextBtn\nwait 5\nstate\n");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_TRUE(Shows(states[0], "ad"));
  EXPECT_EQ(states[1]["coins"], 110);
  EXPECT_EQ(states[1]["level"], 1);
  EXPECT_EQ(EventsNamed(states[1], "rw_ad_skipped").size(), 1u);
}

struct PriceCase {
  int levelNumber;
  int price;
};

class LoseAndRevive : public ::testing::TestWithParam<PriceCase> {};

// With exactly the price the revive goes through once, however often the
// button is tapped, and leaves no coins; the board is emptied and played on,
// and a second loss opens the screen again.
TEST_P(LoseAndRevive, ExactlyThePriceRevivesAndTheLevelCanFailAgain) {
  const PriceCase& c = GetParam();
  const auto states =
      Play(Funnel(2) + Wallet(c.price, 5) + AtLevel(c.levelNumber) + "remote revive_system {\"values\": [50, 80]}\n",
           "state\ntap ui:LevelFailed.reviveBtn\ntap ui:LevelFailed.reviveBtn\nwait 4\nstate\n"
           "drag slot:center bolt:0\nwait 4\nstate\n");
  ASSERT_EQ(states.size(), 3u);
  const json& lost = states[0];
  EXPECT_TRUE(Shows(lost, "levelFailed"));
  EXPECT_EQ(lost["failed"], true);
  EXPECT_EQ(test::BoltOf(lost, 0)["nuts"], json::parse("[0, 1]"));

  const json& revived = states[1];
  EXPECT_EQ(revived["coins"], 0);
  EXPECT_EQ(revived["failed"], false);
  EXPECT_EQ(revived["touchFree"], true);
  EXPECT_EQ(revived["screens"], json::array());
  EXPECT_EQ(test::BoltOf(revived, 0)["nuts"], json::array());
  EXPECT_EQ(revived["lives"], 5);
  for (const char* event : {"keepplaying_clicked", "keepplaying_purchased", "level_revive"})
    EXPECT_EQ(EventsNamed(revived, event).size(), 1u) << event;

  // The emptied bolt takes the next stack.
  const json& lostAgain = states[2];
  EXPECT_EQ(test::BoltOf(lostAgain, 0)["nuts"], lost["slots"]["center"]);
  EXPECT_TRUE(Shows(lostAgain, "levelFailed"));
  EXPECT_EQ(lostAgain["failed"], true);
}

INSTANTIATE_TEST_SUITE_P(ReviveSystem, LoseAndRevive,
                         ::testing::Values(PriceCase{0, 50}, PriceCase{1, 80}, PriceCase{4, 80}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelNumber + 1); });

struct ShortCase {
  const char* name;
  int lives;
  const char* toTheShop;  // from the failed screen
  const char* cantAfford;
};

class ShortOfCoins : public ::testing::TestWithParam<ShortCase> {};

// Too few coins to revive, or to refill the lives the retry needs: the shop
// opens over the failed screen, and its close button leads back there.
TEST_P(ShortOfCoins, TheShopOpensOverTheFailedScreenAndClosesBackToIt) {
  const ShortCase& c = GetParam();
  const auto states = Play(Funnel(2) + Wallet(99, c.lives),
                           std::string(c.toTheShop) + "wait 3\nstate\ntap ui:ShopManager.exitBtn\nwait 1\nstate\n");
  ASSERT_EQ(states.size(), 2u);
  const json& inTheShop = states[0];
  EXPECT_TRUE(Shows(inTheShop, "shop"));
  EXPECT_TRUE(Shows(inTheShop, "levelFailed"));
  EXPECT_EQ(inTheShop["coins"], 99);
  EXPECT_EQ(inTheShop["failed"], true);
  EXPECT_EQ(EventsNamed(inTheShop, c.cantAfford).size(), 1u);
  EXPECT_EQ(EventsNamed(inTheShop, "level_revive"), json::array());
  EXPECT_EQ(states[1]["screens"], json::array({"levelFailed"}));
  EXPECT_EQ(states[1]["touchFree"], false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortOfCoins,
    ::testing::Values(ShortCase{"Revive", 5, "tap ui:LevelFailed.reviveBtn\n", "keepplaying_cantafford"},
                      // The last life goes on a first retry.
                      ShortCase{"LivesForARetry", 1,
                                "tap ui:LevelFailed.retryBtn\nwait 1\ntap ui:AreYouSure.OkPressed\nwait 6\n"
                                "drag slot:left bolt:0\nwait 4\n"
                                "tap ui:LevelFailed.retryBtn\nwait 2.5\ntap ui:OutOfLives.buyBtn\n",
                                "heart_refill_cantafford"}),
    [](const auto& info) { return std::string(info.param.name); });

// A double tap on OK spends one life; the retried level starts at once,
// without the map.
TEST(LevelFlowTest, LoseAndRetrySpendsOneLifeAndRestartsTheLevelDirectly) {
  const auto states = Play(Funnel(2) + Wallet(100, 5) + AtLevel(3),
                           "tap ui:LevelFailed.retryBtn\nwait 1\nstate\n"
                           "tap ui:AreYouSure.OkPressed\ntap ui:AreYouSure.OkPressed\nwait 0.5\nstate\n"
                           "wait 1.5\nstate\nwait 4\nstate\n");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_TRUE(Shows(states[0], "areYouSure"));
  EXPECT_EQ(states[1]["lives"], 4);
  EXPECT_EQ(states[1]["prefs"]["RetryTime"], 1);
  const json& restarted = states[3];
  EXPECT_EQ(restarted["lives"], 4);
  EXPECT_EQ(restarted["level"], 3);
  EXPECT_EQ(restarted["failed"], false);
  EXPECT_EQ(restarted["touchFree"], true);
  for (const json& state : {states[2], states[3]}) EXPECT_FALSE(Shows(state, "home"));
  EXPECT_EQ(EventsNamed(restarted, "retry_level").size(), 1u);
  EXPECT_EQ(EventsNamed(restarted, "level_failed").size(), 1u);
  EXPECT_EQ(EventsNamed(restarted, "level_started").size(), 2u);
}

TEST(LevelFlowTest, LoseAndGiveUpSpendsOneLifeAndGoesHome) {
  const auto states = Play(Funnel(2) + Wallet(100, 5) + AtLevel(3),
                           "tap ui:LevelFailed.exitBtn\nwait 1\n"
                           "tap ui:AreYouSure.OkPressed\ntap ui:AreYouSure.OkPressed\nwait 3\nstate\n");
  const json& home = states.back();
  EXPECT_EQ(home["lives"], 4);
  EXPECT_EQ(home["level"], 3);
  EXPECT_EQ(home["screens"], json::array({"home"}));
  EXPECT_EQ(home["prefs"].value("RetryTime", 0), 0);
  EXPECT_EQ(EventsNamed(home, "giveup_clicked").size(), 1u);
  EXPECT_EQ(EventsNamed(home, "level_failed").size(), 1u);
}

struct LeaveCase {
  const char* name;
  const char* button;  // on the failed screen
  bool saveLevels;     // "life_system_like_hexa"
};

class LeavingALostLevel : public ::testing::TestWithParam<LeaveCase> {};

// The player leaves the game during the wipe that follows the confirmation
// (which also forgets a direct retry: the map opens). A lost level keeps
// nothing of its play, so it comes back as its file builds it; leaving costs
// one life, charged by the confirmation.
TEST_P(LeavingALostLevel, CostsOneLifeAndKeepsNothingOfThePlay) {
  const LeaveCase& c = GetParam();
  SimRun run(test::FixtureLevels());
  const std::string script = Funnel(2) + Wallet(100, 5) + "remote life_system_like_hexa " +
                             (c.saveLevels ? "true" : "false") + "\n" + test::kStartLevel + "state\n" + kPlayTheLevel +
                             "tap ui:LevelFailed." + c.button +
                             "\nwait 1\ntap ui:AreYouSure.OkPressed\nwait 0.5\nfocus lost\nfocus gained\nwait 5\n"
                             "tap ui:UILevelHandler.playBtn\nwait 5\nstate\n";
  const RunOutcome outcome = run.Play(script);
  ASSERT_EQ(outcome.exitCode, kExitOk) << outcome.message;
  const auto states = run.States();
  ASSERT_EQ(states.size(), 2u);
  const json& fresh = states[0];
  const json& again = states[1];
  EXPECT_EQ(again["lives"], 4);
  EXPECT_EQ(EventsNamed(again, "level_failed").size(), 1u);
  EXPECT_EQ(again["screens"], json::array());
  EXPECT_EQ(again["bolts"], fresh["bolts"]);
  EXPECT_EQ(again["slots"], fresh["slots"]);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingALostLevel,
                         ::testing::Values(LeaveCase{"RetrySavingOn", "retryBtn", true},
                                           LeaveCase{"RetrySavingOff", "retryBtn", false},
                                           LeaveCase{"GiveUpSavingOn", "exitBtn", true},
                                           LeaveCase{"GiveUpSavingOff", "exitBtn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFlowTest, CancellingTheConfirmationReopensTheFailedScreen) {
  const auto states = Play(Funnel(2) + Wallet(100, 5),
                           "tap ui:LevelFailed.retryBtn\nwait 1\ntap ui:AreYouSure.exitBtn\nwait 1\nstate\n");
  const json& after = states.back();
  EXPECT_EQ(after["screens"], json::array({"levelFailed"}));
  EXPECT_EQ(after["lives"], 5);
  EXPECT_EQ(after["touchFree"], false);
  EXPECT_EQ(EventsNamed(after, "level_failed"), json::array());
}

TEST(LevelFlowTest, PlayWithoutLivesOpensTheOutOfLivesPopupOverTheMap) {
  SimRun run(test::FixtureLevels());
  ASSERT_EQ(
      run.Play(Funnel(1) + Wallet(100, 0) + "launch\nwait 3\ntap ui:UILevelHandler.playBtn\nwait 2\nstate\n").exitCode,
      kExitOk);
  const json& after = run.LastState();
  EXPECT_TRUE(Shows(after, "outOfLives"));
  EXPECT_TRUE(Shows(after, "home"));
  EXPECT_EQ(EventsNamed(after, "level_started"), json::array());
}

// Going home without lives skips the confirmation and spends nothing.
TEST(LevelFlowTest, ExitWithoutLivesGoesHomeAtOnce) {
  const auto states =
      Play(Funnel(2) + Wallet(100, 1), "tap ui:LevelFailed.retryBtn\nwait 1\ntap ui:AreYouSure.OkPressed\nwait 6\n" +
                                           std::string(kPlayTheLevel) + "tap ui:LevelFailed.exitBtn\nwait 3\nstate\n");
  const json& home = states.back();
  EXPECT_EQ(home["lives"], 0);
  EXPECT_EQ(home["screens"], json::array({"home"}));
  EXPECT_EQ(EventsNamed(home, "giveup_clicked"), json::array());
  EXPECT_EQ(EventsNamed(home, "out_of_lives").size(), 1u);
}

}  // namespace
}  // namespace sim
