/*
 * Breaks a flying enemy into loose pieces on its first contact with anything but itself. Each
 * limb's collider reports to the one handle they share, which bursts the pieces, hides the body
 * and then tells the enemy to break up.
 */
#include "games/action/portal_defence/animator_handle.h"

#include "games/action/portal_defence/enemy.h"

namespace funfair::portal_defence {
namespace {

constexpr float kBurstForce = 5;
constexpr float kBurstRadius = 5;
constexpr float kBurstLift = 2;

}  // namespace

void PortalAnimatorHandle::initialize(PortalEnemy& owner) {
    enemy = owner;
    for (const auto& limb : root->parent()->getAllInChildren<PortalDamageCollider>(Search::IncludeInactive)) {
        limb->initialize(*this);
    }
}

void PortalAnimatorHandle::takeDamage(Vec3 hitAt) {
    if (isDead) return;
    // Set before the rest, since several limbs can strike at nearly the same moment and each
    // reports its own hit.
    isDead = true;
    breakApart(hitAt);
    enemy->breakUp();
}

void PortalAnimatorHandle::breakApart(Vec3 /*hitAt*/) {
    const Vec3 at = root->position();
    // Shown before the search below, which does not ask for inactive objects.
    Object& pieces = showPieces();
    for (const auto& body : pieces.getAllInChildren<Rigidbody>()) {
        body->addExplosion(kBurstForce, at, kBurstRadius, kBurstLift, ForceMode::Impulse);
    }
    object().setActive(false);
    // The enemy holds the timer, as this object has just been switched off.
    enemy->after(kPiecesSeconds, [this] { clearPieces(); });
}

void PortalAnimatorHandle::clearPieces() {
    if (fractureRoot) fractureRoot->destroy();
}

void PortalDamageCollider::onCollisionEnter(const Collision& contact) {
    if (!animatorHandle || !animatorHandle->isRagdolling) return;
    // Its own limbs touch one another as it tumbles.
    if (contact.other.object().isWithin(animatorHandle->object())) return;
    takeDamage(object().position());
}

}  // namespace funfair::portal_defence
