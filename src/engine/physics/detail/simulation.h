#pragma once

#include "engine/physics/detail/presses.h"
#include "engine/physics/detail/rules.h"
#include "engine/physics/detail/smoothing.h"
#include "engine/physics/detail/space.h"
#include "engine/physics/detail/touches.h"
#include "engine/scene/world.h"

namespace engine::physics::detail {

class Dynamics;

/// The physics service. The space answers queries and finds what triggers hold; Bullet's world is made for the first
/// body, and stepped only while one is dynamic.
class Simulation : public Service {
public:
    Simulation();
    ~Simulation() override;

    /// The running service with its space up to date, or null when nothing has started it.
    static Simulation* synced();

    Dynamics& dynamics();
    std::uint32_t nextSerial() { return ++serial_; }
    /// After a change of the rules, which may start or end any contact.
    void reconsiderAll();

    Space space;
    Rules rules;
    /// Colliders and bodies.
    int population = 0;

private:
    void step();
    void findTriggerTouches();
    void findTriggerTouches(Proxy& proxy);

    Touches triggers_{Touches::Kind::Trigger};
    Touches collisions_{Touches::Kind::Collision};
    std::unique_ptr<Dynamics> dynamics_;
    Presses presses_;
    Smoothing smoothing_;
    std::uint32_t serial_ = 0;
};

}  // namespace engine::physics::detail
