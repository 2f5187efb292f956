#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/action/portal_defence/animator_handle.h"
#include "games/action/portal_defence/portal.h"
#include "shell/util/ragdoll.h"

namespace funfair::portal_defence {

class Player;
class PortalLevelManager;

/// A toy that walks at the player, until it walks into a portal and is thrown out of the other.
class PortalEnemy : public PortalObject {
public:
    /// Within this the player is caught.
    static constexpr float kBiteReach = 1.5f;
    /// A toy thrown back into a portal passes once more; after that the portals let it fall, and it breaks on what it
    /// lands on, so that a floor portal where the other throws toys never bounces one to and fro without end.
    static constexpr int kMostPasses = 2;

    Ref<PortalAnimatorHandle> animatorHandle;
    Ref<Ragdoll> ragdoll;
    Ref<CharacterController> characterController;
    Ref<Player> target;
    /// The portal it last went into, until it has come out.
    Ref<Portal> currentPortal;
    float speed = 1;
    bool isBroken = false;
    /// How many times it has gone through.
    int passes = 0;
    Event<> onEnemyDie;
    Ref<ParticleSystem> spawnEffect;
    /// A mark over its head while it is near enough to catch the player soon.
    Ref<Object> warning;

    /// Hidden, with its limbs following its clips, until its sub-wave comes.
    void initialize(PortalLevelManager& levelManager);
    /// Stands it on the ground below and sets it walking.
    void activate();
    bool intersects(const Portal& portal, const Bounds& bounds) const override;
    void interact(Portal& inPortal, Portal& outPortal) override;
    void breakUp();
    void clear() { animatorHandle->clearPieces(); }

private:
    /// Within this it shows its warning: a few seconds of walking from the player.
    static constexpr float kWarningReach = 5;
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

}  // namespace funfair::portal_defence
