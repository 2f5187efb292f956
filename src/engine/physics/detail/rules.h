#pragma once

#include <array>
#include <vector>

#include "engine/physics/physics_settings.h"

namespace engine::physics::detail {

class Proxy;

/// What the enabled PhysicsSettings add up to.
class Rules {
public:
    Rules() { combine(); }

    void add(const PhysicsSettings& settings);
    void remove(const PhysicsSettings& settings);

    Vec3 gravity() const { return gravity_; }
    /// The layers that this one meets.
    LayerMask partnersOf(Layer layer) const { return partners_[layer.index()]; }
    /// Whether two solid colliders stop each other.
    bool collide(const Proxy& a, const Proxy& b) const;

private:
    void combine();

    std::vector<const PhysicsSettings*> settings_;
    Vec3 gravity_;
    std::array<LayerMask, Layer::kMost> partners_;
};

}  // namespace engine::physics::detail
