#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/mover.h"

namespace engine {

/// What a character controller ran into during a move.
struct ControllerHit {
    Collider& other;
    Vec3 point;
    /// Points away from the other.
    Vec3 normal;
    /// The direction that the controller was going in.
    Vec3 direction;
};

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, and has no gravity of its own. It is
/// a solid collider to everything else, and its object's position may be written at any time.
class CharacterController : public Collider, public Mover {
public:
    struct Options {
        float radius = 0.4f;
        float height = 1.6f;
        /// By default the object's position is at the feet.
        Vec3 centre{0, height / 2, 0};
        /// The highest ledge that it walks onto.
        float step = 0.3f;
        /// The steepest slope that it walks up, in degrees.
        float slope = 45;
    };

    CharacterController() : CharacterController(Options{}) {}
    explicit CharacterController(const Options& options);

    /// Moves as far as it can, then sends onControllerHit to its object once for each collider that it met. Does
    /// nothing while it is switched off.
    void move(Vec3 motion);
    /// Whether the last move was stopped from below.
    bool isGrounded() const { return grounded_; }
    /// How far the last move really went, by the second.
    Vec3 velocity() const { return velocity_; }

    float radius() const { return options_.radius; }
    float height() const { return options_.height; }
    void setSize(float radius, float height);

private:
    physics::detail::Form form(Vec3 scale) const override;
    void onCreate() override;
    void onDestroy() override;

    Options options_;
    bool grounded_ = false;
    Vec3 velocity_{0};
};

}  // namespace engine
