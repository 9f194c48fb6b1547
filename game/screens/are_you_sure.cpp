/*
 * Runs the confirmation asked before a level is retried or given up. PopUpManager opens it with
 * the retry flag, the flag is kept until OK is pressed, and OkPressed then takes one of two paths.
 * Both close the popup, spend a life and start a screen transition, but they treat the level's
 * save differently. Managers reached through Instance() may be absent, in which case their step is
 * skipped.
 */
#include "game/screens/are_you_sure.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/board/level_save_rules.h"
#include "game/board/touch_handler.h"
#include "game/economy/life_manager.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/level/level_manager.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/open_screens.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/ui_level_handler.h"
#include "game/screens/user_interface.h"
#include "game/screens/wobble.h"
#include "game/services/analytics_manager.h"
#include "game/services/haptic_manager.h"

namespace cv {
namespace {

void SpendLife() {
  if (LifeTimerExampleController* lives = LifeTimerExampleController::Instance()) lives->SpendLife();
}

void ClearLevelSave() {
  if (LevelManager* levels = LevelManager::Instance()) levels->ClearPrefsForFailed();
}

}  // namespace

void PopUpManager::OpenAreYouSure(bool retry) {
  if (!areYouSure) {
    eng::Log::Error("PopUpManager: the scene has no give-up confirmation to open.");
    return;
  }
  // Switched on before Open, which relies on the popup_ that Awake attaches.
  areYouSure->gameObject()->SetActive(true);
  areYouSure->Open(retry);
}

void AreYouSure::Awake() {
  popup_.Attach({.owner = this, .canvasGroup = canvasGroup, .exitBtn = exitBtn, .exitBtnDelay = 0.0});
  OpenScreens::Register(this, "areYouSure", [this] { return popup_.IsShown(); });
}

void AreYouSure::Open(bool _retry) {
  retry = _retry;
  popup_.Open(0.7f);
  if (heart) StartCoroutine(Wobble(heart->transform(), 2, kWobbleOnce, eng::Ease::InOutBack));
}

// The flag is captured by value because the callback may run after this call has returned. Only
// Close(true) goes on to the failed panel; both confirmations pass false, since they start a
// transition of their own.
void AreYouSure::Close(bool levelFailedControl) {
  popup_.Close(true, [levelFailedControl] {
    if (!levelFailedControl) return;
    if (UserInterface* ui = UserInterface::Instance()) ui->FailedPanelOpenControl();
  });
}

void AreYouSure::OkPressed() {
  // A press while the popup is not shown must not report a failure or cost a life.
  if (!popup_.IsShown()) return;
  AnalyticsManager::LevelFailed();
  if (retry)
    ConfirmRetry();
  else
    ConfirmGiveUp();
}

// Drops the save whatever the saving rules say, unlike giving up. The retry time is set before the
// transition starts, so it is in place when the next scene reads it.
void AreYouSure::ConfirmRetry() {
  Close(false);
  ClearLevelSave();
  AnalyticsManager::Event("retry_level", AnalyticsManager::EventLevel());
  // The next scene starts the level at once, without the map.
  UILevelHandler::SetRetryTime(1);
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->MoveCenterTransitionAndShowLevel();
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySuccess();
  SpendLife();
  retry = false;
}

// The save is settled first: kept through SaveLevelSystem when saving is on, cleared otherwise.
// The life is spent in both cases.
void AreYouSure::ConfirmGiveUp() {
  // A level given up with level saving on is kept as when the game loses
  // focus, so the player finds it again.
  if (LevelSaveRules::IsSavingOn())
    LifeManager::SaveLevelSystem();
  else
    ClearLevelSave();
  AnalyticsManager::Event("giveup_clicked", AnalyticsManager::EventLevel());
  Close(false);
  SpendLife();
  // Cleared before the transition begins; the retry path leaves this flag alone.
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = false;
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->MoveCenterTransitionAreYouSure();
}

}  // namespace cv
