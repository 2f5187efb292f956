#pragma once

#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/proxy.h"

namespace engine::physics::detail {

class Simulation;

/// Works out one move of a character controller: out of anything it is stuck in, then up, sideways and down.
class Walk {
public:
    struct Hit {
        Ref<Proxy> other;
        Contact contact;
        Vec3 direction;
    };

    /// The space must be in sync.
    Walk(const Simulation& simulation, const Proxy& walker, const CharacterController::Options& options, Vec3 motion);

    Vec3 offset() const { return offset_; }
    bool isGrounded() const { return grounded_; }
    /// The first with each collider.
    const std::vector<Hit>& hits() const { return hits_; }

private:
    Capsule capsule() const { return start_.moved(offset_); }
    float feet() const { return start_.a.y - start_.radius + offset_.y; }

    void leaveOverlaps();
    void goSideways(Vec3 motion);
    /// True when something too steep was in the way.
    bool slide(Vec3 motion);
    void fall(float height);
    /// Goes as far as is free, takes that off `motion`, and tells what stopped it.
    std::optional<Hit> advance(Vec3& motion);
    /// Whether one can stand there: on a gentle slope, or on the edge of a ledge that is low enough.
    bool supports(const Hit& hit) const;
    void record(const Hit& hit);

    Capsule start_;
    float step_;
    /// The least that the normal of a gentle slope points upwards.
    float gentle_;
    std::vector<Proxy*> nearby_;
    Vec3 offset_{0};
    bool grounded_ = false;
    std::vector<Hit> hits_;
};

}  // namespace engine::physics::detail
