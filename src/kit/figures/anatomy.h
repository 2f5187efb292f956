#pragma once

#include <optional>

#include "engine/animation/rig.h"
#include "kit/mesh/ovoid.h"

namespace funfair::kit {

/// The one rig of every figure. A figure stands on its origin and faces +z, so its right is +x.
namespace bones {

enum Bone {
    /// Moves and squashes the whole figure from the floor.
    Root,
    /// Turns the whole figure about its middle.
    Hips,
    Body,
    Head,
    EarRight,
    EarLeft,
    ArmRight,
    ArmLeft,
    HandRight,
    HandLeft,
    LegRight,
    LegLeft,
    Tail,
    Eyes,
    HappyEyes,
    DazedEyes,
    Brows,
    Mouth,
    Count,
};

/// For a state that plays over a run: `.onUpperLayer(bones::kUpperBody)`.
inline constexpr BoneMask kUpperBody = ~BoneMask{1 << Root | 1 << Hips | 1 << LegRight | 1 << LegLeft};

}  // namespace bones

/// The proportions of a figure, which place its joints. Of each pair it gives the right one. At rest the arms hang
/// straight down.
struct Anatomy {
    Ovoid head{{0, 1.245f, 0}, {0.46f, 0.39f, 0.40f}, 0.1f};
    Ovoid body{{0, 0.595f, 0}, {0.335f, 0.385f, 0.3f}, 0.15f};
    Vec3 shoulder{0.225f, 0.775f, 0};
    float armLength = 0.35f;
    Vec3 hip{0.145f, 0.36f, 0};
    Vec3 ear{0.27f, 1.52f, 0};
    /// Degrees above the head's equator.
    float eyeLevel = -3;
    float mouthLevel = -24;
    /// The hinge of a jaw, for a mouth that swings open instead of being painted on.
    std::optional<Vec3> jaw;

    Vec3 hand() const { return shoulder - axis::up * armLength; }
    Vec3 neck() const { return head.centre - axis::up * (head.radii.y * 0.85f); }
    Vec3 crown() const { return head.point(0, 90); }
    Vec3 tail() const { return body.point(180, -22); }

    Rig rig() const;
};

}  // namespace funfair::kit
