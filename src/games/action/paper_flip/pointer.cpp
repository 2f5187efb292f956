/*
 * Runs the moving parts of aiming and slapping. The marker flies a chain of curved six-point
 * paths: each finished tween calls nextPath, which sets out from where the last path ended and
 * launches the next through follow. Separately, the needle swings by physics steps, and the zone
 * under it sets both its next speed and the damage that a stop hands to the player's slap.
 */
#include "games/action/paper_flip/pointer.h"

#include "games/action/paper_flip/duellist.h"
#include "games/action/paper_flip/paper.h"

namespace funfair::paper_flip {
namespace {

/// The dial's zones from the middle out, each up to its angle: the damage and the needle's speed there.
struct Zone {
    float upTo;
    int damage;
    float speed;
};

// Ordered by rising angle, because readZone takes each lower limit from the entry before; the last
// must reach kEdge, or the clamped angle would find no zone.
constexpr Zone kZones[] = {{19.2f, 50, 412}, {52.5f, 40, 206}, {PowerBar::kEdge, 30, 135}};

float sign() {
    return Random::inclusive(0, 1) == 0 ? 1.0f : -1.0f;
}

}  // namespace

Vec3 Pointer::shake(float alongX) const {
    const float s = offsetShake;
    return {Random::range(-s * alongX, s * alongX), 0, Random::range(-s, s)};
}

void Pointer::startWander() {
    wanderX = offsetX * sign();
    wanderZ = offsetZ * sign();
    wanderStart = {wanderX, offsetY, wanderZ};
    object().setLocalPosition(wanderStart);
    const Vec3 centre(0, offsetY, 0);
    // The centre stays in path[1] for good: nextPath leaves it alone, so later paths cross the
    // middle too.
    path[1] = centre;
    path[0] = mid(wanderStart, path[1]) + shake(0.5f);
    wanderX = -wanderX;
    wanderZ = -wanderZ;
    path[3] = {wanderX, offsetY, wanderZ};
    path[2] = mid(path[1], path[3]) + shake(0.5f);
    endAxis = Random::inclusive(0, 1);
    if (endAxis == 1) {
        wanderZ = 0;
        path[5] = {wanderX, offsetY, 0};
    } else {
        wanderX = 0;
        path[5] = {0, offsetY, wanderZ};
    }
    path[4] = mid(path[3], path[5]) + shake(1);
    follow();
}

void Pointer::follow() {
    float length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) length += glm::distance(path[i], path[i + 1]);
    duration = length / speed;
    tween::follow(object(), {path.begin(), path.end()}, duration, {.curved = true})
        .ease(Ease::Linear)
        .onComplete({this, &Pointer::nextPath});
}

void Pointer::nextPath() {
    // Has to come before path[5] is overwritten, since it leads from the last end point towards
    // the centre.
    path[0] = mid(path[5], path[1]) + shake(0.5f);
    wanderX = -wanderX;
    wanderZ = -wanderZ;
    path[3] = {wanderX, offsetY, wanderZ};
    path[2] = mid(path[1], path[3]) + shake(0.5f);
    endAxis = Random::inclusive(0, 1);
    if (endAxis == 1) {
        wanderZ = Random::range(-offsetZ, offsetZ);
        path[5] = {wanderX > 0 ? offsetX : -offsetX, offsetY, wanderZ};
    } else {
        wanderX = Random::range(-offsetX, offsetX);
        path[5] = {wanderX, offsetY, wanderZ > 0 ? offsetZ : -offsetZ};
    }
    path[4] = mid(path[3], path[5]) + shake(1);
    follow();
}

void AimMark::onFrame() {
    const bool deadOn = PlayerDuellist::instance->other->paper->isDeadOn(object());
    onPaper->setActive(deadOn);
    offPaper->setActive(!deadOn);
}

void PowerBar::onEnable() {
    isStopped = false;
    speed = kFirstSpeed;
}

void PowerBar::onPhysicsStep() {
    if (isStopped) return;
    needleAngle += (isSwingingRight ? 1 : -1) * speed * Time::physicsStep();
    // Each edge sets the direction outright instead of flipping it, so a needle still past the
    // edge a step later keeps heading back.
    if (needleAngle >= kEdge) isSwingingRight = false;
    if (needleAngle <= -kEdge) isSwingingRight = true;
    needle->setLocalEuler({0, 0, needleAngle});
    readZone();
}

void PowerBar::readZone() {
    // A step can carry the needle past the edge before it turns back: there it reads the outer zone.
    const float off = std::min(std::abs(needleAngle), kEdge - 0.001f);
    float from = 0;
    for (const Zone& zone : kZones) {
        // The test for zero lets a needle at exactly 0 into the first zone. At 30 degrees the
        // first entry fails, from becomes 19.2, and the second gives damage 40 and speed 206.
        if ((from == 0 || off > from) && off < zone.upTo) {
            damage = zone.damage;
            speed = zone.speed;
            return;
        }
        from = zone.upTo;
    }
}

void PowerBar::stopNeedle() {
    if (isStopped) return;
    // Freezes the reading at once: later physics steps return early, so damage can't change in the
    // half second before the slap.
    isStopped = true;
    after(kStopSeconds, [this] {
        object().setActive(false);
        PlayerDuellist::instance->slapWith(damage);
    });
}

}  // namespace funfair::paper_flip
