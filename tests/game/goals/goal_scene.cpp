/*
 * Builds the small scene in which the goal tests run and moves its time forward. The constructor
 * stores the level number, BuildLevel creates the level, the managers and the goal panel, and
 * SetUpGoal opens the panel and waits for the counters. Tests that need saved values write them
 * before BuildLevel, and complete bolts only after SetUpGoal. The helpers read results back from
 * the live objects, not from the GoalLevel passed in.
 */
#include "tests/game/goals/goal_scene.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/board/level_design.h"
#include "game/board/touch_handler.h"
#include "game/boosters/booster_manager_ui.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_manager.h"
#include "game/level/placed_level_design.h"
#include "game/scene/goal_panel.h"
#include "game/screens/user_interface.h"
#include "game/services/haptic_manager.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// Gives each manager a game object of its own and returns the component, which belongs to that
// object.
template <class T>
T* NewManager(const char* name) {
  return eng::NewGameObject(name)->AddComponent<T>();
}

}  // namespace

GoalTest::GoalTest() {
  eng::Log::ClearCapture();
  engine.GetPrefs().SetInt(kLevelNumberKey, kLevelNumber);
  engine.Frame(kFrame);
}

// The order matters: the remote values exist before anything that may read them, and the placed
// data is filled in before LevelDesign joins the same object. The remote goal is set on the
// finished panel, ahead of the closing frame and the goal set-up.
void GoalTest::BuildLevel(const GoalLevel& level) {
  remote = NewManager<RemoteManager>("RemoteManager");
  remote->editorMode = level.editorMode;
  remote->lifeSystemLikeHexa = level.savingOn;

  eng::GameObject* designObject = eng::NewGameObject("LevelDesign");
  auto* placed = designObject->AddComponent<PlacedLevelDesign>();
  placed->data.goalHandler = level.goals;
  placed->data.rainbowHandler.rainbowCount = level.rainbowCount;
  design = designObject->AddComponent<LevelDesign>();

  auto* controller = eng::NewGameObject("Level")->AddComponent<LevelController>();
  controller->level_id = kLevelId;
  NewManager<ReviveManager>("ReviveManager")->activeLevelController = controller;

  touch = NewManager<TouchHandler>("TouchHandler");
  ui = NewManager<UserInterface>("UserInterface");
  boosters = NewManager<BoosterManagerUi>("BoosterManagerUi");
  NewManager<CongratBarManager>("CongratBarManager");
  NewManager<HapticManager>("HapticManager");
  goals = scene::BuildGoalPanel();
  goals->remoteRainbowCount = level.remoteRainbowCount;
  // The panel's first counter serves as the rainbow counter.
  rainbow = goals->goalNuts.front();
  engine.Frame(kFrame);
}

void GoalTest::SetUpGoal() {
  goals->OpenGoalUi();
  RunSeconds(0.2);
}

void GoalTest::CompleteBolt(int capacity) { goals->GoalControl(0, capacity); }

void GoalTest::RunSeconds(double seconds) {
  // Rounds to the nearest frame: 0.2 s is 12 frames, and 1.5 s less one frame is 89.
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

// Read from the level data, so a count written back by the goal set-up is visible here.
int GoalTest::RainbowCount() const { return design->GetData()->rainbowHandler.rainbowCount; }

// The bar fills by scaling its parent along x.
float GoalTest::Fill() const { return goals->filledParent->LocalScale().x; }

std::string GoalTest::SavedCountKey() const {
  // Has to match the counter's own key letter for letter, double "t" included:
  // "-5activeGoalCountt3" for level number 3.
  return std::to_string(kRainbowGoalId) + "activeGoalCountt" + std::to_string(kLevelNumber);
}

}  // namespace cv
