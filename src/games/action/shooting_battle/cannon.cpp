/*
 * Fires cannonballs in a chain of steps: popUp() turns and grows the cannon, load() prepares a
 * hidden ball and fixes its direction, shoot() shows it after a short wait, and shrinkAway() ends
 * the turn. Showing the ball is what launches it, as its onEnable() starts the flight and the five
 * seconds it has. From popUp() to the end takes between 1.6 and 3 seconds.
 */
#include "games/action/shooting_battle/cannon.h"

#include "games/action/shooting_battle/shooting_battle.h"
#include "shell/visuals/markers.h"

namespace funfair::shooting_battle {
namespace {

constexpr float kLifeSeconds = 5;
constexpr float kGrowSeconds = 0.5f;
constexpr float kMostWait = 1;
constexpr float kAimSeconds[] = {0.1f, 0.5f};
constexpr float kAfterShotSeconds = 0.5f;

}  // namespace

void Ball::onCreate() {
    if (!collider) collider = object().get<Collider>();
}

void Ball::onEnable() {
    collider->setEnabled(true);
    isFlying = true;
    expiry_ = run(expire());
}

Routine Ball::expire() {
    co_await seconds(kLifeSeconds);
    object().destroy();
}

void Ball::onFrame() {
    if (isFlying) object().setPosition(object().position() + direction * speed * Time::delta());
}

void Cannon::onEnable() {
    body->setLocalScale(0);
    isBusy = false;
    if (aimLine) aimLine->setActive(false);
}

void Cannon::popUp() {
    if (isBusy) return;
    // Set before the random delay, so a second call during the wait is turned away too.
    isBusy = true;
    const Vec3 aim = maths::flat(ShootingBattle::instance->target->position() - object().position());
    // A target straight above or below leaves no level direction to face, so the old one is kept.
    if (maths::squaredLength(aim) > 0) object().setForward(aim);
    body->setActive(true);
    if (aimLine) aimLine->setActive(true);
    tween::scale(*body, scale, kGrowSeconds).delay(Random::range(0, kMostWait)).onComplete({this, &Cannon::load});
}

void Cannon::load() {
    Object& ball = instantiate(ballTemplate, object());
    loadedBall = ball.get<Ball>();
    loadedBall->collider->setEnabled(false);
    ball.setActive(false);
    // The ball is still a child of the cannon here, as the muzzle is, so local values can be
    // copied across.
    ball.setLocalPosition(muzzle->localPosition());
    ball.setLocalScale(muzzle->localScale());
    const Vec3 from = muzzle->position();
    aimPoint = ShootingBattle::instance->target->position();
    aimPoint.y = from.y;
    // Fixed now: a target that moves before the shot is not followed.
    direction = maths::normalised(maths::flat(aimPoint - from));
    shooting_ = run(shoot());
}

Routine Cannon::shoot() {
    Object& ball = loadedBall->object();
    // Taken off the cannon so that it does not turn or shrink with it.
    ball.setParent(BulletHolder::bulletHolder);
    ball.setRotation(Quat(1, 0, 0, 0));
    loadedBall->direction = direction;
    co_await seconds(Random::range(kAimSeconds[0], kAimSeconds[1]));
    audioSource->play();
    if (loadedBall) loadedBall->object().setActive(true);
    loadedBall = {};
    co_await seconds(kAfterShotSeconds);
    shrinkAway();
}

void Cannon::shrinkAway() {
    tween::scale(*body, 0, kGrowSeconds).onComplete({this, [this] {
                                                         // Freed only when fully shrunk, so a new popUp()
                                                         // cannot overlap the shrinking.
                                                         isBusy = false;
                                                         body->setActive(false);
                                                         if (aimLine) aimLine->setActive(false);
                                                     }});
}

}  // namespace funfair::shooting_battle
