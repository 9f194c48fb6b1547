/*
 * Runs the shop through opening, closing and reopening, and checks who may touch the board at each
 * step. The fixture builds the service managers and a touch handler, then advances the engine
 * frame by frame, because the fades and the late close button depend on time. The tests read the
 * shop's state, the touch handler's touchFree flag and the analytics records. Closing has two
 * stages: the shop stops being open at once, but the panel and the board change only when the fade
 * ends.
 */
#include "game/economy/shop_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/board/touch_handler.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/scene/service_managers.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/user_interface.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

class ShopManagerTest : public ::testing::Test {
 protected:
  // The analytics client is installed before the managers are built, so events sent from then on
  // land in its records. One frame runs before the shop instance is fetched.
  ShopManagerTest() {
    analytics = std::make_shared<JsonlAnalyticsClient>("");
    PublisherServices::Current().analytics = analytics;
    scene::BuildServiceManagers();
    touch = eng::NewGameObject("TouchHandler")->AddComponent<TouchHandler>();
    engine.Frame(kFrame);
    shop = ShopManager::Instance();
  }
  // Makes a level count as being in play: the revive manager knows its controller and the board
  // accepts touches. Without touchFree set here, a test could not see the shop block the board.
  void PutLevelInPlay() {
    auto* level = eng::NewGameObject("Level")->AddComponent<LevelController>();
    ReviveManager::Instance()->activeLevelController = level;
    touch->touchFree = true;
  }
  void RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.25 s is 15 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
  }
  // The button counts as shown only when it is both active and clickable.
  bool ExitShown() const { return shop->exitBtn->gameObject()->ActiveSelf() && shop->exitBtn->interactable; }
  bool PanelShown() const { return shop->shopPanelObjects.front()->ActiveSelf(); }
  int Count(const std::string& event) const {
    int n = 0;
    for (const AnalyticsRecord& record : analytics->Records()) n += record.name == event;
    return n;
  }

  // Declared first, so it is destroyed last, after the fixture has released its analytics client.
  eng::Engine engine;
  std::shared_ptr<JsonlAnalyticsClient> analytics;
  TouchHandler* touch = nullptr;
  ShopManager* shop = nullptr;
};

TEST_F(ShopManagerTest, OpenedOverALevelBlocksTheBoardAndShowsItsCloseButtonLate) {
  PutLevelInPlay();
  shop->Open(true);
  EXPECT_FALSE(touch->touchFree);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Count("shop_opened"), 1);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(shop->canvasGroup->alpha, 1);
  // The button is still missing 2.45 s after the opening and present at 2.55 s, which brackets its
  // delay.
  RunSeconds(2.2);
  EXPECT_FALSE(ExitShown());
  RunSeconds(0.1);
  EXPECT_TRUE(ExitShown());
}

TEST_F(ShopManagerTest, OpenedFromTheHomeTabLeavesTheBoardAndHasNoCloseButton) {
  shop->Open(false);
  // Longer than the 2.55 s by which the button appears over a level. IsInvoking then rules out a
  // button that is merely still scheduled.
  RunSeconds(3);
  EXPECT_FALSE(ExitShown());
  EXPECT_FALSE(shop->IsInvoking("OpenExtBtn"));
}

struct CloseCase {
  const char* name;
  bool levelInPlay;
  bool failedScreen;
  // The expected touchFree once the panel is gone.
  bool boardFreed;
};

class ShopCloseTest : public ShopManagerTest, public ::testing::WithParamInterface<CloseCase> {};

// The board stays blocked when Close returns. The panel is still up 0.2 s later and gone at 0.3 s,
// and only then may a level that has not failed get its board back.
TEST_P(ShopCloseTest, ClosingFadesOutThenGivesTheBoardBackOnlyToALevelStillInPlay) {
  const CloseCase& c = GetParam();
  if (c.levelInPlay) PutLevelInPlay();
  UserInterface::Instance()->failEvent = c.failedScreen;
  shop->Open(true);
  RunSeconds(0.5);
  shop->Close();
  EXPECT_FALSE(shop->isOpen);
  EXPECT_FALSE(shop->canvasGroup->interactable);
  EXPECT_FALSE(ExitShown());
  EXPECT_FALSE(touch->touchFree);
  RunSeconds(0.2);
  EXPECT_TRUE(PanelShown());
  RunSeconds(0.1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(touch->touchFree, c.boardFreed);
  EXPECT_EQ(Count("shop_closed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopCloseTest,
                         ::testing::Values(CloseCase{"InPlay", true, false, true},
                                           CloseCase{"HomeScreen", false, false, false},
                                           CloseCase{"FailedScreen", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopManagerTest, SecondCloseDoesNothing) {
  shop->Open(true);
  RunSeconds(0.5);
  shop->Close();
  // Comes during the fade of the first close, when isOpen is already false, so it must not report
  // a second "shop_closed".
  shop->Close();
  RunSeconds(0.5);
  EXPECT_EQ(Count("shop_closed"), 1);
}

TEST_F(ShopManagerTest, PopupClosingOverTheShopLeavesTheBoardBlockedUntilTheShopCloses) {
  PutLevelInPlay();
  shop->Open(true);
  PopUpManager* popups = PopUpManager::Instance();
  popups->OpenBg(0.95f);
  // The popup background closes while the shop is still open, so it must not free the board; the
  // shop's own close does that 0.3 s later.
  popups->CloseBg(true);
  EXPECT_FALSE(touch->touchFree);
  shop->Close();
  RunSeconds(0.3);
  EXPECT_TRUE(touch->touchFree);
}

TEST_F(ShopManagerTest, ReopeningWhileClosingKeepsTheShopUp) {
  shop->Open(false);
  RunSeconds(0.5);
  shop->Close();
  // Reopens in the middle of the fade. The 0.5 s that follow reach past the moment when the first
  // close would have hidden the panel, so a leftover of that close would show.
  RunSeconds(0.1);
  shop->Open(false);
  RunSeconds(0.5);
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(shop->canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace cv
