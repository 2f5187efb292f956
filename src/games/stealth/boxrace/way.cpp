#include "games/stealth/boxrace/way.h"

#include <limits>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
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

/// The walk goes round the boss's patch this far outside its edge.
constexpr float kPatchBerth = 1.5f;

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
    // The box that FIND A BOX marked, while it lies on the map: the marker floats after the box, and may lag behind it.
    const MiniMapCamera* minimap = game->miniMapCamera.get();
    if (minimap && minimap->markedBox && minimap->markedBox->isActiveInTree()) {
        const Ref<BoxMarker> marker = minimap->markedBox->get<BoxMarker>();
        if (marker && marker->target) {
            const Vec3 box = marker->target->position();
            return Vec3(box.x, 0, box.z);
        }
    }
    return nearestFreeBox(game->player->object().position());
}

std::optional<Vec3> WayTrail::nearestFreeBox(Vec3 from) const {
    const LevelManager* level = LevelManager::instance.get();
    if (!level || !level->currentMap) return {};
    std::optional<Vec3> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
        if (!box || box->isTaken || !box->object().isActiveInTree()) continue;
        const Vec3 at = maths::flat(box->object().position());
        const navigation::Path way = navigation::findPath(maths::flat(from), at);
        // A box that no walk reaches counts by the straight line, far behind any that one does.
        const float length = way.corners.size() >= 2 ? way.length() : 1000 + maths::flatDistance(from, at);
        if (length < shortest) {
            shortest = length;
            nearest = at;
        }
    }
    return nearest;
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

std::vector<Vec3> WayTrail::roundThePatch(std::vector<Vec3> corners) const {
    const GameManager* game = GameManager::instance.get();
    const LevelManager* level = LevelManager::instance.get();
    const Boss* boss = level ? level->currentBoss.get() : nullptr;
    if (!game || !game->isStartGame || !boss || !boss->object().isActiveInTree() || !boss->sight) return corners;
    const Ref<SphereCollider> view = boss->sight->object().get<SphereCollider>();
    if (!view) return corners;
    const Vec3 centre = maths::flat(view->object().position());
    const float reach = view->radius() + kPatchBerth;
    const auto isInside = [&](Vec3 at) { return maths::flatDistance(at, centre) < view->radius(); };
    for (size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec3 from = maths::flat(corners[leg]), to = maths::flat(corners[leg + 1]);
        if (isInside(from) || isInside(to)) continue;
        const Vec3 along = to - from;
        const float length = glm::length(along);
        if (length < kOnTheFloor) continue;
        const Vec3 way = along / length;
        const float nearest = std::clamp(glm::dot(centre - from, way), 0.0f, length);
        const Vec3 closest = from + way * nearest;
        if (maths::flatDistance(closest, centre) >= reach) continue;
        // Round the side that the leg passes nearer to first, then the other: two turns off the patch's edge, a little
        // wider than it, so that neither new leg cuts across it.
        const Vec3 across = glm::normalize(glm::cross(axis::up, way));
        const float side = glm::dot(closest - centre, across) >= 0 ? 1.0f : -1.0f;
        for (const float hand : {side, -side}) {
            const float wide = reach * 1.15f;
            const Vec3 first = centre + glm::normalize(across * hand - way * 0.5f) * wide;
            const Vec3 second = centre + glm::normalize(across * hand + way * 0.5f) * wide;
            const Vec3 out = centre + across * hand * wide;
            if (!isWalkable(from, first) || !isWalkable(first, out) || !isWalkable(out, second) ||
                !isWalkable(second, to)) {
                continue;
            }
            corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(leg) + 1, {first, out, second});
            leg += 3;
            break;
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
    lay(roundThePatch(walk(GameManager::instance->player->object().position(), *to)));
}

}  // namespace funfair::boxrace
