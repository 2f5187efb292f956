#pragma once

#include "shell/util/breakable_body.h"

namespace funfair::PortalGame {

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
    void TakeDamage(Vec3 pos);
    void EnableFracture(Vec3 pos);
    void ClearFracture();

private:
    static constexpr float kPiecesSeconds = 1.5f;
};

/// On each limb: the first thing it strikes, once its body is flying free, breaks the enemy.
class PortalDamageCollider : public Component {
public:
    Ref<PortalAnimatorHandle> animatorHandle;

    void initialize(PortalAnimatorHandle& handle) { animatorHandle = handle; }
    void TakeDamage(Vec3 pos) { animatorHandle->TakeDamage(pos); }

private:
    void onCollisionEnter(const Collision& contact) override;
};

}  // namespace funfair::PortalGame
