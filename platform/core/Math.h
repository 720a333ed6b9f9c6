#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// World axes: X right, Y up, Z forward. Euler angles are degrees applied
// about Z, then X, then Y.
namespace math {

inline constexpr vec3 right{1, 0, 0};
inline constexpr vec3 up{0, 1, 0};
inline constexpr vec3 forward{0, 0, 1};

quat fromEuler(const vec3& degrees);
// Degrees, each in [0, 360).
vec3 toEuler(const quat& rotation);

// The rotation that turns +Z toward `direction` with +Y as near `upward` as it can.
quat lookRotation(const vec3& direction, const vec3& upward = up);

float wrapDegrees(float degrees);  // into [0, 360)
vec3 lerp(const vec3& a, const vec3& b, float t);
vec3 slerp(const vec3& a, const vec3& b, float t);
quat slerp(const quat& a, const quat& b, float t);
float clamp01(float t);

}  // namespace math
}  // namespace platform
