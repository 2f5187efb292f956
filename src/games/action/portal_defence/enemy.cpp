/*
 * Walks a toy at the player, bites within reach, and turns the toy into a limp ragdoll once a
 * portal takes it. The level initializes it hidden, activate brings it on, and onFrame chases
 * until a portal calls interact; from then on isBroken keeps it from walking again. isActive has
 * two readers, the walk here and the catch in Portal::onFrame, so it is off during a passage and
 * on again after it. breakUp reports the end to the wave through onEnemyDie.
 */
#include "games/action/portal_defence/enemy.h"

#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/player.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::portal_defence {
void PortalEnemy::initialize(PortalLevelManager& /*levelManager*/) {
    target = PortalGameManager::instance->player;
    PortalGameManager::instance->onFinishGame.add(this, &PortalEnemy::onFinish);
    animatorHandle->initialize(*this);
    object().setActive(false);
    characterController = object().get<CharacterController>();
    ragdoll->recover();
}

void PortalEnemy::activate() {
    standOnGround(object(), kGroundProbe);
    isActive = true;
    object().setActive(true);
    spawnEffect->play();
    animatorHandle->animator().setBool("IsRun", true);
}

void PortalEnemy::onFrame() {
    // A toy that is not walking gets a distance of exactly kWarningReach. The test for the mark is
    // strict, 5 < 5 is false, and so the mark goes out before the early return.
    const bool isWalking = isActive && !isBroken;
    Player* player = target.get();
    const float distance =
        isWalking && player ? glm::distance(object().position(), player->object().position()) : kWarningReach;
    if (warning) warning->setActive(distance < kWarningReach);
    if (!isWalking) return;
    if (distance <= kBiteReach) {
        player->die();
        AudioController::instance->playOneShot("Monster Bite");
        animatorHandle->animator().crossFade("Attack", kAttackFade);
        return;
    }
    chase(*characterController, player->object().position(), speed);
}

void PortalEnemy::onFinish() {
    isActive = false;
    if (object().isActive()) animatorHandle->animator().setBool("IsRun", false);
}

// Two boxes meet when they overlap on all three axes; touching faces count. The portal it is still
// passing through is ruled out, and so is every portal after two passes.
bool PortalEnemy::intersects(const Portal& portal, const Bounds& bounds) const {
    if (currentPortal.get() == &portal || passes >= kMostPasses) return false;
    const Bounds box = animatorHandle->boundingBox->bounds();
    return glm::all(glm::lessThanEqual(box.min, bounds.max)) && glm::all(glm::lessThanEqual(bounds.min, box.max));
}

// A portal's forward is the normal of its surface, so the negative pulls the toy into the floor or
// wall. The limbs become triggers to let them sink through it, and the character controller is off
// so that the ragdoll alone moves the toy.
void PortalEnemy::interact(Portal& inPortal, Portal& outPortal) {
    isActive = false;
    isBroken = true;
    ++passes;
    characterController->setEnabled(false);
    currentPortal = inPortal;
    ragdoll->goLimp();
    setTriggers(true);
    setVelocity(-inPortal.object().forward() * kPull);
    run(pass(outPortal));
}

Routine PortalEnemy::pass(Ref<Portal> outPortal) {
    // Waits at least half a second, and longer while the exit is off. A single portal already
    // catches, so a toy may have to stay inside until the second one is placed.
    for (float left = kInsideSeconds; left > 0 || !outPortal->isActive; left -= Time::delta()) co_await nextFrame();
    Object& trunk = *animatorHandle->root;
    // One shift for every body keeps the pose: the trunk lands on the exit and the limbs stay
    // where they were around it.
    const Vec3 shift = outPortal->object().position() - trunk.position();
    for (const auto& body : animatorHandle->rigidbodies()) {
        body->object().setPosition(body->object().position() + shift);
        body->setVelocity(Vec3(0));
        body->setAngularVelocity(Vec3(0));
    }
    co_await nextFrame();
    setVelocity(outPortal->object().forward() * kThrow);
    // The limbs stay triggers a moment longer, so that the throw carries them clear of the exit's
    // surface before they collide again.
    co_await seconds(kSolidAfter);
    setTriggers(false);
    currentPortal = {};
    // Lets portals catch it again; isBroken is still set, so it does not walk.
    isActive = true;
    animatorHandle->isRagdolling = true;
}

void PortalEnemy::setTriggers(bool trigger) {
    for (const auto& collider : animatorHandle->colliders()) collider->setTrigger(trigger);
}

void PortalEnemy::setVelocity(Vec3 velocity) {
    for (const auto& body : animatorHandle->rigidbodies()) body->setVelocity(velocity);
}

void PortalEnemy::breakUp() {
    isActive = false;
    AudioController::instance->playOneShot("eff_bot_break");
    onEnemyDie();
}

}  // namespace funfair::portal_defence
