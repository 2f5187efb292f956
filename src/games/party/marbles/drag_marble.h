#pragma once

#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::marbles {

/// One marble: a nearly upright swipe while it is in hand flicks it, harder the longer the swipe, and two seconds
/// after it first touches anything it is held still for the pit's test.
class DragMarble : public Component {
public:
    /// Virtual pixels of swipe for each unit a second of speed.
    static constexpr float kPixelsPerSpeed = 165;
    /// A swipe throws when it points this close to straight up: its downward part of the way back below -0.98.
    static constexpr float kMostDownward = -0.98f;
    static constexpr float kMostSideways = 0.75f;
    static constexpr float kSettleSeconds = 2;
    static constexpr float kHeldSeconds = 0.1f;
    /// A swipe this long fills the power gauge: about as hard as the farthest pit wants.
    static constexpr float kFullPowerSwipe = 1100;

    // Wired by the template.

    Ref<Rigidbody> marbleBody;

    /// Where the finger came down, in virtual pixels.
    Vec2 pressedAt{0};
    /// Its first contact has been handled.
    bool hasLanded = false;
    bool isThrown = false;

    /// Not thrown, not settling, held still without gravity, and free to be flicked again a moment later.
    void resetMarble();
    /// The velocity that a swipe from `press` to `release` gives, or none for a swipe that throws nothing.
    static std::optional<Vec3> flick(Vec2 press, Vec2 release, Quat camera);

private:
    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;
    void onDisable() override { hasPress_ = false; }
    void release(Vec2 at);
    Routine settling();

    RoutineSlot settling_;
    Task freeing_;
    /// A finger came down while this marble was in hand, so a release is a swipe of its.
    bool hasPress_ = false;
};

}  // namespace funfair::marbles
