/*
 * Converts between Euler angles, directions and quaternions, and blends vectors and rotations.
 * toEuler undoes the exact order in which fromEuler multiplies, so the two must change together.
 * Zero lengths, parallel or opposite vectors and a steep X angle take branches of their own,
 * because the general formulas would divide by nearly zero there.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace platform::math {

quat fromEuler(const vec3& d) {
    const vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, up) * glm::angleAxis(r.x, right) * glm::angleAxis(r.z, forward);
}

float wrapDegrees(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to 360 itself, which must become 0. An
    // ordinary -30 is already 330 here.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

vec3 toEuler(const quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // This element is -sin(x). Rounding can push it just past 1, where asin would give NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Beyond about 89.7 degrees of X, the cosine shared by both atan2 pairs nears zero. Y and Z
    // then turn about the same line, so Z is set to 0 and Y takes the whole turn.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        z = 0;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

quat lookRotation(const vec3& direction, const vec3& upward) {
    if (glm::dot(direction, direction) < 1e-12f) return quat(1, 0, 0, 0);
    const vec3 z = glm::normalize(direction);
    vec3 x = glm::cross(upward, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along the up vector: any right axis will do.
        x = glm::cross(std::abs(z.y) < 0.9f ? up : right, z);
    }
    x = glm::normalize(x);
    const vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

vec3 lerp(const vec3& a, const vec3& b, float t) { return a + (b - a) * t; }

vec3 slerp(const vec3& a, const vec3& b, float t) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    const vec3 na = a / la, nb = b / lb;
    const float angle = std::acos(glm::clamp(glm::dot(na, nb), -1.0f, 1.0f));
    // Length is blended apart from direction: lengths 2 and 4 at t = 0.5 give 3, whatever the
    // angle between them.
    const float length = la + (lb - la) * t;
    // sin(angle) is too near zero to divide by at such an angle, and a straight blend is as good.
    if (angle < 1e-4f) return glm::normalize(lerp(na, nb, t)) * length;
    if (angle > glm::pi<float>() - 1e-4f) {
        // Opposite directions: turn about any axis square to them.
        vec3 axis = glm::cross(na, std::abs(na.y) < 0.9f ? up : right);
        axis = glm::normalize(axis);
        return glm::angleAxis(angle * t, axis) * na * length;
    }
    const float s = std::sin(angle);
    const vec3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    return dir * length;
}

quat slerp(const quat& a, const quat& b, float t) { return glm::slerp(a, b, t); }

float clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

}  // namespace platform::math
