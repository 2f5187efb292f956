#include "games/stealth/escape/traps.h"

#include "engine/physics/collider.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/player_controller.h"

namespace funfair::escape {
namespace {

/// The spikes' warning swells to this and back, this fast.
constexpr float kThrob = 1.12f;
constexpr float kThrobSeconds = 0.12f;
/// How far the spikes sink, below their own place, and how they ease down and up.
constexpr float kSunk = -2;
constexpr Ease kSpikesEase = Ease::OutQuad;
/// The short points of the warning come up from this share of their height.
constexpr float kTipsAtFirst = 0.05f;
/// The sliding block's shake over its rest, in units and shakes a second.
constexpr float kRestShake = 0.07f;
constexpr float kRestShakesPerSecond = 24;
/// The sliding block's arrow starts at this share of its length and grows to the whole over the rest.
constexpr float kArrowAtFirst = 0.2f;
/// The sliding block eases off its rest, so that it barely stirs at first: its tell stays on until it has come this
/// far, in units, where a block that dropped its tell as it set off looked calmest just before it slid.
constexpr float kUnderway = 0.25f;
/// A biting trap's jaws quiver this far and this fast while it tells, and its rim throbs this fast.
constexpr float kQuiver = 0.05f;
constexpr float kQuiversPerSecond = 18;
constexpr float kTellThrobsPerSecond = 3;
/// The fuse's rim shrinks to this share of its size by the time the spikes start up.
constexpr float kBurntFuse = 0.2f;

}  // namespace

void BearTrap::onTriggerEnter(Collider& /*other*/) {
    tween::rotateLocal(object(), {170, 0, 0}, 0.1f);
}

void SnapTell::onFirstFrame() {
    for (const Ref<Collider>& part : object().getAllInChildren<Collider>()) {
        if (part->object().hasTag("trap")) bite_.include(part->bounds());
    }
    for (const Ref<Object>& jaw : jaws) jawsAt_.push_back(jaw->localPosition());
    if (tell) tell->setActive(false);
}

bool SnapTell::isBitten(Vec3 feet) const {
    return feet.x >= bite_.min.x - reach && feet.x <= bite_.max.x + reach && feet.z >= bite_.min.z - reach &&
           feet.z <= bite_.max.z + reach;
}

void SnapTell::onFrame() {
    const MapController* game = MapController::instance.get();
    const PlayerController* player = game ? game->player.get() : nullptr;
    bool isNear = false;
    if (player && !bite_.isEmpty() && !player->isDead && !player->isWin && !game->isWaitingToStart) {
        const Vec3 feet = player->object().position();
        // The walk as the feet have gone over the last frame, whatever moved them.
        const Vec3 walk = hasLastFeet_ && Time::delta() > 0 ? maths::flat(feet - lastFeet_) / Time::delta() : Vec3(0);
        lastFeet_ = feet;
        hasLastFeet_ = true;
        const Vec3 side(kEdge, 0, kEdge);
        isNear = feet.x >= bite_.min.x - reach - side.x && feet.x <= bite_.max.x + reach + side.x &&
                 feet.z >= bite_.min.z - reach - side.z && feet.z <= bite_.max.z + reach + side.z;
        constexpr int kSteps = 14;
        for (int step = 1; step <= kSteps && !isNear; ++step) {
            isNear = isBitten(feet + walk * (kLookAhead * static_cast<float>(step) / kSteps));
        }
    } else {
        hasLastFeet_ = false;
    }
    isTelling_ = isNear;
    toldFor_ = isNear ? toldFor_ + Time::delta() : 0;
    if (tell) {
        tell->setActive(isNear);
        const float throb = 1 + 0.06f * std::sin(toldFor_ * kTellThrobsPerSecond * 2 * glm::pi<float>());
        tell->setLocalScale({throb, 1, throb});
    }
    for (std::size_t i = 0; i < jaws.size() && i < jawsAt_.size(); ++i) {
        const float phase = toldFor_ * kQuiversPerSecond * 2 * glm::pi<float>() + static_cast<float>(i);
        const Vec3 quiver = isNear ? Vec3(std::sin(phase), 0.5f + 0.5f * std::sin(phase * 1.3f), 0) * kQuiver : Vec3(0);
        jaws[i]->setLocalPosition(jawsAt_[i] + quiver);
    }
}

void BearTrapEscape::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Player") && animator) animator->setTrigger("On");
}

void BoxingGlove::punch() {
    tween::scaleX(*spring, 1, speed).ease(Ease::Linear).delay(delay);
    tween::moveLocalX(*boxing, kPunchX, speed)
        .ease(Ease::Linear)
        .delay(delay)
        .onComplete({this, &BoxingGlove::retract});
}

void BoxingGlove::retract() {
    tween::scaleX(*spring, 0.1f, speed).ease(Ease::Linear).delay(delay);
    tween::moveLocalX(*boxing, kRestX, speed).ease(Ease::Linear).delay(delay).onComplete({this, &BoxingGlove::punch});
}

void BoxingGlove::onFrame() {
    if (!lane || !boxing) return;
    // How far out the glove stands, 0 drawn back and 1 at the end of its punch.
    const float out = std::clamp((boxing->localPosition().x - kRestX) / (kPunchX - kRestX), 0.0f, 1.0f);
    beatFor_ += Time::delta();
    const float beat = 0.5f + 0.5f * std::cos(beatFor_ * kLaneBeats * 2 * glm::pi<float>());
    const float waiting = kLaneFaint + (1 - kLaneFaint) * beat;
    lane->tint = lane->tint.withAlpha(waiting + (1 - waiting) * out);
}

void SlidingTrap::onFirstFrame() {
    if (!isMoving) return;
    if (moveFromLeft) {
        moveRight();
    } else {
        moveLeft();
    }
}

void SlidingTrap::warn(float way) {
    restX_ = object().localPosition().x;
    isTelling_ = true;
    if (tell) tell->setActive(true);
    if (calm) calm->setActive(false);
    if (arrow) {
        arrow->setActive(true);
        arrow->setLocalPosition({way * std::abs(arrow->localPosition().x), arrow->localPosition().y, 0});
        arrow->setLocalEuler({0, way > 0 ? 0.0f : 180.0f, 0});
        arrow->setLocalScale({kArrowAtFirst, 1, 1});
        growing_.kill();
        growing_ = tween::scaleX(*arrow, 1, delay).ease(Ease::Linear);
    }
    if (look) {
        shaking_.kill();
        look->setLocalPosition(Vec3(0));
        shaking_ = tween::shakePosition(
            *look, delay + speed,
            {.strength = Vec3(kRestShake, 0, kRestShake), .perSecond = kRestShakesPerSecond, .fadeOut = false});
    }
}

void SlidingTrap::watchSetOff() {
    if (isTelling_ && std::abs(object().localPosition().x - restX_) >= kUnderway) setOff();
}

void SlidingTrap::setOff() {
    isTelling_ = false;
    growing_.kill();
    shaking_.kill();
    if (look) look->setLocalPosition(Vec3(0));
    if (tell) tell->setActive(false);
    if (calm) calm->setActive(true);
    if (arrow) arrow->setActive(false);
}

void SlidingTrap::moveRight() {
    warn(1);
    tween::moveLocalX(object(), object().localPosition().x + movementRange, speed)
        .ease(Ease::InOutQuad)
        .delay(delay)
        .onUpdate({this, &SlidingTrap::watchSetOff})
        .onComplete({this, &SlidingTrap::moveLeft});
}

void SlidingTrap::moveLeft() {
    warn(-1);
    tween::moveLocalX(object(), object().localPosition().x - movementRange, speed)
        .ease(Ease::InOutQuad)
        .delay(delay)
        .onUpdate({this, &SlidingTrap::watchSetOff})
        .onComplete({this, &SlidingTrap::moveRight});
}

void SwingingTrap::swingOut() {
    const Vec3 to = isStamping ? Vec3(endAngle, 0, 0) : Vec3(0, 0, endAngle);
    tween::rotateLocal(object(), to, swingSeconds)
        .ease(Ease::InOutSine)
        .delay(delaySeconds)
        .onComplete({this, &SwingingTrap::swingBack});
}

void SwingingTrap::swingBack() {
    Vec3 to(0, 0, -endAngle);
    if (isOneWay) to = isStamping ? Vec3(startAngle, 0, 0) : Vec3(0, 0, startAngle);
    tween::rotateLocal(object(), to, swingSeconds)
        .ease(Ease::InOutSine)
        .delay(delaySeconds)
        .onComplete({this, &SwingingTrap::swingOut});
}

void SpikeBall::onFirstFrame() {
    if (isRolling && body) body->setVelocity({0, 0, speed});
}

float SpikeStatic::tipsUpAfter() const {
    // Where the eased rise brings the tops up to the floor, found by halving: the ease only climbs.
    const float share = std::clamp(1 - pointHeight / -kSunk, 0.0f, 1.0f);
    float low = 0, high = 1;
    for (int i = 0; i < 20; ++i) {
        const float middle = (low + high) / 2;
        (eased(kSpikesEase, middle) < share ? low : high) = middle;
    }
    return high * speed;
}

void SpikeStatic::lower() {
    tween::moveLocalY(object(), kSunk, speed).delay(delay).ease(kSpikesEase).onComplete({this, &SpikeStatic::raise});
    // The points are under the floor by then, and the warning stays on until they are up again.
    if (warning) after(std::max(delay + speed + tipsUpAfter() - kWarnAhead, 0.0f), [this] { warn(); });
    if (fuse) after(delay, [this] { burnFuse(); });
}

void SpikeStatic::burnFuse() {
    fuse->setActive(true);
    fuse->setLocalScale(Vec3(1));
    burning_.kill();
    burning_ = tween::scale(*fuse, {kBurntFuse, 1, kBurntFuse}, speed).ease(Ease::Linear);
}

void SpikeStatic::warn() {
    warning->setActive(true);
    warning->setLocalScale(Vec3(1));
    throbbing_.kill();
    throbbing_ = tween::scale(*warning, kThrob, kThrobSeconds).loops(-1, Loop::BackAndForth);
    if (!tips) return;
    // Whole as the points themselves come up to the floor, which they then take over.
    tips->setActive(true);
    tips->setLocalScale({1, kTipsAtFirst, 1});
    growing_.kill();
    growing_ = tween::scale(*tips, Vec3(1), kWarnAhead).ease(Ease::Linear);
}

void SpikeStatic::raise() {
    burning_.kill();
    if (fuse) fuse->setActive(false);
    tween::moveLocalY(object(), 0, speed).ease(kSpikesEase).onComplete({this, &SpikeStatic::risen});
}

void SpikeStatic::risen() {
    throbbing_.kill();
    growing_.kill();
    if (warning) warning->setActive(false);
    if (tips) tips->setActive(false);
    lower();
}

void RotateTrap::onFrame() {
    if (spinAxis < 1 || spinAxis > 3) return;
    const int axis = spinAxis - 1;
    Vec3 turn(0);
    turn[axis] = speed * Time::delta();
    object().rotateLocal(turn);
    float angle = object().localEuler()[axis];
    if (angle < 0) angle += 360;
    if (isReversed && angle > 180 && speed > 0) {
        speed = -speed;
    } else if (angle < 2 && speed < 0) {
        speed = -speed;
    }
}

void TrapMovement::onFrame() {
    if (points.empty()) return;
    const Vec3 here = object().position();
    const Vec3& point = points[nextPoint % points.size()];
    const Vec3 goal(point.x, here.y, point.z);
    if (glm::distance(here, point) > 0.1f) {
        const Vec3 to = goal - here;
        const float step = speed * Time::delta();
        object().setPosition(glm::length(to) <= step ? goal : here + glm::normalize(to) * step);
    } else {
        nextPoint = nextPoint + 1 < static_cast<int>(points.size()) ? nextPoint + 1 : 0;
    }
}

}  // namespace funfair::escape
