/*
 * Swaps a dying enemy's body for loose pieces and throws them apart. TakeDamage runs this once,
 * which hides the body, and then tells the enemy of its death; a timer later destroys the pieces
 * and switches the enemy off.
 */
#include "games/action/path_shooter/animator_handle.h"

#include "games/action/path_shooter/enemy.h"

namespace funfair::VanTorTab {
namespace {

constexpr float kBurstRadius = 10;

}  // namespace

Animator& VantorTabAnimatorHandle::animator() {
    // Looked up on first use and kept, inactive children included.
    if (!animator_) animator_ = object().getInChildren<Animator>(Search::IncludeInactive);
    return *animator_;
}

std::vector<Ref<Rigidbody>>& VantorTabAnimatorHandle::rigidbodies() {
    if (!rigidbodies_) rigidbodies_ = object().getAllInChildren<Rigidbody>(Search::IncludeInactive);
    return *rigidbodies_;
}

std::vector<Ref<Collider>>& VantorTabAnimatorHandle::colliders() {
    if (!colliders_) colliders_ = object().getAllInChildren<Collider>(Search::IncludeInactive);
    return *colliders_;
}

void VantorTabAnimatorHandle::TakeDamage(Vec3 pos) {
    if (isDead) return;
    isDead = true;
    EnableFracture(pos);
    enemy->Death();
}

void VantorTabAnimatorHandle::EnableFracture(Vec3 /*pos*/) {
    Object& pieces = *fractureRoot;
    // The pieces take the body's place and heading before they are switched on, so they appear
    // where it stood.
    pieces.setPosition(root->position());
    pieces.setForward(root->forward());
    pieces.setActive(true);
    // The pieces are pushed against the way the enemy faces, on top of the burst from the root.
    const Vec3 back = -maths::normalised(enemy->object().forward());
    for (const auto& body : pieces.getAllInChildren<Rigidbody>()) {
        body->addExplosion(static_cast<float>(Random::inclusive(15, 24)), root->position(), kBurstRadius,
                           Random::range(0.25f, 1), ForceMode::Impulse);
        body->addImpulse(back * static_cast<float>(Random::inclusive(25, 39)));
    }
    object().setActive(false);
    after(kPiecesSeconds, [this] { ClearFracture(); });
}

void VantorTabAnimatorHandle::ClearFracture() {
    if (fractureRoot) fractureRoot->destroy();
    enemy->object().setActive(false);
}

}  // namespace funfair::VanTorTab
