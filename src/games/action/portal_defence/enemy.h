#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "games/action/portal_defence/portal.h"

namespace funfair::PortalGame {

class DrPlayer;
class PortalEnemy;
class PortalLevelManager;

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

/// A toy that walks at the player, until it walks into a portal and is thrown out of the other.
class PortalEnemy : public PortalObject {
public:
    /// Within this the player is caught.
    static constexpr float kBiteReach = 1.5f;

    Ref<PortalAnimatorHandle> animatorHandle;
    Ref<CharacterController> characterController;
    Ref<DrPlayer> target;
    /// The portal it last went into, until it has come out.
    Ref<Portal> currentPortal;
    float speed = 1;
    bool isDeath = false;
    Event<> onEnemyDie;
    Ref<ParticleSystem> spawnFX;

    /// Hidden, with its limbs following its clips, until its sub-wave comes.
    void Initialize(PortalLevelManager& levelManager);
    /// Stands it on the ground below and sets it walking.
    void Active();
    void ActiveRagdoll(bool status);
    bool IsIntersects(const Portal& portal, const Bounds& bounds) const override;
    void Interact(Portal& inPortal, Portal& outPortal) override;
    void Death();
    void Clear() { animatorHandle->ClearFracture(); }

private:
    static constexpr float kGroundProbe = 2;
    static constexpr float kPull = 5;
    static constexpr float kThrow = 9;
    static constexpr float kInsideSeconds = 0.5f;
    static constexpr float kSolidAfter = 0.2f;
    static constexpr float kAttackFade = 0.1f;

    void onFrame() override;
    void onFinish();
    void setTriggers(bool trigger);
    void setVelocity(Vec3 velocity);
    Routine pass(Ref<Portal> outPortal);
};

}  // namespace funfair::PortalGame
