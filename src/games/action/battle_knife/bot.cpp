/*
 * Runs a bot as a timed cycle of walking and looking around, once the level wakes it. Each awake
 * step counts the timer down, walks if that is the current state, looks for a target and throws
 * when it may. Whether it walked in that step sets the animator's speed.
 */
#include "games/action/battle_knife/bot.h"

#include "engine/physics/physics.h"
#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
namespace {

constexpr float kFade = 0.1f;
/// A bot turns away from a wall this far ahead, looking from this high.
constexpr float kFeelerLength = 3;
constexpr float kFeelerHeight = 1;

}  // namespace

void Bot::initialize(BattleKnife& manager, int index) {
    Fighter::initialize(manager, index);
    isAwake = false;
    turnLeft = Random::range(3, 5);
    turn();
    state = BotState::Waiting;
}

void Bot::activate() {
    state = BotState::Moving;
    isAwake = true;
}

void Bot::step() {
    Fighter::step();
    if (isAwake && !isDead) {
        moveAmount = 0;
        refresh();
        if (state == BotState::Moving && !isInteracting) {
            wander();
            fall();
        }
        lockOn();
        if (target && attackLeft <= 0 && !game->player->isDead) {
            attack();
            attackLeft = attackSeconds;
        }
    }
    animator().setFloat("speed", moveAmount);
}

void Bot::turn() {
    object().setEuler({0, static_cast<float>(Random::inclusive(-180, 179)), 0});
}

void Bot::refresh() {
    if (turnLeft < 0) return;
    turnLeft -= Time::delta();
    if (turnLeft > 0) return;
    // The state that is ending picks the time, so this must come before the state flips: a walk is
    // followed by 1 to 2 seconds of looking, a look by 3 to 5 of walking.
    turnLeft = state == BotState::Moving ? Random::range(1, 2) : Random::range(3, 5);
    turn();
    state = state == BotState::Moving ? BotState::LookingAround : BotState::Moving;
}

void Bot::wander() {
    static const Layer ground(kGroundLayer);
    const Ray ahead{object().position() + axis::up * kFeelerHeight, object().forward()};
    if (physics::raycast(ahead, kFeelerLength, ground)) turn();
    characterController->move(object().forward() * speed * Time::delta());
    moveAmount = 1;
}

// At a half angle of 50, a walking bot ignores a fighter 60 degrees off its heading, but finds it
// while looking around.
void Bot::lockOn() {
    lockOnNearest([this](const Fighter& other) {
        if (state == BotState::LookingAround) return true;
        const Vec3 towards = other.object().position() - object().position();
        return maths::angleBetween(object().forward(), towards) < viewHalfAngle;
    });
}

// Only starts the action; its impact event is what calls FighterModel::throwKnife.
void Bot::attack() {
    model->play("ThrowKnife", kFade, true);
}

}  // namespace funfair::battle_knife
