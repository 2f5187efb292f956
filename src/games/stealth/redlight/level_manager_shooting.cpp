#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/screens.h"

namespace funfair::redlight {
namespace {

/// How long after the red light a runner may still stop.
constexpr float kGraceSeconds = 0.5f;
constexpr float kLastVolleySeconds = 3;
constexpr int kShotsAtATime = 4;
constexpr int kCountPerRunner = 2;
constexpr float kChestHeight = 0.5f;

}  // namespace

void LevelManager::turnToLook() {
    // The lamps keep green while the doll turns: they go red with the plate's word, and the doll's turn and the ring
    // round the plate are the warning, so that no lamp ever says other than the plate.
    doll->openEyes();
    after(kWarningSeconds, [this] { setRed(); });
}

void LevelManager::showStop() {
    line->colour = colours::red;
}

void LevelManager::setRed() {
    showStop();
    isLooking = true;
    for (const auto& each : gun) each->ready(true, player->object().position());
    // A runner who let go before the red would still be told to drag.
    Screens::instance->showSteerHint(false);
    // Those the plan has doomed are caught now, and marked so at once: their shots follow within the second.
    for (const auto& runner : rivals) {
        if (runner->isDead && runner->isOnTheField())
            runner->markCaught(doll->eyes->position(), kGraceSeconds + runner->killDelay);
    }
    run(shootMovers());
}

void LevelManager::turnAway(bool isFirst) {
    if (isFirst) return setGreen();
    after(kTurnBackSeconds, [this] {
        doll->closeEyes();
        setGreen();
    });
}

void LevelManager::setGreen() {
    line->colour = colours::green;
    for (const auto& each : gun) each->ready(false);
    isLooking = false;
    doll->sing();
}

Routine LevelManager::shootMovers() {
    co_await seconds(kGraceSeconds);
    for (float elapsed = 0; isLooking; co_await endOfFrame()) {
        if (player->isMoving && player->playerState != PlayerState::Invisible) {
            fireAt(*player);
            player->die(false);
        }
        if (elapsed > Rival::kLongestDelayKill) continue;
        elapsed += Time::delta();
        int shots = 0;
        for (const auto& runner : rivals) {
            if (!runner->isDead || !runner->isOnTheField() || runner->killDelay >= elapsed) continue;
            shoot(*runner);
            if (++shots == kShotsAtATime) break;
        }
    }
}

void LevelManager::killPlayer() {
    if (player->isComplete) return;
    Screens::instance->showHint(false);
    player->die(true);
    shooting_ = run(shootAll());
}

Routine LevelManager::shootAll() {
    for (float elapsed = 0; elapsed < kLastVolleySeconds; co_await nextFrame()) {
        elapsed += Time::delta();
        int shots = 0;
        for (const auto& runner : rivals) {
            if (!runner->isOnTheField() || runner->killDelay >= elapsed) continue;
            shoot(*runner);
            elapsed += Time::delta();
            co_await nextFrame();
            if (++shots == kShotsAtATime) break;
        }
    }
}

void LevelManager::fireAt(const Character& target) {
    Gun& chosen = *Random::pick(gun);
    chosen.fire(chosen.object().position(), target.object().position() + axis::up * kChestHeight);
    if (isStarted_) Random::pick(gunSources)->play();
}

void LevelManager::shoot(Rival& runner) {
    fireAt(runner);
    runner.die();
    runnerCount -= kCountPerRunner;
    Screens::instance->updateCount();
}

}  // namespace funfair::redlight
