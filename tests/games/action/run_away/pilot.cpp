#include "playtest/pilot.h"

#include "games/action/run_away/game_manager.h"
#include "games/action/run_away/keys.h"

namespace funfair::run_away {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 900);
/// A sideways drag in one frame, well over what reads as a swipe.
constexpr float kSwipePixels = 60;
/// A lane whose bite lands sooner than this is left.
constexpr float kDanger = 0.6f;
constexpr float kNever = 1e9f;

int laneOf(float x) {
    return static_cast<int>(std::lround(x / Runner::kLaneWidth));
}

/// How soon the bite aimed at each lane, from -1 to 1, lands.
std::array<float, 3> biteTimes(const GameManager& game) {
    std::array<float, 3> times{kNever, kNever, kNever};
    for (const Ref<Pursuer>& imposter : game.imposters) {
        if (imposter->isDie || imposter->attackTimer <= 0) continue;
        float& soonest = times[laneOf(imposter->object().position().x) + 1];
        soonest = std::min(soonest, imposter->attackTimer);
    }
    return times;
}

/// Swipes across the screen: to the right for the runner's left, since the camera faces it.
class RunAwayPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 3;
    static void storeLevel(int level) { Keys::environmentNumber.set(level - 1); }

    bool start(Hands& hands) override {
        const GameManager* game = GameManager::instance.get();
        if (!game) return false;
        if (!game->startScreen->isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { steer(hands, true); }
    void lose(Hands& hands) override { steer(hands, false); }

private:
    void steer(Hands& hands, bool isToWin) {
        if (swipe(hands)) return;
        const GameManager* game = GameManager::instance.get();
        if (!game || !LevelLife::instance->isPlaying() || game->player->isPerforming) return;
        const int here = laneOf(game->player->object().position().x);
        const int goal = isToWin ? safestLane(*game, here) : bittenLane(*game, here);
        if (goal != here) startSwipe(hands, goal < here);
    }

    /// The lane to be in: this one unless a bite is coming, else the nearest that has longest before its bite.
    static int safestLane(const GameManager& game, int here) {
        const auto times = biteTimes(game);
        if (times[here + 1] > kDanger) return here;
        int best = here;
        for (const int lane : {here - 1, here + 1, here - 2, here + 2}) {
            if (lane < -1 || lane > 1) continue;
            // On the way across two lanes the runner stays a moment in the middle one.
            const float passing = std::abs(lane - here) == 2 ? times[1] : kNever;
            const float safety = std::min(times[lane + 1], passing);
            const float bestSafety = best == here ? times[here + 1] : times[best + 1];
            if (safety > bestSafety + 0.05f) best = lane;
        }
        return best;
    }

    /// The lane of the next bite, to be bitten.
    static int bittenLane(const GameManager& game, int here) {
        const auto times = biteTimes(game);
        const auto soonest = std::ranges::min_element(times);
        return *soonest == kNever ? here : static_cast<int>(soonest - times.begin()) - 1;
    }

    /// A swipe is a press, a drag in the next frame and a lift in the one after.
    void startSwipe(Hands& hands, bool towardsMinusX) {
        hands.hold(kThumb);
        swipeStep = 1;
        swipeWay = towardsMinusX ? 1.0f : -1.0f;
    }

    bool swipe(Hands& hands) {
        if (swipeStep == 0) return false;
        if (swipeStep == 1) {
            hands.hold(kThumb + Vec2(swipeWay * kSwipePixels, 0));
            swipeStep = 2;
        } else {
            hands.letGo();
            swipeStep = 0;
        }
        return true;
    }

    int swipeStep = 0;
    float swipeWay = 0;
};

const playtest::PilotRegistration<RunAwayPilot> kRegistration("run_away");

}  // namespace
}  // namespace funfair::run_away
