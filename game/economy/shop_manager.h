#pragma once
#include <vector>

#include "engine/core/singleton.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace eng {
class GameObject;
}

namespace cv {

// The shop screen: its opening and closing and the board's input around it.
// Opened from the bottom menu's shop tab on the home screen and over a
// level (by the coin counter and popups short of coins), where it blocks
// the board and shows its close button late. Lists the "shop" screen while
// open. The catalogue's items come with the store; until then the shop
// opens empty.
class ShopManager : public eng::Singleton<ShopManager> {
 public:
  // The shop's screen and where it draws: from the shop tab under the
  // bottom menu, so the tabs stay usable; over a level above the end
  // screens, so the shop opened from the failed screen is seen and closed.
  eng::Canvas* canvas = nullptr;
  int homeSortingOrder = 0;
  int overLevelSortingOrder = 0;
  eng::CanvasGroup* canvasGroup = nullptr;
  std::vector<eng::GameObject*> shopPanelObjects;  // switched on while open
  eng::ScrollRect* scrollRect = nullptr;
  eng::Button* exitBtn = nullptr;
  bool isValuesSet = false;
  bool isOpen = false;
  bool isScaleEffect = false;
  eng::Tween tween1;  // the running fade

  // Scrolls the list to the coin packs.
  void ScrollRectPosY();
  // `exitBtnOpen`: opened over a level, with a close button.
  void Open(bool exitBtnOpen);
  void OpenExtBtn();
  // Ignored while closed, so a second tap on the close button does nothing.
  void Close();

 protected:
  void OnAwakeEvent() override;

 private:
  void HideExitButton();
  void FinishClosing();
};

}  // namespace cv
