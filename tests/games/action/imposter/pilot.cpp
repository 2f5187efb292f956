#include "playtest/pilot.h"

#include "games/action/imposter/imposter.h"
#include "games/action/imposter/keys.h"

namespace funfair::imposter {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 700);
constexpr int kWays = 16;
/// How far ahead a step is judged, in seconds.
constexpr float kLookAhead = 0.35f;

std::vector<Ref<Wanderer>> wanderers(const ImposterGame& game) {
    std::vector<Ref<Wanderer>> found;
    for (const Ref<Monster>& guy : game.monsters) {
        if (const Ref<Wanderer> wanderer = guy->object().get<Wanderer>()) found.push_back(wanderer);
    }
    return found;
}

float angleFrom(const Monster& from, Vec3 at) {
    return maths::angleBetween(from.object().forward(), maths::flat(at - from.object().position()));
}

/// Walks at the nearest monster, which its longer reach bites first, and keeps out of the way of the bites of the
/// others: in front of one and within its reach, or close by one that is biting. To lose, it runs from them.
class ImposterPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 6;
    static void storeLevel(int level) { Keys::wandererCount.set(std::min(8 + 3 * (level - 1), kMostWanderers)); }

    bool start(Hands& hands) override {
        const ImposterGame* game = ImposterGame::instance.get();
        if (!game) return false;
        if (!LevelLife::instance->isReady()) return true;
        hands.tap("play");
        return false;
    }

    void play(Hands& hands) override { steer(hands, true); }
    void lose(Hands& hands) override { steer(hands, false); }

private:
    void steer(Hands& hands, bool isToWin) {
        const ImposterGame* game = ImposterGame::instance.get();
        if (!game || !LevelLife::instance->isPlaying()) return hands.letGo();
        const PlayerMonster& me = *game->player;
        const Vec3 here = me.object().position();
        const auto crowd = wanderers(*game);
        Ref<Wanderer> target;
        float nearest = std::numeric_limits<float>::max();
        for (const Ref<Wanderer>& wanderer : crowd) {
            const float distance = glm::distance(wanderer->object().position(), here);
            if (distance < nearest) {
                nearest = distance;
                target = wanderer;
            }
        }
        if (!target) return hands.letGo();
        if (!isToWin) {
            // Away from the nearest, with its back to it: the clock runs out, or a monster bites it from behind.
            return hands.steer(kThumb, playtest::stickTowards(here, here + (here - target->object().position())));
        }

        const Vec3 straight = maths::normalised(maths::flat(target->object().position() - here));
        std::vector<Vec3> ways{straight};
        for (int i = 0; i < kWays; ++i) ways.push_back(maths::yawDirection(360.0f * i / kWays));
        std::optional<Vec3> best;
        float bestScore = -danger(*game, me, here, crowd) - glm::distance(here, target->object().position()) - 0.5f;
        for (const Vec3& way : ways) {
            const Vec3 at = here + way * me.speed * kLookAhead;
            float score = -danger(*game, me, at, crowd) - glm::distance(at, target->object().position());
            if (lastWay && glm::dot(way, *lastWay) > 0.9f) score += 0.5f;
            if (score > bestScore) {
                bestScore = score;
                best = way;
            }
        }
        lastWay = best;
        if (!best) return hands.letGo();
        hands.steer(kThumb, {best->x, best->z});
    }

    /// How much harm may come to a player who stands at `at`.
    static float danger(const ImposterGame& game, const PlayerMonster& me, Vec3 at,
                        const std::vector<Ref<Wanderer>>& crowd) {
        (void)game;
        float harm = 0;
        for (const Ref<Wanderer>& wanderer : crowd) {
            // One that the bite under way will take goes first.
            if (me.biteLeft > 0 && me.isInBite(*wanderer)) continue;
            const Vec3 there = wanderer->object().position();
            const float distance = glm::distance(at, there);
            const float angle = angleFrom(*wanderer, at);
            if (wanderer->biteLeft > 0) {
                if (distance <= wanderer->reach + 1 && (angle < wanderer->biteHalfAngle + 15 || distance < 3)) {
                    harm += 100;
                }
            } else if (distance <= wanderer->reach + 1.5f && angle < wanderer->biteHalfAngle + 20 &&
                       distance < me.reach - 0.5f) {
                harm += 40;
            }
        }
        return harm;
    }

    std::optional<Vec3> lastWay;
};

const playtest::PilotRegistration<ImposterPilot> kRegistration("imposter");

}  // namespace
}  // namespace funfair::imposter
