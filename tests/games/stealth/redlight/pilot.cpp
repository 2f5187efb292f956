#include "playtest/pilot.h"

#include "engine/physics/physics.h"
#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"

namespace funfair::HideAndSeek {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 420);

/// Whether a runner at `at` has room for this far ahead.
bool isClear(Vec3 at, float ahead, float width) {
    constexpr float kBehind = 0.3f;
    const Vec3 size(width, 0.2f, ahead + kBehind);
    return physics::overlapBox(at + Vec3(0, 0.45f, size.z / 2 - kBehind), size, {}, Layer(kObstacleLayer)).empty();
}

/// How far to the side the nearest open lane lies that can be reached from here.
float nearestLane(Vec3 from) {
    constexpr float kStep = 0.25f;
    for (const float ahead : {6.0f, 2.0f}) {
        std::vector<float> sides{-1, 1};
        for (float aside = 0; !sides.empty(); aside += kStep) {
            std::erase_if(sides, [&](float side) { return !isClear(from + axis::right * side * aside, 0.2f, 0.4f); });
            for (const float side : sides) {
                if (isClear(from + axis::right * side * aside, ahead, 1.4f)) return side * aside;
            }
        }
    }
    return 0;
}

/// Runs on green, lets go on red, and makes for the nearest gap.
class RedLightPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 5;
    static void storeLevel(int level) { StartLevelHS.set(level); }

    bool start(Hands& hands) override {
        const GameManager& game = *GameManager::instance;
        if (!LevelLife::instance->isReady()) return true;
        hands.tap(game.booster->isWheelOpen() ? "close" : "play");
        return false;
    }

    void play(Hands& hands) override {
        const bool mayRun = LevelLife::instance->isPlaying() && !LevelManager::instance->isLockAt;
        mayRun ? steer(hands) : hands.letGo();
    }

    void lose(Hands& hands) override { LevelLife::instance->isPlaying() ? steer(hands) : hands.letGo(); }

private:
    static void steer(Hands& hands) {
        const float lane = nearestLane(GameManager::instance->player->object().position());
        hands.steer(kThumb, {std::clamp(2 * lane, -1.0f, 1.0f), 0});
    }
};

const playtest::PilotRegistration<RedLightPilot> kRegistration("redlight");

}  // namespace
}  // namespace funfair::HideAndSeek
