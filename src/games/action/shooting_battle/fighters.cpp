/*
 * Moves the fighters and decides when they go down. Each frame a living fighter takes its step:
 * the player follows the joystick, while a bot dodges on a course that it chooses again at
 * intervals. A touch by a ball goes through ballOf to fall, which stops further steps by setting
 * isDead, and only then is the game told of the loss or of the bot down. A fallen fighter stays so
 * until revive undoes what fall did.
 */
#include "games/action/shooting_battle/fighters.h"

#include "engine/physics/physics.h"
#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::shooting_battle {
namespace {

constexpr float kKnock = 100;
constexpr float kStill = 1e-6f;
constexpr int kCries = 3;

}  // namespace

void Fighter::revive() {
    isDead = false;
    hasStoppedDodging = false;
    controller->setEnabled(true);
    ragdoll->recover();
}

void Fighter::onFrame() {
    if (!isDead) step();
}

void Fighter::face(Vec3 direction) {
    direction = maths::flat(direction);
    // A direction shorter than about 0.001 keeps the old heading, since a zero vector has none to
    // turn to.
    if (maths::squaredLength(direction) > kStill) object().setForward(direction);
}

// Empty means no ball. A tagged object without a Ball component still counts as a hit, but with a
// zero direction, so the toy drops without a push.
std::optional<Vec3> Fighter::ballOf(const Collider& other) {
    if (!other.object().hasTag(kBulletTag)) return {};
    const Ref<Ball> ball = other.object().get<Ball>();
    return ball ? ball->direction : Vec3(0);
}

void Fighter::fall(Vec3 direction) {
    // The bodies must go limp first, because an impulse does nothing to a kinematic body.
    // Afterwards, 100 on a mass of 14 adds about 7 units a second along a unit direction.
    ragdoll->goLimp();
    for (const Ref<Rigidbody>& body : ragdoll->bodies) body->addImpulse(direction * kKnock);
    // The names made here, Die0 to Die2, must exist among the game's audio clips, so kCries goes
    // with their number.
    ShootingBattle::instance->playSound(fmt::format("Die{}", Random::below(0, kCries)), 1);
    isDead = true;
    controller->setEnabled(false);
}

void PlayerFighter::onFirstFrame() {
    ragdoll->recover();
    joystick = Hud::instance->joystick;
}

void PlayerFighter::step() {
    if (!LevelLife::instance->isPlaying()) return;
    if (joystick->isPointerDown) {
        move();
    } else {
        idle();
    }
}

void PlayerFighter::move() {
    const Vec2 stick = joystick->direction();
    direction = Vec3(stick.x, 0, stick.y);
    controller->move(direction * speed * Time::delta());
    // Any height that the controller's move left is dropped, which keeps the player on the ground
    // plane.
    Vec3 at = object().position();
    at.y = 0;
    object().setPosition(at);
    face(direction);
    animator->setFloat("Speed", 1);
}

void PlayerFighter::idle() {
    animator->setFloat("Speed", 0);
}

void PlayerFighter::onTriggerEnter(Collider& other) {
    if (isDead || !LevelLife::instance->isPlaying()) return;
    const std::optional<Vec3> ball = ballOf(other);
    if (!ball) return;
    fall(*ball);
    ShootingBattle::instance->lose();
}

void BotFighter::step() {
    // Bots hold still only before play; unlike the player they keep moving after it ends, unless
    // hasStoppedDodging is set.
    if (!LevelLife::instance->isReady() && !hasStoppedDodging) dodge();
}

void BotFighter::dodge() {
    decideLeft -= Time::delta();
    if (decideLeft <= 0) decide();
    const Vec3 here = object().position();
    // This comes after decide so that it overrides a dodge too: at (39, 0, 0) the course becomes
    // (-1, 0, 0). The new direction is kept, so the bot goes on inwards until its next decision.
    if (glm::length(maths::flat(here)) > kTurnBack) direction = maths::flat(-here);
    const Vec3 course = maths::normalised(direction);
    controller->move(course * speed * Time::delta());
    face(course);
    animator->setFloat("Speed", 1);
}

void BotFighter::decide() {
    const Vec3 here = object().position();
    Ref<Ball> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Collider>& found : physics::overlapSphere(here, ballSightRadius, LayerMask{kBulletLayer})) {
        const Ref<Ball> ball = found->object().get<Ball>();
        if (!ball) continue;
        // A ball flies unturned, so this drops those that lie behind the bot along z, whichever way they go.
        const Vec3 at = ball->object().position();
        if (glm::dot(ball->object().forward(), at - here) < 0) continue;
        const float distance = glm::distance(at, here);
        if (distance < best) {
            best = distance;
            nearest = ball;
        }
    }
    if (nearest) {
        const Vec3 d = nearest->direction;
        // A quarter turn from the ball's flight: for a ball going (0, 0, 1) the bot heads for (-1,
        // 0, 0). Length does not matter, as dodge normalises it.
        direction = Vec3(-d.z, 0, d.x);
    } else {
        direction = Vec3(Random::range(-1, 1), 0, Random::range(-1, 1));
    }
    decideLeft = decideSeconds;
}

void BotFighter::onTriggerEnter(Collider& other) {
    if (isDead || LevelLife::instance->isReady()) return;
    const std::optional<Vec3> ball = ballOf(other);
    if (!ball) return;
    fall(*ball);
    ShootingBattle::instance->onBotDown();
}

}  // namespace funfair::shooting_battle
