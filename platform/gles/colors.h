#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/render/color.h"

namespace gles {

inline float LinearToSrgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// The engine's linear colour as the sRGB, premultiplied value the quad
// programs blend, with an extra alpha factor (a canvas group's).
inline eng::Vec4 DisplayColor(const eng::Color& c, float alpha = 1) {
  const float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
  return {LinearToSrgb(c.r) * a, LinearToSrgb(c.g) * a, LinearToSrgb(c.b) * a, a};
}

inline eng::Vec3 LinearRgb(const eng::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace gles
