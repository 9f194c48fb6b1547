// The coin counter shows the stored balance and pulses on every refresh.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/coin_manager.h"
#include "game/economy/shop_manager.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/shop_bottom.h"
#include "tests/game/economy/economy_scene.h"

namespace cv {
namespace {

class CoinCounterTest : public EconomyTest {
 protected:
  // The seeded flag goes in before the scene starts; otherwise the first-run coins would replace
  // the 300. The half second outlasts a 0.3 second pulse, so the tests begin with the counter at
  // rest.
  void SetUp() override {
    SetPref(CoinManager::kCoinSeededKey, 1);
    SetPref(CoinManager::kCoinCountKey, 300);
    StartScene();
    RunSeconds(0.5);
  }
  float PulseScale() const { return coins->coinTxt->transform()->LocalScale().x; }
};

TEST_F(CoinCounterTest, AddingLeavesTheCounterToTheCallerAndRemovingRefreshesIt) {
  coins->AddCoin(25);
  EXPECT_EQ(CoinManager::CoinCount(), 325);
  // The balance is already 325 here, but the text waits for a refresh, which RemoveCoin does by
  // itself.
  EXPECT_EQ(coins->coinTxt->text, "300");
  coins->RemoveCoin(325);
  EXPECT_EQ(CoinManager::CoinCount(), 0);
  EXPECT_EQ(coins->coinTxt->text, "0");
}

TEST_F(CoinCounterTest, EveryRefreshPulsesUpAndBackOverThreeTenths) {
  coins->SetTxt(false);
  // This is 9 frames, half the pulse, where the scale peaks.
  RunSeconds(0.15);
  EXPECT_NEAR(PulseScale(), 1.2f, 1e-4);
  RunSeconds(0.15);
  EXPECT_NEAR(PulseScale(), 1.0f, 1e-4);
}

TEST_F(CoinCounterTest, ARefreshDuringAPulseShowsTheLatestBalanceAndPulsesAgain) {
  coins->SetTxt(false);
  // The second refresh comes in the middle of the first pulse. The peak is then due 0.15 seconds
  // after that refresh, so the pulse starts over instead of running on.
  RunSeconds(0.1);
  coins->AddCoin(7);
  coins->SetTxt(true);
  EXPECT_EQ(coins->coinTxt->text, "307");
  RunSeconds(0.15);
  EXPECT_NEAR(PulseScale(), 1.2f, 1e-4);
  RunSeconds(0.15);
  EXPECT_NEAR(PulseScale(), 1.0f, 1e-4);
}

TEST_F(CoinCounterTest, ABalanceAtTheEdgeOfItsRangeStaysThere) {
  // 300 plus the largest int would overflow, so the sum has to stop at the limit.
  coins->AddCoin(std::numeric_limits<int>::max());
  EXPECT_EQ(CoinManager::CoinCount(), std::numeric_limits<int>::max());
}

// Over a level the shop opens with its own close button, back to the
// level; on the home screen the counter chooses the shop tab.
TEST_F(CoinCounterTest, TheCounterOpensTheShopOverALevelOrAsTheHomeScreensTab) {
  for (const bool levelInPlay : {true, false}) {
    ReloadScene();
    // The level has to be added after the reload, since it belongs to the scene that a reload
    // throws away.
    if (levelInPlay) PutLevelInPlay();
    Tap("CoinManager.OpenShop");
    RunSeconds(2.5);
    const ShopManager* shop = ShopManager::Instance();
    EXPECT_TRUE(shop->isOpen) << levelInPlay;
    EXPECT_EQ(shop->exitBtn->gameObject()->ActiveSelf(), levelInPlay);
    EXPECT_EQ(BottomMenuHandler::Instance()->shopBottom->isOpen, !levelInPlay);
  }
}

}  // namespace
}  // namespace cv
