/*
 * Moves the camera in one of two ways at a time: a steady pull towards the followed object, or a
 * timed glide to a landing. Both aim through framing, so they agree on where to stand, and a loss
 * or a win ends both.
 */
#include "games/party/glass_bridge/camera_follow.h"

namespace funfair::glass_bridge {
namespace {

const Vec3 kLosingTurn(80, 0, 0);
constexpr float kLosingMove = 3.5f;
const Vec3 kVictoryTurn(30, 0, 0);
const Vec3 kVictoryAt(0, 3, -2.5f);

}  // namespace

Vec3 CameraFollow::framing(Vec3 at) {
    return {0.75f * at.x, at.y + 3, at.z - 3.5f};
}

void CameraFollow::onLateFrame() {
    if (!isFollowing || isGliding_ || !followed) return;
    const Vec3 target = framing(followed->position());
    object().setPosition(maths::lerp(object().position(), target, std::min(1.0f, speed * Time::delta())));
}

void CameraFollow::glide(Vec3 landing, float seconds, Ease ease) {
    if (!isFollowing) return;
    // Holds off onLateFrame until the tween completes, so that the two do not both set the
    // position.
    isGliding_ = true;
    tween::move(object(), framing(landing), seconds).ease(ease).onComplete({this, [this] { isGliding_ = false; }});
}

void CameraFollow::showLoss() {
    isFollowing = false;
    // A glide still under way would compete with the move that starts next.
    tween::kill(object());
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
