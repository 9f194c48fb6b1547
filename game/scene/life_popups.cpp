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

constexpr eng::Vec2 kPanelSize{860, 1040};
constexpr eng::Vec2 kButtonSize{330, 170};
constexpr float kButtonsY = -330;
constexpr eng::Vec2 kHeartSize{120, 120};

// The panel, the widgets both popups have, and their buttons' handlers.
template <class Popup>
Popup* BuildPanel(eng::Transform* canvas, const std::string& name, const char* title) {
  eng::RectTransform* panel = NewRect(name, canvas, kPanelSize, {0, 0});
  NewImage(name + ".panel", panel->transform(), kPanelSize, {0, 0}, NewSprite("panel_rounded"));
  auto* popup = panel->gameObject()->AddComponent<Popup>();
  popup->canvasGroup = panel->gameObject()->AddComponent<eng::CanvasGroup>();
  popup->canvasGroup->alpha = 0;
  eng::Transform* at = panel->transform();
  NewText(name + ".title", at, {700, 110}, {0, 420}, title, 72);
  popup->timerTxt = NewText(name + ".timerTxt", at, {500, 100}, {0, 40}, "MAX", 64);

  popup->buyBtn = NewButton(name + ".buyBtn", at, kButtonSize, {-190, kButtonsY}, NewSprite("panel_button"));
  NewImage(name + ".coinIcon", popup->buyBtn->transform(), {80, 80}, {-90, 0}, NewSprite("icon_coin"))->raycastTarget =
      false;
  popup->coinTxt = NewText(name + ".coinTxt", popup->buyBtn->transform(), {200, 100}, {40, 0}, "275", 60);
  popup->rwBtn = NewButton(name + ".rwBtn", at, kButtonSize, {190, kButtonsY}, NewSprite("panel_button"));
  NewImage(name + ".rwIcon", popup->rwBtn->transform(), {90, 90}, {-90, 0}, NewSprite("icon_play"))->raycastTarget =
      false;
  NewText(name + ".rwLabel", popup->rwBtn->transform(), {200, 100}, {40, 0}, "+1", 60);
  popup->exitBtn = NewButton(name + ".exitBtn", at, {120, 120}, {380, 470}, NewSprite("icon_close"));
  popup->exitBtn->gameObject()->SetActive(false);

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

// Empty slots show a dot; OutOfLives puts the heart in as lives come.
void BuildHearts(OutOfLives* popup) {
  popup->heartSprite = NewSprite("icon_heart");
  for (int i = 0; i < 5; ++i) {
    const float x = (static_cast<float>(i) - 2.0f) * 140.0f;
    eng::Image* slot = NewImage("OutOfLives.liveImages[" + std::to_string(i) + "]", popup->transform(), kHeartSize,
                                {x, 220}, NewSprite("particle_dot"));
    slot->raycastTarget = false;
    popup->liveImages.push_back(slot);
  }
}

}  // namespace

LifePopups BuildLifePopups() {
  eng::Canvas* canvas = NewScreenCanvas("LifePopups", kLifePopupSortingOrder);
  LifePopups popups;
  popups.lifeRefill = BuildPanel<LifeRefill>(canvas->transform(), "LifeRefill", "More lives");
  popups.outOfLives = BuildPanel<OutOfLives>(canvas->transform(), "OutOfLives", "Out of lives");
  BuildHearts(popups.outOfLives);
  if (PopUpManager* manager = PopUpManager::Instance()) {
    manager->lifeRefill = popups.lifeRefill;
    manager->outOfLives = popups.outOfLives;
  }
  return popups;
}

}  // namespace cv::scene
