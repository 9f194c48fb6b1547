#pragma once

namespace eng {

// The easing curves tweens may use, each mapping progress t in [0, 1] to
// an eased fraction with 0 -> 0 and 1 -> 1 (back curves overshoot between).
enum class Ease {
  Linear,
  InOutBack,
  InOutSine,
  OutQuad,
  InQuad,
  InOutQuad,
  InSine,
  OutSine,
  InBack,
  OutBack,
  InCubic,
  OutCubic,
  InOutCubic,
};

// The tween library's easing when a tween names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace eng
