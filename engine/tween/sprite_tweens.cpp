/*
 * Builds colour tweens for a sprite from a getter that ValueTween reads once and a setter it calls
 * each step.
 */
#include "engine/tween/sprite_tweens.h"

#include <memory>

#include "engine/core/assert.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/property_tween.h"

namespace eng::tween {

Tween Fade(SpriteRenderer* target, float alpha, double duration) {
  ENG_ASSERT(target);
  // Only alpha is read and written, so red, green and blue may change meanwhile. The second target
  // is the owner whose loss ends the tween before either lambda uses the bare pointer.
  return detail::LaunchTween(
      std::make_shared<detail::ValueTween<float>>([target] { return target->color.a; },
                                                  [target](float a) { target->color.a = a; }, alpha, duration),
      target, target);
}

Tween Tint(SpriteRenderer* target, Color to, double duration) {
  ENG_ASSERT(target);
  return detail::LaunchTween(
      std::make_shared<detail::ValueTween<Color>>([target] { return target->color; },
                                                  [target](Color color) { target->color = color; }, to, duration),
      target, target);
}

}  // namespace eng::tween
