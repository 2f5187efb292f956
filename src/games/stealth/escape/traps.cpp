#include "games/stealth/escape/traps.h"

#include "engine/physics/collider.h"

namespace funfair::Escape {

void BearTrap::onTriggerEnter(Collider& /*other*/) {
    tween::rotateLocal(object(), {170, 0, 0}, 0.1f);
}

void BearTrapEscape::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Player") && ani) ani->setTrigger("On");
}

void ObjectBoxing::Punch() {
    tween::scaleX(*spring, 1, speed).ease(Ease::Linear).delay(delay);
    tween::moveLocalX(*boxing, -0.076f, speed).ease(Ease::Linear).delay(delay).onComplete({this, &ObjectBoxing::stop});
}

void ObjectBoxing::stop() {
    tween::scaleX(*spring, 0.1f, speed).ease(Ease::Linear).delay(delay);
    tween::moveLocalX(*boxing, 0.056f, speed).ease(Ease::Linear).delay(delay).onComplete({this, &ObjectBoxing::Punch});
}

void ObjectMove::onFirstFrame() {
    if (!moving) return;
    if (moveFromLeft) {
        MoveRight();
    } else {
        MoveLeft();
    }
}

void ObjectMove::MoveRight() {
    tween::moveLocalX(object(), object().localPosition().x + movementRange, speed)
        .ease(Ease::InOutQuad)
        .delay(delay)
        .onComplete({this, &ObjectMove::MoveLeft});
}

void ObjectMove::MoveLeft() {
    tween::moveLocalX(object(), object().localPosition().x - movementRange, speed)
        .ease(Ease::InOutQuad)
        .delay(delay)
        .onComplete({this, &ObjectMove::MoveRight});
}

void ObjectShake::SlideRight() {
    const Vec3 to = isStamping ? Vec3(angleTarget, 0, 0) : Vec3(0, 0, angleTarget);
    tween::rotateLocal(object(), to, timeARound)
        .ease(Ease::InOutSine)
        .delay(timeDelay)
        .onComplete({this, &ObjectShake::SlideLeft});
}

void ObjectShake::SlideLeft() {
    Vec3 to(0, 0, -angleTarget);
    if (oneDir) to = isStamping ? Vec3(angleBegin, 0, 0) : Vec3(0, 0, angleBegin);
    tween::rotateLocal(object(), to, timeARound)
        .ease(Ease::InOutSine)
        .delay(timeDelay)
        .onComplete({this, &ObjectShake::SlideRight});
}

void SpikeBall::onFirstFrame() {
    if (isRoll && body) body->setVelocity({0, 0, speed});
}

void SpikeStatic::Down() {
    tween::moveLocalY(object(), -2, speed).delay(delay).onComplete({this, &SpikeStatic::Up});
}

void SpikeStatic::Up() {
    tween::moveLocalY(object(), 0, speed).onComplete({this, &SpikeStatic::Down});
}

void RotateTrap::onFrame() {
    if (rotateXYZ < 1 || rotateXYZ > 3) return;
    const int axis = rotateXYZ - 1;
    Vec3 turn(0);
    turn[axis] = speed * Time::delta();
    object().rotateLocal(turn);
    float angle = object().localEuler()[axis];
    if (angle < 0) angle += 360;
    if (isFlipRot && angle > 180 && speed > 0) {
        speed = -speed;
    } else if (angle < 2 && speed < 0) {
        speed = -speed;
    }
}

void TrapMovement::onFrame() {
    if (movePoss.empty()) return;
    const Vec3 here = object().position();
    const Vec3& point = movePoss[nextMovePos % movePoss.size()];
    const Vec3 goal(point.x, here.y, point.z);
    if (glm::distance(here, point) > 0.1f) {
        const Vec3 to = goal - here;
        const float step = speed * Time::delta();
        object().setPosition(glm::length(to) <= step ? goal : here + glm::normalize(to) * step);
    } else {
        nextMovePos = nextMovePos + 1 < static_cast<int>(movePoss.size()) ? nextMovePos + 1 : 0;
    }
}

}  // namespace funfair::Escape
