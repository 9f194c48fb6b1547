/*
 * Builds the tweens that animate one value of a UI component. The public functions wrap their
 * target in a getter and a setter, directly or through a shared helper, and launch a ValueTween
 * over the pair. The lambdas hold the raw component pointer, so the target is also handed to
 * LaunchTween, which ties the tween to the widget's lifetime.
 */
#include "engine/tween/ui_tweens.h"

#include <memory>

#include "engine/core/assert.h"
#include "engine/tween/property_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::tween {
namespace {

// A float field of a UI component.
template <class Widget>
Tween FieldTween(Widget* target, float Widget::*field, float to, double duration) {
  ENG_ASSERT(target);
  // The member pointer is captured by value, so this one template serves a float field of
  // whichever component type is passed.
  return detail::LaunchTween(std::make_shared<detail::ValueTween<float>>(
                                 [target, field] { return target->*field; },
                                 [target, field](float value) { target->*field = value; }, to, duration),
                             target, target);
}

// axis indexes the Vec2, 0 for x and 1 for y. Only that component is written, so an x tween and a
// y tween can run on one target together.
Tween AnchorAxis(RectTransform* target, int axis, float to, double duration) {
  ENG_ASSERT(target);
  return detail::LaunchTween(std::make_shared<detail::ValueTween<float>>(
                                 [target, axis] { return target->anchoredPosition[axis]; },
                                 [target, axis](float value) { target->anchoredPosition[axis] = value; }, to, duration),
                             target, target);
}

}  // namespace

Tween Fade(Graphic* target, float alpha, double duration) {
  ENG_ASSERT(target);
  // The alpha sits inside the colour, out of reach of a plain Graphic member pointer, hence the
  // separate lambdas. Red, green and blue stay free to change during the fade.
  return detail::LaunchTween(
      std::make_shared<detail::ValueTween<float>>([target] { return target->color.a; },
                                                  [target](float a) { target->color.a = a; }, alpha, duration),
      target, target);
}

// Only alpha moves: a group faded to 0 keeps its interactable and blocksRaycasts flags, so input
// has to be switched off separately.
Tween Fade(CanvasGroup* target, float alpha, double duration) {
  return FieldTween(target, &CanvasGroup::alpha, alpha, duration);
}

Tween FillAmount(Image* target, float to, double duration) {
  return FieldTween(target, &Image::fillAmount, to, duration);
}

Tween AnchorPos(RectTransform* target, Vec2 to, double duration) {
  ENG_ASSERT(target);
  // Both axes are written at each step, so a single-axis tween running on the same target would
  // compete with this one.
  return detail::LaunchTween(std::make_shared<detail::ValueTween<Vec2>>(
                                 [target] { return target->anchoredPosition; },
                                 [target](Vec2 value) { target->anchoredPosition = value; }, to, duration),
                             target, target);
}

Tween AnchorPosX(RectTransform* target, float to, double duration) { return AnchorAxis(target, 0, to, duration); }
Tween AnchorPosY(RectTransform* target, float to, double duration) { return AnchorAxis(target, 1, to, duration); }

}  // namespace eng::tween
