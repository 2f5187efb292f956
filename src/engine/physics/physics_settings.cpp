/*
 * Joins the simulation's rules while enabled and leaves them when disabled, calling reconsiderAll
 * after each change so that it meets the new rules.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/detail/simulation.h"

namespace engine {

using physics::detail::Simulation;

void PhysicsSettings::onEnable() {
    service<Simulation>().rules.add(*this);
    service<Simulation>().reconsiderAll();
}

void PhysicsSettings::onDisable() {
    service<Simulation>().rules.remove(*this);
    service<Simulation>().reconsiderAll();
}

}  // namespace engine
