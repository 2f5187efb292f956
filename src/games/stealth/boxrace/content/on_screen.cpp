/*
 * Turns the boss, the player, the boxes and the friends carrying one into screen rectangles, and
 * gives the rim of the boss's patch as points in the world. Figures share one routine that
 * measures an upright card facing the camera, while a box is measured by its eight corners. Each
 * call reads the level and game afresh and stores nothing, and an empty result stands for whatever
 * is absent, inactive or behind the camera.
 */
#include "games/stealth/boxrace/content/on_screen.h"

#include "kit/figures/figure.h"

namespace funfair::boxrace {
namespace {

/// Half the boss's width to its hands, for what gives way to it: by its body alone, HIDDEN stood whole over the boss's
/// arm as it reached past.
constexpr float kBossHalfWidth = 1.3f;
/// The player's figure, ears and all, and half its width.
constexpr float kPlayerTop = 2.8f;
constexpr float kPlayerHalfWidth = 0.7f;
/// Half a friend's width with the box held out before it, across the view.
constexpr float kCarrierHalfWidth = 1.2f;
/// The points round the boss's patch's taped edge.
constexpr int kPatchEdgePoints = 36;

}  // namespace

// Measured from the boss's own origin, not the world's, so it can serve as the top for
// figureOutline. It follows the crown of the live figure, and falls back to the name tag's height
// less its gap when there is no active figure to measure.
float bossHeadTop(const Boss& boss) {
    const Ref<kit::Figure> figure = boss.animator ? boss.animator->object().get<kit::Figure>() : Ref<kit::Figure>();
    if (!figure || !boss.animator->object().isActiveInTree()) return kBossTagHeight - kBossTagOverHead;
    return figure->crown().position().y - boss.object().position().y;
}

// Gives one rectangle or none, never more; the sideways step is the camera's right laid flat,
// which keeps the card upright however the camera tilts.
std::vector<Rect> figureOutline(const Camera& camera, Vec3 feet, float halfWidth, float top) {
    const Vec3 across = maths::normalised(maths::flat(camera.object().right())) * halfWidth;
    // Starts inside out, so that the first point replaces both corners: points at x 300 and 420
    // leave 300 and 420.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const float height : {0.0f, top}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 point = camera.worldToScreen(feet + Vec3(0, height, 0) + across * side);
            // One point level with or behind the camera drops the whole figure, as its projection
            // would stretch the rectangle falsely.
            if (point.z <= 0) return {};
            seen.min = glm::min(seen.min, Vec2(point));
            seen.max = glm::max(seen.max, Vec2(point));
        }
    }
    return {seen};
}

// The feet come from the caller, so the boss can be outlined at a place where it is not standing,
// though with its present height.
std::vector<Rect> bossOutline(const Camera& camera, const Boss& hunter, Vec3 feet) {
    return figureOutline(camera, feet, kBossHalfWidth, bossHeadTop(hunter));
}

std::vector<Rect> bossShows(const Ref<Camera>& camera) {
    const LevelManager* level = LevelManager::instance.get();
    const Ref<Boss> hunter = level ? level->currentBoss : Ref<Boss>();
    if (!camera || !hunter || !hunter->object().isActiveInTree()) return {};
    return bossOutline(*camera, *hunter, hunter->object().position());
}

std::vector<Rect> playerShows(const Ref<Camera>& camera, const Ref<GameManager>& game) {
    if (!camera || !game || game->isOver()) return {};
    const Vec3 at = game->player->object().position();
    // The feet are held at height 0, whatever the height of the player's object.
    return figureOutline(*camera, Vec3(at.x, 0, at.z), kPlayerHalfWidth, kPlayerTop);
}

std::vector<Vec3> patchEdge() {
    std::vector<Vec3> places;
    const LevelManager* level = LevelManager::instance.get();
    const Boss* boss = level ? level->currentBoss.get() : nullptr;
    const GameManager* game = GameManager::instance.get();
    if (!boss || !boss->object().isActiveInTree() || !boss->sight || !game || game->isOver()) return places;
    const Ref<SphereCollider> view = boss->sight->object().get<SphereCollider>();
    if (!view) return places;
    const Vec3 middle = maths::flat(view->object().position());
    for (int step = 0; step < kPatchEdgePoints; ++step) {
        // With 36 points the steps are 10 degrees, ending at 350, so the first point is not
        // repeated and a closed line must join the last to it.
        const float turn = glm::two_pi<float>() * static_cast<float>(step) / kPatchEdgePoints;
        places.push_back(middle + Vec3(std::cos(turn), 0, std::sin(turn)) * view->radius());
    }
    return places;
}

std::vector<Rect> boxesShow(const Ref<Camera>& camera) {
    std::vector<Rect> shown;
    const LevelManager* level = LevelManager::instance.get();
    if (!camera || !level || !level->currentMap) return shown;
    for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
        if (!box || !box->object().isActiveInTree()) continue;
        Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        bool isBefore = true;
        for (int corner = 0; corner < 8 && isBefore; ++corner) {
            // The three bits of the corner's number choose the signs of x, y and z: corner 5 is
            // (1, -1, 1), half a side out from the middle.
            const Vec3 off = Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * (kBoxSide / 2);
            const Vec3 point = camera->worldToScreen(box->object().position() + off);
            // A corner behind the camera ends the loop, and the half-grown rectangle is then
            // thrown away.
            isBefore = point.z > 0;
            seen.min = glm::min(seen.min, Vec2(point));
            seen.max = glm::max(seen.max, Vec2(point));
        }
        if (isBefore) shown.push_back(seen);
    }
    return shown;
}

std::vector<Rect> friendsCarrying(const Ref<Camera>& camera) {
    std::vector<Rect> shown;
    const LevelManager* level = LevelManager::instance.get();
    if (!camera || !level) return shown;
    for (const Ref<Bot>& bot : level->livingBots) {
        if (!bot || !bot->isFull || !bot->carryPoint || !bot->object().isActiveInTree()) continue;
        const Vec3 feet = bot->object().position();
        // Height above the feet, with a whole box side added over the carry point to take in the
        // box held there.
        const float top = bot->carryPoint->position().y - feet.y + kBoxSide;
        for (const Rect& seen : figureOutline(*camera, feet, kCarrierHalfWidth, top)) shown.push_back(seen);
    }
    return shown;
}

}  // namespace funfair::boxrace
