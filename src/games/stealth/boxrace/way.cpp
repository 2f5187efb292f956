#include "games/stealth/boxrace/way.h"

#include <bit>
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
/// triggers do not count, but for a wardrobe's hiding volume, which stands in the way as its walls do. Through its open
/// side the floor within read as free, so that a way that passed it was pulled towards the opening, or ran along it
/// within a step, and a walker who kept to the way stepped in and was hidden by accident.
float roomAlong(Vec3 at, Vec3 way, LayerMask layers) {
    const Vec3 from(at.x, kLookHeight, at.z);
    for (const RayHit& hit : physics::raycastAll({from, way}, kLookAcross, QueryFilter(layers))) {
        // Asked only of a trigger: a search of the object's components, on each of the many hits of every look.
        if (hit.collider->isTrigger() && hit.object().get<HidingPlace>() == nullptr) continue;
        if (!Door::isWalker(*hit.collider) && !hit.object().hasTag("Player")) return hit.distance;
    }
    return kLookAcross;
}

/// Where the floor leaves room, a leg passes at least this far from the walls and furniture beside it: at the walk's
/// own clearance the marks on the floor lay under the rim of a drum or a table's end, seen from the camera's slant, and
/// a walker who kept to them caught on it.
constexpr float kSideBerth = 1.4f;
/// A turn moved off what stands round it is moved at least this far, or left.
constexpr float kLeastPush = 0.1f;
/// How often along a leg the room on either side of it is measured.
constexpr float kSideStep = 0.5f;

/// Whether the leg lies on the walkable floor all along, as far from walls as the walk keeps.
bool liesOnTheFloor(Vec3 from, Vec3 to) {
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kCheckStep)));
    for (int step = 0; step <= steps; ++step) {
        const Vec3 at = glm::mix(from, to, static_cast<float>(step) / steps);
        const std::optional<Vec3> floor = navigation::nearestPoint(at, 1);
        if (!floor || maths::flatDistance(*floor, at) > kOnTheFloor) return false;
    }
    return true;
}

/// Whether the box lies on the map, free to be taken.
bool isLying(const MysteryBox& box) {
    const LevelManager* level = LevelManager::instance.get();
    return !box.isTaken && box.object().isActiveInTree() && level && level->currentMap &&
           std::ranges::any_of(level->currentMap->boxes, [&](const Ref<MysteryBox>& one) { return one.get() == &box; });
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
    if (aimedBox && isLying(*aimedBox)) return maths::flat(aimedBox->object().position());
    return nearestFreeBox(game->player->object().position());
}

std::optional<Vec3> WayTrail::nearestFreeBox(Vec3 from) const {
    const Ref<MysteryBox> nearest = nearestBoxFrom(from);
    if (!nearest) return {};
    return maths::flat(nearest->object().position());
}

bool WayTrail::isToTheGreenArea() const {
    const GameManager* game = GameManager::instance.get();
    return game && game->carriedCount > 0;
}

bool WayTrail::isTakenToBeSaid() const {
    return !takenBy.empty() && Time::sinceSceneLoad() - takenAt < kTakenSeconds;
}

void WayTrail::aim() {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->player || !LevelLife::instance->isPlaying()) return;
    const MiniMapCamera* minimap = game->miniMapCamera.get();
    const bool isMarked = minimap && minimap->markedBox && minimap->markedBox->isActiveInTree();
    if (game->carriedCount > 0 || isMarked) {
        aimedBox = {};
        return;
    }
    if (aimedBox && isLying(*aimedBox)) return;
    // Gone from under the way: carried off by a friend, which the news told as a find, with nothing to say that it
    // was the box the way led to, so that the way swung off to another box unexplained.
    if (aimedBox) {
        if (const Ref<Bot> carrier = aimedBox->object().getInParents<Bot>()) {
            takenBy = carrier->botName;
            takenAt = Time::sinceSceneLoad();
        }
    }
    aimedBox = nearestBoxFrom(game->player->object().position());
}

Ref<MysteryBox> WayTrail::nearestBoxFrom(Vec3 from) const {
    const LevelManager* level = LevelManager::instance.get();
    if (!level || !level->currentMap) return {};
    const std::optional<Patch> seen = patch();
    Ref<MysteryBox> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
        if (!box || !isLying(*box)) continue;
        const Vec3 at = maths::flat(box->object().position());
        const navigation::Path way = navigation::findPath(maths::flat(from), at);
        // A box that no walk reaches counts by the straight line, far behind any that one does; one in the boss's
        // patch or its berth, behind any that lies clear of it.
        float length = way.corners.size() >= 2 ? way.length() : 1000 + maths::flatDistance(from, at);
        if (seen && maths::flatDistance(at, seen->centre) < seen->radius + kPatchBerth) length += 500;
        if (length < shortest) {
            shortest = length;
            nearest = box;
        }
    }
    return nearest;
}

std::size_t WayTrail::AskedHash::operator()(const Asked& asked) const {
    std::size_t hash = 0;
    for (const std::uint32_t figure : asked.figures) hash = hash * 0x9E3779B97F4A7C15ULL + figure;
    return hash;
}

float WayTrail::freeAlong(Vec3 at, Vec3 way) const {
    // The look is from kLookHeight whatever the height of `at`.
    const Asked asked{{std::bit_cast<std::uint32_t>(at.x), std::bit_cast<std::uint32_t>(at.z),
                       std::bit_cast<std::uint32_t>(way.x), std::bit_cast<std::uint32_t>(way.y),
                       std::bit_cast<std::uint32_t>(way.z), 0}};
    if (const auto known = freeRoom_.find(asked); known != freeRoom_.end()) return known->second;
    return freeRoom_[asked] = roomAlong(at, way, standInTheWay);
}

bool WayTrail::isWalkable(Vec3 from, Vec3 to) const {
    const Asked asked{{std::bit_cast<std::uint32_t>(from.x), std::bit_cast<std::uint32_t>(from.y),
                       std::bit_cast<std::uint32_t>(from.z), std::bit_cast<std::uint32_t>(to.x),
                       std::bit_cast<std::uint32_t>(to.y), std::bit_cast<std::uint32_t>(to.z)}};
    if (const auto known = walkable_.find(asked); known != walkable_.end()) return known->second;
    return walkable_[asked] = liesOnTheFloor(from, to);
}

void WayTrail::forgetWhatMoved() const {
    // The player walks on every frame, and each new start asks anew: a few thousand answers are kept at most.
    constexpr std::size_t kMostKept = 20000;
    const LevelManager* level = LevelManager::instance.get();
    const void* map = level ? level->currentMap.get() : nullptr;
    // Not the doors, which swing open on every walker's way through and stand on a layer of their own.
    std::vector<float> standing{static_cast<float>(standInTheWay.bits()),
                                Player::instance && Player::instance->isHidden ? 1.0f : 0.0f};
    if (map) {
        for (const Ref<MysteryBox>& box : level->currentMap->boxes) {
            // A carried box touches nothing, and is carried off on every frame: where it is does not count.
            if (!box) continue;
            const bool isSolid = box->meshCollider && box->meshCollider->isEnabled();
            standing.insert(standing.end(), {isSolid ? 1.0f : 0.0f, box->object().isActiveInTree() ? 1.0f : 0.0f});
            if (!isSolid) continue;
            const Vec3 at = box->object().position();
            const Quat turn = box->object().rotation();
            standing.insert(standing.end(), {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w});
        }
    }
    if (map != map_ || standing != standing_ || freeRoom_.size() > kMostKept) freeRoom_.clear();
    // The walkable floor is the map's own, and stays.
    if (map != map_ || walkable_.size() > kMostKept) walkable_.clear();
    map_ = map;
    standing_ = std::move(standing);
}

std::vector<Vec3> WayTrail::walk(Vec3 from, Vec3 to) const {
    forgetWhatMoved();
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
        float pull = std::clamp((freeAlong(at, away) - freeAlong(at, -away)) / 2, 0.0f, kFurthestPull);
        for (; pull > kCheckStep; pull /= 2) {
            const Vec3 pulled = at + away * pull;
            if (isWalkable(corners[turn - 1], pulled) && isWalkable(pulled, corners[turn + 1])) {
                corners[turn] = pulled;
                break;
            }
        }
    }
    easeOffTheSides(corners);
    return corners;
}

void WayTrail::easeOffTheSides(std::vector<Vec3>& corners) const {
    // Each leg's tightest place, where a wall or a piece of furniture stands nearer beside it than the berth, gets a
    // new turn there, moved across towards the middle of the free floor, as far as the berth asks and the floor lets.
    for (size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec3 from = corners[leg], to = corners[leg + 1];
        Tightest tight = tightestBeside(from, to);
        for (; std::abs(tight.shift) > kCheckStep; tight.shift /= 2) {
            const Vec3 eased = tight.at + tight.across * tight.shift;
            if (isWalkable(from, eased) && isWalkable(eased, to)) {
                corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(leg) + 1, eased);
                ++leg;
                break;
            }
        }
    }
    // A turn that still stands nearer than the berth to what stands round it, as one by a table's corner, is moved
    // straight away from the nearest, as far as the berth asks and the floor lets.
    for (size_t turn = 1; turn + 1 < corners.size(); ++turn) {
        const Vec3 at = corners[turn];
        float nearest = kSideBerth;
        Vec3 away{0};
        for (int ray = 0; ray < 16; ++ray) {
            const Vec3 way = maths::yawDirection(22.5f * static_cast<float>(ray));
            const float free = freeAlong(at, way);
            if (free >= nearest) continue;
            nearest = free;
            away = -way;
        }
        for (float push = std::min(kSideBerth - nearest, freeAlong(at, away) / 2); push > kLeastPush; push /= 2) {
            const Vec3 pushed = at + away * push;
            if (isWalkable(corners[turn - 1], pushed) && isWalkable(pushed, corners[turn + 1])) {
                corners[turn] = pushed;
                break;
            }
        }
    }
    // Then a turn goes again where the straight walk past it is as roomy: the new turns, and the shortest walk's own,
    // would zigzag along a table's side.
    for (size_t turn = 1; turn + 1 < corners.size();) {
        const Vec3 before = corners[turn - 1], after = corners[turn + 1];
        // As roomy as the roomier of the two legs that it would replace: one leg may be tight only at its far end,
        // by a doorway's jamb, which the straight one passes too.
        const float room =
            std::max(tightestBeside(before, corners[turn]).room, tightestBeside(corners[turn], after).room);
        if (isWalkable(before, after) && tightestBeside(before, after).room >= std::min(room, kSideBerth)) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(turn));
        } else {
            ++turn;
        }
    }
}

WayTrail::Tightest WayTrail::tightestBeside(Vec3 from, Vec3 to) const {
    Tightest tight{.room = kSideBerth};
    const Vec3 along = maths::flat(to - from);
    const float length = glm::length(along);
    if (length < 2 * kSideStep) return tight;
    const Vec3 way = along / length;
    tight.across = glm::normalize(glm::cross(axis::up, way));
    for (float step = kSideStep; step < length - kSideStep; step += kSideStep) {
        const Vec3 at = from + way * step;
        const float left = freeAlong(at, tight.across);
        const float right = freeAlong(at, -tight.across);
        if (std::min(left, right) >= tight.room) continue;
        tight.room = std::min(left, right);
        tight.at = at;
        const float wanted = kSideBerth - tight.room;
        tight.shift = std::clamp((left - right) / 2, -wanted, wanted);
    }
    return tight;
}

std::optional<WayTrail::Patch> WayTrail::patch() const {
    const LevelManager* level = LevelManager::instance.get();
    const Boss* boss = level ? level->currentBoss.get() : nullptr;
    if (!boss || !boss->object().isActiveInTree() || !boss->sight) return {};
    const Ref<SphereCollider> view = boss->sight->object().get<SphereCollider>();
    if (!view) return {};
    return Patch{maths::flat(view->object().position()), view->radius()};
}

std::vector<Vec3> WayTrail::roundThePatch(std::vector<Vec3> corners) const {
    const std::optional<Patch> seen = patch();
    if (!seen) return corners;
    forgetWhatMoved();
    const Vec3 centre = seen->centre;
    const float reach = seen->radius + kPatchBerth;
    const auto isWithin = [&](Vec3 at, float radius) { return maths::flatDistance(at, centre) < radius; };
    // A goal within the berth but off the patch is come to from the berth's edge beside it: a walk led round to the
    // goal itself ended a step off the patch's edge, and one who kept on along it walked in.
    if (corners.size() >= 2 && isWithin(corners.back(), reach) && !isWithin(corners.back(), seen->radius) &&
        !isWithin(corners.front(), reach)) {
        const Vec3 goal = maths::flat(corners.back());
        const Vec3 beside = centre + maths::normalised(goal - centre) * reach;
        const std::optional<Vec3> floor = navigation::nearestPoint(beside, 1);
        if (floor && maths::flatDistance(*floor, beside) < kOnTheFloor) corners.back() = beside;
    }
    // The turns within the berth, those that ease the walk off furniture too, go: the walk goes round the patch
    // from the last turn before it to the first after it, or stops short of it. Only where the floor runs straight
    // between those two: a doorway's turn within the berth, dropped, left a leg that ran through the wall beside it,
    // and the marks led into a hedge. Kept, the leg to it meets the berth, and the walk goes round or stops short.
    if (corners.size() > 2 && !isWithin(corners.front(), reach)) {
        std::vector<Vec3> kept{corners.front()};
        for (size_t turn = 1; turn + 1 < corners.size();) {
            size_t after = turn;
            while (after + 1 < corners.size() && isWithin(corners[after], reach)) ++after;
            if (after == turn || !isWalkable(kept.back(), corners[after]))
                kept.insert(kept.end(), corners.begin() + static_cast<std::ptrdiff_t>(turn),
                            corners.begin() + static_cast<std::ptrdiff_t>(std::max(after, turn + 1)));
            turn = std::max(after, turn + 1);
        }
        kept.push_back(corners.back());
        corners = std::move(kept);
    }
    for (size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec3 from = maths::flat(corners[leg]), to = maths::flat(corners[leg + 1]);
        // Standing in it, the walker is best led on out of it by the walk itself.
        if (isWithin(from, seen->radius)) continue;
        const Vec3 along = to - from;
        const float length = glm::length(along);
        if (length < kOnTheFloor) continue;
        const Vec3 way = along / length;
        const float nearest = std::clamp(glm::dot(centre - from, way), 0.0f, length);
        const Vec3 closest = from + way * nearest;
        // From within the berth, only a leg that goes on into the patch itself counts.
        const float guard = isWithin(from, reach) ? seen->radius : reach;
        const float offCentre = maths::flatDistance(closest, centre);
        if (offCentre >= guard) continue;
        // Round the side that the leg passes nearer to first, then the other: two turns off the patch's edge, a little
        // wider than it, so that neither new leg cuts across it; in a room too small for that, as close as the berth.
        bool isRound = false;
        const auto keepsOut = [&](Vec3 a, Vec3 b) {
            const Vec3 leg = b - a;
            const float t = std::clamp(glm::dot(centre - a, leg) / std::max(glm::dot(leg, leg), 1e-6f), 0.0f, 1.0f);
            return maths::flatDistance(a + leg * t, centre) >= seen->radius;
        };
        if (!isWithin(to, seen->radius)) {
            const Vec3 across = glm::normalize(glm::cross(axis::up, way));
            const float side = glm::dot(closest - centre, across) >= 0 ? 1.0f : -1.0f;
            for (const float wide : {reach * 1.15f, reach * 1.05f}) {
                for (const float hand : {side, -side}) {
                    const Vec3 first = centre + glm::normalize(across * hand - way * 0.5f) * wide;
                    const Vec3 second = centre + glm::normalize(across * hand + way * 0.5f) * wide;
                    const Vec3 out = centre + across * hand * wide;
                    if (!isWalkable(from, first) || !isWalkable(first, out) || !isWalkable(out, second) ||
                        !isWalkable(second, to) || !keepsOut(second, to)) {
                        continue;
                    }
                    corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(leg) + 1, {first, out, second});
                    leg += 3;
                    isRound = true;
                    break;
                }
                if (isRound) break;
            }
        }
        if (isRound) continue;
        // The goal lies in the patch, or no free floor takes the walk round it: the walk stops where it would come
        // within the berth, or, from within the berth, at the edge itself, rather than lead the walker in.
        const float stop =
            glm::dot(centre - from, way) - std::sqrt(std::max(0.0f, guard * guard - offCentre * offCentre));
        corners.resize(leg + 1);
        const Vec3 end = from + way * std::clamp(stop, 0.0f, length);
        if (stop > kOnTheFloor && isWalkable(from, end)) corners.push_back(end);
        break;
    }
    return corners;
}

std::optional<Vec3> WayTrail::besideThePatch(Vec3 from, Vec3 to) const {
    const std::optional<Patch> seen = patch();
    if (!seen) return {};
    const float reach = seen->radius + kPatchBerth;
    if (maths::flatDistance(to, seen->centre) >= reach || maths::flatDistance(from, seen->centre) < reach) return {};
    // On the berth's edge on the goal's side, or, where a wall or a piece of furniture stands there, the nearest place
    // along the edge that lies on the floor.
    const Vec3 out = maths::normalised(maths::flat(to) - seen->centre);
    const float towards = glm::degrees(std::atan2(out.x, out.z));
    for (float turn = 0; turn <= 90; turn += 7.5f) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 at = seen->centre + maths::yawDirection(towards + side * turn) * (reach + kOnTheFloor);
            const std::optional<Vec3> floor = navigation::nearestPoint(at, 1);
            if (floor && maths::flatDistance(*floor, at) < kOnTheFloor) return at;
            if (turn == 0) break;
        }
    }
    return {};
}

std::vector<Vec3> WayTrail::shortOfTheBerth(std::vector<Vec3> corners) const {
    const std::optional<Patch> seen = patch();
    if (!seen) return corners;
    for (size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec3 from = maths::flat(corners[leg]), to = maths::flat(corners[leg + 1]);
        const float guard = keptOff(*seen, corners, leg);
        if (maths::flatDistanceToSegment(seen->centre, from, to) >= guard) continue;
        const Vec3 along = to - from;
        const float length = glm::length(along);
        const Vec3 way = along / std::max(length, 1e-6f);
        const float nearest = glm::dot(seen->centre - from, way);
        const float offCentre = maths::flatDistance(from + way * nearest, seen->centre);
        const float stop = nearest - std::sqrt(std::max(0.0f, guard * guard - offCentre * offCentre));
        corners.resize(leg + 1);
        if (stop > kOnTheFloor) corners.push_back(from + way * std::min(stop, length));
        break;
    }
    return corners;
}

std::vector<Vec3> WayTrail::wayOn(Vec3 from, Vec3 to) const {
    std::vector<Vec3> corners = aroundThePatch(from, to);
    // Whatever the way round, no mark lies within the berth: where none keeps clear, the walk stops short at its edge,
    // along the walk itself, which keeps to the floor.
    if (corners.size() >= 2 && keepsClearOfThePatch(corners)) return corners;
    // The way round cut where it dips into the berth, as it comes aslant to the berth's edge beside the goal, or else
    // the walk itself cut there: whichever comes nearer the goal.
    const std::vector<Vec3> round = shortOfTheBerth(corners);
    const std::optional<Vec3> beside = besideThePatch(from, to);
    const std::vector<Vec3> straight = shortOfTheBerth(walk(from, beside ? *beside : to));
    const auto isNearer = [&](const std::vector<Vec3>& one, const std::vector<Vec3>& other) {
        return other.size() < 2 ||
               (one.size() >= 2 && maths::flatDistance(one.back(), to) < maths::flatDistance(other.back(), to));
    };
    return isNearer(round, straight) ? round : straight;
}

std::vector<Vec3> WayTrail::aroundThePatch(Vec3 from, Vec3 to) const {
    // A goal by the patch, or in it, is come to at the berth's edge beside it, by the walk there: the walk to the goal
    // itself, cut short where it met the berth, cut across the walls that it turned round within it.
    const std::optional<Vec3> beside = besideThePatch(from, to);
    std::vector<Vec3> corners = roundThePatch(walk(from, beside ? *beside : to));
    const std::optional<Patch> seen = patch();
    const LevelManager* level = LevelManager::instance.get();
    // Stopped short of the patch, where it covers a doorway on the way or the boss stands in one, or led round it
    // within its berth, as through a doorway just behind the boss, the walk may still reach the goal through another
    // doorway clear of it: each room has two ways out. Only while the goal lies clear of the patch: by it, every walk
    // ends at the berth's edge, and a look through every doorway on every frame took a frame past its budget.
    if (!seen || !level || !level->currentMap || corners.empty() ||
        maths::flatDistance(to, seen->centre) < seen->radius + kPatchBerth) {
        return corners;
    }
    const float reach = seen->radius + kPatchBerth;
    const auto keepsClear = [&](const std::vector<Vec3>& way) {
        for (size_t leg = 0; leg + 1 < way.size(); ++leg)
            if (maths::flatDistanceToSegment(seen->centre, way[leg], way[leg + 1]) < reach - kOnTheFloor) return false;
        return true;
    };
    if (maths::flatDistance(corners.back(), to) < kOnTheFloor && keepsClear(corners)) return corners;
    // Every walk from here starts where this one does, on the floor under the walker's feet: from within the berth
    // (a hair inside, for the rounding of the distance to a leg) its first leg comes within it through any doorway,
    // and none is worth walking.
    if (maths::flatDistance(corners.front(), seen->centre) < reach - kOnTheFloor) return corners;
    std::vector<Vec3> best;
    float shortest = std::numeric_limits<float>::max();
    // The doorways by the straight walk through each, nearest first: one whose straight walk is already no shorter
    // than a way found is passed over, unwalked.
    std::vector<std::pair<float, Vec3>> doorways;
    for (const Ref<Door>& door : level->currentMap->doorways) {
        const Vec3 through = maths::flat(door->object().position());
        if (maths::flatDistance(through, seen->centre) < reach) continue;
        doorways.emplace_back(maths::flatDistance(from, through) + maths::flatDistance(through, to), through);
    }
    std::ranges::sort(doorways, {}, &std::pair<float, Vec3>::first);
    for (const auto& [straight, through] : doorways) {
        if (straight >= shortest) break;
        std::vector<Vec3> way = walk(from, through);
        const std::vector<Vec3> on = walk(through, to);
        if (way.size() < 2 || on.size() < 2 || maths::flatDistance(on.back(), maths::flat(to)) > 1) continue;
        way.insert(way.end(), on.begin() + 1, on.end());
        if (!keepsClear(way)) continue;
        const float length = navigation::Path{way, true}.length();
        if (length < shortest) {
            shortest = length;
            best = std::move(way);
        }
    }
    return best.empty() ? corners : best;
}

float WayTrail::keptOff(const Patch& seen, const std::vector<Vec3>& way, size_t leg) {
    const float reach = seen.radius + kPatchBerth;
    const float start = maths::flatDistance(way.front(), seen.centre);
    // From within the berth, the first leg may only lead on out of it, coming no nearer the patch than where it starts:
    // a walker led to the berth's edge who stepped a hair in was led on to the patch's edge, and caught there.
    if (leg == 0 && start < reach) return start - kOnTheFloor;
    // The goal beside the patch is come to at the berth's edge, a hair within.
    return reach - kOnTheFloor;
}

bool WayTrail::keepsClearOfThePatch(const std::vector<Vec3>& way) const {
    const std::optional<Patch> seen = patch();
    if (!seen) return true;
    for (size_t leg = 0; leg + 1 < way.size(); ++leg) {
        if (maths::flatDistanceToSegment(seen->centre, way[leg], way[leg + 1]) < keptOff(*seen, way, leg)) return false;
    }
    return true;
}

void WayTrail::keep(const std::vector<Vec3>& way, Vec3 to) {
    kept_ = {.goal = to};
    const LevelManager* level = LevelManager::instance.get();
    if (!level || !level->currentMap) return;
    // Crossed from a little off its line on the one side to a little off it on the other: a walker who stands in a
    // doorway has passed it or not yet, and the way from there is the same either way.
    constexpr float kOffTheLine = 0.3f;
    for (size_t leg = 0; leg + 1 < way.size(); ++leg) {
        const Vec3 from = maths::flat(way[leg]), next = maths::flat(way[leg + 1]);
        std::vector<std::pair<float, KeptDoorway>> crossed;
        for (const Ref<Door>& door : level->currentMap->doorways) {
            const Ref<Object> frame = door ? door->object().parent() : Ref<Object>();
            if (!frame) continue;
            const Vec3 middle = maths::flat(frame->position());
            const Vec3 through = maths::normalised(maths::flat(frame->forward()));
            const float before = glm::dot(from - middle, through), after = glm::dot(next - middle, through);
            if (before * after >= 0 || std::min(std::abs(before), std::abs(after)) < kOffTheLine) continue;
            const float share = before / (before - after);
            const Vec3 at = glm::mix(from, next, share);
            if (std::abs(glm::dot(at - middle, glm::cross(axis::up, through))) > door->gapHalf) continue;
            crossed.emplace_back(
                share,
                KeptDoorway{.middle = middle, .onward = after > 0 ? through : -through, .gapHalf = door->gapHalf});
        }
        std::ranges::sort(crossed, {}, &std::pair<float, KeptDoorway>::first);
        for (auto& [share, door] : crossed) {
            door.turn = kept_.turns.size();
            kept_.turns.push_back(door.middle);
            kept_.doorways.push_back(door);
        }
        if (!kept_.turns.empty()) kept_.turns.push_back(next);
    }
}

std::vector<Vec3> WayTrail::keptWayOn(Vec3 from, Vec3 to) {
    const Vec3 here = maths::flat(from);
    if (maths::flatDistance(kept_.goal, to) > kOnTheFloor) kept_ = {};
    // The doorways passed drop off the front of the way kept.
    while (!kept_.doorways.empty()) {
        const KeptDoorway& door = kept_.doorways.front();
        const float past = glm::dot(here - door.middle, door.onward);
        const float aside = std::abs(glm::dot(here - door.middle, glm::cross(axis::up, door.onward)));
        if (past < 0.3f || aside > door.gapHalf + 1) break;
        const size_t next = kept_.doorways.size() > 1 ? kept_.doorways[1].turn : kept_.turns.size();
        kept_.turns.erase(kept_.turns.begin(), kept_.turns.begin() + static_cast<std::ptrdiff_t>(next));
        kept_.doorways.erase(kept_.doorways.begin());
        for (KeptDoorway& on : kept_.doorways) on.turn -= next;
    }
    const auto length = [](const std::vector<Vec3>& corners) { return navigation::Path{corners, true}.length(); };
    std::vector<Vec3> way;
    if (!kept_.doorways.empty()) {
        way = walk(from, kept_.turns.front());
        if (way.size() >= 2 && maths::flatDistance(way.back(), kept_.turns.front()) < kOnTheFloor) {
            way.insert(way.end(), kept_.turns.begin() + 1, kept_.turns.end());
        } else {
            way.clear();
        }
        if (!keepsClearOfThePatch(way)) way.clear();
    }
    // Not much longer than the shortest walk on the floor, which no way is shorter than, it is kept without a look for
    // the best: that look, through the other doorways where the way passes the patch, is the dearest on a frame.
    if (!way.empty() && length(way) <= navigation::findPath(here, maths::flat(to)).length() * kLongerShare + kLongerBy)
        return way;
    std::vector<Vec3> best = wayOn(from, to);
    // As near the goal as the best comes, and not much the longer.
    if (!way.empty() && best.size() >= 2 &&
        maths::flatDistance(way.back(), to) < maths::flatDistance(best.back(), to) + kOnTheFloor &&
        length(way) <= length(best) * kLongerShare + kLongerBy) {
        return way;
    }
    keep(best, to);
    return best;
}

void WayTrail::onLateFrame() {
    aim();
    const std::optional<Vec3> to = goal();
    if (!to) {
        forgetTheWay();
        laid.clear();
        isShortOfThePatch = false;
        hide();
        return;
    }
    laid = keptWayOn(GameManager::instance->player->object().position(), *to);
    const std::optional<Patch> seen = patch();
    // Said as the walker comes near where the marks stop, not from rooms away.
    constexpr float kSaidWithin = 4;
    isShortOfThePatch =
        seen && laid.size() >= 2 && maths::flatDistance(*to, seen->centre) < seen->radius + kPatchBerth &&
        maths::flatDistance(laid.back(), *to) > 1 && navigation::Path{laid, true}.length() < kSaidWithin;
    lay(laid);
}

}  // namespace funfair::boxrace
