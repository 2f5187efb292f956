#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// How far a bone is from rest, about its pivot and within its parent.
struct BonePose {
    Vec3 offset{0};
    Quat rotation;
    Vec3 scale{1};

    /// This pose at 0, `other` at 1, by the shorter turn.
    BonePose mixed(const BonePose& other, float t) const;
};

/// Bit n stands for bone n.
using BoneMask = std::uint32_t;

/// A skeleton. At rest every bone has the model's own axes, so a model is built as it stands and needs no bind pose.
struct Rig {
    static constexpr int kNoParent = -1;

    struct Bone {
        std::string name;
        /// Must come earlier in the list.
        int parent = kNoParent;
        /// The point of the model that it turns about.
        Vec3 pivot{0};
        /// Shrunk to nothing unless a clip scales it: for a choice of faces within one mesh.
        bool hidden = false;
    };

    std::vector<Bone> bones;

    int boneCount() const { return static_cast<int>(bones.size()); }
    BonePose restPose(int bone) const { return {.scale = Vec3(bones[bone].hidden ? 0.0f : 1.0f)}; }
    /// What a pose does to the points of the model, before the parent's own matrix.
    Mat4 matrixOf(int bone, const BonePose& pose) const;
};

}  // namespace engine
