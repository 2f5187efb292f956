/*
 * Finds which side of the player's view the stalker lies on. The offset to it is split into right
 * and ahead parts, then goes to sideHeld_ with the view axes, the danger and how long it has
 * shown; sayStalkerSide passes the side said to that same sideHeld_.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {

// Player and stalker must both exist here. With unit axes the parts stay true distances: 3 to the
// right and 4 ahead gives (3, 4).
Side PlayScreen::stalkerSide() const {
    const PlayerManager& player = *PlayerManager::instance;
    const Vec3 to = maths::flat(Stalker::instance->object().position() - player.yawPivot->position());
    const Vec3 ahead = maths::normalised(maths::flat(player.eyeCamera->forward()));
    const Vec3 right = maths::normalised(maths::flat(player.eyeCamera->right()));
    return stalkerSideOf(Vec2(glm::dot(to, right), glm::dot(to, ahead)));
}

Side PlayScreen::stalkerSideOf(Vec2 way) const {
    const Stalker* stalker = Stalker::instance.get();
    const auto [right, ahead] = viewAxes();
    return sideHeld_.sideOf(way, right, ahead, stalkerDanger(),
                            stalker ? std::optional<float>(stalker->shownFor) : std::nullopt, stalkerWay());
}

// Flattened, so looking up or down does not tilt the axes; with no player or camera, the world's X
// and Z stand in.
std::pair<Vec3, Vec3> PlayScreen::viewAxes() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!player || !player->eyeCamera) return {Vec3(1, 0, 0), Vec3(0, 0, 1)};
    return {maths::normalised(maths::flat(player->eyeCamera->right())),
            maths::normalised(maths::flat(player->eyeCamera->forward()))};
}

void PlayScreen::sayStalkerSide(Side side, int danger) const {
    const Stalker* stalker = Stalker::instance.get();
    sideHeld_.say(side, danger, stalker ? stalker->shownFor : 0, stalkerWay());
}

std::optional<Vec3> PlayScreen::stalkerWay() {
    const Stalker* stalker = Stalker::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!stalker || !player) return {};
    return maths::flat(stalker->object().position() - player->object().position());
}

// Any state but chase and patrol, idle among them, ranks 1; 0 means there is no stalker.
int PlayScreen::stalkerDanger() const {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker) return 0;
    if (stalker->currentState == stalker->chaseState.get()) return 3;
    if (stalker->currentState == stalker->patrolState.get()) return 2;
    return 1;
}

}  // namespace funfair::houseescape
