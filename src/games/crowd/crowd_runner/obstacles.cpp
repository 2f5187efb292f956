/*
 * Moves the road's hazards. The looping ones return one tween for each step of their cycle, mostly
 * aimed from where the object stands at that moment, so a step has to be asked for after the one
 * before has ended. The triggered ones run a chain once, in which the end of one tween starts the
 * next. The cannon, the pendulum, the roller and the gun do without steps and drive themselves
 * from their first frame, their frame updates or their volume.
 */
#include "games/crowd/crowd_runner/obstacles.h"

#include "engine/physics/collider.h"
#include "engine/tween/motion.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kLongBoxRange = 5;
constexpr float kLongBoxStall = 0.5f;
constexpr float kPanelAcross = 12;
constexpr float kPanelAcrossSeconds = 3;
constexpr float kPanelDrop = 10;
constexpr float kPanelStall = 0.3f;
constexpr float kSphereHeight = 12;
constexpr float kSphereSeconds = 0.7f;
constexpr Vec3 kSphereSquash{1.15f, 0.65f, 1};
constexpr float kSquashSeconds = 0.175f;
constexpr float kSwellSeconds = 1.5f;
constexpr float kSpringSeconds = 0.6f;
constexpr float kSpringBackSeconds = 1.25f;
constexpr float kSpringStall = 0.1f;
constexpr float kSawSeconds = 2.5f;
constexpr float kSawStall = 0.3f;
constexpr float kSawRise = 2.5f;
constexpr float kSawAcross = 11;
constexpr float kWallBackSeconds = 1;
constexpr float kWallStabSeconds = 0.5f;
constexpr float kWallStall = 1;
constexpr float kBarrierShut = 82.5f;
constexpr float kBarrierSwing = 182.5f;
constexpr float kBarrierSettle = 2.5f;
constexpr float kBarrierStall = 0.5f;
constexpr float kPendulumLift = 60;
constexpr float kPendulumSeconds = 1.2f;
constexpr float kTrapSoundAfter = 1.1f;
constexpr float kAnimationFade = 0.1f;
constexpr float kFirstShot = 0.01f;
constexpr float kReload = 0.1f;
constexpr float kGunStep = 0.1f;
constexpr float kGunTurnRate = 8;

// The full name picks the shared manager, since the game has a class of the same name in its own
// namespace. With no shared manager the sound is dropped.
void playShared(std::string_view name) {
    if (::funfair::AudioManager::instance) ::funfair::AudioManager::instance->playOneShot(name, 1);
}

/// A turn about the world's z by `by` degrees, the whole way round when that is beyond a half turn.
Tween turnZ(Object& object, float by, float seconds) {
    return tween::rotate(object, {0, 0, by}, seconds, tween::Turn::Relative);
}

}  // namespace

Tween MovingLongBox::step(int index) {
    // The two steps cancel out: a box at x 2 goes to -3 and comes back to 2.
    const float x = object().localPosition().x + (index == 0 ? -kLongBoxRange : kLongBoxRange);
    return tween::moveLocalX(object(), x, movingTime).ease(Ease::InOutSine).delay(kLongBoxStall);
}

// Step 0 goes right or down and step 1 undoes it. A panel that begins on the right or at the
// bottom starts with step 1, so it must be placed at that far end. The sideways move uses local x,
// the drop world y.
Tween MovingPanel::step(int index) {
    if (horizontalMove) {
        const float x = object().localPosition().x + (index == 0 ? kPanelAcross : -kPanelAcross);
        return tween::moveLocalX(object(), x, kPanelAcrossSeconds).ease(Ease::InOutCubic).delay(kPanelStall);
    }
    const float y = object().position().y + (index == 0 ? -kPanelDrop : kPanelDrop);
    return tween::moveY(object(), y, verticalMovingTime).ease(Ease::InOutCubic).delay(kPanelStall);
}

// Rise, fall and squash make one cycle. A ball that starts in the air begins with the fall and
// comes down 12 below its placing, so it has to be placed that far above the ground.
Tween MobileSphere::step(int index) {
    const float y = object().position().y;
    switch (index) {
        case 0:
            // It springs back to its round shape as it leaves the ground.
            if (object().localScale() != Vec3(1)) tween::scale(object(), 1, kSquashSeconds).ownedBy(this);
            // Slowing on the way up and, in the next step, gathering speed on the way down makes
            // the leap look like a throw under gravity.
            return tween::moveY(object(), y + kSphereHeight, kSphereSeconds).ease(Ease::OutCubic);
        case 1: return tween::moveY(object(), y - kSphereHeight, kSphereSeconds).ease(Ease::InCubic);
        default: return tween::scale(object(), kSphereSquash, kSquashSeconds);
    }
}

Tween ImmobileSphere::step(int index) {
    // These scales are fixed targets, not factors on the present size, so the ball cannot grow or
    // shrink away over many cycles.
    return tween::scale(object(), index == 0 ? 1.5f : 0.6f, kSwellSeconds).ease(Ease::InOutElastic);
}

Tween BouncingSprings::step(int index) {
    if (index == 0) return tween::scaleX(object(), 1.5f, kSpringSeconds).ease(Ease::OutElastic).delay(kSpringStall);
    return tween::scaleX(object(), 0.5f, kSpringBackSeconds).ease(Ease::OutCubic).delay(kSpringStall);
}

Tween SawMovingAcross::step(int index) {
    const float x = object().localPosition().x + (index == 0 ? movementRange : -movementRange);
    return tween::moveLocalX(object(), x, kSawSeconds).ease(Ease::InOutQuad).delay(kSawStall);
}

// Rise, crossing and sinking take 0.25, 0.5 and 0.25 seconds. Each part reads the position only
// when the one before has finished. The saw ends at its first height, 11 further towards negative
// x.
void TriggeredSaw::changeTrapStatus() {
    Object& saw = object();
    tween::moveY(saw, saw.position().y + kSawRise, 0.25f)
        .ownedBy(this)
        .onComplete({this, [this] {
                         tween::moveX(object(), object().position().x - kSawAcross, 0.5f)
                             .ownedBy(this)
                             .onComplete(
                                 {this, [this] {
                                      tween::moveY(object(), object().position().y - kSawRise, 0.25f).ownedBy(this);
                                  }});
                     }});
}

// With a range of 2.7, a left wall at x 0 retreats to -2.7 and stabs back to 0. A right wall at 10
// first goes to 7.3, then has its range turned round, stabs to 4.6 and from then on moves between
// these two. The target of the first retreat is worked out before the range changes sign, and
// `mirrored_` lets that change happen just once.
Tween StabbingSpikeWall::step(int index) {
    const float x = object().localPosition().x;
    if (index == 0) {
        Tween back = tween::moveLocalX(object(), x - movementRange, kWallBackSeconds).ease(Ease::OutCirc);
        // A wall on the right stabs the other way from its first retreat on.
        if (!leftSide && !std::exchange(mirrored_, true)) movementRange = -movementRange;
        return back;
    }
    return tween::moveLocalX(object(), x + movementRange, kWallStabSeconds).ease(Ease::OutBounce).delay(kWallStall);
}

void OpeningSpikeBarrier::changeTrapStatus() {
    // Clockwise gives a turn of -82.5 and then 2.5 back, so the barrier comes to rest at -80 from
    // where it began.
    const float sign = startRotateCloclwise ? -1.0f : 1.0f;
    turnZ(object(), sign * kBarrierShut, 2.0f / 3)
        .ease(Ease::InSine)
        .delay(kBarrierStall)
        .ownedBy(this)
        .onComplete({this, [this, sign] {
                         turnZ(object(), -sign * kBarrierSettle, 2 / 4.5f).ease(Ease::OutCubic).ownedBy(this);
                     }});
}

Tween SpinningSpikeBarrier::step(int index) {
    switch (index) {
        case 0: return turnZ(object(), kBarrierSwing, 2).ease(Ease::InSine).delay(kBarrierStall);
        case 1: return turnZ(object(), -kBarrierSettle, 1.0f / 3).ease(Ease::OutCubic);
        case 2: return turnZ(object(), -kBarrierSwing, 2).ease(Ease::InSine).delay(kBarrierStall);
        default: return turnZ(object(), kBarrierSettle, 1.0f / 3).ease(Ease::OutCubic);
    }
}

// The four moves trace a rectangle, in which each range is taken off once and added once, so the
// roller ends a cycle where it began. The stall comes before every side.
Tween RollingSpikeCylinder::step(int index) {
    const Vec3 at = object().localPosition();
    Tween move;
    switch (index) {
        case 0: move = tween::moveLocalZ(object(), at.z - zRange, phaseTime); break;
        case 1: move = tween::moveLocalY(object(), at.y - yRange, phaseTime); break;
        case 2: move = tween::moveLocalZ(object(), at.z + zRange, phaseTime); break;
        default: move = tween::moveLocalY(object(), at.y + yRange, phaseTime); break;
    }
    return move.ease(Ease::InOutSine).delay(stallTime);
}

// Steps 0 and 1 lift and drop the first part, steps 2 and 3 the second, to the opposite side. Both
// parts must be set while `canRotate` is on, as they are used without a check.
Tween DualRotatingPendulums::step(int index) {
    Object& part = index < 2 ? *rotatingPart1 : *rotatingPart2;
    const float lift = index < 2 ? -kPendulumLift : kPendulumLift;
    const bool lifting = index % 2 == 0;
    return tween::rotate(part, {0, 0, lifting ? lift : 0}, kPendulumSeconds)
        .ease(lifting ? Ease::OutCubic : Ease::InCubic);
}

void AnimatedTrap::changeTrapStatus() {
    if (anim) anim->play("Obstacle22");
    // The sound does not depend on the animator; it comes even when `anim` is not set.
    after(kTrapSoundAfter, [] { playShared("TrapSound"); });
}

void RoadBearTrap::onTriggerEnter(Collider& /*other*/) {
    if (const Ref<Animator> jaws = object().getInParents<Animator>()) jaws->play("BearTrapActive");
    // With its volume off the trap cannot be set off again by the next body.
    if (const Ref<Collider> volume = object().get<Collider>()) volume->setEnabled(false);
}

void BoxingGlove::changeTrapStatus() {
    if (const Ref<Animator> glove = object().get<Animator>()) glove->play("Obs_BoxingHit");
}

void ObstacleAnimation::onTriggerEnter(Collider& /*other*/) {
    // Bodies may enter in quick succession; switching the volume off at the first keeps the clip
    // from starting over.
    if (const Ref<Collider> volume = object().get<Collider>()) volume->setEnabled(false);
    if (anim) anim->crossFade(name, kAnimationFade);
}

void ObstacleCannon::onFirstFrame() {
    // The barrel's place has to be noted before the first shot carries the ball away, since every
    // later ball is put there.
    positionSpawn = bulletRef->position();
    currentBullet = bulletRef;
    countTime = 0;
    isActive = false;
    firing_ = run(fire());
}

Routine ObstacleCannon::fire() {
    co_await seconds(kFirstShot);
    for (;;) {
        shoot();
        co_await seconds(repeatTime);
    }
}

// Only marks the waiting ball as flying; onFrame does the moving.
void ObstacleCannon::shoot() {
    bulletShoot = currentBullet;
    isActive = true;
}

void ObstacleCannon::onFrame() {
    if (!isActive || !bulletShoot) return;
    bulletShoot->translate(-object().forward() * speedBullet * Time::delta());
    countTime += Time::delta();
    // The flight ends 0.1 seconds before the next shot, so that a new ball is waiting when shoot
    // takes `currentBullet`. With the default 3 seconds a ball flies for about 2.9 and covers some
    // 58 units at speed 20. A `repeatTime` of 0.1 or less would end the flight on its first frame.
    if (countTime < repeatTime - kReload) return;
    isActive = false;
    // A fresh ball waits in the barrel, and the flown one goes.
    Object& next =
        instantiate(bullet, bulletShoot->parent(), {.position = positionSpawn, .rotation = bulletShoot->rotation()});
    // The copy takes its parent and rotation from the flown ball, so that ball may go only after
    // the copy is made.
    bulletShoot->destroy();
    currentBullet = next;
    countTime = 0;
}

Tween ObstacleMoving::step(int index) {
    const float x = object().localPosition().x + (index == 0 ? offset : -offset);
    return tween::moveLocalX(object(), x, duration).ease(Ease::Linear).delay(delay);
}

// `speed` is the seconds a full swing takes. The first swing covers only half the arc when the
// pendulum starts upright, so it gets half the time: 60 degrees in 1 second, then 120 in 2. It
// heads for the limit opposite to `isRight`, so that the first full swing goes the way `isRight`
// says.
void ObstaclePendulum::onFirstFrame() {
    const float first = isRight ? leftAngleLimit : rightAngleLimit;
    tween::rotateLocal(object(), {0, 0, first}, speed / 2)
        .ease(Ease::Linear)
        .delay(delay)
        .ownedBy(this)
        .onComplete({this, [this] { swing(isRight); }});
}

// Each swing starts its opposite on completion, without end. `delay` is waited out at every
// turning point.
void ObstaclePendulum::swing(bool right) {
    tween::rotateLocal(object(), {0, 0, right ? rightAngleLimit : leftAngleLimit}, speed)
        .ease(Ease::Linear)
        .delay(delay)
        .ownedBy(this)
        .onComplete({this, [this, right] { swing(!right); }});
}

void ObstacleRolling::onFrame() {
    // A speed of 10 adds up to 100 a second at any frame rate; a `direction` of -1 turns it the
    // other way.
    object().rotate({0, Time::delta() * speed * static_cast<float>(direction) * 10, 0});
}

void MachineGunObstacle::onTriggerEnter(Collider& /*other*/) {
    time = 0;
    isEnter = true;
}

void MachineGunObstacle::onTriggerStay(Collider& other) {
    // The target is set here and not on entry. With several bodies inside, the last one reported
    // is followed.
    target = other.object();
}

void MachineGunObstacle::onTriggerExit(Collider& /*other*/) {
    // Any body that leaves clears the target; one that is still inside is picked up again at its
    // next stay report.
    target = {};
    isEnter = false;
}

void MachineGunObstacle::onPhysicsStep() {
    if (!target) {
        time = 0;
        return;
    }
    if (canShoot) canShoot = false;
    time = std::min(time + kGunStep, 1.0f);
}

void MachineGunObstacle::onFrame() {
    if (!target || !turret) return;
    const Vec3 towards = maths::flat(target->position() - turret->position());
    // A body almost level with the turret's centre gives no usable direction, and normalising so
    // short a vector would go wrong.
    if (glm::length(towards) < maths::kTiny) return;
    // Turns by a share of the remaining angle, about 0.13 in a frame at 60 a second, so it slows
    // as it comes into line. The cap at 1 keeps a frame longer than 0.125 seconds from
    // overshooting.
    turret->setRotation(maths::slerp(turret->rotation(), maths::lookRotation(maths::normalised(towards)),
                                     std::min(1.0f, kGunTurnRate * Time::delta())));
}

}  // namespace funfair::crowd_runner
