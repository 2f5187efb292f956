#include "playtest/pilot.h"

#include "games/action/shooting_battle/keys.h"
#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 700);
/// Where to look for a place to stand: between these distances from the aim point.
constexpr float kNearest = 8;
constexpr float kFarthest = 16;
/// Near enough to the chosen place to stand still.
constexpr float kThere = 0.4f;

/// How far `at` lies from the line that runs through `a` and `b`, over the ground.
float distanceToLine(Vec3 at, Vec3 a, Vec3 b) {
    const Vec3 along = maths::normalised(maths::flat(b - a));
    const Vec3 offset = maths::flat(at - a);
    return glm::length(offset - along * glm::dot(offset, along));
}

/// Every ball flies from a slot over the aim point, so the pilot stands where the lines from all the slots leave the
/// widest room, and waits there.
class ShootingBattlePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 3;
    static void storeLevel(int level) { Keys::level.set(level); }

    bool start(Hands& hands) override {
        const ShootingBattle* game = ShootingBattle::instance.get();
        if (!game) return false;
        if (!game->playButton->object().isActive()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override {
        const ShootingBattle* game = ShootingBattle::instance.get();
        if (!game || !LevelLife::instance->isPlaying() || !game->target) return hands.letGo();
        const Vec3 here = game->player->position();
        if (!goal) goal = safestPlace(*game, here);
        const Vec3 way = maths::flat(*goal - here);
        if (glm::length(way) < kThere) return hands.letGo();
        hands.steer(kThumb, playtest::stickTowards(here, *goal));
    }

private:
    static Vec3 safestPlace(const ShootingBattle& game, Vec3 here) {
        const Vec3 aim = game.target->position();
        Vec3 best = here;
        float bestScore = -std::numeric_limits<float>::max();
        for (int degrees = 0; degrees < 360; degrees += 2) {
            for (float radius = kNearest; radius <= kFarthest; radius += 1) {
                const Vec3 at = aim + maths::yawDirection(static_cast<float>(degrees)) * radius;
                float room = std::numeric_limits<float>::max();
                for (int i = 0; i < game.slots->childCount(); ++i) {
                    room = std::min(room, distanceToLine(at, game.slots->child(i).position(), aim));
                }
                // The widest room, and of places as roomy, the nearest.
                const float score = room - 0.01f * glm::distance(at, here);
                if (score > bestScore) {
                    bestScore = score;
                    best = at;
                }
            }
        }
        return best;
    }

    std::optional<Vec3> goal;
};

const playtest::PilotRegistration<ShootingBattlePilot> kRegistration("shooting_battle");

}  // namespace
}  // namespace funfair::shooting_battle
