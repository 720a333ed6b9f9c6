/*
 * Inline conversions for vectors, rotations and rigid transforms, in both directions except for
 * the transform.
 */
#pragma once

// Every conversion between our math (GLM) and Bullet's lives here.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace platform::bullet {

inline btVector3 toBt(const vec3& v) { return {v.x, v.y, v.z}; }
inline vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last while GLM's takes it first, so the components must be
// reordered, not copied in sequence.
inline btQuaternion toBt(const quat& q) { return {q.x, q.y, q.z, q.w}; }
inline quat toQuat(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const vec3& position, const quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

}  // namespace platform::bullet
