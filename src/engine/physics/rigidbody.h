#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/mover.h"

namespace engine {

namespace physics::detail {
class Body;
}

/// The motions that a body is denied, in world axes. Combine them with `|`.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

enum class ForceMode {
    /// Acts for one physics step: the velocity changes by force x step / mass.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    /// The velocity changes by impulse / mass.
    Impulse,
    VelocityChange,
};

/// Hands its object to the simulation, with the colliders on it and below it. Writing the object's pose teleports the
/// body. A kinematic body goes only where its object is put; it pushes others and sets off triggers.
class Rigidbody : public Component, public Mover {
public:
    struct Options {
        float mass = 1;
        bool kinematic = false;
        bool gravity = true;
        Freeze freeze = Freeze::None;
        /// Each step takes drag x step of the velocity away.
        float drag = 0;
        float angularDrag = 0.05f;
        /// For something small and fast: it cannot pass through a solid or a trigger between two steps.
        bool swept = false;
    };

    Rigidbody() : Rigidbody(Options{}) {}
    explicit Rigidbody(const Options& options);
    ~Rigidbody() override;

    bool isKinematic() const { return options_.kinematic; }
    /// Making a body kinematic stops it.
    void setKinematic(bool kinematic);
    bool usesGravity() const { return options_.gravity; }
    void setUsesGravity(bool gravity);
    Freeze frozen() const { return options_.freeze; }
    void setFrozen(Freeze freeze);
    /// Freezes or frees all rotation, and leaves the position as it is.
    void setRotationFrozen(bool frozen);
    float mass() const { return options_.mass; }
    void setMass(float mass);
    void setDrag(float drag, float angularDrag);

    /// Zero for a kinematic body, which ignores new velocities and all forces. Deactivating a body stops it.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 velocity);

    /// Forces take effect in the next physics step, on top of any velocity that is set before then.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addImpulse(Vec3 impulse) { addForce(impulse, ForceMode::Impulse); }
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `lift` below `centre`, fading to nothing at `radius`; a radius of 0 never fades.
    void addExplosion(float force, Vec3 centre, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    /// Whether it has come to rest and is no longer simulated. Any push, or a move of what it touches, wakes it.
    bool isAsleep() const;

private:
    friend class physics::detail::Body;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    /// After a change of options.
    void retune();
    /// Null while the simulation does not move it.
    physics::detail::Body* dynamicBody() const;
    /// Says so in the log when `value` is not finite, which the physics library cannot take.
    bool isFiniteOrSaid(Vec3 value, std::string_view what) const;

    Options options_;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    /// Null while it is switched off.
    std::unique_ptr<physics::detail::Body> body_;
};

}  // namespace engine
