/*
 * Slides the groups of the top bar between fixed shown and hidden positions and runs the
 * full-screen wipe that covers a level change. On start the bar comes in through the loading
 * overlay the first time, or after a short wait on later starts. The MoveCenterTransition methods
 * set leaving_, cover the screen and then call LevelManager, so the change happens out of sight;
 * MoveTransitionAndSetGoal carries the cover away again.
 */
#include "game/screens/level_started_ui.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/goal_manager.h"
#include "game/level/level_manager.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/loading_manager.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/ui_level_handler.h"
#include "game/screens/user_interface.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// Anchored x of each group of the bar, shown and hidden.
constexpr float kLevelTxtShown = 13, kLevelTxtHidden = -310;
constexpr float kSettingsShown = -40, kSettingsHidden = 180;
constexpr float kCoinShown = 13, kCoinHidden = -310;
constexpr float kLifeShown = 13, kLifeHidden = -310;
constexpr float kNoAdsShown = 10, kNoAdsHidden = 241;
constexpr float kCongratShown = 16, kCongratHidden = -310;
// The wipe travels one way, from -2226 through 0 to 2226, so it has to be parked on the left again
// before its next run.
constexpr float kTransitionParked = -2226, kTransitionCovering = 0, kTransitionGone = 2226;
constexpr double kBarSlideSeconds = 0.5;
constexpr double kOpenGoalDelay = 0.8;

eng::Tween Slide(eng::RectTransform* group, float x, double seconds) {
  // An unset group gives an empty tween, which lets callers slide every group without checking
  // each one.
  if (!group) return {};
  return eng::tween::AnchorPosX(group, x, seconds).SetEase(eng::Ease::Linear);
}

// The wipe covers the screen from the left; `then` runs once it does.
void WipeIn(eng::Image* transition, double seconds, void (*then)(LevelManager&)) {
  // LevelManager is looked up when the wipe ends, not when it starts. Without a transition image
  // the same function runs at once, so the level still changes.
  auto reload = [then] {
    if (LevelManager* levels = LevelManager::Instance()) then(*levels);
  };
  if (!transition) {
    reload();
    return;
  }
  transition->gameObject()->SetActive(true);
  eng::tween::AnchorPosX(transition->rectTransform(), kTransitionCovering, seconds).OnComplete(reload);
}

void ParkTransition(eng::Image* transition) {
  // Switched off before it jumps back to the left, so it isn't seen crossing the screen. The image
  // must not be null.
  transition->gameObject()->SetActive(false);
  transition->color.a = 1;
  transition->rectTransform()->anchoredPosition.x = kTransitionParked;
}

}  // namespace

void LevelStartedUi::OnStartEvent() { StartCoroutine(StartRoutine()); }

eng::Co LevelStartedUi::StartRoutine() {
  const RemoteManager* remote = RemoteManager::Instance();
  if (remote && remote->showJsonId && jsonLevel)
    if (eng::Transform* parent = jsonLevel->transform()->Parent()) parent->gameObject()->SetActive(true);
  if (lvlText) lvlText->text = "Level " + std::to_string(LevelManager::LevelNumber() + 1);
  LevelStartedUiStatics& statics = Statics();
  // The flag is kept in the statics, not in a member, so a later instance finds it set and takes
  // the short path below.
  if (!statics.SessionStarted) {
    statics.SessionStarted = true;
    // The overlay hands over to Move when its fade ends.
    if (loadingManager) {
      loadingManager->gameObject()->SetActive(true);
      loadingManager->Play();
      // Leaving here keeps Move from running twice, once from the overlay and once from below.
      co_return;
    }
    eng::Log::Warning("LevelStartedUi: no loading overlay in the scene; the home screen opens at once");
  }
  co_await eng::Wait(0.1);
  Move();
  if (BottomMenuHandler* menu = BottomMenuHandler::Instance()) menu->Open();
}

// The congrat bar is left out, as it has its own call, CloseOrOpenCongratBar; CloseMove does take
// it away with the rest.
void LevelStartedUi::Move() {
  Slide(levelTxtParent, kLevelTxtShown, kBarSlideSeconds);
  Slide(settingsParent, kSettingsShown, kBarSlideSeconds);
  Slide(coinParent, kCoinShown, kBarSlideSeconds);
  Slide(lifeParent, kLifeShown, kBarSlideSeconds);
  Slide(noAdsParent, kNoAdsShown, kBarSlideSeconds);
  if (UILevelHandler* map = UILevelHandler::Instance()) map->OpenHexaLevels();
}

void LevelStartedUi::CloseMove() {
  Slide(levelTxtParent, kLevelTxtHidden, kBarSlideSeconds);
  Slide(settingsParent, kSettingsHidden, kBarSlideSeconds);
  Slide(coinParent, kCoinHidden, kBarSlideSeconds);
  Slide(lifeParent, kLifeHidden, kBarSlideSeconds);
  Slide(noAdsParent, kNoAdsHidden, kBarSlideSeconds);
  Slide(congratBar, kCongratHidden, kBarSlideSeconds);
}

void LevelStartedUi::MoveTransitionAndSetGoal() {
  Slide(lifeParent, kLifeHidden, kBarSlideSeconds);
  if (transition) {
    // The cover needs 1.5 s to leave, while the goal display opens after 0.8 s and so appears
    // before the wipe has finished.
    eng::tween::AnchorPosX(transition->rectTransform(), kTransitionGone, 1.5)
        .OnComplete([image = eng::Ref(transition)] {
          if (image) ParkTransition(image.get());
        });
  }
  ENG_INVOKE(OpenGoalUi, kOpenGoalDelay);
}

void LevelStartedUi::OpenGoalUi() {
  if (GoalManager* goals = GoalManager::Instance()) goals->OpenGoalUi();
}

void LevelStartedUi::MoveCenterTransition(bool isCompleted) {
  leaving_ = true;
  // The plus signs turn both lambdas into plain function pointers; without them the two branches
  // would have different types and the conditional wouldn't compile.
  WipeIn(transition, 1.0, isCompleted ? +[](LevelManager& levels) { levels.NextLevel(); }
                                      : +[](LevelManager& levels) { levels.RestartLevel(); });
}

// Slides the bar out itself, which MoveCenterTransition leaves to its caller, and takes 1.5 s to
// cover the screen instead of 1.
void LevelStartedUi::MoveCenterTransitionAndShowLevel() {
  leaving_ = true;
  CloseMove();
  WipeIn(transition, 1.5, [](LevelManager& levels) { levels.RestartLevel(); });
}

// The same exit as the one above, except that it ends in ReturnedHome instead of a restart.
void LevelStartedUi::MoveCenterTransitionAreYouSure() {
  leaving_ = true;
  CloseMove();
  WipeIn(transition, 1.5, [](LevelManager& levels) { levels.ReturnedHome(); });
}

void LevelStartedUi::NoAdsPressed() {
  if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenNoAdsPopUp();
}

void LevelStartedUi::CloseOrOpenLifeBar(bool b) { Slide(lifeParent, b ? kLifeShown : kLifeHidden, 0.25); }

void LevelStartedUi::CloseOrOpenCongratBar(bool b, bool isReset) {
  if (b) {
    const UserInterface* ui = UserInterface::Instance();
    // A completed level keeps the bar from coming in over the end screen; hiding it is allowed at
    // any time.
    if (ui && ui->isCompleted) return;
    Slide(congratBar, kCongratShown, 0.25);
    return;
  }
  // The reset waits until the bar is off screen, so the player doesn't see it change. With isReset
  // false the bar keeps its contents for the next showing.
  Slide(congratBar, kCongratHidden, 0.25).OnComplete([isReset] {
    if (!isReset) return;
    if (CongratBarManager* congrat = CongratBarManager::Instance()) congrat->ResetCongratBar();
  });
}

// The life group and the level text aren't touched here; CloseOrOpenLifeBar moves the life group
// separately.
void LevelStartedUi::CloseOrOpenForInGame(bool b) {
  constexpr double kSeconds = 0.1;
  Slide(settingsParent, b ? kSettingsShown : kSettingsHidden, kSeconds);
  Slide(coinParent, b ? kCoinShown : kCoinHidden, kSeconds);
  Slide(noAdsParent, b ? kNoAdsShown : kNoAdsHidden, kSeconds);
  Slide(congratBar, b ? kCongratShown : kCongratHidden, kSeconds);
}

}  // namespace cv
