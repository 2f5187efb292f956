#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_pad.h"

namespace funfair::babyhide {

class GameController;
class Runner;
class BabyMovement;

/// The baby's body: a runner that comes within its reach gets a swipe of the hand.
class Baby : public Component {
public:
    static constexpr float kSoundDelay = 0.3f;

    /// Plays "Baby_Hand_Attack", which carries the hand's volume, tagged "HandAtk", out along `reach`.
    Ref<Animator> animator;
    /// Turned towards the runner that was touched, so that the hand goes into it.
    Ref<Object> reach;

private:
    void onTriggerEnter(Collider& other) override;
    /// A toy that stood within reach already when play began, frozen before the baby, never enters the reach: it is
    /// struck as soon as play is on, as one that walks in is.
    void onTriggerStay(Collider& other) override;
    void strike(Collider& other);
    void onFrame() override;
    void aim();

    Ref<Runner> prey_;
};

/// The baby's root.
class PlayerManager : public Component {
public:
    Ref<BabyMovement> playerMovement;
};

/// Walks the baby's body by its velocity along the view, as the stick says, and turns the view as the pad is dragged.
class BabyMovement : public Component {
public:
    static constexpr float kMaxPitch = 75;

    /// Units a second, whatever the stick's deflection.
    float walkSpeed = 5;
    /// Degrees for a virtual pixel of drag.
    float lookSpeed = 0.1f;
    /// The look rig, the camera's parent.
    Ref<Object> lookRig;
    Ref<GameController> game;
    /// Pitch, yaw and roll of the view, in degrees.
    Vec3 lookAngles{0};
    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    float speedBonus = 0;
    float currentSpeed = 0;
    Vec3 walkDirection{0};
    Vec3 lookInput{0};
    Ref<Rigidbody> body;

    /// Turns the view by a drag: x turns it about the vertical, y tilts it, within kMaxPitch.
    void rotateView(Vec3 direction);
    /// Sets the body's velocity: `direction` at full speed, or standing still. Into a wall, a hedge or cover at a
    /// slant, it slides along it at full speed, rather than crawling along with what is left of its pace; straight
    /// into a toy box or a bale, it slides round it by the nearer end. The turn that a slide adds comes on at
    /// kSlideTurnRate, so that a corner is rounded rather than whipped round; the stick's own turns pass at once.
    void walk(Vec3 direction);
    /// The way along whatever solid stands just ahead on `way`, if the baby walks into it at a slant; else `way`. What
    /// stands a little further ahead at a slant bends the way in part. `touched`, if given, gets the face that the body
    /// is about to meet.
    Vec3 alongWalls(Vec3 way, std::optional<Vec3>* touched = nullptr) const;

    /// How near ahead of the body's edge a wall is slid along, and the least slant that slides: walked straight
    /// into, a wall still stops the baby.
    static constexpr float kSlideReach = 0.25f;
    /// How far ahead a wall met at a slant begins to bend the walk, and the sphere that looks that far: a little
    /// rounder than the body, so that a corner that would only graze its side bends the walk too.
    static constexpr float kRoundReach = 1.0f;
    static constexpr float kRoundRadius = 0.6f;
    static constexpr float kLeastSlant = 0.2f;
    /// Walked straight into, what is no wider across than this is slid round by its nearer end.
    static constexpr float kRoundedAcross = 2.5f;
    /// The body, as the walls meet it: from its middle, a little less round than it.
    static constexpr float kSlideHeight = 0.6f;
    static constexpr float kSlideRadius = 0.5f;
    /// Degrees a second at which the walk turns aside from the stick's way to slide along or round what it meets, and
    /// back: a right angle in three tenths of a second.
    static constexpr float kSlideTurnRate = 300;
    /// The way the body walked at the last step, before what it touched was taken off, and the stick's way then.
    std::optional<Vec3> walkedWay;
    Vec3 stickWay{0};

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
};

}  // namespace funfair::babyhide
