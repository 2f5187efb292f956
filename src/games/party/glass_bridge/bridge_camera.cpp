#include "games/party/glass_bridge/bridge_camera.h"

#include "engine/physics/physics.h"

namespace funfair::glass_bridge {
namespace {

const Vec3 kLosingTurn(80, 0, 0);
constexpr float kLosingMove = 3.5f;
const Vec3 kVictoryTurn(30, 0, 0);
const Vec3 kVictoryAt(0, 3, -2.5f);
/// Between jumps it only holds still behind the player, whom each jump's glide has brought it behind.
constexpr float kLag = 0.2f;

}  // namespace

void BridgeCamera::onCreate() {
    instance.set(*this);
    // It follows from its first frame, when the player has been put on the start.
    following = Following::Off;
    trail.lag = Vec3(kLag);
}

Vec3 BridgeCamera::framing(Vec3 at) {
    return {0.75f * at.x, at.y + 3, at.z - 3.5f};
}

Vec3 BridgeCamera::goal() const {
    return framing(physics::shownPosition(*target));
}

void BridgeCamera::glide(Vec3 landing, float seconds, Ease ease) {
    if (following == Following::Off) return;
    isGliding_ = true;
    tween::move(object(), framing(landing), seconds).ease(ease).onComplete({this, [this] { isGliding_ = false; }});
}

void BridgeCamera::showLoss() {
    following = Following::Off;
    tween::kill(object());
    tween::moveZ(object(), object().position().z + kLosingMove, 1).ease(Ease::Linear);
    tween::rotate(object(), kLosingTurn, 1).ease(Ease::Linear);
}

void BridgeCamera::showVictory() {
    following = Following::Off;
    tween::kill(object());
    object().setEuler(kVictoryTurn);
    object().setParent(*target);
    object().setLocalPosition(kVictoryAt);
}

}  // namespace funfair::glass_bridge
