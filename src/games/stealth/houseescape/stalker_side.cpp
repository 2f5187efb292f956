#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {

Side PlayScreen::stalkerSide() const {
    const PlayerManager& player = *PlayerManager::instance;
    const Vec3 to = maths::flat(Stalker::instance->object().position() - player.yawPivot->position());
    const Vec3 ahead = maths::normalised(maths::flat(player.eyeCamera->forward()));
    const Vec3 right = maths::normalised(maths::flat(player.eyeCamera->right()));
    return stalkerSideOf(Vec2(glm::dot(to, right), glm::dot(to, ahead)));
}

Side PlayScreen::stalkerSideOf(Vec2 way) const {
    const Side now = sideOf(way, heldStalkerSide_);
    const int danger = stalkerDanger();
    // A chase tells its turns by where it truly stands: only outside one is a side held by time.
    constexpr int kAfterThePlayer = 3;
    // Come out anew since, it is somewhere new: that is said at once.
    const Stalker* stalker = Stalker::instance.get();
    const bool isShownAnew = stalker && stalker->shownFor < sideShownFor_;
    const float bearing = glm::degrees(std::atan2(way.x, way.y));
    const auto [right, ahead] = viewAxes();
    if (heldStalkerSide_ && now != *heldStalkerSide_ && danger < kAfterThePlayer && danger <= sideDanger_ &&
        !isShownAnew && Time::sinceStart() - sideSaidAt_ < kSideHoldSeconds) {
        // What is held is where it stood as its side was said, in the house, not on the screen: the player's own
        // turn is followed in the frame it is made, and only the stalker's pacing about that place is held, where a
        // side held on the screen said RIGHT for a second and more as the player turned to face it.
        const Vec2 heldWay(glm::dot(sideSaidWay_, right), glm::dot(sideSaidWay_, ahead));
        const float heldBearing = glm::degrees(std::atan2(heldWay.x, heldWay.y));
        if (std::abs(std::remainder(bearing - heldBearing, 360.0f)) <= kSideHoldReach) {
            const Side held = sideOf(heldWay, heldStalkerSide_);
            heldStalkerSide_ = held;
            return held;
        }
    }
    // A side said anew is held to where it stands now; said again, it stays held to where it was first said, as
    // the ways asked after it include the squared way of its own arrow.
    const bool isSaidAnew = heldStalkerSide_ != now;
    sayStalkerSide(now, danger);
    if (isSaidAnew) sideSaidWay_ = right * way.x + ahead * way.y;
    return now;
}

std::pair<Vec3, Vec3> PlayScreen::viewAxes() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!player || !player->eyeCamera) return {Vec3(1, 0, 0), Vec3(0, 0, 1)};
    return {maths::normalised(maths::flat(player->eyeCamera->right())),
            maths::normalised(maths::flat(player->eyeCamera->forward()))};
}

void PlayScreen::sayStalkerSide(Side side, int danger) const {
    const bool isSaidAnew = heldStalkerSide_ != side;
    if (isSaidAnew) sideSaidAt_ = Time::sinceStart();
    heldStalkerSide_ = side;
    sideDanger_ = danger;
    const Stalker* stalker = Stalker::instance.get();
    sideShownFor_ = stalker ? stalker->shownFor : 0;
    // Where it stands, in the house; a side said of a way to another place says where that lies instead.
    const PlayerManager* player = PlayerManager::instance.get();
    if (isSaidAnew && stalker && player)
        sideSaidWay_ = maths::flat(stalker->object().position() - player->object().position());
}

int PlayScreen::stalkerDanger() const {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker) return 0;
    if (stalker->currentState == stalker->chaseState.get()) return 3;
    if (stalker->currentState == stalker->patrolState.get()) return 2;
    return 1;
}

}  // namespace funfair::houseescape
