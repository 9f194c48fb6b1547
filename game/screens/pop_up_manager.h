#pragma once
#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

class AreYouSure;
class CongratsPopUp;
class LifeRefill;
class OutOfLives;
class WaitManager;

// The one way popups are opened, and the shared dimmed background behind
// them, which also keeps the board from taking input while a popup is up.
// The popups animate with PopupAnimation (game/screens/popup_animation.h).
// Popups of later work add their reference and opener here.
class PopUpManager : public eng::Singleton<PopUpManager> {
 public:
  OutOfLives* outOfLives = nullptr;
  AreYouSure* areYouSure = nullptr;
  CongratsPopUp* congratsPopUp = nullptr;
  LifeRefill* lifeRefill = nullptr;
  WaitManager* waitManager = nullptr;
  eng::Image* bg = nullptr;  // the full-screen dimmer
  bool isOpenPopUpBg = false;

  // Dims to `alpha` and blocks the board. The last OpenBg or CloseBg wins.
  void OpenBg(float alpha);
  // Undims; gives the board `touchFree` when nothing else holds it (the
  // shop, a failed level's screen, or no level in play).
  void CloseBg(bool touchFree);

  // Openers: each activates its popup and opens it. An opener needs its
  // popup's class, so those of popups built elsewhere are defined with them
  // (the life popups in pop_up_manager_openers.cpp, the give-up
  // confirmation in are_you_sure.cpp).
  void OpenOutOfLives();
  void OpenLifeRefill();
  void OpenAreYouSure(bool retry);
  void OpenOrCloseWaitPop(bool b);
  // Offered once, after the first interstitial; the offer's popup is not
  // in the game yet, so this only notes that it would open.
  void OpenNoAdsPopUp();
};

}  // namespace cv
