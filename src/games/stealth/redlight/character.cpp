/*
 * Drives a runner's body by velocity while its shown model turns and plays the animations.
 * showVariant picks the animator the other animation calls use, so it must come first. The running
 * and dancing flags let runAlong, standIdle and dance be called every frame without restarting a
 * fade, and standUp clears both.
 */
#include "games/stealth/redlight/character.h"

#include "engine/physics/physics.h"

namespace funfair::redlight {
namespace {

constexpr float kSpeedRotation = 5;
constexpr float kKneeHeight = 0.4f;

constexpr float kQuickFade = 0.05f;
constexpr float kFade = 0.1f;
constexpr float kSlowFade = 0.25f;

}  // namespace

void Character::showVariant(int variant) {
    for (int i = 0; i < std::ssize(characters); ++i) characters[i]->setActive(i == variant);
    animator_ = characters[variant]->get<Animator>();
    animator_->object().setForward(axis::forward);
    standUp();
}

void Character::runAlong(Vec3 direction, float speed) {
    if (!std::exchange(isRunning_, true)) animator_->crossFade("Run", kQuickFade);
    // Only the model turns, since writing the body's pose would teleport it.
    Object& model = animator_->object();
    // At 60 frames a second each call covers 5/60, about a twelfth, of the turn still left, so the
    // turn eases out.
    model.setRotation(maths::slerp(model.rotation(), maths::lookRotation(direction), Time::delta() * kSpeedRotation));
    body->setVelocity(direction * speed);
}

void Character::standIdle() {
    halt();
    // Asks for an idle state only on the change from running to rest.
    if (std::exchange(isRunning_, false)) animator_->crossFade(nextIdleState(), kSlowFade);
}

void Character::standUp() {
    isDown = isDance_ = isRunning_ = false;
    animator_->crossFade("Idle", 0);
}

void Character::roll() {
    animator_->crossFade("Rolling", kFade);
}

void Character::dance() {
    halt();
    if (std::exchange(isDance_, true)) return;
    animator_->crossFade(fmt::format("Dance{}", Random::inclusive(1, 3)), kFade);
    animator_->object().setForward(axis::back);
}

void Character::fallDead(ParticleSystem* burst) {
    isDown = true;
    (burst ? *burst : *deathFx).play();
    animator_->crossFade("Dead", kQuickFade);
}

std::optional<RayHit> Character::obstacleFelt(Vec3 direction, Feelers feelers) const {
    static const Layer obstacles(kObstacleLayer);
    const Vec3 knee = object().position() + axis::up * kKneeHeight;
    std::optional<RayHit> nearest;
    for (const float side : {0.0f, -feelers.spread, feelers.spread}) {
        const Vec3 aside = axis::right * side;
        // With spread 0.3 and direction (0, 0, 1), a side ray starts 0.3 aside and heads along
        // (0.3, 0, 1), widening the fan.
        const auto hit = physics::raycast({knee + aside, direction + aside}, feelers.length, obstacles);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace funfair::redlight
