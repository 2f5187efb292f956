#include "games/stealth/boxrace/way.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/player.h"
#include "shell/level/level_life.h"

namespace funfair::boxrace {
namespace {

/// A turn of the walk is pulled at most this far towards the middle of the free floor round it.
constexpr float kFurthestPull = 1.5f;
/// How far the free floor is looked for on either side of a turn.
constexpr float kLookAcross = 6;
/// Where walls and furniture stand in the way of a look across the floor, over the mats and under the tables' tops.
constexpr float kLookHeight = 1;
/// Steps along a leg at which it is checked to lie on the walkable floor.
constexpr float kCheckStep = 0.3f;
constexpr float kOnTheFloor = 0.05f;

/// How far the floor is free from `at` along `way`, up to kLookAcross: walkers, doors, which swing open to them, and
/// triggers do not count.
float freeAlong(Vec3 at, Vec3 way, LayerMask layers) {
    const Vec3 from(at.x, kLookHeight, at.z);
    const QueryFilter filter = QueryFilter(layers).solidOnly();
    for (const RayHit& hit : physics::raycastAll({from, way}, kLookAcross, filter)) {
        if (!Door::isWalker(*hit.collider) && !hit.object().hasTag("Player")) return hit.distance;
    }
    return kLookAcross;
}

/// Whether the leg lies on the walkable floor all along, as far from walls as the walk keeps.
bool isWalkable(Vec3 from, Vec3 to) {
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kCheckStep)));
    for (int step = 0; step <= steps; ++step) {
        const Vec3 at = glm::mix(from, to, static_cast<float>(step) / steps);
        const std::optional<Vec3> floor = navigation::nearestPoint(at, 1);
        if (!floor || maths::flatDistance(*floor, at) > kOnTheFloor) return false;
    }
    return true;
}

}  // namespace

std::optional<Vec3> WayTrail::goal() const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->player || !LevelLife::instance->isPlaying()) return {};
    // Where the friends bring their boxes: inside the green area, clear of its stack.
    if (game->carriedCount > 0) return kGreenAreaPoint;
    const MiniMapCamera* minimap = game->miniMapCamera.get();
    if (!minimap || !minimap->markedBox || !minimap->markedBox->isActiveInTree()) return {};
    // The marker floats after the box, and may lag behind it.
    const Ref<BoxMarker> marker = minimap->markedBox->get<BoxMarker>();
    if (!marker || !marker->target) return {};
    const Vec3 box = marker->target->position();
    return Vec3(box.x, 0, box.z);
}

std::vector<Vec3> WayTrail::walk(Vec3 from, Vec3 to) const {
    std::vector<Vec3> corners = navigation::findPath(maths::flat(from), maths::flat(to)).corners;
    // The shortest walk turns close by the walls' ends and the doorways' jambs: each turn is pulled away from the
    // corner that it goes round, towards the middle of the free floor there, where it still lies on walkable floor.
    for (size_t turn = 1; turn + 1 < corners.size(); ++turn) {
        const Vec3 at = corners[turn];
        const Vec3 in = maths::flat(at - corners[turn - 1]);
        const Vec3 out = maths::flat(corners[turn + 1] - at);
        if (glm::length(in) < kOnTheFloor || glm::length(out) < kOnTheFloor) continue;
        const Vec3 outside = glm::normalize(in) - glm::normalize(out);
        // Nearly straight on, the walk goes round nothing.
        if (glm::length(outside) < 0.1f) continue;
        const Vec3 away = glm::normalize(outside);
        float pull = std::clamp((freeAlong(at, away, standInTheWay) - freeAlong(at, -away, standInTheWay)) / 2, 0.0f,
                                kFurthestPull);
        for (; pull > kCheckStep; pull /= 2) {
            const Vec3 pulled = at + away * pull;
            if (isWalkable(corners[turn - 1], pulled) && isWalkable(pulled, corners[turn + 1])) {
                corners[turn] = pulled;
                break;
            }
        }
    }
    return corners;
}

void WayTrail::onLateFrame() {
    const std::optional<Vec3> to = goal();
    if (!to) {
        hide();
        return;
    }
    lay(walk(GameManager::instance->player->object().position(), *to));
}

}  // namespace funfair::boxrace
