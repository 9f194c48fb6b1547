/*
 * Creates the scene's manager objects in a fixed order. Most are a bare game object carrying one
 * component, while the shop, bottom menu and ads go to their own builders. The popup canvas is put
 * together here, and its PopUpManager is passed on to receive the wait spinner.
 */
#include "game/scene/service_managers.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/booster_manager_ui.h"
#include "game/goals/revive_manager.h"
#include "game/scene/ad_overlay_screen.h"
#include "game/scene/ads_content.h"
#include "game/scene/bottom_menu.h"
#include "game/scene/game_sounds.h"
#include "game/scene/scene_ui.h"
#include "game/scene/shop_screen.h"
#include "game/scene/wait_spinner.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/user_interface.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cv::scene {
namespace {

// Hands back the component rather than the object, so a caller can go on filling it, as with
// AudioManager's sounds.
template <class T>
T* NewManager(const char* name) {
  return eng::NewGameObject(name)->AddComponent<T>();
}

void BuildPopUpManager() {
  eng::Canvas* canvas = NewScreenCanvas("Popups", kPopupSortingOrder);
  auto* popups = canvas->gameObject()->AddComponent<PopUpManager>();
  eng::RectTransform* dimmer = NewFullRect("PopUpManager.bg", canvas->transform());
  popups->bg = dimmer->gameObject()->AddComponent<eng::Image>();
  popups->bg->sprite = NewSprite("popup_dimmer");
  // Clear as well as switched off below, so showing the dimmer takes both turning it on and
  // raising its alpha.
  popups->bg->color = {0, 0, 0, 0};
  dimmer->gameObject()->SetActive(false);
  // Needs the component to exist already, since the builder stores the spinner in its waitManager.
  BuildWaitSpinner(popups);
}

}  // namespace

void BuildServiceManagers() {
  FillGameSounds(NewManager<AudioManager>("AudioManager"));
  NewManager<HapticManager>("HapticManager");
  NewManager<TutorialManager>("TutorialManager");
  NewManager<BoosterManagerUi>("BoosterManagerUi");
  BuildPopUpManager();
  BuildShopScreen();
  NewManager<UserInterface>("UserInterface");
  NewManager<ReviveManager>("ReviveManager");
  BuildBottomMenu();
  NewManager<AnalyticsManager>("AnalyticsManager");
  BuildAdsSystem();
  BuildAdOverlay();
}

}  // namespace cv::scene
