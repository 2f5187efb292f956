#include "games/stealth/prophide/sign_board.h"

#include "engine/render/camera.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/player_controller.h"

namespace funfair::prophide {

void SignBoard::onLateFrame() {
    const Ref<Camera> camera = Camera::main();
    const bool above = camera && camera->object().position().y >= object().position().y + cameraHeight;
    if (board->isActive() != above) board->setActive(above);
    if (!fade) return;
    const GameManager* game = GameManager::instance.get();
    const bool isPassed =
        game && game->playerController &&
        maths::flatDistance(game->playerController->object().position(), object().position()) < kPlayerClearance;
    const float wanted = isPassed ? kFadedAlpha : 1.0f;
    fade->alpha += (wanted - fade->alpha) * std::min(1.0f, kFadePerSecond * Time::delta());
}

}  // namespace funfair::prophide
