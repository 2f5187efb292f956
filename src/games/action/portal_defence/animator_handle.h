#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::PortalGame {

class PortalEnemy;

/// The enemy's body: a ragdoll whose limbs fly once it has passed the portals, and the loose pieces it breaks into.
class PortalAnimatorHandle : public Component {
public:
    /// The enemy's volume for the portal test; switched off, so that only its extent counts.
    Ref<Collider> boundingBox;
    /// The body's trunk: it is put where the enemy comes out.
    Ref<Object> root;
    /// Pieces with bodies, hidden until the enemy breaks apart. It must not lie below the handle.
    Ref<Object> fractureRoot;
    Ref<PortalEnemy> enemy;
    /// It has come out of a portal and breaks on what it first touches.
    bool isRagdolling = false;
    bool isDead = false;

    Animator& animator();
    std::vector<Ref<Rigidbody>>& rigidbodies();
    /// The limbs' colliders, not the bounding box.
    std::vector<Ref<Collider>>& colliders();

    void Initialize(PortalEnemy& owner);
    /// Only the first call acts.
    void TakeDamage(Vec3 pos);
    void EnableFracture(Vec3 pos);
    void ClearFracture();

private:
    static constexpr float kPiecesSeconds = 1.5f;

    Ref<Animator> animator_;
    std::optional<std::vector<Ref<Rigidbody>>> rigidbodies_;
    std::optional<std::vector<Ref<Collider>>> colliders_;
};

/// On each limb: the first thing it strikes, once its body is flying free, breaks the enemy.
class PortalDamageCollider : public Component {
public:
    Ref<PortalAnimatorHandle> animatorHandle;

    void Initialize(PortalAnimatorHandle& handle) { animatorHandle = handle; }
    void TakeDamage(Vec3 pos) { animatorHandle->TakeDamage(pos); }

private:
    void onCollisionEnter(const Collision& contact) override;
};

}  // namespace funfair::PortalGame
