#include "shell/util/ragdoll.h"

namespace funfair {
namespace {

/// The trunk's spin for each unit of the speed it is thrown at.
constexpr float kTumble = 12;

}  // namespace

void Ragdoll::goLimp(Vec3 velocity) {
    isLimp_ = true;
    if (animator) animator->setEnabled(false);
    for (const Ref<Rigidbody>& body : bodies) {
        body->setKinematic(false);
        body->setRotationFrozen(false);
        if (velocity != Vec3(0)) body->setVelocity(velocity);
    }
    if (velocity != Vec3(0) && !bodies.empty()) {
        bodies.front()->setAngularVelocity(glm::cross(axis::up, velocity) * kTumble);
    }
}

void Ragdoll::recover() {
    isLimp_ = false;
    for (const Ref<Rigidbody>& body : bodies) body->setKinematic(true);
    if (animator) animator->setEnabled(true);
}

}  // namespace funfair
