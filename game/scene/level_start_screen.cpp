#include "game/scene/level_start_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/scene/scene_ui.h"
#include "game/screens/level_started_ui.h"
#include "game/services/settings_manager.h"

namespace cv::scene {
namespace {

// Hidden anchored x of each group (the bar starts out of view).
constexpr float kLeftGroupHidden = -310;
constexpr float kSettingsHidden = 180;
constexpr float kNoAdsHidden = 241;
constexpr eng::Vec2 kGroupSize{280, 110};
// The group slides to 10 past the screen's right edge; the button sits in
// from the group's right edge so it shows whole, as far in from the edge as
// the coin counter on the left, and still clears the screen when hidden.
constexpr eng::Vec2 kNoAdsButton{200, 110};
constexpr float kNoAdsButtonX = -13;
// Wide enough to cover the screen from anchored x 0 and to clear it at
// +-2226 on either side.
constexpr float kTransitionWidth = 2160;

eng::RectTransform* LeftGroup(const std::string& field, eng::Transform* bar, float y) {
  return NewRect("LevelStartedUi." + field, bar, kGroupSize, {kLeftGroupHidden, y}, kTopLeft);
}

eng::Image* BuildTransition() {
  eng::Canvas* canvas = NewScreenCanvas("Transition", kTransitionSortingOrder);
  eng::RectTransform* wipe = NewFullRect("LevelStartedUi.transition", canvas->transform());
  wipe->anchorMin = {0.5f, 0.0f};
  wipe->anchorMax = {0.5f, 1.0f};
  wipe->sizeDelta = {kTransitionWidth, 0};
  auto* image = wipe->gameObject()->AddComponent<eng::Image>();
  image->sprite = NewSprite("transition_wipe");
  return image;
}

void BuildSettingsButton(eng::RectTransform* settingsParent) {
  auto* settings = eng::NewGameObject("SettingsManager")->AddComponent<SettingsManager>();
  settings->settingsBtn = NewButton("SettingsManager.settingsBtn", settingsParent->transform(), {110, 110}, {0, 0},
                                    NewSprite("settings_button"));
}

// The frame is drawn over the fill (an outline), as its child, so hiding
// the bar in a level without a target hides both.
void BuildCongratBar(eng::RectTransform* congratBar) {
  auto* manager = eng::NewGameObject("CongratBarManager")->AddComponent<CongratBarManager>();
  manager->filledImg =
      NewImage("CongratBarManager.filledImg", congratBar->transform(), {248, 32}, {0, 0}, NewSprite("congrat_bar_fill"));
  manager->filledImg->type = eng::ImageType::Filled;
  manager->filledImg->fillAmount = 0.2f;
  manager->filledImg->raycastTarget = false;
  NewDecor("CongratBarManager.frame", manager->filledImg->transform(), {260, 44}, {0, 0}, "congrat_bar_frame");
}

void BuildLevelLabels(LevelStartedUi* screen, eng::Transform* bar) {
  screen->lvlText =
      NewText("LevelStartedUi.lvlText", screen->levelTxtParent->transform(), kGroupSize, {0, 0}, "Level 1", 56);
  eng::RectTransform* jsonParent = NewRect("LevelStartedUi.jsonLevelParent", bar, {400, 70}, {0, -160},
                                           {{0.5f, 1.0f}, {0.5f, 1.0f}});
  screen->jsonLevel = NewText("LevelStartedUi.jsonLevel", jsonParent->transform(), {400, 70}, {0, 0}, "", 40);
  jsonParent->gameObject()->SetActive(false);
}

// Opens the offer to remove adverts; hidden for good once no-ads is owned.
void BuildNoAdsButton(LevelStartedUi* screen) {
  eng::Button* button = NewButton("LevelStartedUi.NoAdsPressed", screen->noAdsParent->transform(), kNoAdsButton,
                                  {kNoAdsButtonX, 0}, NewSprite("panel_bar"));
  button->onClick.AddListener([screen = eng::Ref<LevelStartedUi>(screen)] {
    if (screen) screen->NoAdsPressed();
  });
  NewText("LevelStartedUi.noAdsLabel", button->transform(), {180, 90}, {0, 0}, "No ads", 44)->raycastTarget = false;
}

}  // namespace

LevelStartedUi* BuildLevelStartScreen(LoadingManager* loadingOverlay) {
  eng::Image* transition = BuildTransition();
  eng::Canvas* canvas = NewScreenCanvas("TopBar", kTopBarSortingOrder);
  auto* screen = canvas->gameObject()->AddComponent<LevelStartedUi>();
  eng::Transform* bar = canvas->transform();
  screen->transition = transition;
  screen->loadingManager = loadingOverlay;

  screen->levelTxtParent = LeftGroup("levelTxtParent", bar, -40);
  screen->coinParent = LeftGroup("coinParent", bar, -170);
  screen->lifeParent = LeftGroup("lifeParent", bar, -300);
  screen->congratBar = LeftGroup("congratBar", bar, -430);
  screen->settingsParent = NewRect("LevelStartedUi.settingsParent", bar, {130, 130}, {kSettingsHidden, -30}, kTopRight);
  screen->noAdsParent = NewRect("LevelStartedUi.noAdsParent", bar, {220, 110}, {kNoAdsHidden, -170}, kTopRight);

  BuildLevelLabels(screen, bar);
  BuildSettingsButton(screen->settingsParent);
  BuildCongratBar(screen->congratBar);
  BuildNoAdsButton(screen);
  return screen;
}

}  // namespace cv::scene
