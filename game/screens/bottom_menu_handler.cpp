/*
 * Slides the menu bar in and out and turns tab presses into Open and Close calls on the tab
 * objects: home and shop close the other two tabs first, while locked opens its own alone. One
 * tween handle drives the bar and another the highlight, and each is killed before it is replaced,
 * so two slides don't fight over one position. barShown_ changes at the start of a slide, not its
 * end, so IsHomeShown answers for where the bar is heading.
 */
#include "game/screens/bottom_menu_handler.h"

#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/no_ads_manager.h"
#include "game/screens/home_bottom.h"
#include "game/screens/locked_bottom.h"
#include "game/screens/open_screens.h"
#include "game/screens/shop_bottom.h"
#include "game/screens/ui_level_handler.h"

namespace cv {
namespace {

constexpr double kBarSlideSeconds = 0.5;
constexpr double kHighlightSlideSeconds = 0.06;

// Moves `rect` under `newParent` where it stands on screen, so it slides
// from the tab it left.
void ReparentInPlace(eng::RectTransform* rect, eng::Transform* newParent) {
  // The screen point is taken before the parent changes. The old and the current points are then
  // both converted to the new parent's space, and their difference is the correction: wanted x 100
  // against a current 140 shifts the anchor by -40. If either conversion fails, the position is
  // left alone.
  const eng::Vec2 before = rect->LocalToScreen().origin;
  rect->transform()->SetParent(newParent, true);
  const auto wanted = rect->ParentToScreen().Unapply(before);
  const auto now = rect->ParentToScreen().Unapply(rect->LocalToScreen().origin);
  if (wanted && now) rect->anchoredPosition += *wanted - *now;
}

}  // namespace

void BottomMenuHandler::OnAwakeEvent() {
  OpenScreens::Register(this, "home", [this] { return IsHomeShown(); });
}

void BottomMenuHandler::OnStartEvent() {
  if (NoAdsManager::IsOwned()) menuAnchorPosY = 0;
}

// An Open during play (no-ads bought in a level) moves the switched-off bar
// without showing it.
bool BottomMenuHandler::IsHomeShown() const {
  return barShown_ && bottomRect && bottomRect->gameObject()->ActiveInHierarchy() && homeBottom && homeBottom->isOpen;
}

void BottomMenuHandler::Open() {
  if (UILevelHandler::RetryTime() == 1 || !bottomRect) return;
  barShown_ = true;
  barTween_.Kill();
  barTween_ = eng::tween::AnchorPosY(bottomRect, menuAnchorPosY, kBarSlideSeconds).SetEase(eng::Ease::Linear);
}

void BottomMenuHandler::Close() {
  barShown_ = false;
  if (!bottomRect) return;
  barTween_.Kill();
  barTween_ = eng::tween::AnchorPosY(bottomRect, kHiddenPosY, kBarSlideSeconds)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([bar = eng::Ref<eng::RectTransform>(bottomRect)] {
                    // Reached when the slide ends; the Ref covers a bar destroyed on the way out.
                    if (bar) bar->gameObject()->SetActive(false);
                  });
}

void BottomMenuHandler::SetAnchorPos() {
  menuAnchorPosY = 0;
  Open();
}

void BottomMenuHandler::HomePressed() {
  if (lockedBottom) lockedBottom->Close();
  if (shopBottom) shopBottom->Close();
  if (homeBottom) homeBottom->Open();
}

void BottomMenuHandler::ShopPressed() {
  if (homeBottom) homeBottom->Close();
  if (lockedBottom) lockedBottom->Close();
  if (shopBottom) shopBottom->Open();
}

void BottomMenuHandler::LockedPressed() {
  if (lockedBottom) lockedBottom->Open();
}

void BottomMenuHandler::MoveSelectedImg(eng::Transform* newParent, float anchorPosX) {
  if (!selectedImg || !newParent) return;
  anchorPosTween.Kill();
  ReparentInPlace(selectedImg, newParent);
  selectedImg->transform()->SetAsFirstSibling();
  anchorPosTween = eng::tween::AnchorPosX(selectedImg, anchorPosX, kHighlightSlideSeconds).SetEase(eng::Ease::Linear);
}

}  // namespace cv
