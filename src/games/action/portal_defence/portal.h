#pragma once

#include "engine/core/geometry.h"
#include "prelude/prelude.h"

namespace funfair::portal_defence {

class Portal;

/// Something that a portal can catch and throw out of its partner.
class PortalObject : public Component {
public:
    /// It can be caught; for an enemy, also that it moves.
    bool isActive = false;

    /// Whether its volume meets `bounds`, unless it is passing through `portal` already.
    virtual bool intersects(const Portal& portal, const Bounds& bounds) const = 0;
    virtual void interact(Portal& inPortal, Portal& outPortal) = 0;
};

/// One of the player's linked pair. While on, it sends whatever comes into its cube out of the other.
class Portal : public Component {
public:
    /// The side of the cube in which objects are caught.
    float interactRange = 2;
    bool isActive = false;
    Ref<Portal> otherPortal;
    /// The surface's normal where it was placed.
    Vec3 Direction{0};
    /// The objects it lets through, in the order it tests them.
    std::vector<Ref<PortalObject>> interactables;

    void initialize(std::vector<Ref<PortalObject>> objects) { interactables = std::move(objects); }
    /// Grows from nothing, and catches when `status` is true.
    void activate(Vec3 direction, bool status);
    void deactivate() { isActive = false; }
    /// The cube that catches.
    Bounds catchCube() const;

private:
    static constexpr float kGrowSeconds = 0.3f;

    void onFrame() override;
};

}  // namespace funfair::portal_defence
