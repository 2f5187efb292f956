/*
 * Runs a guard that patrols, fills a gauge while the player is in view, then chases and kills.
 * Each frame, Shoot spends the sight time before CheckTarget looks again, and a guard in Chase
 * mode then patrols. m_timeShoot links the two: zero is rest, positive is sight time still to run,
 * and negative, with isDetected set, lets Shoot chase and start the strike coroutine. isChasing
 * holds off sight and patrol until the strike has landed. GoDie stops the coroutines and the turn,
 * and isDie makes onFrame return at once from then on.
 */
#include "games/stealth/escape/enemy.h"

#include "engine/physics/physics.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "shell/shell.h"

namespace funfair::Escape {
namespace {

constexpr float kFade = 0.1f;
constexpr int kRangedModels = 5;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kTurnSeconds = 0.2f;

// Adds one full turn, so it mends angles down to -360 only and leaves those above 360 as they are;
// isInCone brings those back itself.
float wrapped(float degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void Enemy::onFirstFrame() {
    const int index = Random::below(0, static_cast<int>(characters.size()));
    model_ = instantiate(characters[index], object());
    animator = model_->getInChildren<Animator>();
    isChasing = false;
    nextPosIndex = 0;
    cam = index < kRangedModels;
    moveAmount = 1;
    target = MapController::instance->player;
    setDrawLimit(0);
    if (deathObj) deathObj->setActive(false);
}

void Enemy::onFrame() {
    if (isDie) return;
    Shoot();
    CheckTarget();
    if (typeEnemies == TypeEnemies::Chase) {
        Movement();
        NextPosition();
        if (target->isDead && !running_.isRunning()) running_ = run(IE_Running());
    }
    animator->setFloat("Speed", moveAmount);
}

// The cone may straddle 0 degrees, in which case high falls below low and either side of the seam
// counts. With yaw 10 and halfAngle 40, low is 330 and high is 50: bearing 340 passes the first
// test and 20 the second, while 200 fails both.
bool Enemy::isInCone(float bearing, float yaw, float halfAngle) {
    const float low = wrapped(yaw - halfAngle);
    float high = wrapped(yaw + halfAngle);
    if (high > 360) high -= 360;
    return (bearing > low && (high < low || bearing < high)) || (bearing <= low && high < low && bearing < high);
}

void Enemy::CheckTarget() {
    if (isChasing) return;
    const Vec3 here = object().position();
    const Vec3 there = target->object().position();
    const float apart = glm::distance(here, there);
    const Vec3 way = apart > 0.00001f ? (there - here) / apart : Vec3(0);
    checkWall = physics::raycast({here + axis::up, way}, apart, wallLayer).has_value();
    if (target->isDead || target->isRevive || checkWall) return;

    distance = apart;
    angles = wrapped(glm::degrees(std::atan2(there.x - here.x, there.z - here.z)));
    const float yaw = wrapped(maths::yawOf(object().forward()));
    if (distance < maxDistance && isInCone(angles, yaw, angleView)) {
        moveAmount = cam ? 1 : 0;
        // The time is loaded on the first frame of sight only; loading it in every frame would
        // keep the gauge from filling.
        if (!isDetected) {
            isDetected = true;
            m_timeShoot = timeShoot;
        }
    } else {
        isDetected = false;
        m_timeShoot = 0;
        moveAmount = 1;
        setDrawLimit(0);
    }
}

void Enemy::Shoot() {
    if (m_timeShoot > 0) {
        m_timeShoot -= Time::delta();
        setDrawLimit((timeShoot - m_timeShoot) / timeShoot * kFullGauge);
    }
    if (m_timeShoot >= 0 || !isDetected || target->isDead || target->isRevive) return;
    moveAmount = 2;
    isChasing = true;
    turning_.kill();

    const Vec3 here = object().position();
    const Vec3 to = maths::flat(target->object().position() - here);
    if (glm::length(to) < strikeRange()) {
        // m_timeShoot stays negative through the strike, so clearing isDetected is what keeps
        // Shoot from starting another strike in the next frame.
        isDetected = false;
        if (glm::length(to) > 0.0001f) object().setRotation(maths::lookRotation(to));
        animator->crossFade("Attack", kFade);
        if (!cam) AudioController::instance->playOneShot("punch", 1);
        striking_.stop();
        striking_ = run(strike());
        return;
    }
    if (glm::length(to) > 0.0001f) object().setRotation(maths::lookRotation(glm::normalize(to)));
    object().setPosition(here + object().forward() * speed * 5.0f * Time::delta());
}

Routine Enemy::strike() {
    float left = kStrikeSeconds;
    while (left > 0) {
        co_await nextFrame();
        left -= Time::delta();
    }
    m_timeShoot = 0;
    TargetDie();
    isChasing = false;
}

void Enemy::Movement() {
    if (isChasing || moveAmount == 0 || isDie || typeEnemies == TypeEnemies::Idle || posMoves.empty()) return;
    const Vec3 here = object().position();
    const Vec3& point = posMoves[nextPosIndex % posMoves.size()];
    const Vec3 goal(point.x, here.y, point.z);
    const Vec3 to = goal - here;
    const float step = speed * Time::delta();
    // The last step lands on the goal instead of passing it, which also keeps a zero vector out of
    // normalize.
    object().setPosition(glm::length(to) <= step ? goal : here + glm::normalize(to) * step);
    if (maths::flatDistance(goal, here) > 0.0001f) {
        turning_.kill();
        turning_ = tween::rotate(object(), {0, glm::degrees(std::atan2(to.x, to.z)), 0}, kTurnSeconds);
    }
}

void Enemy::NextPosition() {
    if (posMoves.empty()) return;
    if (maths::flatDistance(object().position(), posMoves[nextPosIndex]) < 0.1f) {
        nextPosIndex = nextPosIndex + 1 < static_cast<int>(posMoves.size()) ? nextPosIndex + 1 : 0;
    }
}

Routine Enemy::IE_Running() {
    co_await seconds(1);
    moveAmount = 1;
    setDrawLimit(0);
}

void Enemy::GoDie() {
    if (isDie || target->isDead) return;
    isDie = true;
    running_.stop();
    // A strike still counting down must not kill the player after its guard has died.
    striking_.stop();
    turning_.kill();
    if (hit) hit->play();
    animator->crossFade("Death Backward", kFade);
    if (awareRegion) awareRegion->setActive(false);
    AudioController::instance->playOneShot("Enemydeath", 1);
    target->CameraShake();
    after(2, [this] { SetActiveAnim(); });
}

void Enemy::SetActiveAnim() {
    if (model_) model_->setActive(false);
}

void Enemy::TargetDie() {
    target->Death(false);
}

void Enemy::setDrawLimit(float value) {
    drawLimit = value;
    if (!fillImage) return;
    fillImage->object().setActive(value > 0);
    // A gauge at 5 of 10 with maxDistance 10 gives a fan of radius 5.
    fillImage->viewRadius = maxDistance * std::clamp(value / kFullGauge, 0.0f, 1.0f);
}

}  // namespace funfair::Escape
