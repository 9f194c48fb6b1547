/*
 * Blends a colour's channels linearly towards white or black and leaves its alpha alone.
 */
#include "game/scene/art/ink.h"

#include <algorithm>

namespace cv::art {

Ink Ink::Shade(float amount) const {
  const float t = std::clamp(amount, -1.0f, 1.0f);
  const float target = t > 0 ? 1.0f : 0.0f;
  const float k = t > 0 ? t : -t;
  // A channel of 0.5 becomes 0.6 at amount 0.2 and 0.4 at -0.2.
  return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
}

}  // namespace cv::art
