/*
 * Gives characters their fall, their facing and their landing effects; onCreate takes the body
 * from the animator, so animator and ragdoll must be set before it runs.
 */
#include "games/action/perfect_match/contestant.h"

#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {
namespace {

constexpr float kRestingFall = -2;
constexpr float kGravityScale = -1.25f;
constexpr float kLeastFacing = 1e-10f;
constexpr int kFallsPerBurst = 2;
constexpr int kCries = 4;

}  // namespace

void Contestant::onCreate() {
    body = animator->object();
    ragdoll->recover();
}

void Contestant::applyGravity() {
    // A falling speed restarts from -2 on each call, so it can't build up: a step of 1/60 second
    // adds 9.8 * -1.25 / 60, giving about -2.2.
    if (velocity.y < 0) velocity.y = kRestingFall;
    velocity.y += gravity * kGravityScale * Time::delta();
    if (controller->isEnabled()) controller->move(velocity * Time::delta());
}

void Contestant::face(Vec3 direction) {
    direction.y = 0;
    if (glm::dot(direction, direction) >= kLeastFacing) body->setForward(direction);
}

void Contestant::countFall() {
    if (++count != kFallsPerBurst) return;
    hitFx->play();
    count = 0;
}

void Contestant::land(float cryVolume) {
    AudioManager& audio = *PerfectMatchGame::instance->audioManager;
    audio.playOneShot(fmt::format("Woo_{}", Random::inclusive(1, kCries)), cryVolume);
    audio.playOneShot("ConnectAllies", 1);
    dust->play();
}

}  // namespace funfair::perfect_match
