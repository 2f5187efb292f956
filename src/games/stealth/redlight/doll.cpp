#include "games/stealth/redlight/doll.h"

#include "games/stealth/redlight/game_manager.h"

namespace funfair::redlight {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kStareDelay = 0.9f;
/// The figure comes round slowly at first from the doll's first move, the warning, and is past half way only just
/// after the light's word turns red, 0.5 s later.
constexpr float kShownLookSeconds = 0.6f;
constexpr float kShownLookPower = 4;
/// It turns its back within a few frames of the green light.
constexpr float kShownBackSeconds = 0.12f;

}  // namespace

void Doll::sing() {
    source->pitch = GameManager::instance->speed;
    source->play();
}

void Doll::openEyes() {
    if (std::exchange(isOpen_, true)) return;
    tween::rotateLocal(*range, {0, -180, 0}, kTurnSeconds);
    turnBody(-180, true);
    act("RotateBehind");
    after(kStareDelay, [this] { idleOpen(); });
}

void Doll::closeEyes() {
    isOpen_ = false;
    tween::rotateLocal(*range, Vec3(0), kTurnSeconds);
    turnBody(0, false);
    act("RotateForward");
}

void Doll::turnBody(float to, bool isToLook) {
    turnFrom_ = std::exchange(yaw_, to);
    turnFor_ = 0;
    isTurning_ = true;
    isTurnToLook_ = isToLook;
}

void Doll::onLateFrame() {
    if (!isTurning_ || !body) return;
    turnFor_ += Time::delta();
    const float shownFor = isTurnToLook_ ? kShownLookSeconds : kShownBackSeconds;
    const float done = maths::clamp01(turnFor_ / shownFor);
    const float eased = isTurnToLook_ ? std::pow(done, kShownLookPower) : 1 - std::pow(1 - done, 3.0f);
    const float shown = turnFrom_ + (yaw_ - turnFrom_) * eased;
    // Late, once the gaze's tween has turned `range` for this frame.
    body->setLocalRotation(glm::inverse(range->localRotation()) * maths::euler(0, shown, 0));
    if (turnFor_ < std::max(shownFor, kTurnSeconds)) return;
    isTurning_ = false;
    body->setLocalRotation(Quat(1, 0, 0, 0));
}

void Doll::refresh() {
    source->stop();
    isOpen_ = false;
    act("Empty");
}

}  // namespace funfair::redlight
