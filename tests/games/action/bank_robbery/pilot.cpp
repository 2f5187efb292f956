#include "playtest/pilot.h"

#include "engine/scene/scenes.h"
#include "games/action/bank_robbery/bank_robbery.h"

namespace funfair::bank_robbery {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 700);
/// The lanes, and how near to one the player may be struck.
constexpr float kLanes[] = {-6, -2};
constexpr float kLaneBand = 1.6f;
/// A car this near along the road, or due within this long, makes the player wait.
constexpr float kCarReach = 3.2f;
constexpr float kCarSeconds = 0.75f;
/// The bank's door, and a step either side of it.
constexpr float kBankFront = 5;
const Vec3 kOutside(0, 0, 3.5f);
const Vec3 kInside(0, 0, 7);
constexpr float kThere = 0.35f;
/// Half the width of the door that the player keeps to.
constexpr float kDoorHalf = 0.8f;
/// Seconds kept in hand to get the bag home before the clock runs out.
constexpr float kSpare = 3;

/// Fills its bag at the nearest tables with money on them, and takes it home when it is full or when time is short;
/// it waits at the road for cars as the rivals do.
class BankRobberyPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 1;
    static void storeLevel(int /*level*/) {}

    bool start(Hands& /*hands*/) override {
        const BankRobbery* game = BankRobbery::instance.get();
        return game && !LevelLife::instance->isReady();
    }

    void play(Hands& hands) override {
        const BankRobbery* game = BankRobbery::instance.get();
        if (!game || !LevelLife::instance->isPlaying() || !game->player->canRun) return hands.letGo();
        const PlayerRobber& me = *game->player;
        const Vec3 here = me.object().position();
        const Vec3 goal = wayPoint(here, target(*game, me));
        if (glm::length(maths::flat(goal - here)) < kThere) return hands.letGo();
        const Vec3 step = here + maths::normalised(maths::flat(goal - here)) * me.speed * 0.25f;
        if (isCarComing(step) && !isCarComing(here)) return hands.letGo();
        hands.steer(kThumb, playtest::stickTowards(here, goal));
    }

private:
    /// Where the player means to go: a table with a pile on it, or its own truck.
    static Vec3 target(const BankRobbery& game, const PlayerRobber& me) {
        const CarriedCash& bag = *me.cash;
        const Vec3 here = me.object().position();
        const Object& truck = *game.street->trucks[game.playerStart];
        const Vec3 home = truck.position() + Vec3(0, 0, 1);
        const float homeSeconds = glm::distance(here, home) / me.speed + kSpare;
        const float left = static_cast<float>(game.hud->time);
        const bool isFull = static_cast<float>(bag.carried) >= bag.capacity;
        if (isFull || (bag.carried > 0 && left < homeSeconds)) return home;
        std::optional<Vec3> best;
        float bestScore = std::numeric_limits<float>::max();
        for (int i = 0; i < std::ssize(game.tableCash); ++i) {
            if (!game.isCashOnTable[i]) continue;
            const Vec3 at = game.tableCash[i]->position();
            const float score = glm::distance(at, here) - 0.05f * static_cast<float>(game.tables[i]->amount);
            if (score < bestScore) {
                bestScore = score;
                best = at;
            }
        }
        if (best) return *best;
        return bag.carried > 0 && here.z < kBankFront ? home : kInside + Vec3(0, 0, 2);
    }

    /// Through the bank's door when the goal lies on its other side.
    static Vec3 wayPoint(Vec3 here, Vec3 goal) {
        const bool isIn = here.z > kBankFront;
        const bool goalIn = goal.z > kBankFront;
        if (isIn == goalIn) return goal;
        // In line with the door first, on this side of it, and then straight through.
        const Vec3 near = isIn ? kInside : kOutside;
        const Vec3 far = isIn ? kOutside : kInside;
        return std::abs(here.x) > kDoorHalf ? near : far;
    }

    static bool isCarComing(Vec3 at) {
        for (const float lane : kLanes) {
            if (std::abs(at.z - lane) > kLaneBand) continue;
            for (const Ref<Car>& car : scenes::findAll<Car>()) {
                if (!car->object().isActive() || std::abs(car->object().position().z - lane) > 0.5f) continue;
                const Vec3 there = car->object().position();
                const float way = car->target ? (car->target->position().x > there.x ? 1.0f : -1.0f) : 0.0f;
                const float ahead = (at.x - there.x) * way;
                if (std::abs(at.x - there.x) < kCarReach ||
                    (ahead > 0 && ahead < car->speed * kCarSeconds + kCarReach)) {
                    return true;
                }
            }
        }
        return false;
    }
};

const playtest::PilotRegistration<BankRobberyPilot> kRegistration("bank_robbery");

}  // namespace
}  // namespace funfair::bank_robbery
