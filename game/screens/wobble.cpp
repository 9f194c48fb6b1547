/*
 * Plays a table of turns in order; the tweens are not awaited, only each step's wait paces the
 * next.
 */
#include "game/screens/wobble.h"

#include "engine/tween/rotation_tweens.h"

namespace cv {

eng::Co Wobble(eng::Transform* target, float angle, std::span<const WobbleStep> steps, eng::Ease ease) {
  for (const WobbleStep& step : steps) {
    eng::tween::LocalRotate(target, {0, 0, step.side * angle}, step.seconds).SetEase(ease);
    co_await eng::Wait(step.wait);
  }
}

}  // namespace cv
