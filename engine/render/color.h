#pragma once
#include <algorithm>

namespace eng {

// A linear RGBA colour, each channel nominally in [0, 1].
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static const Color White;
  static const Color Black;
  static const Color Clear;

  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// Channel-wise blend; t is clamped to [0, 1].
constexpr Color Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace eng
