/*
 * Drives the hazards of a level by tweens, by frame steps and by one routine. A slide's completion
 * starts the next slide with its sign turned round, while the spinner's tween loops without end.
 * Steady motion is scaled by the frame's length. The collider zone's routine is started and
 * stopped as the zone goes on and off, and trigger entries raise spikes or send a spiker back to
 * its start.
 */
#include "games/brawler/traps.h"

namespace funfair::brawler {
namespace {

constexpr float kBarrierSwing = 82.5f;
constexpr float kBarrierSettle = 2.5f;
constexpr float kSawSpin = 500;

}  // namespace

void ObjectEnableCollider::onFirstFrame() {
    // onEnable may have started the cycle already; stopping it first keeps a single one running.
    cycle_.stop();
    cycle_ = run(cycle());
}

void ObjectEnableCollider::onEnable() {
    // A zone that was switched off takes up its cycle again from the start.
    if (cycle_.isRunning() || !object().isActiveInTree()) return;
    cycle_ = run(cycle());
}

void ObjectEnableCollider::onDisable() {
    cycle_.stop();
}

Routine ObjectEnableCollider::cycle() {
    while (true) {
        for (const Ref<Collider>& collider : colliderObject) {
            if (collider) collider->setEnabled(true);
        }
        // The only wait in the loop: the colliders stay on this long, then go off and straight on
        // again at the top.
        co_await seconds(timeReserEnableCollider);
        for (const Ref<Collider>& collider : colliderObject) {
            if (collider) collider->setEnabled(false);
        }
    }
}

void Obstacle13_SpikePit::slide(float way) {
    if (!objMovement) return;
    // The middle is taken once, so both ends are measured from it: middle 10 and range 3 give 13,
    // 7, 13.
    if (!hasMiddle_) {
        middleX_ = objMovement->position().x;
        hasMiddle_ = true;
    }
    tween::moveX(*objMovement, middleX_ + way * movementRange, movingTime)
        .ease(Ease::InOutSine)
        .delay(timeDelayChange)
        .onComplete({this, [this, way] { slide(-way); }});
}

void Obstacle15_SpikeBarrier_Open::changeTrapStatus() {
    // With timer 9 it swings 82.5 in 3 seconds, then back 2.5 in 2, ending 80 from where it began.
    // Both turns are relative, so a further call adds to the angle.
    const float sign = startRotateCloclwise ? -1.0f : 1.0f;
    tween::rotateLocal(object(), Vec3(0, 0, sign * kBarrierSwing), timer / 3, tween::Turn::Relative)
        .ease(Ease::InSine)
        .delay(timeDelay)
        .onComplete({this, [this, sign] {
                         tween::rotateLocal(object(), Vec3(0, 0, -sign * kBarrierSettle), timer / 4.5f,
                                            tween::Turn::Relative)
                             .ease(Ease::OutCubic);
                     }});
}

void Obstacle1_Saw::onTriggerEnter(Collider& other) {
    if (isMoveSpike || !other.hasTag("Player")) return;
    isMoveSpike = true;
    for (const Ref<Object>& spike : listSpike) {
        if (spike) tween::moveY(*spike, object().position().y + 1, 0.1f);
    }
}

void Obstacle5_Saw_Horizontal_Movement::onFirstFrame() {
    if (moving) slide(moveFromLeft ? 1.0f : -1.0f);
}

void Obstacle5_Saw_Horizontal_Movement::onFrame() {
    object().rotateLocal({0, 0, kSawSpin * Time::delta()});
}

void Obstacle5_Saw_Horizontal_Movement::slide(float way) {
    // Measured from where the saw stands now, unlike the spike pit: from 10 with range 3 it goes
    // to 13, then back to 10.
    tween::moveX(object(), object().position().x + way * movementRange, timeMove)
        .ease(Ease::InOutQuad)
        .delay(0.25f)
        .onComplete({this, [this, way] { slide(-way); }});
}

void Obstacle_SelfSpinner::onFirstFrame() {
    if (!isRotate || !pivotRotate) return;
    const float turn = clockwise ? 360.0f : -360.0f;
    Vec3 angles(0);
    switch (spinningAxis) {
        case SpinAxis::x: angles.x = turn; break;
        case SpinAxis::y: angles.y = turn; break;
        case SpinAxis::z: angles.z = turn; break;
        case SpinAxis::xyz: angles = Vec3(turn); break;
    }
    tween::rotateLocal(*pivotRotate, angles, timePerRound, tween::Turn::Relative)
        .ease(Ease::Linear)
        .loops(-1, Loop::Incremental);
}

void Spikers::onFirstFrame() {
    if (pivotTransform) posSpikes = pivotTransform->position();
    speed += Random::range(0, bonusRandomSpeed);
    // This override replaces the base's first step, so the spin starts only through this call.
    Obstacle_SelfSpinner::onFirstFrame();
}

void Spikers::onFrame() {
    if (pivotTransform) pivotTransform->translate(pivotTransform->right() * -speed * Time::delta());
}

void Spikers::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Block") && !other.hasTag("Player") && !other.hasTag("Enemy")) return;
    // The object is off while the pivot jumps back to posSpikes, and on again only once it is
    // there.
    object().setActive(false);
    if (pivotTransform) pivotTransform->setPosition(posSpikes);
    object().setActive(true);
}

}  // namespace funfair::brawler
