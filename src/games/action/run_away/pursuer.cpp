/*
 * Runs a pursuer's attack as a chain: attack() starts the dash routine, which arms attackTimer;
 * onFrame() counts that down and calls bite(), whose slide back clears isBusy when it ends. The
 * routines share one task, action, so the old one is stopped before another starts. Once isDie is
 * set, attacks and the countdown are shut off.
 */
#include "games/action/run_away/pursuer.h"

#include "games/action/run_away/game_manager.h"

namespace funfair::run_away {
namespace {

constexpr float kDashLength = 5.5f;
constexpr float kDashSeconds = 0.85f;
constexpr float kBackSeconds = 0.5f;
/// A bite strikes whoever is this near its lane.
constexpr float kBiteReach = 2;
constexpr float kFade = 0.1f;
constexpr float kCrashSeconds[] = {0.8f, 1.2f};

}  // namespace

void Pursuer::initialize(GameManager& runAway) {
    manager = runAway;
    isDie = false;
}

void Pursuer::reset() {
    action.stop();
    isDie = false;
    isBusy = false;
    attackTimer = -1;
    warningFill->object().parent()->setActive(false);
    deathFx->stop();
    animationHandle->initialize();
    object().setEuler({0, 0, 0});
    action = run(startRunning(Random::range(0, 1)));
}

Routine Pursuer::startRunning(float delay) {
    co_await seconds(delay);
    animationHandle->animator->setFloat("speed", 1);
}

void Pursuer::attack() {
    // An order that comes while busy is dropped, not queued.
    if (isDie || isBusy) return;
    isBusy = true;
    action.stop();
    action = run(dash());
}

Routine Pursuer::dash() {
    co_await tween::moveZ(object(), object().position().z + kDashLength, kDashSeconds).ease(Ease::Linear);
    warningFill->fillAmount = 0;
    warningFill->object().parent()->setActive(true);
    animationHandle->playState("Bite", kFade);
    // Arms onFrame(), which ignores the timer until it is above 0.
    attackTimer = attackTime;
}

void Pursuer::onFrame() {
    if (!LevelLife::instance->isPlaying() || isDie || attackTimer <= 0) return;
    attackTimer -= Time::delta();
    // Rises from 0 to 1: with 0.2 of 0.8 seconds gone it is 0.25.
    warningFill->fillAmount = (attackTime - attackTimer) / attackTime;
    if (attackTimer <= 0) bite();
}

void Pursuer::bite() {
    attackTimer = 0;
    warningFill->object().parent()->setActive(false);
    manager->sounds->playOneShot("Slash");
    // Only x counts, not the distance along the track. With lanes 3.5 apart, a runner 1.9 away in
    // the middle of a change is struck.
    if (std::abs(manager->player->object().position().x - object().position().x) <= kBiteReach) {
        manager->player->die();
    }
    animationHandle->playState("Run", kFade);
    tween::moveZ(object(), object().position().z - kDashLength, kBackSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this] { isBusy = false; }});
}

void Pursuer::die(Vec3 pos) {
    isDie = true;
    // A dash left running would go on to raise the bar again.
    action.stop();
    warningFill->object().parent()->setActive(false);
    action = run(crash(Random::range(kCrashSeconds[0], kCrashSeconds[1]), pos));
}

Routine Pursuer::crash(float duration, Vec3 wall) {
    // Stops one unit short of the wall.
    co_await tween::moveZ(object(), wall.z - 1, duration).ease(Ease::Linear);
    manager->sounds->playOneShot("Death");
    animationHandle->playState("Die", kFade);
    deathFx->play();
}

}  // namespace funfair::run_away
