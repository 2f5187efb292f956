#include "games/stealth/escape/guard.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"
#include "shell/shell.h"

namespace funfair::escape {
namespace {

constexpr float kFade = 0.1f;
constexpr int kRangedModels = 5;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kTurnSeconds = 0.2f;
/// The fill of a coming turn's outline: how see-through at first and at the turn, and how often it beats a second.
constexpr float kTellFaint = 0.34f;
constexpr float kTellFull = 0.55f;
constexpr float kTellBeats = 4;
/// Degrees within which a patrol keeps the turn it has begun.
constexpr float kSameWay = 0.5f;
/// A bitten guard's body lies this long; once it is down, which its fall takes, it sinks this deep into the floor.
constexpr float kBodySeconds = 2;
constexpr float kFallSeconds = 0.7f;
constexpr float kSinkDepth = 0.9f;
/// The shot leaves the blaster at this height and meets the player's chest; it is seen this long once fired.
constexpr float kBlasterHeight = 1.5f;
constexpr float kChestHeight = 1.1f;
constexpr float kShotSeconds = 0.8f;
/// The width of the aiming line, against the fired shot's.
constexpr float kAimWidth = 0.3f;

float wrapped(float degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void Guard::onFirstFrame() {
    const int index = Random::below(0, static_cast<int>(looks.size()));
    model_ = instantiate(looks[index], object());
    animator = model_->getInChildren<Animator>();
    isChasing = false;
    nextPoint = 0;
    isRanged = index < kRangedModels;
    pace = 1;
    target = MapController::instance->player;
    // As far as the bite reaches, so that the ring and not only the cone shows how near the guard the player may come
    // before it is bitten, whichever way it looks.
    if (biteRing) biteRing->setLocalScale({target->attackRange, 1, target->attackRange});
    if (coneRenderer) coneCalm_ = coneRenderer->tint;
    setDrawLimit(0);
    if (deathMark) deathMark->setActive(false);
    // The shot takes the colour of the guard's fur, so that a catch reads as this guard's, where a white line looked
    // like the player's own cream bite.
    const Ref<MeshRenderer> fur = animator->object().get<MeshRenderer>();
    const Ref<MeshRenderer> beam = shot ? shot->get<MeshRenderer>() : Ref<MeshRenderer>();
    if (fur && beam) beam->tint = fur->tint;
    // The ring's dots too, so that it reads as this guard's and apart from the saw's groove.
    if (const Ref<MeshRenderer> dots = biteRing ? biteRing->getInChildren<MeshRenderer>() : Ref<MeshRenderer>();
        fur && dots) {
        dots->tint = fur->tint;
    }
    if (strikeReach) {
        strikeReach->find("Ranged")->setActive(isRanged);
        strikeReach->find("Melee")->setActive(!isRanged);
        strikeReach->setActive(false);
    }
    if (route && fur) {
        for (const Ref<MeshRenderer>& part : route->getAllInChildren<MeshRenderer>()) part->tint = fur->tint;
    }
}

void Guard::onFrame() {
    if (isDead) return;
    aim();
    lookForTarget();
    tintCone();
    if (mode == GuardMode::Chase) {
        patrolStep();
        advancePoint();
        tellOfTurn();
        if (target->isDead && !running_.isRunning()) running_ = run(keepRunning());
    }
    // A chasing guard is not bitten; how near it may come before it strikes shows from the moment it sees the player.
    if (biteRing) biteRing->setActive(!isChasing);
    if (strikeReach) strikeReach->setActive(isDetected || isChasing);
    animator->setFloat("Speed", pace);
}

bool Guard::isInCone(float bearing, float yaw, float halfAngle) {
    const float low = wrapped(yaw - halfAngle);
    float high = wrapped(yaw + halfAngle);
    if (high > 360) high -= 360;
    return (bearing > low && (high < low || bearing < high)) || (bearing <= low && high < low && bearing < high);
}

void Guard::lookForTarget() {
    // Once the level is won the guards see no more and their gauges empty, where one that turned to the winner in the
    // lift's doorway filled red and read as a catch.
    if (target->isWin) {
        isDetected = false;
        aimLeft = 0;
        if (!isChasing) setDrawLimit(0);
        return;
    }
    if (isChasing) return;
    const Vec3 here = object().position();
    const Vec3 there = target->object().position();
    const float apart = glm::distance(here, there);
    const Vec3 way = apart > 0.00001f ? (there - here) / apart : Vec3(0);
    isWallBetween = physics::raycast({here + axis::up, way}, apart, wallLayer).has_value();
    if (target->isDead || target->isRevive || isWallBetween) return;

    distance = apart;
    bearing = wrapped(glm::degrees(std::atan2(there.x - here.x, there.z - here.z)));
    const float yaw = wrapped(maths::yawOf(object().forward()));
    if (distance < maxDistance && isInCone(bearing, yaw, viewAngle)) {
        pace = isRanged ? 1 : 0;
        if (!isDetected) {
            isDetected = true;
            aimLeft = aimSeconds;
        }
    } else {
        isDetected = false;
        aimLeft = 0;
        pace = 1;
        setDrawLimit(0);
    }
}

void Guard::aim() {
    if (aimLeft > 0) {
        aimLeft -= Time::delta();
        setDrawLimit((aimSeconds - aimLeft) / aimSeconds * kFullGauge);
    }
    if (aimLeft >= 0 || !isDetected || target->isDead || target->isRevive) return;
    pace = 2;
    isChasing = true;
    turning_.kill();

    const Vec3 here = object().position();
    const Vec3 to = maths::flat(target->object().position() - here);
    if (glm::length(to) < strikeRange()) {
        isDetected = false;
        if (glm::length(to) > 0.0001f) object().setRotation(maths::lookRotation(to));
        animator->crossFade("Attack", kFade);
        if (!isRanged) AudioController::instance->playOneShot("punch", 1);
        striking_.stop();
        striking_ = run(strike());
        return;
    }
    if (glm::length(to) > 0.0001f) object().setRotation(maths::lookRotation(glm::normalize(to)));
    object().setPosition(here + object().forward() * speed * 5.0f * Time::delta());
}

Routine Guard::strike() {
    // The player's camera turns to frame this guard with the player, so that what hits them is in sight.
    target->watchStrike(object());
    float left = kStrikeSeconds;
    while (left > 0) {
        if (isRanged) aimShot(kAimWidth);
        co_await nextFrame();
        left -= Time::delta();
    }
    aimLeft = 0;
    if (isRanged) {
        aimShot(1);
        if (shotFlash) shotFlash->play();
        after(kShotSeconds, [this] {
            if (shot) shot->setActive(false);
        });
    }
    catchTarget();
    isChasing = false;
}

void Guard::aimShot(float width) {
    if (!shot) return;
    const Vec3 from = object().position() + Vec3(0, kBlasterHeight, 0);
    const Vec3 to = target->object().position() + Vec3(0, kChestHeight, 0);
    const float length = glm::distance(from, to);
    if (length < 0.01f) return;
    shot->setActive(true);
    shot->setPosition(from);
    shot->setRotation(maths::lookRotation((to - from) / length));
    shot->setLocalScale({width, width, length});
}

void Guard::patrolStep() {
    if (isChasing || pace == 0 || isDead || mode == GuardMode::Idle || patrol.empty()) return;
    const Vec3 here = object().position();
    const Vec3& point = patrol[nextPoint % patrol.size()];
    const Vec3 goal(point.x, here.y, point.z);
    const Vec3 to = goal - here;
    const float step = speed * Time::delta();
    object().setPosition(glm::length(to) <= step ? goal : here + glm::normalize(to) * step);
    if (maths::flatDistance(goal, here) <= 0.0001f) return;
    // A tween made in this frame has not yet moved, so one started anew every frame would never turn the guard, and
    // it would walk one way with its cone pointing another: the turn starts again only when the way changes.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const bool isTurningThatWay = turning_.isRunning() && std::abs(yaw - turningTo_) < kSameWay;
    if (isTurningThatWay || std::abs(maths::deltaAngle(maths::yawOf(object().forward()), yaw)) < kSameWay) return;
    turning_.kill();
    turningTo_ = yaw;
    turning_ = tween::rotate(object(), {0, yaw, 0}, kTurnSeconds);
}

void Guard::tellOfTurn() {
    if (!turnTell) return;
    bool isNear = false;
    float nextYaw = 0;
    float turn = 0;
    if (!isChasing && !isDead && pace > 0 && !target->isWin && patrol.size() >= 2) {
        const Vec3 here = object().position();
        const Vec3& point = patrol[nextPoint % patrol.size()];
        const Vec3& after = patrol[(nextPoint + 1) % patrol.size()];
        const float left = maths::flatDistance(point, here);
        const float yawNow = maths::yawOf(maths::flat(point - here));
        nextYaw = maths::yawOf(maths::flat(after - point));
        turn = maths::deltaAngle(yawNow, nextYaw);
        // Only a real turn, and not the last steps of a walk that goes on the same way.
        isNear = left / std::max(speed, 0.01f) <= kTurnLead && left > 0.05f &&
                 std::abs(maths::deltaAngle(yawNow, nextYaw)) > 30;
    }
    turnTell->setActive(isNear);
    if (!isNear) {
        toldTurnFor_ = 0;
        return;
    }
    turnTell->setPosition(object().position() + Vec3(0, 0.05f, 0));
    turnTell->setRotation(maths::euler({0, nextYaw, 0}));
    if (turnTellArrow) turnTellArrow->setLocalScale(Vec3(turn < 0 ? -1.0f : 1.0f, 1, 1));
    if (!turnTellFill) return;
    // Fainter at first and fuller as the turn comes, beating a few times a second so that the eye catches it.
    const float soon = std::clamp(toldTurnFor_ / kTurnLead, 0.0f, 1.0f);
    const float beat = 0.5f + 0.5f * std::cos(toldTurnFor_ * kTellBeats * 2 * glm::pi<float>());
    turnTellFill->tint =
        turnTellFill->tint.withAlpha((kTellFaint + (kTellFull - kTellFaint) * soon) * (0.6f + 0.4f * beat));
    // The edge beats with it, from half seen to whole, so that it reads as what is coming and not as a mark that lies
    // on the floor.
    if (turnTellEdge) turnTellEdge->tint = turnTellEdge->tint.withAlpha(0.5f + 0.5f * beat);
    toldTurnFor_ += Time::delta();
}

void Guard::advancePoint() {
    if (patrol.empty()) return;
    if (maths::flatDistance(object().position(), patrol[nextPoint]) < 0.1f) {
        nextPoint = nextPoint + 1 < static_cast<int>(patrol.size()) ? nextPoint + 1 : 0;
    }
}

Routine Guard::keepRunning() {
    co_await seconds(1);
    pace = 1;
    setDrawLimit(0);
}

void Guard::die() {
    if (isDead || target->isDead) return;
    isDead = true;
    if (turnTell) turnTell->setActive(false);
    running_.stop();
    striking_.stop();
    turning_.kill();
    if (shot) shot->setActive(false);
    if (hit) hit->play();
    animator->crossFade("Death Backward", kFade);
    if (awareRegion) awareRegion->setActive(false);
    if (biteRing) biteRing->setActive(false);
    if (route) route->setActive(false);
    if (strikeReach) strikeReach->setActive(false);
    AudioController::instance->playOneShot("Enemydeath", 1);
    target->shakeCamera();
    // As soon as it is down, the body sinks into the floor, fast at first, so that it reads as out of the way: lying
    // whole under the feet of a player who walked on, it looked like something the player was stuck on.
    if (model_) {
        tween::moveLocalY(*model_, -kSinkDepth, kBodySeconds - kFallSeconds).delay(kFallSeconds).ease(Ease::OutQuad);
    }
    after(kBodySeconds, [this] { hideModel(); });
}

void Guard::hideModel() {
    if (model_) model_->setActive(false);
}

void Guard::catchTarget() {
    target->die(Loss::Caught);
}

void Guard::tintCone() {
    if (!coneRenderer) return;
    const bool isSeeing = (isDetected || isChasing) && !target->isDead;
    const float full = std::clamp(gauge / kFullGauge, 0.0f, 1.0f);
    coneRenderer->tint =
        isSeeing ? kSeenTint.mixed(kCaughtTint, isChasing ? 1.0f : full).withAlpha(coneCalm_.a) : coneCalm_;
    if (coneThroughRenderer) coneThroughRenderer->tint = coneRenderer->tint;
}

void Guard::setDrawLimit(float value) {
    gauge = value;
    if (!viewCone) return;
    viewCone->object().setActive(value > 0);
    viewCone->viewRadius = maxDistance * std::clamp(value / kFullGauge, 0.0f, 1.0f);
}

}  // namespace funfair::escape
