#include "engine/physics/collider.h"
#include "games/action/path_shooter/content/parts.h"
#include "kit/places/parts.h"
#include "kit/places/places.h"

namespace funfair::path_shooter {
namespace {

using kit::Land;
namespace props = kit::props;

/// A patterned floor in colours that the toys stand out from, so that a run shows as it goes.
struct Ground {
    kit::Pattern pattern;
    Colour colour;
    Colour second;
    float cell;
};

/// By land. The sweets fair is seen at night, so its floor is pale enough to read under the moon.
constexpr Ground kGrounds[] = {
    {kit::Pattern::Stripes, Colour::hex(0x8fdc62), Colour::hex(0x74c752), 3},
    {kit::Pattern::Checks, Colour::hex(0xc9d36a), Colour::hex(0xbac95c), 4},
    {kit::Pattern::Stripes, Colour::hex(0xf2f8ff), Colour::hex(0xd8e8f7), 3},
    {kit::Pattern::Tiles, Colour::hex(0xfae6bb), Colour::hex(0xf0cf93), 3},
    {kit::Pattern::Checks, Colour::hex(0xe3d8ff), Colour::hex(0xeccdf0), 3},
};

/// The floor reaches this far beyond every stand and every spawn point, and is never narrower than the least width.
constexpr float kFieldMargin = 9;
constexpr float kLeastWidth = 44;
/// The boardwalk between the stands, and how far it runs on before the first and after the last.
constexpr float kWalkWidth = 2.8f;
constexpr float kWalkHeight = 0.02f;
constexpr float kWalkBehind = 10;
constexpr float kWalkAhead = 14;
const Colour kBoards = Colour::hex(0xdba56a);
constexpr float kMatSize = 3.6f;
constexpr float kMatRise = 0.01f;
/// The arc that the toys come from, seen from a stand, is widened by this. Beyond the distance at which a toy catches
/// the player nothing stands in it, and nearer only what is kept below the line of sight.
constexpr float kArcMargin = 12;
constexpr float kLowHeight = 1.3f;
/// Kept this far from the walk, so that a run never passes through anything.
constexpr float kWalkRoom = 0.8f;
/// And this far inside the fence.
constexpr float kFenceRoom = 1.5f;

float yawOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Vec2 direction(float yaw) {
    return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

class Range {
public:
    Range(Object& root, std::span<const Stand> stands, Vec2 low, Vec2 high)
        : stands_(stands), low_(low + kFenceRoom), high_(high - kFenceRoom), scenery_(kit::scenery(root, "Range")) {}

    /// The lanes of the walk, from a little behind the first stand to a little beyond the last.
    void addWalk(Object& root) {
        std::vector<Vec2> points;
        points.push_back(stands_.front().at - direction(stands_.front().facing) * kWalkBehind);
        for (const Stand& stand : stands_) points.push_back(stand.at);
        points.push_back(stands_.back().at + direction(stands_.back().facing) * kWalkAhead);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 from = points[i - 1], to = points[i];
            walk_.emplace_back(from, to);
            const Vec2 middle = (from + to) / 2.0f;
            Object& lane =
                root.addChild("Walk", {.at = {middle.x, kWalkHeight, middle.y}, .turn = {0, yawOf(to - from), 0}});
            kit::floor(lane, {.size = {kWalkWidth, glm::distance(from, to)},
                              .pattern = kit::Pattern::Planks,
                              .colour = kBoards,
                              .cell = 0.9f});
        }
        // A round mat at each stand covers the joints and shows from afar where the next run ends.
        for (const Stand& stand : stands_) {
            kit::floor(root, {.at = {stand.at.x, kWalkHeight + kMatRise, stand.at.y},
                              .size = Vec2(kMatSize),
                              .pattern = kit::Pattern::Rings,
                              .colour = palette::coral,
                              .second = palette::cream,
                              .cell = kMatSize / 6,
                              .round = true});
        }
    }

    /// About each stand: a low picket rail and hay at the sides, and stalls, targets and trees out on the flanks.
    void furnish(Land land) {
        for (const Stand& stand : stands_) {
            for (const float side : {-1.0f, 1.0f}) {
                addRail(stand, side);
                addFlank(stand, side, land);
            }
        }
    }

private:
    Vec2 place(const Stand& stand, float across, float ahead) const {
        const Vec2 forward = direction(stand.facing);
        return stand.at + forward * ahead + Vec2(forward.y, -forward.x) * across;
    }

    /// Whether a thing of this height and radius here would hide a toy, stand in a run, or in another thing.
    bool isInTheWay(Vec2 at, float radius, float height) const {
        for (const auto& [from, to] : walk_) {
            if (maths::distanceToSegment(at, from, to) < kWalkWidth / 2 + kWalkRoom + radius) return true;
        }
        for (const Stand& stand : stands_) {
            for (const Vec2& eye : {stand.at, stand.at - direction(stand.facing) * stand.retreat}) {
                const Vec2 offset = at - eye;
                const float distance = glm::length(offset), reach = distance - radius;
                // Its nearer side, seen from the stand.
                const float turn = std::abs(std::remainder(yawOf(offset) - stand.facing, 360.0f)) -
                                   glm::degrees(std::atan2(radius, distance));
                const bool inArc = turn < stand.spread / 2 + kArcMargin;
                if (inArc && (reach > Enemy::kKillReach || height > kLowHeight)) return true;
            }
        }
        if (glm::any(glm::lessThan(at - radius, low_)) || glm::any(glm::greaterThan(at + radius, high_))) return true;
        return std::ranges::any_of(taken_,
                                   [&](const Vec3& plot) { return glm::distance(Vec2(plot), at) < plot.z + radius; });
    }

    bool plant(const kit::Prop& kind, Vec2 at, float yaw, float scale = 1, std::optional<Colour> colour = {}) {
        const Bounds bounds = kit::propBounds(kind);
        const Vec3 size = bounds.size() * scale;
        const float radius = std::max(size.x, size.z) * 0.45f;
        if (isInTheWay(at, radius, size.y)) return false;
        taken_.emplace_back(at.x, at.y, radius);
        kit::prop(scenery_, kind, {.at = {at.x, 0, at.y}, .yaw = yaw, .scale = scale, .colour = colour});
        return true;
    }

    void addRail(const Stand& stand, float side) {
        constexpr float kAcross = 2.6f;
        constexpr float kFrom = -6, kTo = 6, kPanel = 2.4f;
        for (float ahead = kFrom; ahead < kTo; ahead += kPanel) {
            const Vec2 from = place(stand, side * kAcross, ahead), to = place(stand, side * kAcross, ahead + kPanel);
            if (isInTheWay(from, 0.2f, 1) || isInTheWay(to, 0.2f, 1)) continue;
            kit::fence(scenery_, {from.x, 0, from.y}, {to.x, 0, to.y});
        }
        plant(props::hayBale, place(stand, side * 5, 3.5f), stand.facing + 80 * side);
        plant(props::pumpkin, place(stand, side * 4.6f, 6), stand.facing, 0.9f);
    }

    /// Stalls, targets and plants beside the arc, and farther out.
    void addFlank(const Stand& stand, float side, Land land) {
        struct Slot {
            const kit::Prop* kind;
            float turn;
            float reach;
        };
        static const kit::Prop* const kTrees[] = {&props::tree, &props::tree, &props::pine, &props::palm,
                                                  &props::lollipop};
        const Slot slots[] = {
            {&props::target, 6, 13},  {&props::booth, 12, 20},   {&props::balloons, 18, 15},
            {&props::tent, 22, 30},   {&props::hayBale, 30, 12}, {kTrees[static_cast<int>(land)], 34, 24},
            {&props::target, 40, 18}, {&props::cart, 48, 26},    {kTrees[static_cast<int>(land)], 60, 18},
        };
        const float edge = stand.facing + side * (stand.spread / 2 + kArcMargin);
        for (const Slot& slot : slots) {
            const float yaw = edge + side * slot.turn;
            const bool isStall = slot.kind == &props::booth || slot.kind == &props::tent;
            plant(*slot.kind, stand.at + direction(yaw) * slot.reach, yaw + 180, 1,
                  isStall ? std::optional(kit::parts::bright(stalls_++ * 3)) : std::nullopt);
        }
    }

    std::span<const Stand> stands_;
    /// What is placed stays inside these corners, clear of the fence.
    Vec2 low_, high_;
    Object& scenery_;
    std::vector<std::pair<Vec2, Vec2>> walk_;
    /// The foot and the radius of each thing placed.
    std::vector<Vec3> taken_;
    int stalls_ = 0;
};

}  // namespace

Bounds addRange(Object& root, kit::Land land, kit::Mood mood, std::span<const Stand> stands,
                std::span<const Vec2> spawns) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto take = [&](Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (const Stand& stand : stands) {
        take(stand.at);
        take(stand.at - direction(stand.facing) * (stand.retreat + kWalkBehind));
    }
    for (const Vec2& spawn : spawns) take(spawn);
    low -= kFieldMargin;
    high += kFieldMargin;
    const float middleX = (low.x + high.x) / 2;
    const float halfWidth = std::max(high.x - low.x, kLeastWidth) / 2;
    low.x = middleX - halfWidth;
    high.x = middleX + halfWidth;

    const Ground& ground = kGrounds[static_cast<int>(land)];
    const Vec2 middle = (low + high) / 2.0f;
    Object& place = kit::fairground(root, {.at = {middle.x, 0, middle.y},
                                           .size = high - low,
                                           .mood = mood,
                                           .land = land,
                                           .pattern = ground.pattern,
                                           .colour = ground.colour,
                                           .second = ground.second,
                                           .solid = true,
                                           .layer = kGroundLayer,
                                           .allRound = true});
    for (const auto& collider : place.getAllInChildren<Collider>(Search::IncludeInactive))
        collider->object().tag = "Ground";

    Range range(root, stands, low, high);
    range.addWalk(root);
    range.furnish(land);
    return {{low.x, 0, low.y}, {high.x, 0, high.y}};
}

}  // namespace funfair::path_shooter
