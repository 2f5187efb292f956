/*
 * Carries vectors, positions and rotations between the engine's types and Bullet's, through small
 * inline functions for either direction.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/maths.h"

// Bullet's arithmetic has no handedness, so values cross over unchanged.

namespace engine::physics::detail {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(Vec3 position, Quat rotation) {
    // btQuaternion takes w last, whereas Quat is built with w first, as in `rotationOf`; a mix-up
    // would still compile.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat rotationOf(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine::physics::detail
