#pragma once
#include <functional>

#include "engine/render/color.h"
#include "engine/tween/tween.h"

namespace eng::tween {

// Tweens of any value through a getter and a setter. The start is read at
// the first step; every step writes through set, the last one exactly `to`.
// They hold no target: give them one with SetTarget when set touches a scene
// object, so the tween ends silently when that object is destroyed.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, double duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, double duration);

// From a given start instead of a getter.
Tween To(float from, float to, double duration, std::function<void(float)> set);

// A number counting from `from` to `to`: set gets the eased value rounded to
// the nearest integer (halves to even) at every step, `to` at the last.
Tween Count(int from, int to, double duration, std::function<void(int)> set);

}  // namespace eng::tween
