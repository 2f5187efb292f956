#include "games/action/imposter/ig_camera.h"

#include "games/action/imposter/imposter_game.h"

namespace funfair::IG {
namespace {

constexpr float kFollowShare = 0.1f;

}  // namespace

void IGCameraHandle::onFirstFrame() {
    gameManager = ImposterGame::Instance.get();
}

void IGCameraHandle::onLateFrame() {
    if (!gameManager) return;
    const Vec3 goal = gameManager->player->object().position() + offsetTarget;
    object().setPosition(maths::lerp(object().position(), goal, kFollowShare));
}

}  // namespace funfair::IG
