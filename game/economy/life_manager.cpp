#include "game/economy/life_manager.h"

#include <vector>

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/level_design.h"
#include "game/board/level_save_rules.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/economy/life_timer.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/goals/revive_manager.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/user_interface.h"
#include "game/services/analytics_manager.h"

namespace cv {
namespace {

bool IsLevelInPlay() {
  const ReviveManager* revive = ReviveManager::Instance();
  return revive && revive->IsLevelInPlay();
}

// Retried, given up or won and on its way out: what leaving costs was
// charged when the player chose to leave, so a focus loss during the wipe
// charges nothing more.
bool IsLevelBeingLeft() {
  const LevelStartedUi* screen = LevelStartedUi::Instance();
  return screen && screen->IsLeavingLevel();
}

}  // namespace

void LifeManager::OpenLifeRefill() {
  if (LifeTimer::CurrentLifeCount() >= LifeTimer::MaxLifeCount()) return;
  if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenLifeRefill();
}

void LifeManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || !IsLevelInPlay()) return;
  const UserInterface* ui = UserInterface::Instance();
  const bool failurePending = ui && ui->failEvent;
  if (LevelSaveRules::IsSavingOn()) {
    if (!failurePending) {
      SaveLevelSystem();
    } else if (!IsLevelBeingLeft()) {
      AnalyticsManager::LevelFailed();
      SpendLife();
    }
    return;
  }
  // A level already won costs nothing to leave.
  if ((ui && ui->isCompleted) || IsLevelBeingLeft()) return;
  SpendLife();
  if (failurePending) AnalyticsManager::LevelFailed();
}

void LifeManager::SpendLife() {
  if (LifeTimerExampleController* lives = LifeTimerExampleController::Instance()) lives->SpendLife();
}

void LifeManager::SaveLevelSystem() {
  if (BoltManager* bolts = BoltManager::Instance()) {
    // A save may touch the registry's list; walk a copy.
    const std::vector<Bolt*> active = bolts->activeBolts;
    for (Bolt* bolt : active) bolt->SaveLevel();
  }
  if (GoalManager* goals = GoalManager::Instance(); goals && goals->activeRainbowNut)
    goals->activeRainbowNut->SaveLevelSystem();
  if (LevelDesign* design = LevelDesign::Instance()) design->SaveLevelSystem();
  if (NutControlManager* slots = NutControlManager::Instance())
    for (NutPoint* slot : {slots->leftPoint, slots->centerPoint, slots->rightPoint})
      if (slot) slot->SaveLevelSystem();
}

}  // namespace cv
