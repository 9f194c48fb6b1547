/*
 * Builds two popups on one canvas from a shared function template, which fits a type that has the
 * same widget fields and the handlers BuyPressed, RewardedPressed and Close. BuildPanel makes the
 * common widgets, connects the buttons and leaves the panel inactive at alpha 0; the hearts, which
 * differ, are added afterwards. Both popups are then handed to the popup manager, if there is one,
 * and returned to the caller.
 */
#include "game/scene/life_popups.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/life_refill.h"
#include "game/economy/out_of_lives.h"
#include "game/scene/scene_ui.h"
#include "game/screens/pop_up_manager.h"

namespace cv::scene {
namespace {

// From the top: the title, the hearts, the countdown under its caption, the
// two buttons; the close button on the top right corner.
constexpr eng::Vec2 kPanelSize{860, 960};
// Heights are measured from the panel's centre, whose edges lie at 480 and -480: the title, 110
// high, spans 325 to 435.
constexpr float kTitleY = 380;
constexpr float kHeartsY = 200;
constexpr float kCaptionY = 50;
constexpr float kTimerY = -40;
constexpr eng::Vec2 kButtonSize{340, 170};
constexpr float kButtonsY = -290;
// Half the distance between the button centres: at 340 wide each runs from 20 to 360 on its side,
// leaving a gap of 40 between them.
constexpr float kButtonsX = 190;
constexpr eng::Vec2 kHeartSize{130, 130};
constexpr eng::Vec2 kBigHeartSize{220, 220};
// Centre to centre, so hearts 130 wide stand 15 apart and the row of five is 4 * 145 + 130 = 710
// wide, inside the panel's 860.
constexpr float kHeartSpacing = 145;
// The icon and the reading on a buy or advert button, side by side.
constexpr float kButtonIconX = -95;
constexpr float kButtonReadingX = 35;
constexpr eng::Color kCaptionColour{0.27f, 0.3f, 0.42f, 1};

// The panel, the widgets both popups have, and their buttons' handlers.
template <class Popup>
Popup* BuildPanel(eng::Transform* canvas, const std::string& name, const char* title) {
  eng::RectTransform* panel = NewRect(name, canvas, kPanelSize, {0, 0});
  NewImage(name + ".panel", panel->transform(), kPanelSize, {0, 0}, NewSprite("panel_rounded"));
  auto* popup = panel->gameObject()->AddComponent<Popup>();
  popup->canvasGroup = panel->gameObject()->AddComponent<eng::CanvasGroup>();
  popup->canvasGroup->alpha = 0;
  eng::Transform* at = panel->transform();
  NewText(name + ".title", at, {700, 110}, {0, kTitleY}, title, 72);
  NewText(name + ".caption", at, {700, 70}, {0, kCaptionY}, "Next life in", 44)->color = kCaptionColour;
  popup->timerTxt = NewText(name + ".timerTxt", at, {500, 100}, {0, kTimerY}, "MAX", 72);

  popup->buyBtn = NewButton(name + ".buyBtn", at, kButtonSize, {-kButtonsX, kButtonsY}, NewSprite("panel_button"));
  NewDecor(name + ".coinIcon", popup->buyBtn->transform(), {90, 90}, {kButtonIconX, 0}, "icon_coin");
  popup->coinTxt =
      NewText(name + ".coinTxt", popup->buyBtn->transform(), {200, 100}, {kButtonReadingX, 0}, "275", 60);
  popup->rwBtn = NewButton(name + ".rwBtn", at, kButtonSize, {kButtonsX, kButtonsY}, NewSprite("panel_button"));
  NewDecor(name + ".rwIcon", popup->rwBtn->transform(), {90, 90}, {kButtonIconX, 0}, "icon_play");
  NewText(name + ".rwLabel", popup->rwBtn->transform(), {200, 100}, {kButtonReadingX, 0}, "+1", 60);
  // Centred at (380, 430), so its 120 square reaches 10 past the panel's top and right edges.
  popup->exitBtn = NewButton(name + ".exitBtn", at, {120, 120}, {kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 50},
                             NewSprite("icon_close"));
  // Switched off separately from the panel, so activating the panel alone does not show it.
  popup->exitBtn->gameObject()->SetActive(false);

  // The handlers hold a reference they test before each call, so a press does nothing once that
  // reference is empty.
  const eng::Ref<Popup> handler(popup);
  popup->buyBtn->onClick.AddListener([handler] {
    if (handler) handler->BuyPressed();
  });
  popup->rwBtn->onClick.AddListener([handler] {
    if (handler) handler->RewardedPressed();
  });
  popup->exitBtn->onClick.AddListener([handler] {
    if (handler) handler->Close();
  });
  panel->gameObject()->SetActive(false);
  return popup;
}

// Empty slots show a sunken heart; OutOfLives puts the heart in as lives come.
void BuildHearts(OutOfLives* popup) {
  popup->heartSprite = NewSprite("icon_heart");
  for (int i = 0; i < 5; ++i) {
    // Index 2 is the middle heart: the five stand at -290, -145, 0, 145 and 290, so liveImages
    // runs from left to right.
    const float x = (static_cast<float>(i) - 2.0f) * kHeartSpacing;
    popup->liveImages.push_back(NewDecor("OutOfLives.liveImages[" + std::to_string(i) + "]", popup->transform(),
                                         kHeartSize, {x, kHeartsY}, "icon_heart_empty"));
  }
}

// The refill popup is opened with lives short of full: one big heart.
void BuildRefillHeart(LifeRefill* popup) {
  NewDecor("LifeRefill.heart", popup->transform(), kBigHeartSize, {0, kHeartsY}, "icon_heart");
}

}  // namespace

LifePopups BuildLifePopups() {
  eng::Canvas* canvas = NewScreenCanvas("LifePopups", kLifePopupSortingOrder);
  LifePopups popups;
  popups.lifeRefill = BuildPanel<LifeRefill>(canvas->transform(), "LifeRefill", "More lives");
  popups.outOfLives = BuildPanel<OutOfLives>(canvas->transform(), "OutOfLives", "Out of lives");
  BuildHearts(popups.outOfLives);
  BuildRefillHeart(popups.lifeRefill);
  // With no manager the popups are still built and returned, but nothing else is told of them.
  if (PopUpManager* manager = PopUpManager::Instance()) {
    manager->lifeRefill = popups.lifeRefill;
    manager->outOfLives = popups.outOfLives;
  }
  return popups;
}

}  // namespace cv::scene
