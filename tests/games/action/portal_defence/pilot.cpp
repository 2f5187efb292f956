#include "playtest/pilot.h"

#include "engine/physics/physics.h"
#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/portal.h"
#include "games/action/portal_defence/screens.h"
#include "shell/level/level_life.h"

namespace funfair::portal_defence {
namespace {

using playtest::Hands;

/// How far ahead of the nearest toy the floor portal goes, on its way to the player.
constexpr float kLead = 1.3f;
/// A floor portal this near the toy's way, and no farther behind it, will take it.
constexpr float kCovers = 0.8f;
/// Where on a side wall the other portal goes: high enough that no toy walks into it, far enough along the room from
/// the floor portal that what it throws out lands clear of that one, and no nearer the player than the camera sees.
constexpr float kWallHeight = 2.6f;
constexpr float kWallApart = 4.5f;
constexpr float kWallLeast = 3.5f;
constexpr float kWallNearest = 7;

float flatDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

/// Puts one portal on a side wall, and the other on the floor just ahead of the nearest toy, so that it walks in and
/// is thrown across the room. The wall is the one across from the toy, so that what falls out lands clear of the
/// floor portal. In the lesson it taps the ring that shows.
class PortalDefencePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 6;
    static void storeLevel(int level) { PortalGameManager::setLevel(level); }

    bool start(Hands& hands) override {
        if (!PortalGameManager::instance) return false;
        const Screens& ui = *PortalGameManager::instance->screens;
        if (!ui.playButtonObject || !ui.playButtonObject->isActive())
            return ui.playButtonObject && PortalGameManager::instance->player->isActive;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const PortalGameManager& game = *PortalGameManager::instance;
        const Player& player = *game.player;
        if (LevelLife::instance->isDecided() || player.hasPath) return;
        const Camera& eye = *player.playerCamera;
        if (player.lockTarget) {
            hands.tap(screen(eye, player.lockTarget->position()));
            return;
        }
        const Ref<PortalEnemy> threat = nearest(game);
        if (!threat) return;

        const Vec3 at = threat->object().position();
        Vec3 way = player.object().position() - at;
        way.y = 0;
        const Vec3 floor = at + maths::normalised(way) * std::min(kLead, glm::length(way));
        const float side = floor.x > player.object().position().x ? 1.0f : -1.0f;

        const Portal& next = *player.portals[player.portalIndex];
        const Portal& other = *player.portals[1 - player.portalIndex];
        const bool otherOnWall = isWall(other, side, floor);
        const bool otherOnFloor = covers(other, at, player.object().position());
        if ((otherOnWall && covers(next, at, player.object().position())) ||
            (otherOnFloor && isWall(next, side, floor))) {
            return;
        }
        if (otherOnWall) {
            hands.tap(screen(eye, floor));
        } else if (const auto wall = wallPoint(player, side, floor)) {
            hands.tap(screen(eye, *wall));
        }
    }

private:
    static Vec2 screen(const Camera& eye, Vec3 point) {
        const Vec3 on = eye.worldToScreen(point);
        return {on.x, on.y};
    }

    static Ref<PortalEnemy> nearest(const PortalGameManager& game) {
        const PortalLevelObject& level = *game.levelManager->currentLevel;
        if (level.waveIndex >= std::ssize(level.waves)) return {};
        const Vec3 from = game.player->object().position();
        Ref<PortalEnemy> best;
        for (const auto& enemy : level.waves[level.waveIndex]->enemies) {
            if (!enemy->isActive || enemy->isBroken || !enemy->object().isActiveInTree()) continue;
            if (!best ||
                flatDistance(enemy->object().position(), from) < flatDistance(best->object().position(), from)) {
                best = enemy;
            }
        }
        return best;
    }

    static bool isWall(const Portal& portal, float side, Vec3 floor) {
        return portal.isActive && std::abs(portal.object().forward().y) < 0.5f &&
               portal.object().forward().x * side < -0.5f &&
               std::abs(portal.object().position().z - floor.z) >= kWallLeast;
    }

    /// Whether the toy at `at`, walking to `to`, will walk into this portal on the floor.
    static bool covers(const Portal& portal, Vec3 at, Vec3 to) {
        if (!portal.isActive || portal.object().forward().y < 0.5f) return false;
        const Vec2 from(at.x, at.z), goal(to.x, to.z), p(portal.object().position().x, portal.object().position().z);
        const Vec2 way = goal - from;
        const float along = glm::dot(p - from, way) / std::max(glm::dot(way, way), 1e-4f);
        if (along < -0.05f || along > 1) return false;
        return glm::distance(from + way * along, p) <= kCovers && glm::distance(p, from) <= kLead * 2;
    }

    static std::optional<Vec3> wallPoint(const Player& player, float side, Vec3 floor) {
        const float nearest = player.object().position().z + kWallNearest;
        const float z = floor.z - kWallApart >= nearest ? floor.z - kWallApart : floor.z + kWallApart;
        const Vec3 from(player.object().position().x, kWallHeight, z);
        const auto hit =
            physics::raycast({from, Vec3(side, 0, 0)}, Player::kReach, QueryFilter(player.surfaceLayers).solidOnly());
        if (!hit) return {};
        return hit->point;
    }
};

const playtest::PilotRegistration<PortalDefencePilot> kRegistration("portal_defence");

}  // namespace
}  // namespace funfair::portal_defence
