#include "games/action/imposter/ig_camera.h"

#include "games/action/imposter/imposter_game.h"

namespace funfair::IG {
namespace {

constexpr float kFollowShare = 0.1f;

}  // namespace

void IGCameraHandle::onFirstFrame() {
    gameManager = ImposterGame::instance.get();
}

void IGCameraHandle::onLateFrame() {
    if (!gameManager) return;
    const Object& player = gameManager->player->object();
    // It draws back as the player grows, so that the player keeps its size on the screen and sees as far around it.
    const float growth = std::max(1.0f, player.localScale().x / IGPlayer::kStartScale);
    const Vec3 goal = player.position() + offsetTarget * growth;
    object().setPosition(maths::lerp(object().position(), goal, kFollowShare));
}

}  // namespace funfair::IG
