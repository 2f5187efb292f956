#include "games/action/paper_flip/pointer.h"

#include "games/action/paper_flip/character.h"
#include "games/action/paper_flip/paper.h"

namespace funfair::FP {
namespace {

/// The dial's zones from the middle out, each up to its angle: the damage and the needle's speed there.
struct Zone {
    float upTo;
    int dame;
    float speed;
};

constexpr Zone kZones[] = {{19.2f, 50, 412}, {52.5f, 40, 206}, {PowerBar::kEdge, 30, 135}};

float sign() {
    return Random::inclusive(0, 1) == 0 ? 1.0f : -1.0f;
}

}  // namespace

Vec3 Pointer::shake(float alongX) const {
    const float s = offsetShake;
    return {Random::range(-s * alongX, s * alongX), 0, Random::range(-s, s)};
}

void Pointer::RandomPosStart() {
    randX = offsetX * sign();
    randZ = offsetZ * sign();
    posStart = {randX, offsetY, randZ};
    object().setLocalPosition(posStart);
    const Vec3 centre(0, offsetY, 0);
    path[1] = centre;
    path[0] = mid(posStart, path[1]) + shake(0.5f);
    randX = -randX;
    randZ = -randZ;
    path[3] = {randX, offsetY, randZ};
    path[2] = mid(path[1], path[3]) + shake(0.5f);
    randAxis = Random::inclusive(0, 1);
    if (randAxis == 1) {
        randZ = 0;
        path[5] = {randX, offsetY, 0};
    } else {
        randX = 0;
        path[5] = {0, offsetY, randZ};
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
    path[0] = mid(path[5], path[1]) + shake(0.5f);
    randX = -randX;
    randZ = -randZ;
    path[3] = {randX, offsetY, randZ};
    path[2] = mid(path[1], path[3]) + shake(0.5f);
    randAxis = Random::inclusive(0, 1);
    if (randAxis == 1) {
        randZ = Random::range(-offsetZ, offsetZ);
        path[5] = {randX > 0 ? offsetX : -offsetX, offsetY, randZ};
    } else {
        randX = Random::range(-offsetX, offsetX);
        path[5] = {randX, offsetY, randZ > 0 ? offsetZ : -offsetZ};
    }
    path[4] = mid(path[3], path[5]) + shake(1);
    follow();
}

void AimMark::onFrame() {
    const bool deadOn = PlayerCtrl::instance->other->paper->isDeadOn(object());
    onPaper->setActive(deadOn);
    offPaper->setActive(!deadOn);
}

void PowerBar::onEnable() {
    m_IsStop = false;
    speed = kFirstSpeed;
}

void PowerBar::onPhysicsStep() {
    if (m_IsStop) return;
    currentPoint += (isRight ? 1 : -1) * speed * Time::physicsStep();
    if (currentPoint >= kEdge) isRight = false;
    if (currentPoint <= -kEdge) isRight = true;
    m_Arrow->setLocalEuler({0, 0, currentPoint});
    readZone();
}

void PowerBar::readZone() {
    // A step can carry the needle past the edge before it turns back: there it reads the outer zone.
    const float off = std::min(std::abs(currentPoint), kEdge - 0.001f);
    float from = 0;
    for (const Zone& zone : kZones) {
        if ((from == 0 || off > from) && off < zone.upTo) {
            dame = zone.dame;
            speed = zone.speed;
            return;
        }
        from = zone.upTo;
    }
}

void PowerBar::StopRotate() {
    if (m_IsStop) return;
    m_IsStop = true;
    after(kStopSeconds, [this] {
        object().setActive(false);
        PlayerCtrl::instance->GetDame(dame);
    });
}

}  // namespace funfair::FP
