#include "games/stealth/prophide/sign_board.h"

#include "engine/render/camera.h"

namespace funfair::HN {

void SignBoard::onLateFrame() {
    const Ref<Camera> camera = Camera::main();
    const bool above = camera && camera->object().position().y >= object().position().y + cameraHeight;
    if (board->isActive() != above) board->setActive(above);
}

}  // namespace funfair::HN
