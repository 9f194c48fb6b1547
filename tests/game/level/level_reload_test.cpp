/*
 * Runs the level manager through real scene reloads and checks which level number, stored counters
 * and live objects survive them. The fixture registers a scene whose builder runs on a load, so
 * the manager after a reload is a new object and has to be fetched again through Instance(). The
 * reload happens over the following frames, and the new scene has no level controller until
 * StartTheLevel is called. The GameManager tests need no such scene and check what that component
 * sets on the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/remote/remote_values.h"
#include "engine/scene/game_object.h"
#include "game/app/game_app.h"
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_manager.h"
#include "game/screens/ui_level_handler.h"
#include "tests/engine/engine_test.h"
#include "tests/game/level/level_fixtures.h"
#include "tests/game/level/level_scene.h"

namespace cv {
namespace {

// A game scene that builds level id 4 of four texts when asked.
class LevelReloadTest : public eng::test::EngineTest {
 protected:
  // The funnel has to be set before the scene loads, because the remote tunables are read as the
  // scene is made. With {4, 1}, level number 0 plays level id 4 and level number 1 plays level id
  // 1.
  void SetUp() override {
    eng::Log::ClearCapture();
    eng::RemoteValues::Current().Set("level_funnel", {{"values", {4, 1}}});
    engine.RegisterScene(kGameScene, "Game", [] {
      std::vector<std::string> texts;
      for (int id = 1; id <= 4; ++id) texts.push_back(test::MinimalLevel(id));
      test::MakeLevelScene(texts);
    });
    engine.LoadSceneNow(kGameScene);
    RunFrames(1);
    LevelManager::Instance()->StartTheLevel();
  }
  eng::Prefs& Prefs() { return engine.GetPrefs(); }
};

// The counter key carries the level id, 4, and not the level number, 0; it goes from 2 to 3. The
// number moves on at once, while the old level goes away within the next two frames. Starting
// again then builds funnel entry 1, which is level id 1.
TEST_F(LevelReloadTest, NextLevelCountsTheLevelIdsCompletionAndReloadsOnTheNextNumber) {
  ASSERT_NE(LevelController::instance(), nullptr);
  Prefs().SetInt("4goalIncrease", 2);
  LevelManager::Instance()->NextLevel();
  EXPECT_EQ(Prefs().GetInt("4goalIncrease"), 3);
  EXPECT_EQ(LevelManager::LevelNumber(), 1);
  RunFrames(2);
  EXPECT_EQ(LevelController::instance(), nullptr);
  LevelManager::Instance()->StartTheLevel();
  EXPECT_EQ(LevelController::instance()->level_id, 1);
}

TEST_F(LevelReloadTest, RestartAndHomeReloadOnTheSameNumberWithTheFunnelKept) {
  // Both methods share one signature, so a member pointer runs the same checks on each. Instance()
  // is asked again in the second pass because the first reload replaced the manager.
  for (void (LevelManager::*reload)() : {&LevelManager::RestartLevel, &LevelManager::ReturnedHome}) {
    (LevelManager::Instance()->*reload)();
    RunFrames(2);
    EXPECT_EQ(LevelController::instance(), nullptr);
    EXPECT_EQ(LevelManager::LevelNumber(), 0);
    EXPECT_EQ(LevelManager::Statics().levelFunnelList.size(), 2u);
  }
}

TEST_F(LevelReloadTest, ClearingAFailedLevelClearsTheStoredKeysOnly) {
  auto* design = eng::NewGameObject("Design")->AddComponent<LevelDesign>();
  auto* failure = eng::NewGameObject("FailureManager")->AddComponent<FailureManager>();
  // Live values are set apart from the stored ones, so the test can tell clearing the preferences
  // from resetting the objects in the scene.
  design->currentIndex = 4;
  failure->nutControls.resize(2, nullptr);
  // These keys end in the level number, 0, although the level being played has id 4.
  Prefs().SetInt("currentLevelDesignIndex0", 4);
  Prefs().SetInt("currentNutCount0", 2);
  LevelManager::Instance()->ClearPrefsForFailed();
  // The default of -1 tells a stored 0 from a key that was removed.
  EXPECT_EQ(Prefs().GetInt("currentLevelDesignIndex0", -1), 0);
  EXPECT_EQ(Prefs().GetInt("currentNutCount0", -1), 0);
  EXPECT_EQ(design->currentIndex, 4);
  EXPECT_EQ(failure->nutControls.size(), 2u);
}

class GameManagerTest : public eng::test::EngineTest {};

// The level number is set before the component exists, and one frame runs before the draws, by
// which time the seeding has to be done. Four draws are compared with a generator seeded with 6; a
// different seed or an extra draw in between would shift the sequence.
TEST_F(GameManagerTest, SixtyFramesOnePointerAndTheRandomSeededByTheLevelNumber) {
  LevelManager::SetLevelNumber(6);
  eng::NewGameObject("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(engine.targetFrameRate, 60);
  EXPECT_FALSE(engine.GetInput().multiTouchEnabled);
  RunFrames(1);
  eng::Random expected(6);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(engine.GetRandom().Range(0, 1000), expected.Range(0, 1000));
}

TEST_F(GameManagerTest, LosingFocusForgetsARetry) {
  eng::NewGameObject("GameManager")->AddComponent<GameManager>();
  UILevelHandler::SetRetryTime(1);
  engine.SetApplicationFocus(false);
  EXPECT_EQ(UILevelHandler::RetryTime(), 0);
}

}  // namespace
}  // namespace cv
