/*
 * Plays a pursuer that attacks on order. Attack() runs a dash, the dash arms attackTimer,
 * onFrame() drains it while the level is in play, and bite() strikes and slides back, which frees
 * the pursuer for another order. Die() breaks into that chain at whatever point it has reached and
 * sends the pursuer into the wall instead.
 */
#include "games/action/run_away/ra_imposter.h"

#include "games/action/run_away/run_away.h"

namespace funfair::RA {
namespace {

constexpr float kDashLength = 5.5f;
constexpr float kDashSeconds = 0.85f;
constexpr float kBackSeconds = 0.5f;
/// A bite strikes whoever is this near its lane.
constexpr float kBiteReach = 2;
constexpr float kFade = 0.1f;
constexpr float kCrashSeconds[] = {0.8f, 1.2f};

}  // namespace

void RAImposter::initialize(RunAway& runAway) {
    manager = runAway;
    isDie = false;
}

void RAImposter::ResetCharacter() {
    action.stop();
    isDie = false;
    isPerfomingAction = false;
    attackTimer = -1;
    fillWaring->object().parent()->setActive(false);
    deathObj->stop();
    animationHandle->initialize();
    object().setEuler({0, 0, 0});
    // Rebinding the animator has put "speed" back to zero, so the run must be started afresh, and
    // after it.
    action = run(startRunning(Random::range(0, 1)));
}

Routine RAImposter::startRunning(float delay) {
    co_await seconds(delay);
    animationHandle->animator->setFloat("speed", 1);
}

void RAImposter::Attack() {
    // With the default wind-up an attack takes 0.85 + 0.8 + 0.5 = 2.15 seconds, and orders within
    // that time are lost.
    if (isDie || isPerfomingAction) return;
    isPerfomingAction = true;
    action.stop();
    action = run(dash());
}

Routine RAImposter::dash() {
    co_await tween::moveZ(object(), object().position().z + kDashLength, kDashSeconds).ease(Ease::Linear);
    fillWaring->fillAmount = 0;
    fillWaring->object().parent()->setActive(true);
    animationHandle->PlayAnimation("Bite", kFade);
    attackTimer = attackTime;
}

void RAImposter::onFrame() {
    if (manager->gameState != GameState::Playing || isDie || attackTimer <= 0) return;
    attackTimer -= Time::delta();
    fillWaring->fillAmount = (attackTime - attackTimer) / attackTime;
    if (attackTimer <= 0) bite();
}

void RAImposter::bite() {
    attackTimer = 0;
    fillWaring->object().parent()->setActive(false);
    manager->sounds->playOneShot("Slash");
    // The lanes are 3.5 apart, so a bite reaches its own lane and not a player at rest in the
    // next.
    if (std::abs(manager->player->object().position().x - object().position().x) <= kBiteReach) {
        manager->player->Die();
    }
    animationHandle->PlayAnimation("Run", kFade);
    // Takes back exactly what the dash added, so that repeated attacks do not creep forward.
    tween::moveZ(object(), object().position().z - kDashLength, kBackSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this] { isPerfomingAction = false; }});
}

void RAImposter::Die(Vec3 pos) {
    // Set at once, so that a wind-up under way never reaches its bite.
    isDie = true;
    action.stop();
    fillWaring->object().parent()->setActive(false);
    action = run(crash(Random::range(kCrashSeconds[0], kCrashSeconds[1]), pos));
}

Routine RAImposter::crash(float duration, Vec3 wall) {
    co_await tween::moveZ(object(), wall.z - 1, duration).ease(Ease::Linear);
    manager->sounds->playOneShot("Death");
    animationHandle->PlayAnimation("Die", kFade);
    deathObj->play();
}

}  // namespace funfair::RA
