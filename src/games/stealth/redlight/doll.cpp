#include "games/stealth/redlight/doll.h"

#include "games/stealth/redlight/game_manager.h"

namespace funfair::HideAndSeek {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kStareDelay = 0.9f;

}  // namespace

void AnnabelleDoll::PlaySound() {
    source->pitch = GameManager::instance->speed;
    source->play();
}

void AnnabelleDoll::OpenEyes() {
    if (std::exchange(isOpen, true)) return;
    tween::rotateLocal(*range, {0, -180, 0}, kTurnSeconds);
    act("RotateBehind");
    after(kStareDelay, [this] { IdleOpen(); });
}

void AnnabelleDoll::CloseEyes() {
    isOpen = false;
    tween::rotateLocal(*range, Vec3(0), kTurnSeconds);
    act("RotateForward");
}

void AnnabelleDoll::Refesh() {
    source->stop();
    isOpen = false;
    act("Empty");
}

}  // namespace funfair::HideAndSeek
