/*
 * Pure float curves behind one switch: Evaluate picks the curve an Ease names and passes t
 * through. The Out and second-half forms of the cubic and back curves mirror the In form as 1 -
 * In(1 - t), which keeps the ends at 0 and 1. Nothing here clamps t or holds state.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/core/assert.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
// With this value InBack falls to about -0.1, near t = 0.42, before it rises to 1.
constexpr float kBackOvershoot = 1.70158f;
// Scales the overshoot so each half of InOutBack dips as far as InBack.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2.0f - t); }
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return 1.0f - InCubic(1.0f - t); }
// Each half is a cubic squeezed into half the range: t = 0.25 gives 0.0625, t = 0.75 gives 0.9375,
// and the halves meet at 0.5.
float InOutCubic(float t) { return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * InCubic(1.0f - t); }

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float OutSine(float t) { return std::sin(t * kPi * 0.5f); }
float InOutSine(float t) { return 0.5f * (1.0f - std::cos(t * kPi)); }

float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t) { return 1.0f - InBack(1.0f - t, kBackOvershoot); }
float InOutBack(float t) {
  if (t < 0.5f) return 0.5f * InBack(2.0f * t, kInOutBackOvershoot);
  return 1.0f - 0.5f * InBack(2.0f - 2.0f * t, kInOutBackOvershoot);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InOutSine: return InOutSine(t);
    case Ease::OutQuad: return OutQuad(t);
    case Ease::InQuad: return InQuad(t);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return OutSine(t);
    case Ease::InBack: return InBack(t, kBackOvershoot);
    case Ease::OutBack: return OutBack(t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return OutCubic(t);
    case Ease::InOutCubic: return InOutCubic(t);
  }
  // Reached only by a value outside the enum; if the assert lets it pass, the curve is linear.
  ENG_ASSERT(false && "unknown ease");
  return t;
}

}  // namespace eng
