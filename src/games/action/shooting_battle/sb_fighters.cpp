/*
 * Moves the player and the bots, and decides what a ball does to them. onFrame() calls DoUpdate()
 * only while the fighter lives; there the player follows the joystick and a bot steers by what
 * decide() last chose. Both die the same way: onTriggerEnter() gets the ball's direction from
 * ballOf(), fall() throws the ragdoll and sets isDead, and ShootingBattle is told last, so a
 * further ball finds isDead set and is ignored.
 */
#include "games/action/shooting_battle/sb_fighters.h"

#include "engine/physics/physics.h"
#include "games/action/shooting_battle/shooting_battle.h"

namespace funfair::SB {
namespace {

constexpr float kKnock = 100;
constexpr float kStill = 1e-6f;
constexpr int kCries = 3;

}  // namespace

void Character::init() {
    isDead = false;
    stopDodge = false;
    character->setEnabled(true);
    ragdoll->recover();
}

void Character::onFrame() {
    if (!isDead) DoUpdate();
}

void Character::face(Vec3 direction) {
    direction = maths::flat(direction);
    // A flattened direction shorter than about 0.001 gives no heading, so the old one is kept.
    if (maths::squaredLength(direction) > kStill) object().setForward(direction);
}

// Empty means no ball, while a zero vector still counts as a hit: a tagged object without a Bullet
// fells the fighter, but with no push.
std::optional<Vec3> Character::ballOf(const Collider& other) {
    if (!other.object().hasTag(kBulletTag)) return {};
    const Ref<Bullet> ball = other.object().get<Bullet>();
    return ball ? ball->direction : Vec3(0);
}

void Character::fall(Vec3 direction) {
    ragdoll->goLimp();
    for (const Ref<Rigidbody>& body : ragdoll->bodies) body->addImpulse(direction * kKnock);
    ShootingBattle::instance->PlaySound(fmt::format("Die{}", Random::below(0, kCries)), 1);
    isDead = true;
    character->setEnabled(false);
}

void PlayerCtrl::onFirstFrame() {
    ragdoll->recover();
    joystick = UICtrl::instance->joystick;
}

void PlayerCtrl::DoUpdate() {
    if (ShootingBattle::instance->state != GameState::Start) return;
    if (joystick->isPointerDown) {
        HandleMovement();
    } else {
        HandleIdle();
    }
}

void PlayerCtrl::HandleMovement() {
    const Vec2 stick = joystick->direction();
    direction = Vec3(stick.x, 0, stick.y);
    character->move(direction * speed * Time::delta());
    // The move may change the height, so y is put back to 0 to keep the player on the floor.
    Vec3 at = object().position();
    at.y = 0;
    object().setPosition(at);
    face(direction);
    m_Animator->setFloat("Speed", 1);
}

void PlayerCtrl::HandleIdle() {
    m_Animator->setFloat("Speed", 0);
}

void PlayerCtrl::onTriggerEnter(Collider& other) {
    const GameState state = ShootingBattle::instance->state;
    if (isDead || state == GameState::None || state == GameState::End) return;
    const std::optional<Vec3> ball = ballOf(other);
    if (!ball) return;
    fall(*ball);
    ShootingBattle::instance->OnGameLose();
}

void BotCtrl::DoUpdate() {
    if (ShootingBattle::instance->state != GameState::None && !stopDodge) HandleDodge();
}

void BotCtrl::HandleDodge() {
    refreshTimer -= Time::delta();
    if (refreshTimer <= 0) decide();
    const Vec3 here = object().position();
    // Further than kTurnBack from the world's origin, this overrides the dodge on each frame, so
    // the bot heads back in before it may dodge again.
    if (glm::length(maths::flat(here)) > kTurnBack) direction = maths::flat(-here);
    const Vec3 course = maths::normalised(direction);
    character->move(course * speed * Time::delta());
    face(course);
    m_Animator->setFloat("Speed", 1);
}

void BotCtrl::decide() {
    const Vec3 here = object().position();
    Ref<Bullet> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Collider>& found : physics::overlapSphere(here, radiusCheck, LayerMask{kBulletLayer})) {
        const Ref<Bullet> ball = found->object().get<Bullet>();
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
        // A quarter turn from the ball's path, to step out of its line: a ball flying along (0, 0,
        // 1) sends the bot along (-1, 0, 0).
        direction = Vec3(-d.z, 0, d.x);
    } else {
        direction = Vec3(Random::range(-1, 1), 0, Random::range(-1, 1));
    }
    refreshTimer = refreshTime;
}

void BotCtrl::onTriggerEnter(Collider& other) {
    if (isDead || ShootingBattle::instance->state == GameState::None) return;
    const std::optional<Vec3> ball = ballOf(other);
    if (!ball) return;
    fall(*ball);
    ShootingBattle::instance->OnBotDie();
}

}  // namespace funfair::SB
