// The first start gives the remote starting coins and lives once; stored
// flags keep later starts and later remote values from touching them.
#include <gtest/gtest.h>

#include "game/economy/coin_manager.h"
#include "game/economy/life_timer.h"
#include "tests/game/economy/economy_scene.h"

namespace cv {
namespace {

// The first three numbers are the remote values; lives and timer are what the player should end up
// with.
struct SeedCase {
  const char* name;
  int defaultCoins;
  int defaultLives;
  int maxLives;
  int lives;
  const char* timer;  // the widget's text on the first frame
};

class FirstRunTest : public EconomyTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(FirstRunTest, SeedsTheRemoteStartingCoinsAndLivesOnce) {
  const SeedCase& c = GetParam();
  // Remote values have to be set before the scene starts, because that is when the seeding
  // happens.
  Remote("default_coin_value", c.defaultCoins);
  Remote("default_life_value", c.defaultLives);
  Remote("max_life_count", c.maxLives);
  StartScene();
  EXPECT_EQ(CoinManager::CoinCount(), c.defaultCoins);
  EXPECT_EQ(Lives(), c.lives);
  EXPECT_EQ(TimerText(), c.timer);
  EXPECT_EQ(LifeTimer::IsTimerActive(), c.lives < c.maxLives);
  // A countdown begins at the tick of the seeding itself; with full lives the start stays 0.
  EXPECT_EQ(PeriodStart(), c.lives < c.maxLives ? Now() : 0);
  EXPECT_EQ(CoinManager::NotSetAgainDefaulValueCoin(), 1);
  EXPECT_EQ(CoinManager::NotSetAgainDefaulValueLife(), 1);
}

// Starting lives are held between 0 and the maximum: 7 of 5 gives 5, and -2 gives 0. On the first
// frame a new countdown still shows its whole 30 minutes.
INSTANTIATE_TEST_SUITE_P(Cases, FirstRunTest,
                         ::testing::Values(SeedCase{"FullLives", 250, 5, 5, 5, "MAX"},
                                           SeedCase{"StartsShort", 100, 3, 5, 3, "30:00"},
                                           SeedCase{"MoreThanTheMaximum", 100, 7, 5, 5, "MAX"},
                                           SeedCase{"NegativeStart", 100, -2, 5, 0, "30:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyTest, LaterStartsKeepTheBalanceAndLivesWhateverTheRemoteSays) {
  Remote("default_coin_value", 250);
  Remote("default_life_value", 3);
  StartScene();
  // 250 - 40 leaves 210. Seeding again on the reload would give 900 coins and 1 life, so both
  // checks would fail.
  coins->RemoveCoin(40);
  Remote("default_coin_value", 900);
  Remote("default_life_value", 1);
  ReloadScene();
  EXPECT_EQ(CoinManager::CoinCount(), 210);
  EXPECT_EQ(Lives(), 3);
}

}  // namespace
}  // namespace cv
