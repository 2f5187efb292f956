#include "playtest/pilot.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 520);
constexpr float kStickReach = 140;
/// Near enough for the moment after a throw to reach a fighter whatever the knife does.
constexpr float kStrikeReach = 2.4f;
/// How far behind its back to come up on a bot.
constexpr float kBehind = 1.2f;
constexpr float kFeeler = 1.6f;

Ref<BattleKnife> game() {
    return scenes::find<BattleKnife>();
}

Ref<BKCharacter> nearestBot(const BattleKnife& knife) {
    const Vec3 here = knife.player->object().position();
    Ref<BKCharacter> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<BKCharacter>& fighter : knife.listCharacter) {
        if (!fighter || fighter == knife.player || fighter->isDead) continue;
        const float distance = glm::distance(fighter->object().position(), here);
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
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

/// Comes up behind the nearest bot, and lets go of the stick when it is close enough for a throw to be sure.
class BattleKnifePilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 6;
    static void storeLevel(int level) { playtest::storeShellLevel(6, level); }

    bool start(Hands& hands) override {
        const Ref<BattleKnife> knife = game();
        if (!knife) return false;
        if (knife->gameState != GameState::Waiting) return true;
        hands.tap(knife->booster->isWheelOpen() ? "close" : "play");
        return false;
    }

    void play(Hands& hands) override { steer(hands, true); }
    void lose(Hands& hands) override { steer(hands, false); }

private:
    static void steer(Hands& hands, bool isToWin) {
        const Ref<BattleKnife> knife = game();
        if (!knife || knife->gameState != GameState::Playing || knife->player->isDead) return hands.letGo();
        const BKPlayer& me = *knife->player;
        const Ref<BKCharacter> target = nearestBot(*knife);
        if (!target || me.isInteracting) return hands.letGo();

        const Vec3 here = me.object().position();
        const Vec3 there = target->object().position();
        const bool isArmed = me.currentWeapon && me.attackSpeedTimer <= 0;
        if (isToWin && isArmed && glm::distance(here, there) < kStrikeReach) return hands.letGo();

        const Vec3 goal = isToWin ? there - target->object().forward() * kBehind : there;
        const Vec3 way = wayTowards(here, goal);
        hands.push(kThumb, Vec2(way.x, way.z) * kStickReach);
    }
};

const playtest::PilotRegistration<BattleKnifePilot> kRegistration("battle_knife");

}  // namespace
}  // namespace funfair::BK
