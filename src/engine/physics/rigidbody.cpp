/*
 * Keeps a body's options and velocities, and drives a Body that exists only while the component is
 * enabled. Options and velocities set while there is no Body are still stored here, but forces and
 * torques are dropped, because they gather on the Body itself. Kinematic bodies refuse both
 * velocities and pushes, and values that are not finite are logged and ignored before they reach
 * any state.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace engine {
namespace {

using physics::detail::Body;

// Zero and negative masses are raised to this, so addForce does not divide by zero.
constexpr float kLightest = 1e-4f;

bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// What a push adds up to in one step.
Vec3 overOneStep(Vec3 push, ForceMode mode) {
    // With a step of 0.02, a Force of 10 on a mass of 2 changes the velocity by 10 x 0.02 / 2 =
    // 0.1, while an Impulse of 10 changes it by 5.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::physicsStep() : push;
}

Vec3 presentCentreOfMass(const Body& body) {
    // Called for its effect alone: the centre is read after the simulation has caught up with the
    // objects.
    physics::detail::Simulation::synced();
    return body.centreOfMass();
}

}  // namespace

Rigidbody::Rigidbody(const Options& options) : options_(options) {
    // Goes through the setter for its lower limit; there is no Body yet, so retune does nothing.
    setMass(options.mass);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::setKinematic(bool kinematic) {
    // Stores the new value and compares the old one, so repeating the present setting does not
    // stop a moving body.
    if (std::exchange(options_.kinematic, kinematic) == kinematic) return;
    velocity_ = angularVelocity_ = {};
    retune();
}

void Rigidbody::setUsesGravity(bool gravity) {
    options_.gravity = gravity;
    retune();
}

void Rigidbody::setFrozen(Freeze freeze) {
    options_.freeze = freeze;
    retune();
}

void Rigidbody::setRotationFrozen(bool frozen) {
    // Keeps the three position bits. PositionY with RotationX is 2 + 8 = 10, which leaves 2;
    // freezing all rotation then gives 2 + 56 = 58.
    const auto position = static_cast<Freeze>(static_cast<int>(options_.freeze) & static_cast<int>(Freeze::Position));
    setFrozen(frozen ? position | Freeze::Rotation : position);
}

void Rigidbody::setMass(float mass) {
    options_.mass = std::max(mass, kLightest);
    retune();
}

void Rigidbody::setDrag(float drag, float angularDrag) {
    options_.drag = drag;
    options_.angularDrag = angularDrag;
}

bool Rigidbody::isFiniteOrSaid(Vec3 value, std::string_view what) const {
    if (maths::isFinite(value)) return true;
    Log::error("\"{}\" keeps its motion: it was given a {} of ({}, {}, {}), which is not finite", object().name, what,
               value.x, value.y, value.z);
    return false;
}

void Rigidbody::setVelocity(Vec3 velocity) {
    // The kinematic test comes first, so a body that ignores velocities logs nothing about a bad
    // one.
    if (isKinematic() || !isFiniteOrSaid(velocity, "velocity")) return;
    velocity_ = velocity;
    // A zero velocity does not wake a sleeping body.
    if (body_ && velocity != Vec3(0)) body_->wake();
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    if (isKinematic() || !isFiniteOrSaid(velocity, "spin")) return;
    angularVelocity_ = velocity;
    if (body_ && velocity != Vec3(0)) body_->wake();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    Body* body = dynamicBody();
    if (!body || !isFiniteOrSaid(force, "push")) return;
    body->velocityChange += overOneStep(force, mode) / (ignoresMass(mode) ? 1 : mass());
    body->wake();
}

// Unlike addForce, this divides nothing by the mass: modes that ignore mass add to spinChange, the
// others to angularImpulse.
void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    Body* body = dynamicBody();
    if (!body || !isFiniteOrSaid(torque, "twist")) return;
    (ignoresMass(mode) ? body->spinChange : body->angularImpulse) += overOneStep(torque, mode);
    body->wake();
}

void Rigidbody::addExplosion(float force, Vec3 centre, float radius, float lift, ForceMode mode) {
    const Body* body = dynamicBody();
    if (!body) return;
    const Vec3 offset = presentCentreOfMass(*body) - centre;
    // Fades in a straight line: at 4 from the centre with a radius of 10 the strength is 0.6, and
    // from 10 outwards nothing is pushed. `lift` bends the direction below but does not count
    // towards this distance.
    const float strength = radius > 0 ? 1 - glm::length(offset) / radius : 1;
    if (strength <= 0) return;
    const Vec3 away = maths::normalised(offset + axis::up * lift);
    // A body exactly at the point has no direction away from it, so it goes up.
    addForce((away == Vec3(0) ? axis::up : away) * force * strength, mode);
}

bool Rigidbody::isAsleep() const {
    return body_ && body_->isAsleep();
}

void Rigidbody::onCreate() {
    object().announceRegrouping();
}

void Rigidbody::onEnable() {
    body_ = std::make_unique<Body>(*this);
}

void Rigidbody::onDisable() {
    body_.reset();
    // Cleared here so that the old motion does not return when the body is enabled again.
    velocity_ = angularVelocity_ = {};
}

void Rigidbody::onDestroy() {
    object().announceRegrouping();
}

void Rigidbody::retune() {
    if (body_) body_->retune();
}

// Null for a kinematic or disabled body, which is how pushes on either come to nothing.
Body* Rigidbody::dynamicBody() const {
    return isKinematic() ? nullptr : body_.get();
}

}  // namespace engine
