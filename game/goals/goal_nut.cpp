/*
 * Holds the nuts one goal counter still needs and shows, saves and lowers that number. The goal
 * set-up writes currentGoalCount and calls SetText, which shows the number or the tick after a
 * delay; MoveRainbowForBar later moves the counter to its place at the bar and ends in
 * ArriveAtBar. RemoveNutId then takes completed bolts off and, at zero or below, removes the
 * counter from GoalManager's activeGoalNuts, which is how the manager learns that the goal is met.
 */
#include "game/goals/goal_nut.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/board/level_save_keys.h"
#include "game/board/level_save_rules.h"
#include "game/goals/goal_manager.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/ui_level_handler.h"
#include "game/services/haptic_manager.h"
#include "game/services/settings_manager.h"

namespace cv {
namespace {

const eng::Vec3 kBarPlace{-1.21f, 0.15f, -0.481f};
constexpr float kTextPopScale = 0.04590506f;
constexpr float kTextRestScale = 0.03653989f;
constexpr float kTickPopScale = 0.6114305f;
constexpr float kTickRestScale = 0.53154f;

void SetShown(eng::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// The level label under the bar fades in, then settles below the bar.
void RevealLevelLabel() {
  GoalManager* goals = GoalManager::Instance();
  eng::Text* label = goals ? goals->levelNumberTxt : nullptr;
  if (!label) return;
  // Three steps one after another, 5 seconds in all: the label drops to -0.817 and comes back up
  // to -0.72.
  eng::tween::NewSequence()
      .Append(eng::tween::Fade(label, 1.0f, 3.0).SetEase(eng::Ease::Linear))
      .Append(eng::tween::LocalMoveY(label->transform(), -0.817f, 1.0).SetEase(eng::Ease::Linear))
      .Append(eng::tween::LocalMoveY(label->transform(), -0.72f, 1.0).SetEase(eng::Ease::Linear))
      .SetTarget(label);
}

void ArriveAtBar() {
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->CloseOrOpenCongratBar(true, false);
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayHeavy();
  if (SettingsManager* settings = SettingsManager::Instance(); settings && settings->settingsBtn)
    settings->settingsBtn->interactable = true;
  UILevelHandler::SetRetryTime(0);
  RevealLevelLabel();
}

}  // namespace

std::string GoalNut::SavedCountKey() const { return LevelSaveKeys::GoalCount(id); }

void GoalNut::SaveLevelSystem() {
  if (!isSetUp || LevelSaveRules::IsLevelFailed()) return;
  eng::Engine::Current().GetPrefs().SetInt(SavedCountKey(), currentGoalCount);
}

void GoalNut::OnApplicationFocus(bool hasFocus) {
  // The count is stored when the game loses focus with saving on, so one closed from the
  // background can go on from it.
  if (!hasFocus && LevelSaveRules::IsSavingOn()) SaveLevelSystem();
}

void GoalNut::MoveRainbowForBar() {
  if (text) {
    // The label is switched off only after its fade; the reference lets the callback find it gone.
    eng::tween::Fade(text, 0.0f, 0.1).OnComplete([label = eng::Ref(text)] { SetShown(label.get(), false); });
  }
  if (tick) tick->SetActive(false);
  eng::tween::LocalMove(transform(), kBarPlace, 0.25).SetEase(eng::Ease::InOutBack).OnComplete(ArriveAtBar);
}

void GoalNut::SetText() {
  Invoke("SetTxt", 0.5, [this] { SetGoalCountTxt(); });
}

void GoalNut::SetGoalCountTxt() {
  using eng::Ease;
  if (currentGoalCount <= 0) {
    SetShown(text, false);
    if (!tick) return;
    tick->SetActive(true);
    eng::tween::NewSequence()
        .Append(eng::tween::Scale(tick->transform(), kTickPopScale, 0.25).SetEase(Ease::Linear))
        .Append(eng::tween::Scale(tick->transform(), kTickRestScale, 0.25).SetEase(Ease::Linear))
        .SetTarget(tick);
    return;
  }
  SetShown(text, true);
  if (!text) return;
  tween = eng::tween::Count(0, currentGoalCount, 0.5, [label = eng::Ref(text)](int v) {
            if (label) label->text = std::to_string(v);
          }).SetEase(Ease::Linear);
}

void GoalNut::RemoveNutId(int boltMaxCount) {
  using eng::Ease;
  // Stops a count-up still running, which would otherwise write its own number over the new one.
  tween.Kill();
  if (GoalManager* goals = GoalManager::Instance()) goals->SetBarFilled(boltMaxCount);
  // The whole capacity is taken off, so the count may pass zero: 3 left and a bolt of 5 give -2,
  // which closes the counter just as 0 does.
  currentGoalCount -= boltMaxCount;
  if (text) {
    text->text = std::to_string(currentGoalCount);
    eng::tween::NewSequence()
        .Append(eng::tween::Scale(text->transform(), kTextPopScale, 0.1).SetEase(Ease::Linear))
        .Append(eng::tween::Scale(text->transform(), kTextRestScale, 0.1).SetEase(Ease::Linear))
        .SetTarget(text);
  }
  if (currentGoalCount > 0) return;
  SetShown(text, false);
  if (GoalManager* goals = GoalManager::Instance()) {
    auto& open = goals->activeGoalNuts;
    // Erasing here does not disturb GoalControl, which has finished its search of the list before
    // calling RemoveNutId.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
  }
}

}  // namespace cv
