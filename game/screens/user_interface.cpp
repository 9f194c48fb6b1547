/*
 * Brings up the end screen for a won or lost level. A latch for each outcome, cleared when the
 * scene starts, makes a repeated call return before it has any effect. Past the latch, the held
 * stack is dealt with first, then the settings button and the board are locked, and the panel
 * opens after that.
 */
#include "game/screens/user_interface.h"

#include "engine/ui/button.h"
#include "game/board/touch_handler.h"
#include "game/level/level_manager.h"
#include "game/screens/level_completed.h"
#include "game/screens/level_failed.h"
#include "game/services/analytics_manager.h"
#include "game/services/settings_manager.h"

namespace cv {
namespace {

void ReleaseHeldStack() {
  if (TouchHandler* touch = TouchHandler::Instance()) touch->CurrentNutControlForLevelEnd();
}

void LockSettings() {
  if (SettingsManager* settings = SettingsManager::Instance(); settings && settings->settingsBtn)
    settings->settingsBtn->interactable = false;
}

// The end screen stands over the board from here on, also in a scene that
// has no panel for it.
void BlockBoard() {
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = false;
}

}  // namespace

void UserInterface::OnStartEvent() {
  notAgainCompletedPanelOpen = false;
  notAgainFailedPanelOpen = false;
}

void UserInterface::OpenLevelCompleted() {
  if (notAgainCompletedPanelOpen) return;
  isCompleted = true;
  notAgainCompletedPanelOpen = true;
  ReleaseHeldStack();
  LockSettings();
  BlockBoard();
  if (levelCompleted) levelCompleted->Open();
  AnalyticsManager::LevelCompleted();
}

void UserInterface::OpenLevelFailed() {
  if (notAgainFailedPanelOpen) return;
  notAgainFailedPanelOpen = true;
  ReleaseHeldStack();
  if (LevelManager* levels = LevelManager::Instance()) levels->ClearPrefsForFailed();
  LockSettings();
  failEvent = true;
  BlockBoard();
  if (levelFailed) levelFailed->Open();
}

// Opens the panel directly, because OpenLevelFailed would return at its latch. The flag is cleared
// first, so a second call does nothing until notAgainOpen is set again.
void UserInterface::FailedPanelOpenControl() {
  if (!levelFailed || !levelFailed->notAgainOpen) return;
  levelFailed->notAgainOpen = false;
  levelFailed->Open();
}

}  // namespace cv
