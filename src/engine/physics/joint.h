#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics::detail {
class Link;
}

/// Pins its object's Rigidbody to another body, or to the world. Bodies that are joined, directly or through
/// others, do not collide with each other.
///
/// The limits are measured from the pose that the two have when the joint is first active, so build a ragdoll in its
/// rest pose. A joint costs nothing while both bodies are kinematic.
class Joint : public Component {
public:
    enum class Kind {
        /// A shoulder or a neck: `axis` runs along the limb, which swings in a cone and twists about it.
        Ball,
        /// A knee or a door: it turns about `axis` only.
        Hinge,
        Fixed,
    };

    struct Options {
        /// None pins it to the world.
        Ref<Rigidbody> to;
        Kind kind = Kind::Ball;
        /// The pivot and the axis, in this object's space.
        Vec3 anchor{0};
        Vec3 axis{0, 1, 0};
        /// A ball joint's limits, in degrees to either side.
        float swing = 45;
        float twist = 20;
        /// A hinge's limits, in degrees about the axis.
        float lowest = -180;
        float highest = 180;
    };

    explicit Joint(const Options& options);
    ~Joint() override;

private:
    friend class physics::detail::Link;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Options options_;
    /// The joint's frame in the space of each of its ends, as it was at the start.
    Vec3 otherAnchor_;
    Quat ownTurn_;
    Quat otherTurn_;
    bool toWorld_ = false;
    /// Null while it is switched off.
    std::unique_ptr<physics::detail::Link> link_;
};

}  // namespace engine
