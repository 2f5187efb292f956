#include "games/stealth/redlight/doll.h"

#include "games/stealth/redlight/game_manager.h"

namespace funfair::redlight {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kStareDelay = 0.9f;

}  // namespace

void Doll::sing() {
    source->pitch = GameManager::instance->speed;
    source->play();
}

void Doll::openEyes() {
    if (std::exchange(isOpen_, true)) return;
    tween::rotateLocal(*range, {0, -180, 0}, kTurnSeconds);
    act("RotateBehind");
    after(kStareDelay, [this] { idleOpen(); });
}

void Doll::closeEyes() {
    isOpen_ = false;
    tween::rotateLocal(*range, Vec3(0), kTurnSeconds);
    act("RotateForward");
}

void Doll::refresh() {
    source->stop();
    isOpen_ = false;
    act("Empty");
}

}  // namespace funfair::redlight
