/*
 * Eases the camera after the player each frame until a loss or a win switches following off and
 * sets a fixed view.
 */
#include "games/party/glass_bridge/camera_controler.h"

namespace funfair::glass_bridge {
namespace {

const Vec3 kLosingTurn(80, 0, 0);
constexpr float kLosingMove = 3.5f;
const Vec3 kVictoryTurn(30, 0, 0);
const Vec3 kVictoryAt(0, 3, -2.5f);

}  // namespace

void CameraControler::onLateFrame() {
    if (!FolowPlayer || !Player) return;
    const Vec3 at = Player->position();
    const Vec3 target(0.75f * at.x, at.y + 3, at.z - 3.5f);
    // At Speed 5, a frame of 0.1 seconds covers half the gap; the cap stops a long frame from
    // overshooting.
    object().setPosition(maths::lerp(object().position(), target, std::min(1.0f, Speed * Time::delta())));
}

void CameraControler::PlayerLose() {
    FolowPlayer = false;
    tween::moveZ(object(), object().position().z + kLosingMove, 1).ease(Ease::Linear);
    tween::rotate(object(), kLosingTurn, 1).ease(Ease::Linear);
}

void CameraControler::PlayerVictory() {
    FolowPlayer = false;
    tween::kill(object());
    object().setEuler(kVictoryTurn);
    // Must come before the local position, which is measured from the parent.
    object().setParent(*Player);
    object().setLocalPosition(kVictoryAt);
}

}  // namespace funfair::glass_bridge
