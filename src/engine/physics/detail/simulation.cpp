/*
 * Runs the physics step and pairs up trigger touches. Each step syncs the space, steps the
 * dynamics if they have been made, looks for touches around the fresh colliders, clears the fresh
 * marks and then delivers triggers before collisions. The dynamics are made on first demand, and
 * from then on drawing is wrapped in smoothing.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/render/draw_hooks.h"

namespace engine::physics::detail {
namespace {

/// Whether a collider that moved by `travel` went through a shape on its way here.
bool passedThrough(const Proxy& proxy, Vec3 travel, const Shape& shape) {
    const Capsule start = proxy.shape().core().moved(-travel);
    // The shape is taken where it stands now. One that the core already overlapped at the start
    // was not passed through, and `travel` must not be zero, because it is normalised.
    return !overlaps(start, shape) && sweep(start, glm::normalize(travel), glm::length(travel), shape);
}

}  // namespace

Simulation::Simulation() {
    World::current().phase(Phase::Physics).add(this, &Simulation::step);
    World::current().phase(Phase::Presses).add(this, [this] { presses_.step(); });
}

Simulation::~Simulation() = default;

Simulation* Simulation::synced() {
    Simulation* simulation = World::running<Simulation>.get();
    if (simulation) simulation->space.sync();
    return simulation;
}

Dynamics& Simulation::dynamics() {
    if (!dynamics_) {
        dynamics_ = std::make_unique<Dynamics>(space, rules, collisions_);
        service<DrawHooks>().beforeFrame.add(this, [this] { smoothing_.show(dynamics_->moving()); });
        service<DrawHooks>().afterFrame.add(this, [this] { smoothing_.restore(); });
        reconsiderAll();
    }
    return *dynamics_;
}

void Simulation::reconsiderAll() {
    // `lowest` is needed here, as `min` of a float is the smallest positive normal number.
    const Bounds everywhere{Vec3(std::numeric_limits<float>::lowest()), Vec3(std::numeric_limits<float>::max())};
    space.search(everywhere, {LayerMask::all(), LayerMask::all()}, [](Proxy& proxy) { proxy.onRegrouped(); });
}

void Simulation::step() {
    space.sync();
    if (dynamics_) dynamics_->step();
    findTriggerTouches();
    // Settled before delivery, so that whatever a handler marks fresh stays marked for the next
    // step.
    space.settle();
    triggers_.deliver();
    collisions_.deliver();
}

void Simulation::findTriggerTouches() {
    for (const Touch& touch : triggers_.previous()) {
        // A pair in which neither side has changed still touches, so it is carried over without a
        // search. One with a fresh side has to be found again below, or it ends.
        if (touch.first && touch.second && !touch.first->isFresh() && !touch.second->isFresh()) triggers_.add(touch);
    }
    for (const Ref<Proxy>& proxy : space.fresh()) {
        if (proxy) findTriggerTouches(*proxy);
    }
}

void Simulation::findTriggerTouches(Proxy& proxy) {
    const Vec3 travel = proxy.body() && proxy.body()->isSwept() ? proxy.body()->travel() : Vec3(0);
    const bool swept = glm::length(travel) > maths::kTiny;
    Bounds region = proxy.bounds();
    region.include(Bounds{region.min - travel, region.max - travel});

    const LayerMask partners = rules.partnersOf(proxy.layer());
    // A trigger looks for solids and triggers, a solid for triggers alone, so two solids never
    // pair up here.
    space.search(region, {proxy.isTrigger ? partners : LayerMask(), partners}, [&](Proxy& other) {
        // This also covers the collider itself, and two that nothing moves.
        if (other.mover() == proxy.mover()) return;
        if (other.body() && other.body() == proxy.body()) return;
        // Of two fresh colliders the one with the lower serial looks: 3 finds 7, and 7 skips 3. A
        // swept one looks regardless, since the other's search knows nothing of its path; the
        // double that may result is dropped on delivery.
        const bool otherLooks = other.isFresh() && other.serial < proxy.serial;
        if (otherLooks && !swept) return;

        const float reach = proxy.isController || other.isController ? kControllerReach : 0;
        if (!overlaps(proxy.shape(), other.shape(), reach) && !(swept && passedThrough(proxy, travel, other.shape()))) {
            return;
        }
        // The trigger comes first; between two triggers, the lower serial does.
        const bool leads = proxy.isTrigger == other.isTrigger ? proxy.serial < other.serial : proxy.isTrigger;
        triggers_.add(leads ? Touch(proxy, other) : Touch(other, proxy));
    });
}

}  // namespace engine::physics::detail
