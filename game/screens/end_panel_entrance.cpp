/*
 * Starts two independent animations, one on the body and one on the panel, each 0.5 s long in
 * total, so either argument may be null without holding up the other.
 */
#include "game/screens/end_panel_entrance.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace cv {

void PlayEndPanelEntrance(eng::RectTransform* body, eng::CanvasGroup* panel, std::function<void()> onFadedIn) {
  constexpr float kSettledY = 700;
  if (body) {
    eng::tween::Scale(body->transform(), 1.015f, 0.25)
        .SetEase(eng::Ease::Linear)
        .OnComplete([alive = eng::Ref<eng::RectTransform>(body)] {
          if (!alive) return;
          eng::tween::Scale(alive->transform(), 1.0f, 0.25).SetEase(eng::Ease::Linear);
          eng::tween::AnchorPosY(alive.get(), kSettledY, 0.25).SetEase(eng::Ease::Linear);
        });
  }
  if (!panel) {
    // With no fade to wait for, the callback runs before this function returns, so the caller's
    // follow-up still happens.
    if (onFadedIn) onFadedIn();
    return;
  }
  auto fade = eng::tween::Fade(panel, 1.0f, 0.5).SetEase(eng::Ease::Linear);
  if (onFadedIn) fade.OnComplete(std::move(onFadedIn));
}

}  // namespace cv
