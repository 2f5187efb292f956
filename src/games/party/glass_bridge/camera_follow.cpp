#include "games/party/glass_bridge/camera_follow.h"

namespace funfair::glass_bridge {
namespace {

const Vec3 kLosingTurn(80, 0, 0);
constexpr float kLosingMove = 3.5f;
const Vec3 kVictoryTurn(30, 0, 0);
const Vec3 kVictoryAt(0, 3, -2.5f);

}  // namespace

void CameraFollow::onLateFrame() {
    if (!isFollowing || !followed) return;
    const Vec3 at = followed->position();
    const Vec3 target(0.75f * at.x, at.y + 3, at.z - 3.5f);
    object().setPosition(maths::lerp(object().position(), target, std::min(1.0f, speed * Time::delta())));
}

void CameraFollow::showLoss() {
    isFollowing = false;
    tween::moveZ(object(), object().position().z + kLosingMove, 1).ease(Ease::Linear);
    tween::rotate(object(), kLosingTurn, 1).ease(Ease::Linear);
}

void CameraFollow::showVictory() {
    isFollowing = false;
    tween::kill(object());
    object().setEuler(kVictoryTurn);
    object().setParent(*followed);
    object().setLocalPosition(kVictoryAt);
}

}  // namespace funfair::glass_bridge
