#pragma once

#include "shell/util/breakable_body.h"

namespace funfair::portal_defence {

class PortalEnemy;

/// The enemy's body: a ragdoll whose limbs fly once it has passed the portals, and the loose pieces it breaks into.
/// Its `boundingBox`, switched off, is its volume for the portals' test, and its `root` is put where it comes out.
class PortalAnimatorHandle : public BreakableBody {
public:
    Ref<PortalEnemy> enemy;
    /// It has come out of a portal and breaks on what it first touches.
    bool isRagdolling = false;

    void initialize(PortalEnemy& owner);
    /// Only the first call acts.
    void takeDamage(Vec3 hitAt);
    void breakApart(Vec3 hitAt);
    void clearPieces();

private:
    static constexpr float kPiecesSeconds = 1.5f;
};

/// On each limb: the first thing it strikes, once its body is flying free, breaks the enemy.
class PortalDamageCollider : public Component {
public:
    Ref<PortalAnimatorHandle> animatorHandle;

    void initialize(PortalAnimatorHandle& handle) { animatorHandle = handle; }
    void takeDamage(Vec3 hitAt) { animatorHandle->takeDamage(hitAt); }

private:
    void onCollisionEnter(const Collision& contact) override;
};

}  // namespace funfair::portal_defence
