/*
 * Turns caller-supplied getters and setters into launched tweens, with the fixed-start and integer
 * forms layered on the float one.
 */
#include "engine/tween/value_tweens.h"

#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/property_tween.h"

namespace eng::tween {

Tween To(std::function<float()> get, std::function<void(float)> set, float to, double duration) {
  return detail::LaunchTween(std::make_shared<detail::ValueTween<float>>(std::move(get), std::move(set), to, duration));
}

Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, double duration) {
  return detail::LaunchTween(std::make_shared<detail::ValueTween<Color>>(std::move(get), std::move(set), to, duration));
}

Tween To(float from, float to, double duration, std::function<void(float)> set) {
  // The getter returns the captured start, so it doesn't matter when the tween reads it.
  return To([from] { return from; }, std::move(set), to, duration);
}

Tween Count(int from, int to, double duration, std::function<void(int)> set) {
  // Tweening happens in float and rounding only on the way out: 2.5 reaches set as 2, and 3.5 as
  // 4.
  return To(static_cast<float>(from), static_cast<float>(to), duration,
            [set = std::move(set)](float value) { set(static_cast<int>(RoundHalfEven(value))); });
}

}  // namespace eng::tween
