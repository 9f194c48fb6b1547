#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assert.h"

namespace eng {
namespace {

constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

// Below this cos(pitch) the yaw and roll axes coincide.
constexpr float kGimbalCosine = 1e-4f;

Vec3 WrapDegrees(Vec3 deg) {
  return {Repeat(deg.x, 360.0f), Repeat(deg.y, 360.0f), Repeat(deg.z, 360.0f)};
}

}  // namespace

Quat EulerToQuat(Vec3 eulerDeg) {
  return AngleAxis(eulerDeg.y, kUp) * AngleAxis(eulerDeg.x, kRight) * AngleAxis(eulerDeg.z, kForward);
}

Vec3 QuatToEuler(Quat rotation) {
  // With R = Ry * Rx * Rz, row 1 of R is (cos x sin z, cos x cos z, -sin x).
  const Quat q = glm::normalize(rotation);
  const glm::mat3 m = glm::mat3_cast(q);
  const auto r = [&m](int row, int col) { return m[col][row]; };
  // atan2 keeps the pitch exact near the poles, where asin would not.
  const float cosPitch = std::hypot(r(1, 0), r(1, 1));
  const float pitch = std::atan2(-r(1, 2), cosPitch);
  // At the poles roll and yaw turn about the same axis: yaw takes it all.
  const float roll = cosPitch > kGimbalCosine ? std::atan2(r(1, 0), r(1, 1)) : 0.0f;
  // Yaw from what remains once pitch and roll are undone, so any rounding
  // in roll near the poles is made up for rather than compounded.
  const Quat yawOnly = q * glm::inverse(glm::angleAxis(pitch, kRight) * glm::angleAxis(roll, kForward));
  const float yaw = 2.0f * std::atan2(yawOnly.y, yawOnly.w);
  return WrapDegrees(glm::degrees(Vec3(pitch, yaw, roll)));
}

Quat AngleAxis(float deg, Vec3 axis) { return glm::angleAxis(glm::radians(deg), glm::normalize(axis)); }

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(glm::normalize(rotation));
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

float DeltaAngle(float a, float b) {
  const float d = Repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float Repeat(float t, float length) {
  ENG_ASSERT(length > 0.0f);
  float r = std::fmod(t, length);
  if (r < 0.0f) r += length;
  // A tiny negative remainder plus length rounds up to length itself.
  return r >= length ? 0.0f : r;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

float RoundHalfEven(float value) {
  // value - floor(value) is exact for floats, so the half test is exact.
  const float below = std::floor(value);
  const float fraction = value - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1.0f;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

bool Approximately(float a, float b) {
  const float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) <= std::max(kEpsilon * scale, kEpsilon);
}

}  // namespace eng
