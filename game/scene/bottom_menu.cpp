/*
 * Builds the bottom menu on a canvas of its own: a bar with three tabs side by side, each a clear
 * button carrying a component and an icon. The BottomMenuHandler is added first, because BuildTabs
 * stores the tabs' parts in its fields and the button callbacks call into it. The bar starts at
 * the handler's hidden position, with the home tab laid out as the chosen one.
 */
#include "game/scene/bottom_menu.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/scene_ui.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/home_bottom.h"
#include "game/screens/locked_bottom.h"
#include "game/screens/shop_bottom.h"

namespace cv::scene {
namespace {

// Three tabs 360 wide, centred at -360, 0 and 360, fill the 1080 exactly, so bar width, tab width
// and spacing have to change together.
constexpr eng::Vec2 kBarSize{1080, 240};
constexpr eng::Vec2 kTabSize{360, 240};
constexpr eng::Vec2 kIconSize{150, 150};
constexpr float kTabSpacing = 360;
constexpr float kChosenHomeIconY = 33;
constexpr float kClosedHomeIconScale = 0.78786f;

// A tab: a clear button over the tab's width, with its icon.
eng::Button* NewTab(const std::string& handler, eng::Transform* bar, float x) {
  eng::Button* tab = NewButton("BottomMenuHandler." + handler, bar, kTabSize, {x, 0}, NewSprite("popup_dimmer"));
  // The sprite is tinted fully clear, so the button itself shows nothing and the icon added later
  // gives the tab its look.
  tab->GetComponent<eng::Image>()->color = eng::Color::Clear;
  return tab;
}

eng::RectTransform* NewTabIcon(const std::string& name, eng::Transform* tab, const char* sprite, float y) {
  return NewDecor(name, tab, kIconSize, {0, y}, sprite)->GetComponent<eng::RectTransform>();
}

void BuildTabs(BottomMenuHandler* menu, eng::Transform* bar) {
  eng::Button* shopTab = NewTab("ShopPressed", bar, -kTabSpacing);
  // The callback captures a raw pointer, so the handler must live as long as the button; here the
  // button sits below the canvas object that carries the handler.
  shopTab->onClick.AddListener([menu] { menu->ShopPressed(); });
  menu->shopBottom = shopTab->gameObject()->AddComponent<ShopBottom>();
  menu->shopBottom->shopImg = NewTabIcon("ShopBottom.shopImg", shopTab->transform(), "icon_shop", 0);

  eng::Button* homeTab = NewTab("HomePressed", bar, 0);
  homeTab->onClick.AddListener([menu] { menu->HomePressed(); });
  menu->homeBottom = homeTab->gameObject()->AddComponent<HomeBottom>();
  eng::Image* highlight =
      NewDecor("BottomMenuHandler.selectedImg", homeTab->transform(), {300, 210}, {0, 0}, "panel_button");
  menu->selectedImg = highlight->GetComponent<eng::RectTransform>();
  // Home starts as the chosen tab, so its icon is raised by 33 while the other two sit at 0.
  menu->homeBottom->homeImg = NewTabIcon("HomeBottom.homeImg", homeTab->transform(), "icon_home", kChosenHomeIconY);

  eng::Button* lockedTab = NewTab("LockedPressed", bar, kTabSpacing);
  lockedTab->onClick.AddListener([menu] { menu->LockedPressed(); });
  menu->lockedBottom = lockedTab->gameObject()->AddComponent<LockedBottom>();
  menu->lockedBottom->lockedImg = NewTabIcon("LockedBottom.lockedImg", lockedTab->transform(), "icon_lock", 0);
}

}  // namespace

void BuildBottomMenu() {
  eng::Canvas* canvas = NewScreenCanvas("BottomMenu", kBottomMenuSortingOrder);
  auto* menu = canvas->gameObject()->AddComponent<BottomMenuHandler>();
  eng::Image* bar = NewImage("BottomMenuHandler.bottomRect", canvas->transform(), kBarSize,
                             {0, BottomMenuHandler::kHiddenPosY}, NewSprite("panel_bar"), kBottom);
  menu->bottomRect = bar->GetComponent<eng::RectTransform>();
  BuildTabs(menu, bar->transform());
}

}  // namespace cv::scene
