#include "games/stealth/houseescape/way.h"

#include "engine/core/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/house.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// Inside the way out, from its door: where the walk to it ends, short of the leaf that stops the walkers.
constexpr float kInsideExit = 1.2f;

/// How far a walk goes, along the ground and up, from its first corner to its last.
float lengthOf(const std::vector<Vec3>& corners) {
    float sum = 0;
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
        sum += glm::distance(corners[corner - 1], corners[corner]);
    return sum;
}

}  // namespace

Ref<Object> WayTrail::goal() const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!game || !player || !LevelLife::instance->isPlaying() || (player->isInvincible && !isShownToTheHidden))
        return {};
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

std::optional<Vec3> WayTrail::nextPoint(Vec3 eye) const {
    if (walk_.size() < 2 || !leadingMark()) return {};
    for (std::size_t corner = 1; corner < walk_.size(); ++corner) {
        if (maths::flatDistance(walk_[corner], eye) <= kPassedReach) continue;
        if (isInClearLine(eye, walk_[corner])) return walk_[corner];
        // The turn where the player stands is at the edge of a doorway or of furniture, and the turn after it lies
        // round that edge, through the wall: the way points along the walk from the turn at hand, as far along it as
        // is seen from here, which is the way one walks on.
        const Vec3 from = walk_[corner - 1];
        const Vec3 leg = walk_[corner] - from;
        const float length = glm::length(maths::flat(leg));
        constexpr float kStep = 0.1f;
        Vec3 seen = from;
        for (float along = kStep; along < length; along += kStep) {
            const Vec3 at = from + leg * (along / length);
            if (!isInClearLine(eye, at)) break;
            seen = at;
        }
        return seen;
    }
    return walk_.back();
}

bool WayTrail::isInClearLine(Vec3 eye, Vec3 point) {
    // Low, so that furniture that the walk goes round stands in the way as the walls do; a closed door on the walk
    // does not, as it opens.
    constexpr float kLow = 0.5f;
    const Vec3 from(eye.x, point.y + kLow, eye.z);
    const Vec3 to = point + Vec3(0, kLow, 0);
    constexpr float kOwnDepth = 0.05f;
    const auto hit = physics::linecast(from, to, QueryFilter(LayerMask{Layer()}).solidOnly());
    return !hit || hit->distance > glm::distance(from, to) - kOwnDepth;
}

std::optional<Vec3> WayTrail::turnTowards(Vec3 eye, Vec3 heading) const {
    const std::optional<Vec3> next = nextPoint(eye);
    if (!next || maths::angleBetween(maths::flat(*next - eye), maths::flat(heading)) <= kAheadDegrees) return {};
    return next;
}

bool WayTrail::isInView(const Camera& camera, LayerMask walls) const {
    const Ref<Object> to = goal();
    if (!to) return false;
    const Vec3 eye = camera.object().position();
    // Clear of the top and bottom edges, where a sign at the edge would stand over it.
    constexpr float kEdge = 60;
    // A mark on the floor or the walk's next turn says the way only while it lies plainly ahead, in the middle of
    // the view: a glimpse of a mark in a corner, under a doorway at the view's side, is easily missed, and the sign to
    // turn must stand then.
    constexpr float kAheadShare = 0.3f;
    const Vec2 size = engine::Screen::size();
    const Rect ahead{Vec2(size.x * (0.5f - kAheadShare), kEdge), Vec2(size.x * (0.5f + kAheadShare), size.y - kEdge)};
    // The goal itself is seen only once it stands well inside the view: a sliver of a door at the view's edge is
    // easily missed, and the sign to turn stays until the door has come in.
    constexpr float kWellInShare = 0.15f;
    const Rect wellInside{Vec2(size.x * kWellInShare, kEdge), Vec2(size.x * (1 - kWellInShare), size.y - kEdge)};
    // A shut door that the walk goes through, seen before what lies beyond it, is the way on: it is what to go to
    // and open, where the marks and the turn past it are hidden behind its leaf.
    const auto isDoorOnTheWay = [&](const Object& struck) {
        const GameManager* game = GameManager::instance.get();
        if (!game || !game->houseScene) return false;
        return std::ranges::any_of(game->houseScene->usables, [&](const Ref<Usable>& thing) {
            return thing->object().get<Door>() && struck.isWithin(thing->object()) && leadsThrough(thing->object());
        });
    };
    // The key, glowing gold on the floor, is seen anywhere in the picture but at its very edge: a sign at the edge,
    // pointing on past it, stood over it there.
    constexpr float kKeyInShare = 0.04f;
    const Rect inPicture{Vec2(size.x * kKeyInShare, 0), Vec2(size.x * (1 - kKeyInShare), size.y)};
    const auto isSeen = [&](Vec3 point, const Object* own) {
        const Vec3 seen = camera.worldToScreen(point);
        const Rect& within = !own ? ahead : own->get<VictoryDoor>() ? wellInside : inPicture;
        if (seen.z <= 0 || !within.contains(Vec2(seen))) return false;
        const Vec3 line = point - eye;
        const float length = glm::length(line);
        if (length <= 0) return true;
        const auto hit = physics::raycast({eye, line / length}, length, walls);
        constexpr float kOwnDepth = 0.3f;
        return !hit || hit->distance > length - kOwnDepth || (own && hit->object().isWithin(*own)) ||
               isDoorOnTheWay(hit->object());
    };
    // A door is seen by its middle, above the floor that a wall's foot may hide, well inside the view.
    constexpr float kDoorMiddle = 1.1f;
    if (to->get<VictoryDoor>()) {
        if (isSeen(to->position() + Vec3(0, kDoorMiddle, 0), to.get())) return true;
    } else if (isSeen(to->position(), to.get())) {
        return true;
    }
    // Where the walk turns next, seen in the clear, is the way on though no mark shows: through the door ahead.
    constexpr float kAboveFloor = 0.5f;
    const std::optional<Vec3> next = nextPoint(eye);
    if (next && isSeen(*next + Vec3(0, kAboveFloor, 0), nullptr)) return true;
    // A turn a few steps off in the clear, plainly ahead, is the way on though it lies under the view's foot: a sign to
    // turn by a few degrees towards it, as it swings the other way beyond, read as a turn away from the door that the
    // walk then goes through.
    if (next && isInClearLine(eye, *next) &&
        maths::angleBetween(maths::flat(*next - eye), maths::flat(camera.object().forward())) <= kPlainlyAheadDegrees)
        return true;
    return std::ranges::any_of(marks, [&](const Ref<Object>& mark) {
        return mark && mark->isActiveInTree() && isSeen(mark->position(), nullptr);
    });
}

bool WayTrail::leadsThrough(const Object& door) const {
    // Within half a doorway of its middle, on the ground, the walk passes through it.
    constexpr float kHalfDoorway = 0.6f;
    const Vec3 at = maths::flat(door.position());
    for (std::size_t corner = 1; corner < walk_.size(); ++corner) {
        const Vec3 a = maths::flat(walk_[corner - 1]);
        const Vec3 b = maths::flat(walk_[corner]);
        const Vec3 leg = b - a;
        const float share =
            glm::dot(leg, leg) > 0 ? std::clamp(glm::dot(at - a, leg) / glm::dot(leg, leg), 0.0f, 1.0f) : 0;
        if (glm::distance(a + leg * share, at) <= kHalfDoorway) return true;
    }
    // The way out ends the walk a step inside it.
    return goal().get() == &door;
}

Ref<Object> WayTrail::firstDoorOn(const std::vector<Vec3>& walk, Vec3 feet) const {
    const GameManager* game = GameManager::instance.get();
    if (!game || !game->houseScene) return {};
    Ref<Object> first;
    float firstAlong = 0;
    constexpr float kHalfDoorway = 0.6f;
    for (const Ref<Usable>& thing : game->houseScene->usables) {
        const Ref<Door> door = thing->object().get<Door>();
        if (!door || thing->object().get<VictoryDoor>()) continue;
        const Vec3 at = maths::flat(thing->object().position());
        if (glm::distance(at, maths::flat(feet)) < kInDoorway) continue;
        float along = 0;
        for (std::size_t corner = 1; corner < walk.size(); ++corner) {
            const Vec3 a = maths::flat(walk[corner - 1]);
            const Vec3 leg = maths::flat(walk[corner]) - a;
            const float length = glm::length(leg);
            const float share = length > 0 ? std::clamp(glm::dot(at - a, leg) / (length * length), 0.0f, 1.0f) : 0;
            if (glm::distance(a + leg * share, at) <= kHalfDoorway) {
                along += share * length;
                if (!first || along < firstAlong) {
                    first = thing->object();
                    firstAlong = along;
                }
                break;
            }
            along += length;
        }
    }
    return first;
}

void WayTrail::holdTheTurn(Vec3 feet) {
    // The walk's first turn that the player has not reached, short of the goal.
    std::optional<Vec3> turn;
    for (std::size_t corner = 1; corner + 1 < walk_.size(); ++corner) {
        if (maths::flatDistance(walk_[corner], feet) >= kPassedReach) {
            turn = walk_[corner];
            break;
        }
    }
    // Held until the player comes round it: a turn within a step's reach is one reached.
    constexpr float kSameTurn = 0.3f;
    constexpr float kReached = 0.5f;
    if (!heldTurn_ || !turn || maths::flatDistance(*heldTurn_, *turn) < kSameTurn ||
        maths::flatDistance(*heldTurn_, feet) < kReached) {
        heldTurn_ = turn;
        return;
    }
    std::vector<Vec3> via = navigation::findPath(feet, *heldTurn_).corners;
    const std::vector<Vec3> on = navigation::findPath(*heldTurn_, goalPoint()).corners;
    // A turn that the player now sees past is no longer needed: the walk cuts it.
    const bool isStillNeeded = on.size() >= 2 && !isInClearLine(feet, on[1]);
    if (via.size() >= 2 && isStillNeeded && lengthOf(via) + lengthOf(on) <= lengthOf(walk_) + kTurnHold) {
        via.insert(via.end(), on.begin() + 1, on.end());
        walk_ = std::move(via);
    } else {
        heldTurn_ = turn;
    }
}

void WayTrail::roomForTheBody() {
    // Low, where the walker's body meets a seat, a bed or a table; the doors, which open, do not count.
    constexpr float kWaist = 0.5f;
    const QueryFilter solid = QueryFilter(LayerMask{Layer()}).solidOnly();
    const auto isRoomy = [&](Vec3 at) {
        return physics::overlapSphere(at + Vec3(0, kWaist, 0), kBodyRoom, solid).empty();
    };
    // A place stood off from `at` along `across` by as little as will do, on floor that can be walked.
    constexpr float kStep = 0.05f;
    constexpr float kOnTheFloor = 0.1f;
    const auto roomNear = [&](Vec3 at, Vec3 across) -> std::optional<Vec3> {
        for (float off = kStep; off <= kBodyRoom; off += kStep) {
            const Vec3 moved = at + across * off;
            const std::optional<Vec3> floor = navigation::nearestPoint(moved, kOnTheFloor);
            if (floor && maths::flatDistance(*floor, moved) <= kOnTheFloor / 2 && isRoomy(moved)) return moved;
        }
        return std::nullopt;
    };
    // A turn wraps round what it goes round on its inside: it steps out along the bisector of its outside. A turn of
    // a few degrees, along the side of a piece, has no outside to speak of, its bisector swinging into the piece or
    // away from it with the least shift of the turns beside it: it steps out to whichever side has room nearer.
    constexpr float kLeastBend = 0.4f;
    for (std::size_t corner = 1; corner + 1 < walk_.size(); ++corner) {
        if (isRoomy(walk_[corner])) continue;
        const Vec3 in = maths::normalised(maths::flat(walk_[corner] - walk_[corner - 1]));
        const Vec3 bend = in + maths::normalised(maths::flat(walk_[corner] - walk_[corner + 1]));
        std::optional<Vec3> moved;
        if (glm::length(bend) >= kLeastBend) {
            moved = roomNear(walk_[corner], maths::normalised(bend));
        } else {
            for (const Vec3& side : {Vec3(-in.z, 0, in.x), Vec3(in.z, 0, -in.x)}) {
                const std::optional<Vec3> there = roomNear(walk_[corner], side);
                if (there &&
                    (!moved || maths::flatDistance(*there, walk_[corner]) < maths::flatDistance(*moved, walk_[corner])))
                    moved = there;
            }
        }
        if (moved) walk_[corner] = *moved;
    }
    // The floor's edge runs straight past the corner or along the side of a piece, and a leg along it passes nearer
    // than the turns at its ends: where a stretch of a leg has no room, it is stood off to the side that has, by as
    // little as will do for the whole stretch.
    constexpr int kMostAdded = 6;
    constexpr float kSample = 0.1f;
    int added = 0;
    // Not the first leg, which sets off from wherever the player stands, by what they stand next to.
    for (std::size_t corner = 2; corner < walk_.size() && added < kMostAdded; ++corner) {
        const Vec3 from = walk_[corner - 1];
        const Vec3 to = walk_[corner];
        const float length = maths::flatDistance(from, to);
        const Vec3 along = maths::normalised(maths::flat(to - from));
        const Vec3 across(-along.z, 0, along.x);
        const auto pointAt = [&](float at) { return from + (to - from) * (at / length); };
        // Each stretch without room in turn, until one can be stood off.
        for (float at = kSample; at < length - kSample; at += kSample) {
            if (isRoomy(pointAt(at))) continue;
            const float first = at;
            while (at + kSample < length - kSample && !isRoomy(pointAt(at + kSample))) at += kSample;
            const Vec3 start = pointAt(first);
            const Vec3 end = pointAt(at);
            const auto isClear = [&](Vec3 offset) {
                return std::ranges::all_of(std::array{start, glm::mix(start, end, 0.5f), end}, [&](Vec3 point) {
                    const Vec3 moved = point + offset;
                    const std::optional<Vec3> floor = navigation::nearestPoint(moved, kOnTheFloor);
                    return floor && maths::flatDistance(*floor, moved) <= kOnTheFloor / 2 && isRoomy(moved);
                });
            };
            std::optional<Vec3> offset;
            for (float off = kStep; off <= kBodyRoom && !offset; off += kStep) {
                for (const float sense : {1.0f, -1.0f}) {
                    if (isClear(across * (off * sense))) {
                        offset = across * (off * sense);
                        break;
                    }
                }
            }
            if (!offset) continue;
            const auto place = walk_.begin() + static_cast<std::ptrdiff_t>(corner);
            if (at - first < 2 * kSample) {
                walk_.insert(place, glm::mix(start, end, 0.5f) + *offset);
            } else {
                walk_.insert(place, {start + *offset, end + *offset});
            }
            ++added;
            break;
        }
    }
}

void WayTrail::onLateFrame() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!goal() || !player) {
        walk_.clear();
        heldDoor_ = heldGoal_ = {};
        heldTurn_.reset();
        hide();
        return;
    }
    // Hidden, from before the wardrobe's doors, where stepping out puts the player.
    const HidingPlace* hiding =
        player->isInvincible && player->hidingIn ? player->hidingIn->object().get<HidingPlace>().get() : nullptr;
    const Vec3 feet = hiding && hiding->outsideSpot ? hiding->outsideSpot->position() : player->object().position();
    walk_ = navigation::findPath(feet, goalPoint()).corners;
    // The way holds to the door it led through, while the way by it is not much the longer.
    if (heldGoal_ != goal()) heldTurn_.reset();
    if (heldGoal_ != goal() || (heldDoor_ && maths::flatDistance(heldDoor_->position(), feet) < kInDoorway))
        heldDoor_ = {};
    heldGoal_ = goal();
    if (const Ref<Object> first = firstDoorOn(walk_, feet); heldDoor_ && first != heldDoor_) {
        std::vector<Vec3> via = navigation::findPath(feet, heldDoor_->position()).corners;
        const std::vector<Vec3> on = navigation::findPath(heldDoor_->position(), goalPoint()).corners;
        if (via.size() >= 2 && on.size() >= 2 && lengthOf(via) + lengthOf(on) <= lengthOf(walk_) + kRouteHold) {
            via.insert(via.end(), on.begin() + 1, on.end());
            walk_ = std::move(via);
        } else {
            heldDoor_ = first;
        }
    } else {
        heldDoor_ = first;
    }
    holdTheTurn(feet);
    roomForTheBody();
    blockedAt_.reset();
    // Out in the house and standing on the walk, the stalker is where the marks would lead the player: they stop
    // short of it, and the way's words say why.
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || stalker->currentState == stalker->idleState.get() || walk_.size() < 2) {
        lay(walk_);
        return;
    }
    const Vec2 at(stalker->object().position().x, stalker->object().position().z);
    std::vector<Vec3> upTo{walk_.front()};
    for (size_t index = 1; index < walk_.size(); ++index) {
        const Vec3 from = walk_[index - 1];
        const Vec3 to = walk_[index];
        const Vec2 a(from.x, from.z);
        const Vec2 b(to.x, to.z);
        const float length = glm::distance(a, b);
        const float t = maths::nearestShareOfSegment(at, a, b);
        if (glm::distance(glm::mix(a, b, t), at) < kBlockReach) {
            blockedAt_ = glm::mix(from, to, t);
            // The marks end, less their own stop short of a goal, a little before it.
            const float stop = std::max(0.0f, t * length - kShortOfStalker + shortOfGoal);
            upTo.push_back(length > 0 ? glm::mix(from, to, std::min(1.0f, stop / length)) : from);
            lay(upTo);
            return;
        }
        upTo.push_back(to);
    }
    lay(walk_);
}

}  // namespace funfair::houseescape
