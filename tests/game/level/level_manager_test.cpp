/*
 * Checks which level text LevelManager builds for a level number, and what the built level passes
 * on to the rest of the scene. Tests set remote values first, then BuiltId stores the number,
 * makes the scene, prepares the level lists with SetLevelFunnel and starts the level. Numbers
 * inside the funnel index it directly; later ones loop through the recurring list. Further
 * fixtures add the goal, map, revive, booster or ground objects whose fields show the result.
 */
#include "game/level/level_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/remote/remote_values.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/board/color_manager.h"
#include "game/boosters/booster_handler.h"
#include "game/boosters/cleaning_machine.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/goal_manager.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_json.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/ui_level_handler.h"
#include "game/services/remote_manager.h"
#include "tests/engine/engine_test.h"
#include "tests/game/level/level_fixtures.h"
#include "tests/game/level/level_scene.h"

namespace cv {
namespace {
using nlohmann::json;

// The text for id n sits at index n - 1, which is why tests change texts[1] to affect id 2.
std::vector<std::string> Levels(int count) {
  std::vector<std::string> texts;
  for (int id = 1; id <= count; ++id) texts.push_back(test::MinimalLevel(id));
  return texts;
}

class LevelChoiceTest : public eng::test::EngineTest {
 protected:
  void SetUp() override { eng::Log::ClearCapture(); }
  // Stores the list in the form {"values": [...]}. Setting the same key again replaces the list,
  // which lets one test override what a fixture's SetUp stored.
  void Remote(const std::string& key, std::vector<int> values) {
    eng::RemoteValues::Current().Set(key, json{{"values", values}});
  }
  // The id of the level built for level number n.
  int BuiltId(int levelNumber, std::vector<std::string> texts = Levels(5)) {
    // The order matters: the number has to be stored and the lists prepared before StartTheLevel
    // chooses a text.
    LevelManager::SetLevelNumber(levelNumber);
    manager = test::MakeLevelScene(texts);
    manager->SetLevelFunnel();
    manager->StartTheLevel();
    const LevelController* built = LevelController::instance();
    // Gives 0 when nothing was built, which cannot be mistaken for a level, as the test ids start
    // at 1.
    return built ? built->level_id : 0;
  }

  LevelManager* manager = nullptr;
};

// One row of the table: the stored level number, then the expected level id and levelIndex.
struct Choice {
  int levelNumber;
  int levelId;
  int levelIndex;
};

class FunnelThenRecurringTest : public LevelChoiceTest, public ::testing::WithParamInterface<Choice> {};

// A funnel of three ids, then a recurring loop of two.
TEST_P(FunnelThenRecurringTest, PlaysTheFunnelOnceThenLoopsTheRecurringList) {
  Remote("level_funnel", {1, 2, 3});
  Remote("level_funnel_recurring", {4, 5});
  EXPECT_EQ(BuiltId(GetParam().levelNumber), GetParam().levelId);
  // In the recurring part levelIndex is the number minus the funnel length and is not wrapped. For
  // number 5 it is 5 - 3 = 2, while the entry played is 2 mod 2 = 0, which is id 4.
  EXPECT_EQ(manager->levelIndex, GetParam().levelIndex);
}

// Covers the whole funnel, the step into the loop at 3, a second round from 5, and a negative
// number, which plays the first level.
INSTANTIATE_TEST_SUITE_P(Table, FunnelThenRecurringTest,
                         ::testing::Values(Choice{0, 1, 0}, Choice{1, 2, 1}, Choice{2, 3, 2}, Choice{3, 4, 0},
                                           Choice{4, 5, 1}, Choice{5, 4, 2}, Choice{6, 5, 3}, Choice{-2, 1, 0}));

TEST_F(LevelChoiceTest, FunnelIdsBelowOneBeyondTheTextsOrOnAGapAreSkipped) {
  // Of these six ids only 2 and 3 have a text, so number 1 picks the second survivor, id 3.
  // Positions count the kept entries, not the remote ones.
  Remote("level_funnel", {0, 2, 9, -1, 3, 4});
  Remote("level_funnel_recurring", {5});
  std::vector<std::string> texts = Levels(5);
  texts[3].clear();  // no level id 4
  EXPECT_EQ(BuiltId(1, texts), 3);
  EXPECT_EQ(LevelManager::Statics().levelFunnelList, (std::vector<std::string>{texts[1], texts[2]}));
  // The comma after each number makes sure the whole id is matched and not just its first digits.
  for (const char* id : {"level id 0,", "level id 9,", "level id -1,", "level id 4,"})
    EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, id)) << id;
}

TEST_F(LevelChoiceTest, AnEmptyListWhenNeededPlaysEveryLevelTextInIdOrder) {
  // Neither 7 nor 8 exists among four texts, so both lists end up empty. The texts left are those
  // for ids 1, 3 and 4, and number 2 picks the third, id 4.
  Remote("level_funnel", {7});
  Remote("level_funnel_recurring", {8});
  std::vector<std::string> texts = Levels(4);
  texts[1].clear();
  EXPECT_EQ(BuiltId(2, texts), 4);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, "recurring list is empty; playing every level text"));
}

TEST_F(LevelChoiceTest, ATextThatIsNotALevelIsLoggedAndTheNextTextIsBuilt) {
  Remote("level_funnel", {1, 2, 3});
  std::vector<std::string> texts = Levels(3);
  // The broken text is the one number 1 would play, so the build moves on to id 3.
  texts[1] = "{ not a level";
  EXPECT_EQ(BuiltId(1, texts), 3);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "trying the next"));
}

TEST_F(LevelChoiceTest, ARefusedLevelNamesItsIdAndProblemAndTheNextTextIsBuilt) {
  Remote("level_funnel", {1, 2});
  std::vector<std::string> texts = Levels(2);
  // This text parses as a level but has an empty palette, so it is refused at the validation step
  // and not while reading.
  texts[0] = R"({"level_id": 1, "allObjects": {"$values": [
      {"$type": "corvalle.LevelDesignData, Corvalle", "objectId": 12, "activeNutIds": {"activeNutIds": []}}]}})";
  EXPECT_EQ(BuiltId(0, texts), 2);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Level 1 refused: the palette \"activeNutIds\""));
}

TEST_F(LevelChoiceTest, NoPlayableTextBuildsNothingAndSaysSo) {
  Remote("level_funnel", {1});
  // The only text is valid JSON but an array, so there is no next text to turn to.
  EXPECT_EQ(BuiltId(0, {"[]"}), 0);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "No level text of the list could be built"));
}

// Adds the two managers that receive remote targets and sets up lists for both parts: a funnel of
// three with its targets, and a loop of two with its own.
class RemoteTargetsTest : public LevelChoiceTest {
 protected:
  void SetUp() override {
    LevelChoiceTest::SetUp();
    goals = eng::NewGameObject("GoalManager")->AddComponent<GoalManager>();
    bar = eng::NewGameObject("CongratBarManager")->AddComponent<CongratBarManager>();
    // A value the level code would have to overwrite, so a test can tell a target set to 0 from
    // one that was not touched.
    bar->maxTarget = -1;
    Remote("level_funnel", {1, 2, 3});
    Remote("level_funnel_recurring", {4, 5});
    Remote("target_values", {30, 35, 40});
    Remote("level_congrats_popup_target_list", {10});
    Remote("target_values_recurring", {50, 55});
    Remote("level_congrats_popup_target_list_recurring", {20, 25});
  }
  GoalManager* goals = nullptr;
  CongratBarManager* bar = nullptr;
};

TEST_F(RemoteTargetsTest, TheFunnelPositionIndexesTheFunnelTargets) {
  BuiltId(0);
  EXPECT_EQ(goals->remoteRainbowCount, 30);
  EXPECT_EQ(bar->maxTarget, 10);
}

TEST_F(RemoteTargetsTest, ACongratulationListShorterThanItsTargetsMeansNoTarget) {
  // Position 2 exists in the target list, giving 40, but not in the congratulation list, which has
  // one entry, so that target becomes 0.
  BuiltId(2);
  EXPECT_EQ(goals->remoteRainbowCount, 40);
  EXPECT_EQ(bar->maxTarget, 0);
}

TEST_F(RemoteTargetsTest, TheRecurringLoopIndexesTheRecurringTargetsByItsOwnPosition) {
  BuiltId(6);  // recurring entry (6 - 3) mod 2 = 1
  EXPECT_EQ(goals->remoteRainbowCount, 55);
  EXPECT_EQ(bar->maxTarget, 25);
}

TEST_F(RemoteTargetsTest, APositionPastTheTargetListLeavesTheLevelsOwnGoal) {
  // Shortens the target list to one entry, so position 1 has none. The bar then keeps its -1,
  // unlike in the short congratulation list case, where it is set to 0.
  Remote("target_values", {30});
  BuiltId(1);
  EXPECT_EQ(goals->remoteRainbowCount, 0);
  EXPECT_EQ(bar->maxTarget, -1);
}

TEST_F(LevelChoiceTest, TheFunnelListsAreBuiltOncePerRun) {
  Remote("level_funnel", {1, 2});
  BuiltId(0);
  // Changes the ids after the lists were made. The second SetLevelFunnel call must leave the first
  // two texts in place and not switch to id 3.
  RemoteManager::Instance()->levelFunnelIds = {3};
  manager->SetLevelFunnel();
  EXPECT_EQ(LevelManager::Statics().levelFunnelList, (std::vector<std::string>{Levels(2)}));
}

TEST_F(LevelChoiceTest, AFakeLevelNumberIsStoredWhenTheManagerIsMade) {
  eng::Instantiate([](eng::Transform*) {
    eng::GameObject* object = eng::NewGameObject("LevelManager");
    // The number is set inside the factory, so it is already on the component when Instantiate
    // finishes making the object.
    object->AddComponent<LevelManager>()->fakeLevelNumber = 9;
    return object;
  });
  EXPECT_EQ(LevelManager::LevelNumber(), 9);
}

// Sets up a map handler and collects the ids of the texts that SetUiLevels gives it. No level is
// started, so the preview depends only on the stored number and the lists.
class LevelPreviewTest : public LevelChoiceTest {
 protected:
  // The level ids the map previews at level number n.
  std::vector<int> PreviewIds(int levelNumber) {
    Remote("level_funnel", {1, 2, 3});
    Remote("level_funnel_recurring", {4, 5});
    auto* map = eng::NewGameObject("UILevelHandler")->AddComponent<UILevelHandler>();
    LevelManager::SetLevelNumber(levelNumber);
    manager = test::MakeLevelScene(Levels(5));
    manager->SetLevelFunnel();
    manager->SetUiLevels();
    std::vector<int> ids;
    for (const std::string& text : map->uiJsons) ids.push_back(LevelJson::Read(text)->level_id);
    return ids;
  }
};

TEST_F(LevelPreviewTest, NearTheFunnelsEndThePreviewWrapsToItsStart) {
  // The preview holds seven entries and starts at the current level. From position 1 it runs 2, 3
  // and then wraps to 1; it does not go on into the recurring ids 4 and 5.
  EXPECT_EQ(PreviewIds(1), (std::vector<int>{2, 3, 1, 2, 3, 1, 2}));
}

TEST_F(LevelPreviewTest, InTheRecurringLoopThePreviewFollowsTheLoop) {
  // Number 4 is entry (4 - 3) mod 2 = 1 of the loop, id 5, and the seven entries alternate from
  // there.
  EXPECT_EQ(PreviewIds(4), (std::vector<int>{5, 4, 5, 4, 5, 4, 5}));
}

// What a built level hands to the rest of the scene.
class BuiltLevelTest : public LevelChoiceTest {
 protected:
  void SetUp() override {
    LevelChoiceTest::SetUp();
    Remote("level_funnel", {1, 2, 3});
    revive = eng::NewGameObject("ReviveManager")->AddComponent<ReviveManager>();
    startUi = eng::NewGameObject("LevelStartedUi")->AddComponent<LevelStartedUi>();
    startUi->jsonLevel = eng::NewGameObject("jsonLevel")->AddComponent<eng::Text>();
    boosters = eng::NewGameObject("BoosterHandler")->AddComponent<BoosterHandler>();
    boosters->cleaningMachineFirst = eng::NewGameObject("First")->AddComponent<CleaningMachine>();
    boosters->cleaningMachineSecond = eng::NewGameObject("Second")->AddComponent<CleaningMachine>();
  }
  ReviveManager* revive = nullptr;
  LevelStartedUi* startUi = nullptr;
  BoosterHandler* boosters = nullptr;
};

TEST_F(BuiltLevelTest, TheReviveManagerAndTheCleaningMachinesFollowTheBuiltLevel) {
  BuiltId(2);
  LevelController* built = LevelController::instance();
  ASSERT_NE(built, nullptr);
  // Number 2 counts from zero, so it is the third funnel entry, and the name follows the level's
  // id, not its number.
  EXPECT_EQ(built->export_name, "Level 3");
  EXPECT_EQ(revive->activeLevelController.get(), built);
  EXPECT_EQ(boosters->cleaningMachineFirst->transform()->Parent(), built->transform());
  EXPECT_EQ(boosters->cleaningMachineSecond->transform()->Parent(), built->transform());
  // The remote switch is not set in this test, so the text must stay empty.
  EXPECT_EQ(startUi->jsonLevel->text, "");
}

TEST_F(BuiltLevelTest, TheLevelIdIsShownWhenTheRemoteSwitchIsOn) {
  // Set before the level starts, as the text is filled in while the level is being started.
  eng::RemoteValues::Current().Set("show_json_id", true);
  BuiltId(2);
  EXPECT_EQ(startUi->jsonLevel->text, "JSON : 3");
}

class HardLevelTest : public LevelChoiceTest, public ::testing::WithParamInterface<int> {};

// Number 2 plays id 3, which is on the hard list, so the retry value is the only thing that
// differs between the two runs.
TEST_P(HardLevelTest, AHardLevelGetsTheHardGroundOnlyOnARetry) {
  const int retryTime = GetParam();
  Remote("level_funnel", {1, 2, 3});
  Remote("hard_level_id_list", {3});
  UILevelHandler::SetRetryTime(retryTime);
  LevelManager::SetLevelNumber(2);
  // The steps of BuiltId are written out here, because the ground renderer and the hard material
  // must be put in place between making the scene and starting the level.
  manager = test::MakeLevelScene(Levels(3));
  ColorManager* colors = ColorManager::Instance();
  colors->groundMeshRenderer = eng::NewGameObject("Ground")->AddComponent<eng::MeshRenderer>();
  colors->hardGroundMat = std::make_shared<eng::Material>();
  manager->SetLevelFunnel();
  manager->StartTheLevel();
  const auto& ground = colors->groundMeshRenderer->materials;
  // Compares two booleans, so the run with 0 passes with no material or with another one, while
  // the run with 1 needs exactly the hard material in the first slot.
  EXPECT_EQ(!ground.empty() && ground[0] == colors->hardGroundMat, retryTime == 1);
}

INSTANTIATE_TEST_SUITE_P(RetryTime, HardLevelTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace cv
