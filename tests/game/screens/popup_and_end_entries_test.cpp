/*
 * Drives the calls that end a level and those that dim the board behind a popup, and checks who
 * may touch the board afterwards. The fixture builds the managers, runs one frame and then picks
 * up their instances; the tests call those directly and read the results from TouchHandler, the
 * preferences and the in-memory analytics. Dimming blocks the board, and undimming frees it only
 * under the conditions in the case table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/board/touch_handler.h"
#include "game/economy/shop_manager.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_manager.h"
#include "game/scene/service_managers.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/user_interface.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher_services.h"
#include "game/services/settings_manager.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

class EntriesTest : public ::testing::Test {
 protected:
  // The level number and the analytics client are in place before any manager exists, so nothing
  // built here can start with other values. UserInterface and PopUpManager are looked up only
  // after the first frame.
  EntriesTest() {
    engine.GetPrefs().SetInt(kLevelNumberKey, 2);
    analytics = std::make_shared<JsonlAnalyticsClient>("");
    PublisherServices::Current().analytics = analytics;
    scene::BuildServiceManagers();
    touch = eng::NewGameObject("TouchHandler")->AddComponent<TouchHandler>();
    settings = eng::NewGameObject("SettingsManager")->AddComponent<SettingsManager>();
    settings->settingsBtn = eng::NewGameObject("settingsBtn")->AddComponent<eng::Button>();
    levels = eng::NewGameObject("LevelManager")->AddComponent<LevelManager>();
    engine.Frame(kFrame);
    ui = UserInterface::Instance();
    popups = PopUpManager::Instance();
  }
  // The active level controller is what marks a level as being in play. Without one, closing the
  // dimmer leaves the board blocked, as the HomeScreen case shows.
  void PutLevelInPlay() {
    auto* level = eng::NewGameObject("Level")->AddComponent<LevelController>();
    ReviveManager::Instance()->activeLevelController = level;
  }

  eng::Engine engine;
  std::shared_ptr<JsonlAnalyticsClient> analytics;
  TouchHandler* touch = nullptr;
  SettingsManager* settings = nullptr;
  LevelManager* levels = nullptr;
  UserInterface* ui = nullptr;
  PopUpManager* popups = nullptr;
};

TEST_F(EntriesTest, CompletedEntryRunsOnceBlocksTheBoardAndReportsTheLevel) {
  // Starts free, so that finding it false later shows that the entry blocked it.
  touch->touchFree = true;
  ui->OpenLevelCompleted();
  // The second call must change nothing: a repeated completion would leave two records below
  // instead of one.
  ui->OpenLevelCompleted();
  EXPECT_TRUE(ui->isCompleted);
  EXPECT_FALSE(touch->touchFree);
  EXPECT_FALSE(settings->settingsBtn->interactable);
  ASSERT_EQ(analytics->Records().size(), 1u);
  EXPECT_EQ(analytics->Records()[0].name, "level_completed");
  // The stored level number counts from zero and the report from one, so 2 is reported as 3.
  EXPECT_EQ(analytics->Records()[0].level, 3);
}

TEST_F(EntriesTest, FailedEntryStandsWithoutReviveAndClearsTheSavedLevel) {
  touch->touchFree = true;
  // The 2 that ends the key matches the level number stored by the fixture.
  engine.GetPrefs().SetInt("currentNutCount2", 3);
  ui->OpenLevelFailed();
  EXPECT_TRUE(ui->failEvent);
  EXPECT_FALSE(ui->isCompleted);
  EXPECT_FALSE(touch->touchFree);
  // The default of -1 tells a count reset to 0 from a key that is missing.
  EXPECT_EQ(engine.GetPrefs().GetInt("currentNutCount2", -1), 0);
  EXPECT_TRUE(analytics->Records().empty());
}

TEST_F(EntriesTest, DimmerOpensOverTheBoardAndBlocksIt) {
  PutLevelInPlay();
  touch->touchFree = true;
  popups->OpenBg(0.7f);
  // Six frames are 0.1 s, by which time the dimmer must have reached its full alpha.
  for (int i = 0; i < 6; ++i) engine.Frame(kFrame);
  EXPECT_TRUE(popups->isOpenPopUpBg);
  EXPECT_FALSE(touch->touchFree);
  EXPECT_TRUE(popups->bg->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(popups->bg->color.a, 0.7f);
}

struct CloseCase {
  const char* name;
  bool levelInPlay;
  bool shopOpen;
  bool failedScreen;
  // True only for a level in play with the shop closed and no failed screen; each of the other
  // cases breaks one of these conditions.
  bool boardFreed;
};

class CloseBgTest : public EntriesTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseBgTest, ClosingGivesTheBoardBackOnlyToALevelInPlay) {
  const CloseCase& c = GetParam();
  if (c.levelInPlay) PutLevelInPlay();
  ShopManager::Instance()->isOpen = c.shopOpen;
  ui->failEvent = c.failedScreen;
  popups->OpenBg(0.7f);
  // No frame runs between this call and the checks, so the dimmer must be gone and the board
  // settled on return.
  popups->CloseBg(true);
  EXPECT_EQ(touch->touchFree, c.boardFreed);
  EXPECT_FALSE(popups->isOpenPopUpBg);
  EXPECT_FALSE(popups->bg->gameObject()->ActiveSelf());
  EXPECT_EQ(popups->bg->color.a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseBgTest,
                         ::testing::Values(CloseCase{"InPlay", true, false, false, true},
                                           CloseCase{"HomeScreen", false, false, false, false},
                                           CloseCase{"ShopOpen", true, true, false, false},
                                           CloseCase{"FailedScreen", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cv
