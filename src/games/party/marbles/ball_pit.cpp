#include "games/party/marbles/ball_pit.h"

#include "games/party/marbles/throw_marbles_controller.h"

namespace funfair::Marbles {

bool BallPit::CheckWin() {
    isCheck = false;
    const Vec3 centre = object().position();
    for (const auto& marble : ThrowMarblesController::instance->arrPrefabMarble) {
        const Vec3 offset = marble->position() - centre;
        if (glm::dot(offset, offset) < kReach * kReach) isCheck = true;
    }
    return isCheck;
}

}  // namespace funfair::Marbles
