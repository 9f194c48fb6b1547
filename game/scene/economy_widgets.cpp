/*
 * Fills two given groups with tappable widgets. In each, the button is the background panel, its
 * object also carries the economy components, and the icon and texts hang below it. The components
 * get pointers to the texts and images they update, while a tap goes from the button through a
 * checked reference to the component.
 */
#include "game/scene/economy_widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_manager.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/scene/scene_ui.h"

namespace cv::scene {
namespace {

// Both widgets fill their 280 x 110 group: an icon on the left, the
// reading beside it.
constexpr eng::Vec2 kWidgetSize{280, 110};
constexpr eng::Vec2 kIconSize{100, 100};
// Positions count from the widget's middle, so the panel spans -140 to 140. The icon covers -135
// to -35 and the reading -40 to 130.
constexpr float kIconX = -85;
constexpr float kReadingX = 45;
constexpr eng::Vec2 kReadingSize{170, 90};
// The plus hangs on the lives widget's right edge; the countdown moves in
// to keep clear of it.
constexpr float kTimerX = 30;

void BuildCoinCounter(eng::RectTransform* group) {
  eng::Button* button =
      NewButton("CoinManager.OpenShop", group->transform(), kWidgetSize, {0, 0}, NewSprite("panel_bar"));
  auto* coins = button->gameObject()->AddComponent<CoinManager>();
  // The listener holds an eng::Ref and tests it on each tap, so a tap does nothing once the
  // component is gone.
  button->onClick.AddListener([coins = eng::Ref(coins)] {
    if (coins) coins->OpenShop();
  });
  NewDecor("CoinManager.icon", button->transform(), kIconSize, {kIconX, 0}, "icon_coin");
  coins->coinTxt = NewText("CoinManager.coinTxt", button->transform(), kReadingSize, {kReadingX, 0}, "0", 56);
}

void BuildLivesWidget(eng::RectTransform* group) {
  eng::Button* button =
      NewButton("LifeManager.OpenLifeRefill", group->transform(), kWidgetSize, {0, 0}, NewSprite("panel_bar"));
  auto* lives = button->gameObject()->AddComponent<LifeTimerExampleController>();
  auto* lifeManager = button->gameObject()->AddComponent<LifeManager>();
  button->onClick.AddListener([lifeManager = eng::Ref(lifeManager)] {
    if (lifeManager) lifeManager->OpenLifeRefill();
  });
  eng::Image* heart =
      NewDecor("LifeTimerExampleController.heart", button->transform(), kIconSize, {kIconX, 0}, "icon_heart");
  // The count is a child of the heart, so it follows whatever moves or scales the heart.
  lives->txtLifes = NewText("LifeTimerExampleController.txtLifes", heart->transform(), kIconSize, {0, 0}, "5", 48);
  lives->txtLifes->color = eng::Color::White;
  // The plus starts at 140 - 30 = 110. This box ends at 30 + 85 = 115, where the coin reading's x
  // would take it to 130.
  lives->txtTimer =
      NewText("LifeTimerExampleController.txtTimer", button->transform(), kReadingSize, {kTimerX, 0}, "MAX", 48);
  lives->plusImg = NewDecor("LifeTimerExampleController.plusImg", button->transform(), {60, 60}, {kWidgetSize.x / 2, 0},
                            "icon_plus");
}

}  // namespace

void BuildEconomyWidgets(eng::RectTransform* coinGroup, eng::RectTransform* lifeGroup) {
  BuildCoinCounter(coinGroup);
  BuildLivesWidget(lifeGroup);
}

}  // namespace cv::scene
