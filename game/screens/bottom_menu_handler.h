#pragma once
#include "engine/core/singleton.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace eng {
class Transform;
}

namespace cv {

class HomeBottom;
class LockedBottom;
class ShopBottom;

// The home screen's bottom menu: the home (level map), shop and locked tabs,
// and the bar that slides in on the home screen and out when play starts.
// Lists the "home" screen while the bar is up with the home tab chosen.
class BottomMenuHandler : public eng::Singleton<BottomMenuHandler> {
 public:
  static constexpr float kHiddenPosY = -309;

  eng::RectTransform* selectedImg = nullptr;  // the highlight behind the chosen tab
  HomeBottom* homeBottom = nullptr;
  ShopBottom* shopBottom = nullptr;
  LockedBottom* lockedBottom = nullptr;
  eng::RectTransform* bottomRect = nullptr;  // the bar
  float menuAnchorPosY = 262;                // the bar's shown height; 0 once no-ads frees the banner's space
  eng::Tween anchorPosTween;

  // Slides the bar in, except in a direct retry.
  void Open();
  // Slides the bar out, then switches the menu off.
  void Close();
  // No-ads applied: the bar moves down into the banner's space.
  void SetAnchorPos();

  void HomePressed();
  void ShopPressed();
  void LockedPressed();
  // Puts the highlight behind the tab's icon and slides it to x.
  void MoveSelectedImg(eng::Transform* newParent, float anchorPosX);

  // The bar is up (or on its way) and the home tab chosen.
  bool IsHomeShown() const;

 protected:
  void OnAwakeEvent() override;
  void OnStartEvent() override;

 private:
  eng::Tween barTween_;
  bool barShown_ = false;
};

}  // namespace cv
