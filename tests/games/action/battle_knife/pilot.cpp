#include "playtest/pilot.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 520);
/// Near enough that a throw hits a bot on the move; and how far inside the player's reach a throw is worth it.
constexpr float kSureReach = 3.2f;
constexpr float kThrowMargin = 0.3f;
/// How far beyond what a bot sees the player keeps.
constexpr float kKeepMargin = 0.8f;
constexpr float kFeeler = 1.6f;
/// A knife that will pass closer than this within this time is stepped away from.
constexpr float kDodgeWidth = 1.3f;
constexpr float kDodgeSeconds = 0.9f;

Ref<BattleKnife> game() {
    return scenes::find<BattleKnife>();
}

Ref<Fighter> nearestBot(const BattleKnife& knife) {
    const Vec3 here = knife.player->object().position();
    Ref<Fighter> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Fighter>& fighter : knife.fighters) {
        if (!fighter || fighter == knife.player || fighter->isDead) continue;
        const float distance = glm::distance(fighter->object().position(), here);
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
}

bool isCoverBetween(Vec3 from, Vec3 to) {
    const Vec3 lift = axis::up * 1.1f;
    return physics::linecast(from + lift, to + lift, LayerMask{kGroundLayer}).has_value();
}

/// The way to `goal`, turned aside from cover that stands in it.
Vec3 wayTowards(Vec3 from, Vec3 goal) {
    const Vec3 straight = maths::normalised(maths::flat(goal - from));
    const Vec3 knee = from + axis::up * 0.6f;
    for (const float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f, 120.0f, -120.0f}) {
        const Vec3 way = maths::angleAxis(turn, axis::up) * straight;
        if (!physics::raycast({knee, way}, kFeeler, LayerMask{kGroundLayer})) return way;
    }
    return straight;
}

/// Whether a bot would see a fighter that stood at `at`, near enough to throw at it.
bool sees(const Bot& bot, Vec3 at) {
    constexpr float kMargin = 1.5f;
    constexpr float kWider = 15;
    const Vec3 towards = at - bot.object().position();
    if (maths::flatDistance(at, bot.object().position()) > bot.reach + kMargin) return false;
    const bool isInView = bot.state == BotState::LookingAround ||
                          maths::angleBetween(bot.object().forward(), towards) < bot.viewHalfAngle + kWider;
    // It may see through cover, but cover stops its knives.
    return isInView && !isCoverBetween(bot.object().position(), at);
}

/// How soon a bot can throw again, in seconds.
float readyIn(const Bot& bot) {
    return bot.currentWeapon ? 0 : std::max(bot.attackLeft, 0.0f);
}

/// How much harm may come to a player who stands at `at` a moment from now.
float danger(const BattleKnife& knife, Vec3 at) {
    constexpr float kSoon = 0.6f;
    /// A throw hits whoever stands this near the thrower, wherever the knife goes.
    constexpr float kStrikeZone = 3.9f;
    float harm = 0;
    for (const Ref<Bot>& bot : scenes::findAll<Bot>()) {
        if (bot->isDead || !bot->isAwake) continue;
        const Vec3 offset = maths::flat(at - bot->object().position());
        const bool isWindingUp = bot->isInteracting && bot->currentWeapon;
        const bool mayThrow = isWindingUp || (readyIn(*bot) < kSoon && bot->target);
        if (mayThrow && glm::length(offset) < kStrikeZone) harm += isWindingUp ? 50 : 20;
        // Winding up to throw at the player: the knife will fly along the line between them.
        if (isWindingUp && bot->target == knife.player && !isCoverBetween(bot->object().position(), at)) {
            const Vec3 along =
                maths::normalised(maths::flat(knife.player->object().position() - bot->object().position()));
            if (glm::length(offset - along * glm::dot(offset, along)) < kDodgeWidth) harm += 30;
        }
        if (sees(*bot, at)) harm += readyIn(*bot) < kSoon ? 10 : 2;
    }
    for (const Ref<Projectile>& flying : scenes::findAll<Projectile>()) {
        if (!flying->isFlying || flying->owner == knife.player) continue;
        const Vec3 along = maths::flat(flying->object().forward());
        const Vec3 offset = maths::flat(at - flying->object().position());
        const float ahead = glm::dot(offset, along);
        if (ahead < -0.5f || ahead > flying->speed * kDodgeSeconds) continue;
        if (glm::length(offset - along * ahead) < kDodgeWidth && !isCoverBetween(flying->object().position(), at)) {
            harm += 30;
        }
    }
    return harm;
}

/// Keeps further from the bots than they can see and out of the way of knives, and lets go of the stick to throw
/// at the nearest when the knife cannot miss: the player sees further than they do.
class BattleKnifePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 6;
    static void storeLevel(int level) { playtest::storeShellLevel(6, level); }

    bool start(Hands& hands) override {
        const Ref<BattleKnife> knife = game();
        if (!knife) return false;
        if (!LevelLife::instance->isReady()) return true;
        hands.tap(knife->booster->isWheelOpen() ? "close" : "play");
        return false;
    }

    void play(Hands& hands) override { steer(hands, true); }
    void lose(Hands& hands) override { steer(hands, false); }

private:
    static void push(Hands& hands, Vec3 way) { hands.steer(kThumb, {way.x, way.z}); }

    void steer(Hands& hands, bool isToWin) {
        const Ref<BattleKnife> knife = game();
        if (!knife || !LevelLife::instance->isPlaying() || knife->player->isDead) return hands.letGo();
        const Player& me = *knife->player;
        const Ref<Fighter> target = nearestBot(*knife);
        if (!target || me.isInteracting) return hands.letGo();

        const Vec3 here = me.object().position();
        const Vec3 there = target->object().position();
        if (!isToWin) return push(hands, wayTowards(here, there));

        const bool isArmed = me.currentWeapon && me.attackLeft <= 0;
        if (isArmed && isSureHit(here, *target, me.reach - kThrowMargin) && danger(*knife, here) < 10) {
            return hands.letGo();
        }
        push(hands, bestWay(*knife, *target));
    }

    /// Whether a knife thrown now would find the target: near, or standing, or coming straight on or going straight
    /// away, with no cover between.
    static bool isSureHit(Vec3 here, const Fighter& target, float reach) {
        constexpr float kStraight = 25;
        const Vec3 there = target.object().position();
        const float distance = glm::distance(here, there);
        if (distance > reach || isCoverBetween(here, there)) return false;
        if (distance < kSureReach || target.moveAmount == 0) return true;
        const float angle = maths::angleBetween(target.object().forward(), maths::flat(here - there));
        return angle < kStraight || angle > 180 - kStraight;
    }

    /// The step, of sixteen ways, that keeps a throw's length from the target and out of the others' reach, out of
    /// sight and out of the way of knives.
    Vec3 bestWay(const BattleKnife& knife, const Fighter& target) {
        constexpr int kWays = 16;
        constexpr float kLookAhead = 0.4f;
        constexpr float kSteadiness = 3;
        const Player& me = *knife.player;
        const Vec3 here = me.object().position();
        const Vec3 knee = here + axis::up * 0.6f;
        Vec3 best = maths::normalised(maths::flat(target.object().position() - here));
        float bestScore = -std::numeric_limits<float>::max();
        for (int i = 0; i < kWays; ++i) {
            const Vec3 way = maths::yawDirection(360.0f * i / kWays);
            if (physics::raycast({knee, way}, kFeeler, LayerMask{kGroundLayer})) continue;
            const Vec3 at = here + way * me.speed * kLookAhead;
            // Up behind a bot that does not see the player; a throw's length from one that does.
            const auto* bot = dynamic_cast<const Bot*>(&target);
            const float keepAway = target.reach + kKeepMargin;
            // Unarmed, as after a throw or a pause's let-go, it keeps out of reach until the knife is back.
            const bool isArmed = me.currentWeapon && me.attackLeft <= 0;
            const float keep = !isArmed || (bot && sees(*bot, at)) ? keepAway : kSureReach * 0.8f;
            float score = -danger(knife, at) - std::abs(glm::distance(at, target.object().position()) - keep);
            for (const Ref<Fighter>& other : knife.fighters) {
                if (!other || other.get() == &target || other == knife.player) continue;
                score -= std::max(0.0f, other->reach + kKeepMargin - glm::distance(at, other->object().position()));
            }
            if (glm::dot(way, lastWay) > 0.9f) score += kSteadiness;
            if (score > bestScore) {
                bestScore = score;
                best = way;
            }
        }
        lastWay = best;
        return best;
    }

    /// Held to, unless another way is clearly better, so that the player does not dither.
    Vec3 lastWay{0};
};

const playtest::PilotRegistration<BattleKnifePilot> kRegistration("battle_knife");

}  // namespace
}  // namespace funfair::battle_knife
