#include "games/stealth/houseescape/way.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/player.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// Inside the way out, from its door: where the walk to it ends, short of the leaf that stops the walkers.
constexpr float kInsideExit = 1.2f;

}  // namespace

Ref<Object> WayTrail::goal() const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!game || !player || !LevelLife::instance->isPlaying() || player->isInvincible) return {};
    const House& house = *game->houseScene;
    if (!house.mainKey) return {};
    if (!player->holds(house.mainKey.get())) return house.mainKey->object();
    for (const Ref<Usable>& thing : house.usables) {
        if (thing->object().get<VictoryDoor>()) return thing->object();
    }
    return {};
}

Vec3 WayTrail::goalPoint() const {
    const Ref<Object> to = goal();
    if (!to) return Vec3(0);
    if (!to->get<VictoryDoor>()) return to->position();
    // The door faces out of the house: the walk ends a step in from it.
    return to->position() - to->forward() * kInsideExit;
}

std::optional<Vec3> WayTrail::turnTowards(Vec3 eye, Vec3 heading) const {
    if (walk_.size() < 2 || !leadingMark()) return {};
    Vec3 next = walk_.back();
    for (std::size_t corner = 1; corner < walk_.size(); ++corner) {
        if (maths::flatDistance(walk_[corner], eye) > kPassedReach) {
            next = walk_[corner];
            break;
        }
    }
    const Vec3 to = maths::flat(next - eye);
    if (maths::angleBetween(to, maths::flat(heading)) <= kAheadDegrees) return {};
    return next;
}

void WayTrail::onLateFrame() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!goal() || !player) {
        walk_.clear();
        hide();
        return;
    }
    walk_ = navigation::findPath(player->object().position(), goalPoint()).corners;
    lay(walk_);
}

}  // namespace funfair::houseescape
