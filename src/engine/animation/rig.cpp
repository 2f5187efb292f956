/*
 * Mixes bone poses and turns them into matrices about a pivot.
 */
#include "engine/animation/rig.h"

namespace engine {

BonePose BonePose::mixed(const BonePose& other, float t) const {
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // way.
    const float side = glm::dot(rotation, other.rotation) < 0 ? -1 : 1;
    return {glm::mix(offset, other.offset, t), glm::normalize(rotation * (1 - t) + other.rotation * (side * t)),
            glm::mix(scale, other.scale, t)};
}

Mat4 Rig::matrixOf(int bone, const BonePose& pose) const {
    const Vec3 pivot = bones[bone].pivot;
    // Keeps the pivot in place: at height 2 and scale 0.5, the translation is 2 - 1 = 1, which
    // puts it back at 2.
    return maths::compose(pivot + pose.offset - pose.rotation * (pose.scale * pivot), pose.rotation, pose.scale);
}

}  // namespace engine
