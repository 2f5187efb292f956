/*
 * Ties a Rigidbody to the Bullet body that simulates it. In beforeStep a dynamic body is built if
 * need be and takes over the object's pose, velocities and pending impulses; afterStep carries the
 * result back. position_ and rotation_ hold the pose that both sides last agreed on, so a
 * difference there tells that the object was moved from outside. A body that is not dynamic only
 * measures its travel. A change to the solid colliders dismantles the Bullet body, and the next
 * beforeStep builds another.
 */
#include "engine/physics/detail/body.h"

#include "engine/core/time.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/link.h"
#include "engine/physics/detail/simulation.h"

namespace engine::physics::detail {
namespace {

// In radians a second: about eight turns.
constexpr float kFastestSpin = 50;
/// A body that stays slower than these for two seconds falls asleep.
constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.3f;

bool carriesWeight(const Proxy* collider) {
    return !collider->isTrigger && !collider->isController;
}

/// 0 along the axes that are frozen, and 1 along the others.
Vec3 freedom(Freeze frozen, Freeze alongX) {
    // The shift needs the flags for x, y and z to be neighbouring bits. If alongX were 1, a frozen
    // of 2 would give (1, 0, 1).
    const auto isFree = [&](int i) { return (static_cast<int>(frozen) & static_cast<int>(alongX) << i) == 0; };
    return Vec3(isFree(0), isFree(1), isFree(2));
}

}  // namespace

/// Bullet's body, whose origin is the centre of mass.
struct Body::Built {
    struct Member {
        std::unique_ptr<Part> part;
        // In the axes of the body's object, unscaled.
        Vec3 offset;
        Quat turn;
    };

    // The order of these fields matters. They are destroyed from last to first, so Bullet's body
    // goes before the compound that it points to, and the compound before its parts.
    std::vector<Member> members;
    btCompoundShape compound{false};
    btRigidBody body{1, nullptr, &compound};
    // From the body's object to Bullet's body.
    Vec3 offset;
    Quat turn;
};

Body::Body(Rigidbody& owner)
    : serial(service<Simulation>().nextSerial()),
      assembly(serial),
      owner_(owner),
      dynamics_(service<Simulation>().dynamics()),
      wasDynamic_(isDynamic()) {
    ++service<Simulation>().population;
    dynamics_.add(*this);
    object().announceRegrouping();
}

Body::~Body() {
    --service<Simulation>().population;
    dismantle();
    dynamics_.noteChange();
    object().announceRegrouping();
}

bool Body::isAsleep() const {
    return built_ && !built_->body.isActive();
}

Vec3 Body::centreOfMass() const {
    // Each collider weighs as much as the product of its half sizes, since only the ratios count.
    // With cubes of half size 1 and 2 whose cores lie at 0 and 9 along x, the weights are 1 and 8
    // and the centre is at 8. With no weight at all it is the object's position.
    Vec3 moment(0);
    float total = 0;
    for (const Proxy* collider : colliders_) {
        if (!carriesWeight(collider)) continue;
        const Vec3 half = collider->shape().form.halfSize();
        moment += (collider->shape().core().a - object().position()) * (half.x * half.y * half.z);
        total += half.x * half.y * half.z;
    }
    return object().position() + (total > 0 ? moment / total : Vec3(0));
}

void Body::own(Proxy& collider) {
    // Sorted by serial, so the order of the shapes does not depend on the order in which the
    // colliders joined.
    colliders_.insert(std::ranges::upper_bound(colliders_, collider.serial, {}, &Proxy::serial), &collider);
    if (carriesWeight(&collider)) dismantle();
}

void Body::disown(Proxy& collider) {
    std::erase(colliders_, &collider);
    if (carriesWeight(&collider)) dismantle();
}

void Body::retune() {
    if (std::exchange(wasDynamic_, isDynamic()) != isDynamic()) {
        dismantle();
        velocityChange = spinChange = angularImpulse = travel_ = {};
        turning_ = {};
        placed_ = false;
        dynamics_.noteChange();
        for (Proxy* collider : colliders_) collider->onRegrouped();
    }
    if (built_) applyOptions();
    wake();
}

void Body::wake() {
    if (built_) built_->body.activate();
}

btRigidBody* Body::simulated() const {
    return built_ ? &built_->body : nullptr;
}

void Body::steady() {
    if (!std::exchange(steadied_, true) && built_) applyOptions();
}

void Body::beforeStep() {
    if (!isDynamic()) {
        travel_ = std::exchange(placed_, true) ? object().position() - position_ : Vec3(0);
        position_ = object().position();
        return;
    }
    if (!built_ || !fitsColliders()) build();
    if (object().position() != position_ || object().rotation() != rotation_) takePose();
    takeVelocities();
}

void Body::afterStep() {
    if (!built_) return;
    btRigidBody& body = built_->body;
    owner_.velocity_ = fromBullet(body.getLinearVelocity());
    owner_.angularVelocity_ = fromBullet(body.getAngularVelocity());
    travel_ = {};
    turning_ = {};

    if (body.isActive()) {
        btTransform& place = body.getWorldTransform();
        // Bullet has put the centre of mass straight at the end of its move; a swept body is
        // pulled back to the first obstacle on the way.
        if (isSwept()) {
            const Vec3 from = position_ + rotation_ * built_->offset;
            place.setOrigin(toBullet(from + clearPartOf(fromBullet(place.getOrigin()) - from)));
        }
        // A body that does not spin keeps its rotation to the last bit.
        if (owner_.angularVelocity_ != Vec3(0) || owner_.frozen() == Freeze::None) {
            const Quat rotation = rotationOf(place) * glm::conjugate(built_->turn);
            turning_ = rotation * glm::conjugate(std::exchange(rotation_, rotation));
        }
        // rotation_ must already be the new one here, since the offset turns with the body.
        const Vec3 position = fromBullet(place.getOrigin()) - rotation_ * built_->offset;
        travel_ = position - std::exchange(position_, position);
    }

    // A sleeping body is put back too, when the body above it has carried it off.
    if (object().rotation() != rotation_) object().setRotation(rotation_);
    if (object().position() != position_) object().setPosition(position_);
    // Read back, because a pose that passes through parents may return slightly rounded. The next
    // beforeStep would otherwise see a difference, take the pose and wake a sleeping body.
    position_ = object().position();
    rotation_ = object().rotation();
}

bool Body::fitsColliders() const {
    constexpr float kShift = 1e-3f;
    // The dot product is the cosine of half the angle between the two, so this allows about half a
    // degree. Its absolute value is compared, since q and -q are the same rotation.
    constexpr float kAligned = 0.99999f;
    return std::ranges::all_of(built_->members, [&](const Built::Member& member) {
        const Proxy& collider = member.part->proxy;
        if (!collider.isFresh()) return true;
        const Shape& shape = collider.shape();
        const Quat rotation = object().rotation();
        return shape.form.resembles(member.part->form) &&
               glm::distance(shape.centre, object().position() + rotation * member.offset) < kShift &&
               std::abs(glm::dot(shape.rotation, rotation * member.turn)) > kAligned;
    });
}

void Body::build() {
    dismantle();
    built_ = std::make_unique<Built>();
    const Quat inverse = glm::conjugate(object().rotation());
    built_->offset = inverse * (centreOfMass() - object().position());
    for (Proxy* collider : colliders_) {
        if (!carriesWeight(collider)) continue;
        // Each part lives on the heap, so the shape pointers kept by the compound stay good when
        // the vector grows.
        const Built::Member& member = built_->members.emplace_back(
            std::make_unique<Part>(*collider, true), inverse * (collider->shape().centre - object().position()),
            inverse * collider->shape().rotation);
        built_->compound.addChildShape(toBullet(member.offset - built_->offset, member.turn), &member.part->shape());
    }
    // One shape that is centred on its mass needs no compound around it.
    if (built_->members.size() == 1 && !built_->members[0].part->form.mesh) {
        built_->body.setCollisionShape(&built_->members[0].part->shape());
        built_->turn = built_->members[0].turn;
    }

    // Bullet would otherwise put the world's gravity on the body when it is added; takeVelocities
    // sets it anew before each step.
    built_->body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    built_->body.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    applyOptions();
    takePose();
    // A body without shapes still moves, but its empty mask keeps it out of collisions.
    const int meets = built_->members.empty() ? 0 : btBroadphaseProxy::AllFilter;
    dynamics_.world.addRigidBody(&built_->body, btBroadphaseProxy::DefaultFilter, meets);
    dynamics_.noteJointChange();
}

void Body::dismantle() {
    if (!built_) return;
    while (!links.empty()) links.back()->release();
    // Done while the body is still in the world, since sleepers that rest on it would not notice
    // its going.
    dynamics_.world.wakeAround(built_->body);
    dynamics_.world.removeRigidBody(&built_->body);
    built_.reset();
}

void Body::applyOptions() {
    // The inertia of a ball of radius 0.5 and mass 1.
    constexpr float kShapeless = 0.1f;
    constexpr float kLeastJointed = 0.04f;
    const Rigidbody::Options& options = owner_.options_;
    btRigidBody& body = built_->body;

    btVector3 inertia = toBullet(Vec3(kShapeless));
    if (!built_->members.empty()) body.getCollisionShape()->calculateLocalInertia(1, inertia);
    if (built_->members.size() == 1 && built_->members[0].part->form.isSphere()) {
        // Bullet takes a capsule for the box around it, and a ball would roll too slowly.
        const float radius = built_->members[0].part->form.radius();
        inertia = toBullet(Vec3(0.4f * radius * radius));
    }
    // All axes take the largest value, so (0.01, 0.02, 0.2) becomes 0.2 throughout, and none falls
    // below 0.04 for each unit of mass.
    if (steadied_) inertia = toBullet(Vec3(std::max(inertia[inertia.maxAxis()], kLeastJointed)));
    body.setMassProps(options.mass, inertia * options.mass);
    body.setLinearFactor(toBullet(freedom(options.freeze, Freeze::PositionX)));
    body.setAngularFactor(toBullet(freedom(options.freeze, Freeze::RotationX)));
    // setMassProps changes the local inertia alone, and takeVelocities reads the one in world
    // axes.
    body.updateInertiaTensor();
}

void Body::takePose() {
    // A pose that overflowed below large parents is refused, as its own transform refuses one.
    if (!maths::isFinite(object().position()) || !maths::isFinite(object().rotation())) {
        return Log::error("the body of \"{}\" stays where it was: its place is not finite", object().name);
    }
    position_ = object().position();
    rotation_ = object().rotation();
    built_->body.setCenterOfMassTransform(toBullet(position_ + rotation_ * built_->offset, rotation_ * built_->turn));
    wake();
}

void Body::takeVelocities() {
    const Rigidbody::Options& options = owner_.options_;
    const float step = Time::physicsStep();
    btRigidBody& body = built_->body;

    // Here and below, exchange empties what was pending, so that each push counts in one step
    // only.
    const Vec3 twist = fromBullet(body.getInvInertiaTensorWorld() * toBullet(std::exchange(angularImpulse, {})));
    const Vec3 velocity = owner_.velocity_ + std::exchange(velocityChange, {});
    const Vec3 spin = maths::clampLength(owner_.angularVelocity_ + std::exchange(spinChange, {}) + twist, kFastestSpin);
    // With a drag of 2 and a step of 0.02 the speed is multiplied by 0.96; the clamp makes a huge
    // drag stop the body instead of reversing it. The factors are applied by hand, as setting a
    // velocity in Bullet ignores them.
    body.setLinearVelocity(toBullet(velocity) * body.getLinearFactor() * maths::clamp01(1 - options.drag * step));
    body.setAngularVelocity(toBullet(spin) * body.getAngularFactor() * maths::clamp01(1 - options.angularDrag * step));
    body.setGravity(toBullet(options.gravity ? dynamics_.rules.gravity() : Vec3(0)));
}

Vec3 Body::clearPartOf(Vec3 move) const {
    // A ball somewhat smaller than the collider leaves it sunk in a little, for the next step to find and bounce.
    constexpr float kShrink = 0.8f;
    float length = glm::length(move);
    const Vec3 direction = maths::normalised(move);
    for (const Built::Member& member : built_->members) {
        const Proxy& collider = member.part->proxy;
        Capsule ball = collider.shape().core();
        ball.radius *= kShrink;
        dynamics_.space.search(sweptBounds(ball, move), {LayerMask::all(), {}}, [&](const Proxy& other) {
            // What the ball overlaps at the start is passed over, or a body in contact could not
            // move away.
            if (!dynamics_.rules.collide(collider, other) || overlaps(ball, other.shape())) return;
            // A hit shortens the sweeps after it: on a move of 3, hits at 2 and then 1.5 leave
            // 1.5.
            if (const auto hit = sweep(ball, direction, length, other.shape())) length = hit->distance;
        });
    }
    return direction * length;
}

}  // namespace engine::physics::detail
