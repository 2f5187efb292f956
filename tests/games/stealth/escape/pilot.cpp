#include "playtest/pilot.h"

#include <queue>
#include <ranges>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/keys.h"
#include "games/stealth/escape/lift.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "games/stealth/escape/traps.h"
#include "games/stealth/escape/ui_controller.h"

namespace funfair::escape {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 620);
/// The planning grid's spacing.
constexpr float kStep = 1;
/// How far the player's body reaches; its trap sensor, as wide as the head, reaches a little further, which the
/// margins round each trap cover.
constexpr float kBodyRadius = 0.6f;
/// Spare room round a jaw on the floor.
constexpr float kJawMargin = 0.4f;
/// How far ahead a moving trap is looked for.
constexpr float kForesight = 0.7f;
/// Spare room round a guard's cone.
constexpr float kConeMargin = 22;
constexpr float kReachMargin = 1.8f;
/// How far spikes go down, and how high their points must stand to hurt.
constexpr float kSpikesTravel = 2;
constexpr float kSpikesHurt = 0.2f;

struct Node {
    int x = 0, z = 0;
    bool operator==(const Node&) const = default;
};

/// Plans a way on a grid over the map, round walls, the guards' sight and the traps as they will be in a moment, and
/// walks it; where no way is open it waits.
class EscapePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 5;
    static void storeLevel(int level) { Keys::level.set(level); }

    bool start(Hands& hands) override {
        const MapController* game = MapController::instance.get();
        if (!game || !game->ui || !game->currentMap) return false;
        if (!game->ui->hint->isActive()) return true;
        hands.tap("start");
        return false;
    }

    void play(Hands& hands) override {
        const MapController* game = MapController::instance.get();
        if (!game || !game->currentMap || game->player->isDead || game->player->isWin) return hands.letGo();
        if (game->currentMap != map_) learn(*game);
        watchTraps();
        // How the traps move is seen only over two frames: resumed after a pause, it looks before it walks on.
        if (!isWatching_) {
            isWatching_ = true;
            return hands.letGo();
        }

        const PlayerController& player = *game->player;
        const Vec3 here = player.object().position();
        const std::vector<bool> danger = dangers(*game);
        std::vector<Node> way = plan(
            nodeOf(here), [&](Node node) { return node == goal_; }, danger);
        // With the way out watched, a guard is bitten first, from where it cannot see.
        if (way.empty())
            way = plan(
                nodeOf(here), [&](Node node) { return isBiteSpot(*game, node); }, danger);
        if (way.size() < 2) return escape(hands, here, danger);
        // By the spikes' pits the body keeps to the way's points rather than cut across towards the one after: the
        // points keep clear of a pit with little to spare, and a pause by the pit must not find the body over it.
        const bool isByPit =
            std::ranges::any_of(way | std::views::take(3), [&](Node node) { return besidePit_[index(node)]; });
        // The way's points, not the body, keep clear of the pits: a body that stands off its point, as one does
        // that was turned back by a way that changed, heads for the first point it reaches in a straight line that
        // keeps clear, or back to the point it stands on, where a straight line to the next point went over the
        // corner of a pit that was up.
        Vec3 next = positionOf(way.front());
        for (std::size_t ahead = std::min<std::size_t>(isByPit ? 1 : 2, way.size() - 1); ahead > 0; --ahead) {
            if (!crossesSpikes(here, positionOf(way[ahead]))) {
                next = positionOf(way[ahead]);
                break;
            }
        }
        if (crossesSpikes(here, next)) return escape(hands, here, danger);
        const Vec3 towards = maths::flat(next - here);
        if (glm::length(towards) < 0.05f) return hands.letGo();
        const Vec3 unit = glm::normalize(towards);
        hands.steer(kThumb, {unit.x, unit.z});
    }

private:
    void learn(const MapController& game) {
        map_ = game.currentMap;
        const Ref<Object> floor = map_->find("Floor");
        const Bounds area = floor->get<Collider>()->bounds();
        origin_ = Vec3(area.min.x + kStep / 2, 0, area.min.z + kStep / 2);
        width_ = static_cast<int>(area.size().x / kStep);
        depth_ = static_cast<int>(area.size().z / kStep);
        open_.assign(static_cast<std::size_t>(width_ * depth_), false);
        const Object& me = game.player->object();
        for (int z = 0; z < depth_; ++z) {
            for (int x = 0; x < width_; ++x) {
                const Vec3 at = positionOf({x, z}) + axis::up * 0.9f;
                bool isOpen = true;
                for (const Ref<Collider>& hit : physics::overlapSphere(at, 0.4f, QueryFilter().solidOnly())) {
                    if (!hit->object().isWithin(me)) isOpen = false;
                }
                open_[index({x, z})] = isOpen;
            }
        }
        traps_.clear();
        byPit_.assign(open_.size(), false);
        besidePit_.assign(open_.size(), false);
        map_->walk(Search::IncludeInactive, [&](Object& object) {
            if (!object.hasTag("trap")) return;
            const Ref<Collider> collider = object.get<Collider>();
            if (!collider) return;
            traps_.push_back({collider, {}, Vec3(0), false});
            // A pit is where its spikes come up, whether they are up now or not.
            if (object.getInParents<SpikeStatic>()) {
                Bounds pit = collider->bounds();
                pit.min.y = pit.max.y = 0;
                markAround(byPit_, pit, kBodyRadius);
                markAround(besidePit_, pit, kBodyRadius + kStep / 2);
            }
        });
        const Ref<Lift> lift = map_->getInChildren<Lift>();
        goal_ = nodeOf(lift->route.back()->position());
    }

    struct Trap {
        Ref<Collider> collider;
        Bounds bounds;
        Vec3 velocity;
        bool isSeen;
    };

    void watchTraps() {
        for (Trap& trap : traps_) {
            if (!trap.collider) continue;
            const Bounds now = trap.collider->bounds();
            if (trap.isSeen && Time::delta() > 0) trap.velocity = (now.centre() - trap.bounds.centre()) / Time::delta();
            trap.bounds = now;
            trap.isSeen = true;
        }
    }

    std::vector<bool> dangers(const MapController& game) {
        std::vector<bool> danger(open_.size(), false);
        nearSpikes_.assign(open_.size(), false);
        risingPits_.clear();
        const float reach = game.player->attackRange;
        for (const Ref<Guard>& guard : game.guards) {
            if (!guard || guard->isDead) continue;
            const Vec3 at = guard->object().position();
            std::vector<float> yaws{maths::yawOf(guard->object().forward())};
            if (guard->mode == GuardMode::Chase && !guard->patrol.empty()) {
                const Vec3 next = guard->patrol[guard->nextPoint % guard->patrol.size()];
                if (maths::flatDistance(next, at) > 0.3f) yaws.push_back(maths::yawOf(next - at));
            }
            for (int i = 0; i < static_cast<int>(danger.size()); ++i) {
                const Vec3 spot = positionOf({i % width_, i / width_});
                const float apart = maths::flatDistance(spot, at);
                if (!guard->isChasing && apart <= reach - kReachMargin) continue;
                if (apart > guard->maxDistance + 2.5f) continue;
                const float bearing = maths::yawOf(spot - at);
                bool isInView = guard->isChasing;
                for (const float yaw : yaws) {
                    if (std::abs(maths::signedAngle(maths::yawDirection(yaw), maths::yawDirection(bearing), axis::up)) <
                        guard->viewAngle + kConeMargin) {
                        isInView = true;
                    }
                }
                if (!isInView) continue;
                if (physics::linecast(at + axis::up, spot, guard->wallLayer)) continue;
                danger[i] = true;
            }
        }
        for (const Trap& trap : traps_) {
            if (!trap.collider) continue;
            const bool isSweeping = trap.collider->object().getInParents<SlidingTrap>() ||
                                    trap.collider->object().getInParents<RotateTrap>() ||
                                    trap.collider->object().getInParents<BoxingGlove>();
            const bool isJaw = trap.collider->object().getInParents<BearTrap>() ||
                               trap.collider->object().getInParents<BearTrapEscape>();
            // A swinging blade comes back through the middle of its sweep: that is kept clear unless it is high.
            if (const Ref<SwingingTrap> swing = trap.collider->object().getInParents<SwingingTrap>()) {
                if (trap.bounds.min.y < 2.2f) {
                    const Vec3 pivot = swing->object().position();
                    markAround(danger, Bounds{pivot - Vec3(1.2f, 0, 0.5f), pivot + Vec3(1.2f, 0, 0.5f)},
                               kBodyRadius + 0.4f);
                }
            }
            // Spikes come back up as soon as they are down, which their speed of the moment does not foretell: they
            // are foreseen by their round instead.
            if (const Ref<SpikeStatic> spikes = trap.collider->object().getInParents<SpikeStatic>()) {
                if (secondsUntilUp(*spikes, trap) < kForesight) {
                    markAround(danger, trap.bounds, kBodyRadius);
                    markAround(nearSpikes_, trap.bounds, kBodyRadius);
                    risingPits_.push_back(trap.bounds);
                }
                continue;
            }
            // A saw turns at the corners of its round, which its speed of the moment does not foretell: it is
            // foreseen along its round.
            const Ref<TrapMovement> round = trap.collider->object().getInParents<TrapMovement>();
            for (int step = 0; step <= 7; ++step) {
                const float ahead = kForesight * static_cast<float>(step) / 7;
                const Vec3 shift =
                    round ? aheadOnRound(*round, ahead) - round->object().position() : trap.velocity * ahead;
                Bounds there = trap.bounds;
                there.min += shift;
                there.max += shift;
                if (!isJaw && (there.max.y < 0.2f || there.min.y > 1.5f)) continue;
                // A jaw springs at the feet that step on its edge, and snaps over onto the side they came from.
                markAround(danger, there, isSweeping ? 1.2f : isJaw ? kBodyRadius + kJawMargin : kBodyRadius);
            }
        }
        return danger;
    }

    /// Where a mover that goes round its points will stand this many seconds from now.
    static Vec3 aheadOnRound(const TrapMovement& mover, float seconds) {
        Vec3 at = mover.object().position();
        if (mover.points.empty()) return at;
        const int count = static_cast<int>(mover.points.size());
        int next = mover.nextPoint % count;
        float left = mover.speed * seconds;
        for (int leg = 0; leg <= count && left > 0; ++leg) {
            const Vec3 goal(mover.points[next].x, at.y, mover.points[next].z);
            const float apart = glm::distance(at, goal);
            if (apart >= left) return at + (goal - at) * (left / apart);
            at = goal;
            left -= apart;
            next = (next + 1) % count;
        }
        return at;
    }

    /// How long until the points of spikes stand high enough to hurt: none when they do now. They wait up, go down
    /// to their lowest and come straight back up, each way in their `speed` in seconds.
    static float secondsUntilUp(const SpikeStatic& spikes, const Trap& trap) {
        const float top = trap.bounds.max.y;
        if (top >= kSpikesHurt) return 0;
        const float rate = kSpikesTravel / spikes.speed;
        if (trap.velocity.y > 0) return (kSpikesHurt - top) / rate;
        if (trap.velocity.y == 0) return 1e9f;
        const float down = spikes.object().localPosition().y + kSpikesTravel;
        const float lowestTop = top - down;
        return (down + kSpikesHurt - lowestTop) / rate;
    }

    void markAround(std::vector<bool>& danger, const Bounds& bounds, float margin) const {
        for (int z = 0; z < depth_; ++z) {
            for (int x = 0; x < width_; ++x) {
                const Vec3 at = positionOf({x, z});
                if (at.x < bounds.min.x - margin || at.x > bounds.max.x + margin || at.z < bounds.min.z - margin ||
                    at.z > bounds.max.z + margin) {
                    continue;
                }
                danger[index({x, z})] = true;
            }
        }
    }

    /// Near enough to a guard that has not seen the player for the bite to take it.
    bool isBiteSpot(const MapController& game, Node node) const {
        const Vec3 spot = positionOf(node);
        for (const Ref<Guard>& guard : game.guards) {
            if (!guard || guard->isDead || guard->isChasing) continue;
            if (maths::flatDistance(spot, guard->object().position()) <= game.player->attackRange - kReachMargin) {
                return true;
            }
        }
        return false;
    }

    /// Breadth first over open, safe nodes to the nearest that `isGoal`; the start may be anywhere.
    std::vector<Node> plan(Node from, const std::function<bool(Node)>& isGoal, const std::vector<bool>& danger) const {
        if (!isInside(from)) return {};
        std::optional<Node> reached;
        std::vector<int> cameFrom(open_.size(), -1);
        std::queue<Node> frontier;
        frontier.push(from);
        cameFrom[index(from)] = index(from);
        constexpr Node kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        while (!frontier.empty()) {
            const Node node = frontier.front();
            frontier.pop();
            if (isGoal(node)) {
                reached = node;
                break;
            }
            for (const Node& step : kSteps) {
                const Node next{node.x + step.x, node.z + step.z};
                if (!isInside(next) || cameFrom[index(next)] != -1) continue;
                if (!open_[index(next)] || danger[index(next)]) continue;
                // No cutting a corner past a wall, or past spikes that are up: the body sweeps the corner between the
                // grid's points, and the spikes' pit is wide.
                const auto isClear = [&](Node corner) {
                    return open_[index(corner)] && !nearSpikes_[index(corner)] && !byPit_[index(corner)];
                };
                if (step.x != 0 && step.z != 0 &&
                    (!isClear({node.x + step.x, node.z}) || !isClear({node.x, node.z + step.z}))) {
                    continue;
                }
                cameFrom[index(next)] = index(node);
                frontier.push(next);
            }
        }
        if (!reached) return {};
        std::vector<Node> way;
        for (int at = index(*reached); at != index(from); at = cameFrom[at]) way.push_back({at % width_, at / width_});
        way.push_back(from);
        std::ranges::reverse(way);
        return way;
    }

    /// With no way open: out of danger by the nearest safe node that is not over rising spikes, or still.
    void escape(Hands& hands, Vec3 here, const std::vector<bool>& danger) {
        const Node me = nodeOf(here);
        if (!isInside(me) || !danger[index(me)]) return hands.letGo();
        float best = 1e9f;
        Vec3 target = here;
        for (int i = 0; i < static_cast<int>(danger.size()); ++i) {
            if (danger[i] || !open_[i]) continue;
            const Vec3 spot = positionOf({i % width_, i / width_});
            const float apart = maths::flatDistance(spot, here);
            if (apart >= best || crossesSpikes(here, spot)) continue;
            best = apart;
            target = spot;
        }
        const Vec3 towards = maths::flat(target - here);
        if (glm::length(towards) < 0.05f) return hands.letGo();
        const Vec3 unit = glm::normalize(towards);
        hands.steer(kThumb, {unit.x, unit.z});
    }

    /// Whether the straight way between two places goes over spikes that are up or about to be.
    bool crossesSpikes(Vec3 from, Vec3 to) const {
        const int samples = static_cast<int>(maths::flatDistance(from, to) / (kStep / 4)) + 1;
        for (int sample = 1; sample <= samples; ++sample) {
            const Vec3 at = glm::mix(from, to, static_cast<float>(sample) / static_cast<float>(samples));
            // A body already over a pit may still leave it, by a way that does not go further in.
            for (const Bounds& pit : risingPits_) {
                const float apart = maths::flatDistance(glm::clamp(at, pit.min, pit.max), at);
                if (apart < kBodyRadius && apart < maths::flatDistance(glm::clamp(from, pit.min, pit.max), from)) {
                    return true;
                }
            }
        }
        return false;
    }

    Node nodeOf(Vec3 at) const {
        return {static_cast<int>(std::lround((at.x - origin_.x) / kStep)),
                static_cast<int>(std::lround((at.z - origin_.z) / kStep))};
    }
    Vec3 positionOf(Node node) const { return origin_ + Vec3(node.x * kStep, 0, node.z * kStep); }
    bool isInside(Node node) const { return node.x >= 0 && node.z >= 0 && node.x < width_ && node.z < depth_; }
    int index(Node node) const { return node.z * width_ + node.x; }

    Ref<Object> map_;
    Vec3 origin_{0};
    int width_ = 0, depth_ = 0;
    std::vector<bool> open_;
    std::vector<Trap> traps_;
    Node goal_;
    bool isWatching_ = false;
    /// Where spikes are up or will be in a moment; a part of the danger.
    std::vector<bool> nearSpikes_;
    /// The pits whose spikes are up or will be in a moment.
    std::vector<Bounds> risingPits_;
    /// By a pit of spikes, up or down, and the points next to those.
    std::vector<bool> byPit_;
    std::vector<bool> besidePit_;
};

const playtest::PilotRegistration<EscapePilot> kRegistration("escape");

}  // namespace
}  // namespace funfair::escape
