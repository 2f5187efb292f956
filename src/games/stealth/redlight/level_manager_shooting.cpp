#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/ui_manager.h"

namespace funfair::HideAndSeek {
namespace {

/// How long after the red light a runner may still stop.
constexpr float kGraceSeconds = 0.5f;
constexpr float kTurnBackSeconds = 0.4f;
constexpr float kLastVolleySeconds = 3;
constexpr int kShotsAtATime = 4;
constexpr int kCountPerRunner = 2;
constexpr float kChestHeight = 0.5f;

}  // namespace

void LevelManager::OnLockAt() {
    annabelleDoll->OpenEyes();
    after(kWarningSeconds, [this] { SetRed(); });
}

void LevelManager::SetRed() {
    line->colour = colours::red;
    isLockAt = true;
    run(StartKillChar());
}

void LevelManager::OnUnlookAt(bool isFirst) {
    if (isFirst) return SetGreen();
    after(kTurnBackSeconds, [this] {
        annabelleDoll->CloseEyes();
        SetGreen();
    });
}

void LevelManager::SetGreen() {
    line->colour = colours::green;
    isLockAt = false;
    annabelleDoll->PlaySound();
}

Routine LevelManager::StartKillChar() {
    co_await seconds(kGraceSeconds);
    for (float elapsed = 0; isLockAt; co_await endOfFrame()) {
        if (player->isMoving && player->playerState != PlayerState::Invisible) {
            fireAt(*player);
            player->OnDie(false);
        }
        if (elapsed > AICharacter::kLongestDelayKill) continue;
        elapsed += Time::delta();
        int shots = 0;
        for (const auto& runner : allCharacter) {
            if (!runner->isDead || !runner->isOnTheField() || runner->DelayKill >= elapsed) continue;
            shoot(*runner);
            if (++shots == kShotsAtATime) break;
        }
    }
}

void LevelManager::KillPlayer() {
    if (player->isComplete) return;
    UIManager::instance->SetActiveHand(false);
    player->OnDie(true);
    corotine = run(KillAllChar());
}

Routine LevelManager::KillAllChar() {
    for (float elapsed = 0; elapsed < kLastVolleySeconds; co_await nextFrame()) {
        elapsed += Time::delta();
        int shots = 0;
        for (const auto& runner : allCharacter) {
            if (!runner->isOnTheField() || runner->DelayKill >= elapsed) continue;
            shoot(*runner);
            elapsed += Time::delta();
            co_await nextFrame();
            if (++shots == kShotsAtATime) break;
        }
    }
}

void LevelManager::fireAt(const Character& target) {
    Gun& chosen = *Random::pick(gun);
    chosen.OnActive(chosen.object().position(), target.object().position() + axis::up * kChestHeight);
    if (isStartGame) Random::pick(gunSource)->play();
}

void LevelManager::shoot(AICharacter& runner) {
    fireAt(runner);
    runner.OnDie();
    PlayerCount -= kCountPerRunner;
    UIManager::instance->UpdatePlayerCount();
}

}  // namespace funfair::HideAndSeek
