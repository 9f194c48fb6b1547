/*
 * Runs the home screen's level map and the passage from it into a level. A stored retry value of 1
 * skips the map and starts the level directly; any other value fills the tiles. OpenHexaLevels
 * then fades the map in and starts a loop that draws attention to the current tile, until PlayBtn
 * stops it and fades the map out. Both ways in end with the same steps: start the level, pause,
 * hand over.
 */
#include "game/screens/ui_level_handler.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/life_timer.h"
#include "game/level/level_json.h"
#include "game/level/level_manager.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/button_pulse.h"
#include "game/screens/level_hexa_content.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/pop_up_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/settings_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cv {
namespace {

using eng::Ease;
using eng::Wait;

constexpr const char* kRetryTimeKey = "RetryTime";
constexpr double kTileFadeSeconds = 0.1;
constexpr double kButtonFadeSeconds = 0.17;
// The pause between StartTheLevel and HandOverToLevel on both ways in; it is a fixed time, not a
// signal from the level.
constexpr double kLevelBuildSeconds = 0.25;

// The level id a preview text names, or nothing when it is not a level.
std::optional<int> PreviewLevelId(const std::vector<std::string>& texts, size_t i) {
  // An index past the end counts as no level, so there may be more tiles than preview texts.
  if (i >= texts.size()) return std::nullopt;
  std::unique_ptr<LevelJsonData> level = LevelJson::Read(texts[i]);
  if (!level) return std::nullopt;
  return level->level_id;
}

void FadeTile(LevelHexaContent* tile, float alpha) {
  if (tile && tile->canvasGroup) eng::tween::Fade(tile->canvasGroup, alpha, kTileFadeSeconds);
}

void FadePlayButton(eng::Button* playBtn, eng::Text* playTxt, float alpha) {
  if (playBtn)
    if (auto* image = playBtn->GetComponent<eng::Image>())
      eng::tween::Fade(image, alpha, kButtonFadeSeconds).SetEase(Ease::Linear);
  if (playTxt) eng::tween::Fade(playTxt, alpha, kButtonFadeSeconds).SetEase(Ease::Linear);
}

void SetSettingsInteractable(bool interactable) {
  if (SettingsManager* settings = SettingsManager::Instance(); settings && settings->settingsBtn)
    settings->settingsBtn->interactable = interactable;
}

void StartTheLevel() {
  if (LevelManager* levels = LevelManager::Instance()) levels->StartCorvalle();
}

}  // namespace

// Kept in the preferences, so the value outlasts a scene load; 0 when it was not set.
int UILevelHandler::RetryTime() { return eng::Engine::Current().GetPrefs().GetInt(kRetryTimeKey, 0); }
void UILevelHandler::SetRetryTime(int value) { eng::Engine::Current().GetPrefs().SetInt(kRetryTimeKey, value); }

void UILevelHandler::OnStartEvent() {
  if (RetryTime() == 1)
    StartCoroutine(RetryStartRoutine());
  else
    SetLevelHexaContents();
}

void UILevelHandler::SetLevelHexaContents() {
  // Counts from zero while the tiles count from one: with 4 stored, the playable tile gets 5 and
  // the tile at index 1 gets 4 + 1 + 1 = 6.
  const int levelNumber = LevelManager::LevelNumber();
  int levelId = PreviewLevelId(uiJsons, 0).value_or(0);
  if (playableLevelHexaContent) playableLevelHexaContent->SetLevelNumber(levelNumber + 1, levelId, true);
  // A preview that is not a level keeps the hardness of the tile below it.
  for (size_t i = 1; i < alllevelHexaContents.size(); ++i) {
    // For example, texts that give 7, nothing and 9 set the ids 7, 7 and 9.
    levelId = PreviewLevelId(uiJsons, i).value_or(levelId);
    alllevelHexaContents[i]->SetLevelNumber(levelNumber + static_cast<int>(i) + 1, levelId, false);
  }
}

void UILevelHandler::OpenHexaLevels() {
  // On a retry OnStartEvent has already started the level, so the map must not fade in over it.
  if (RetryTime() == 1) return;
  StartCoroutine(OpenHexaLevelsRoutine());
}

eng::Co UILevelHandler::OpenHexaLevelsRoutine() {
  if (playBtn) PulseScale(playBtn->transform(), 1.1f, 0.1);
  FadePlayButton(playBtn, playTxt, 1.0f);
  if (blueLine) eng::tween::ScaleY(blueLine->transform(), 1.0f, 0.1).SetEase(Ease::Linear);
  co_await Wait(0.1);
  FadeTile(playableLevelHexaContent, 1.0f);
  co_await Wait(0.1);
  // The tiles appear one after another, 0.1 s apart: five of them take 0.5 s, after the 0.2 s
  // spent above.
  for (LevelHexaContent* tile : alllevelHexaContents) {
    FadeTile(tile, 1.0f);
    co_await Wait(0.1);
  }
  // Must be set before the loop first tests it, or the loop would end without a single round.
  isShake = true;
  attentionLoop_ = StartCoroutine(AttentionLoopRoutine());
}

eng::Co UILevelHandler::AttentionLoopRoutine() {
  co_await Wait(1.0);
  // The flag is read only between rounds, up to 5 s apart, which is why PlayBtn also stops the
  // coroutine itself.
  while (isShake) {
    co_await AttentionStepRoutine();
    co_await Wait(5.0);
  }
}

// The current tile wobbles and pulses, then a ripple runs up the map.
eng::Co UILevelHandler::AttentionStepRoutine() {
  if (!playableLevelHexaContent) co_return;
  eng::Transform* tile = playableLevelHexaContent->transform();
  // The middle swing covers twice the angle in twice the time; the whole wobble takes 0.25 + 0.5 +
  // 0.25 = 1 s.
  for (const auto& [z, seconds] : {std::pair{-5.0f, 0.25}, std::pair{5.0f, 0.5}, std::pair{0.0f, 0.25}}) {
    eng::tween::LocalRotate(tile, {0, 0, z}, seconds).SetEase(Ease::InOutBack);
    co_await Wait(seconds);
  }
  for (float scale : {1.07f, 1.0f}) {
    eng::tween::Scale(tile, scale, 0.2).SetEase(Ease::InOutBack);
    co_await Wait(0.2);
  }
  for (LevelHexaContent* ripple : levelHexaContents) {
    eng::tween::NewSequence()
        .Append(eng::tween::Scale(ripple->transform(), 1.08f, 0.03).SetEase(Ease::Linear))
        .Append(eng::tween::Scale(ripple->transform(), 1.0f, 0.03).SetEase(Ease::Linear))
        .SetTarget(ripple->gameObject());
    // Shorter than the 0.06 s of one pulse, so neighbouring tiles overlap and the pulses read as
    // one wave.
    co_await Wait(0.02);
  }
}

void UILevelHandler::PlayBtn() {
  // Checked before anything changes, so with no lives left the map and its button stay as they are
  // under the popup.
  if (LifeTimer::CurrentLifeCount() <= 0) {
    if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenOutOfLives();
    return;
  }
  if (playBtn) {
    // Locked at once, since the button stays visible during the fade-out and a second tap would
    // start the level twice.
    playBtn->interactable = false;
    PulseScale(playBtn->transform(), 1.1f, 0.1);
  }
  if (BottomMenuHandler* menu = BottomMenuHandler::Instance()) menu->Close();
  isShake = false;
  if (attentionLoop_) StopCoroutine(attentionLoop_);
  attentionLoop_ = 0;
  CloseHexaLevels();
  SetSettingsInteractable(false);
}

void UILevelHandler::CloseHexaLevels() { StartCoroutine(CloseHexaLevelsRoutine()); }

// With tiles in the list, the level starts 0.1 + 0.1 + 0.05 + 0.17 = 0.42 s after the tap and the
// hand-over follows 0.25 s later. An empty list saves the second 0.1 s.
eng::Co UILevelHandler::CloseHexaLevelsRoutine() {
  FadeTile(playableLevelHexaContent, 0.0f);
  co_await Wait(0.1);
  if (!levelHexaContents.empty()) {
    FadeTile(levelHexaContents[0], 0.0f);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySoft();
    co_await Wait(0.1);
    // The first tile fades alone with the vibration; the rest go together, so a longer map does
    // not delay the level.
    for (size_t i = 1; i < levelHexaContents.size(); ++i) FadeTile(levelHexaContents[i], 0.0f);
  }
  if (blueLine) eng::tween::AnchorPosY(blueLine->rectTransform(), -3000.0f, 0.05).SetEase(Ease::Linear);
  co_await Wait(0.05);
  if (blueLine) blueLine->gameObject()->SetActive(false);
  FadePlayButton(playBtn, playTxt, 0.0f);
  if (playBtn) {
    // This takes 1 s and outlasts the rest of the routine, which does not wait for it. The button
    // is therefore held by reference, in case it is gone by the time the scaling ends.
    eng::tween::Scale(playBtn->transform(), 0.0f, 1.0)
        .SetEase(Ease::Linear)
        .OnComplete([button = eng::Ref(playBtn->gameObject())] {
          if (button) button->SetActive(false);
        });
  }
  co_await Wait(kButtonFadeSeconds);
  StartTheLevel();
  co_await Wait(kLevelBuildSeconds);
  HandOverToLevel();
}

// The same ending as CloseHexaLevelsRoutine without the fades, since on a retry the map was not
// shown.
eng::Co UILevelHandler::RetryStartRoutine() {
  SetSettingsInteractable(false);
  StartTheLevel();
  co_await Wait(kLevelBuildSeconds);
  HandOverToLevel();
}

void UILevelHandler::HandOverToLevel() {
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetStart();
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayRigid();
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->MoveTransitionAndSetGoal();
  // Deactivated last, after the transition has been started, so the home screen stays up until the
  // level's own screen takes over.
  if (homeScreen) homeScreen->SetActive(false);
}

}  // namespace cv
