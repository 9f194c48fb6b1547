#pragma once
// The engine's maths vocabulary. World space: y up, x right, z forward,
// left-handed, angles in degrees. Euler angles apply z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kEpsilon = 1e-6f;

// q = qY * qX * qZ, so +90 about y turns +z into +x and +90 about x
// tips +z down.
Quat EulerToQuat(Vec3 eulerDeg);
// Each angle in [0, 360); x comes from the pitch in [-90, 90]. At the
// poles z is folded into y.
Vec3 QuatToEuler(Quat rotation);
Quat AngleAxis(float deg, Vec3 axis);
// Scale first, then rotation, then translation.
Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

// Shortest signed turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b);
// t wrapped into [0, length).
float Repeat(float t, float length);
float Clamp01(float t);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
// Nearest integer value; exact halves go to the even neighbour.
float RoundHalfEven(float value);
// Equal within a tolerance that grows with the magnitudes compared.
bool Approximately(float a, float b);

}  // namespace eng
