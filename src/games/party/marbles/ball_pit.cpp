/*
 * Tests every marble of the controller against the pit by squared distance, height included, so a
 * marble exactly `kReach` away does not count.
 */
#include "games/party/marbles/ball_pit.h"

#include "games/party/marbles/marbles_controller.h"

namespace funfair::marbles {

bool BallPit::checkWin() {
    isFound = false;
    const Vec3 centre = object().position();
    for (const auto& marble : MarblesController::instance->marbleObjects) {
        const Vec3 offset = marble->position() - centre;
        if (glm::dot(offset, offset) < kReach * kReach) isFound = true;
    }
    return isFound;
}

}  // namespace funfair::marbles
