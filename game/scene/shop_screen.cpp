/*
 * Builds the shop as a canvas holding ShopManager and one full-size panel with a backdrop, title,
 * scrolling list and close button, filling the manager's fields along the way. The manager sits on
 * the canvas, outside the panel, so switching the panel off does not switch off the manager.
 */
#include "game/scene/shop_screen.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/economy/shop_manager.h"
#include "game/scene/scene_ui.h"

namespace cv::scene {
namespace {

constexpr eng::Color kBackdrop{0.11f, 0.16f, 0.3f, 1};

void BuildList(ShopManager* shop, eng::Transform* panel) {
  eng::RectTransform* view = NewRect("ShopManager.scrollRect", panel, {1000, 1200}, {0, -60});
  shop->scrollRect = view->gameObject()->AddComponent<eng::ScrollRect>();
  shop->scrollRect->horizontal = false;
  eng::RectTransform* content = NewRect("ShopManager.content", view->transform(), {1000, 0}, {0, 0});
  shop->scrollRect->content = content;
  // Hangs from the view rather than the content, so it stays put when the list scrolls.
  eng::Text* empty =
      NewText("ShopManager.emptyTxt", view->transform(), {900, 200}, {0, 0}, "Offers are on their way", 56);
  empty->color = eng::Color::White;
  empty->raycastTarget = false;
}

}  // namespace

void BuildShopScreen() {
  eng::Canvas* canvas = NewScreenCanvas("Shop", kShopSortingOrder);
  auto* shop = canvas->gameObject()->AddComponent<ShopManager>();
  shop->canvas = canvas;
  // Two layers for one canvas: 15 at home and 40 over a level, both below the popups' 50.
  shop->homeSortingOrder = kShopSortingOrder;
  shop->overLevelSortingOrder = kShopOverLevelSortingOrder;
  eng::RectTransform* panel = NewFullRect("ShopManager.panel", canvas->transform());
  eng::Image* backdrop = panel->gameObject()->AddComponent<eng::Image>();
  backdrop->sprite = NewSprite("popup_dimmer");
  backdrop->color = kBackdrop;
  // Placed on the panel so that one alpha fades the backdrop, title, list and button together.
  shop->canvasGroup = panel->gameObject()->AddComponent<eng::CanvasGroup>();
  shop->canvasGroup->alpha = 0;
  shop->shopPanelObjects.push_back(panel->gameObject());

  // Pinned to the panel's top centre, the title spans 250 to 390 units below the top edge; at the
  // 1920 reference height the list begins at 420.
  eng::Text* title = NewText("ShopManager.titleTxt", panel->transform(), {800, 140}, {0, -250}, "SHOP", 96,
                             {{0.5f, 1.0f}, {0.5f, 1.0f}});
  title->color = eng::Color::White;
  BuildList(shop, panel->transform());

  shop->exitBtn =
      NewButton("ShopManager.exitBtn", panel->transform(), {140, 140}, {-40, -430}, NewSprite("icon_close"), kTopRight);
  shop->exitBtn->onClick.AddListener([shop] { shop->Close(); });
  shop->exitBtn->interactable = false;
  shop->exitBtn->gameObject()->SetActive(false);
  panel->gameObject()->SetActive(false);
}

}  // namespace cv::scene
