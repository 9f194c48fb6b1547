/*
 * Builds the waiting screen on its own canvas at order 60, above the popups' 50: a full-size shade
 * with an icon in the middle. It ends by storing the WaitManager in the popup manager.
 */
#include "game/scene/wait_spinner.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/scene_ui.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/wait_manager.h"

namespace cv::scene {

void BuildWaitSpinner(PopUpManager* popups) {
  eng::Canvas* canvas = NewScreenCanvas("WaitSpinner", kWaitSpinnerSortingOrder);
  eng::RectTransform* panel = NewFullRect("WaitManager", canvas->transform());
  auto* wait = panel->gameObject()->AddComponent<WaitManager>();
  eng::Image* shade = panel->gameObject()->AddComponent<eng::Image>();
  shade->sprite = NewSprite("popup_dimmer");
  shade->color = {0, 0, 0, 0.5f};
  // Fades shade and icon together; at group alpha 1 the shade still lets half of the picture
  // through.
  wait->canvasGroup = panel->gameObject()->AddComponent<eng::CanvasGroup>();
  wait->canvasGroup->alpha = 0;
  wait->waitingImg = NewDecor("WaitManager.waitingImg", panel->transform(), {200, 200}, {0, 0}, "icon_settings");
  panel->gameObject()->SetActive(false);
  popups->waitManager = wait;
}

}  // namespace cv::scene
