/*
 * Takes a cannon through one shot and flies the ball it fires. OnActive turns and grows the
 * cannon, load prepares a hidden ball, Shoot releases it after a short aim, and InActive shrinks
 * the cannon away. isActive stays true throughout, so a second OnActive meanwhile is ignored. Once
 * released, the ball moves and destroys itself without the cannon.
 */
#include "games/action/shooting_battle/sb_cannon.h"

#include "games/action/shooting_battle/shooting_battle.h"
#include "shell/visuals/markers.h"

namespace funfair::SB {
namespace {

constexpr float kLifeSeconds = 5;
constexpr float kGrowSeconds = 0.5f;
constexpr float kMostWait = 1;
constexpr float kAimSeconds[] = {0.1f, 0.5f};
constexpr float kAfterShotSeconds = 0.5f;

}  // namespace

void Bullet::onCreate() {
    if (!collider) collider = object().get<Collider>();
}

void Bullet::onEnable() {
    collider->setEnabled(true);
    active = true;
    expiry = run(expire());
}

Routine Bullet::expire() {
    co_await seconds(kLifeSeconds);
    object().destroy();
}

void Bullet::onFrame() {
    if (active) object().setPosition(object().position() + direction * speed * Time::delta());
}

void Cannon::onEnable() {
    body->setLocalScale(0);
    isActive = false;
    if (aimLine) aimLine->setActive(false);
}

void Cannon::OnActive() {
    if (isActive) return;
    isActive = true;
    const Vec3 aim = maths::flat(ShootingBattle::instance->target->position() - object().position());
    if (maths::squaredLength(aim) > 0) object().setForward(aim);
    body->setActive(true);
    if (aimLine) aimLine->setActive(true);
    // The shot follows 0.6 to 2 seconds after OnActive: up to 1 of waiting, 0.5 of growing, then
    // 0.1 to 0.5 of aiming.
    tween::scale(*body, scale, kGrowSeconds).delay(Random::range(0, kMostWait)).onComplete({this, &Cannon::load});
}

void Cannon::load() {
    Object& ball = instantiate(bulletTemplate, object());
    bullet = ball.get<Bullet>();
    // The ball waits harmless and unseen; activating it in Shoot runs Bullet::onEnable, which
    // turns the collider on again and starts its five seconds.
    bullet->collider->setEnabled(false);
    ball.setActive(false);
    ball.setLocalPosition(posBullet->localPosition());
    ball.setLocalScale(posBullet->localScale());
    const Vec3 from = posBullet->position();
    posTarget = ShootingBattle::instance->target->position();
    posTarget.y = from.y;
    direction = maths::normalised(maths::flat(posTarget - from));
    shooting = run(Shoot());
}

Routine Cannon::Shoot() {
    Object& ball = bullet->object();
    // Leaving the cannon keeps the ball from shrinking with it or following its turn.
    ball.setParent(BulletHolder::bulletHolder);
    ball.setRotation(Quat(1, 0, 0, 0));
    bullet->direction = direction;
    co_await seconds(Random::range(kAimSeconds[0], kAimSeconds[1]));
    audioSource->play();
    if (bullet) bullet->object().setActive(true);
    bullet = {};
    co_await seconds(kAfterShotSeconds);
    InActive();
}

void Cannon::InActive() {
    tween::scale(*body, 0, kGrowSeconds).onComplete({this, [this] {
                                                         // Cleared only once the body has shrunk, so the next
                                                         // shot cannot begin halfway through.
                                                         isActive = false;
                                                         body->setActive(false);
                                                         if (aimLine) aimLine->setActive(false);
                                                     }});
}

}  // namespace funfair::SB
