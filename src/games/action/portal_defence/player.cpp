/*
 * Turns taps into portals, and runs the player between positions. Nothing happens until
 * onStartGame sets isActive, and nothing more once the level is decided. A tap goes to lockedTap
 * while a tutorial holds a target, otherwise it lands wherever its ray meets a surface; both end
 * in place and advance portalIndex. movePath hands control to runPath, and taps are ignored until
 * the last point is reached.
 */
#include "games/action/portal_defence/player.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/portal.h"
#include "games/action/portal_defence/screens.h"
#include "games/action/portal_defence/tutorial.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::portal_defence {

void Player::initialize(PortalGameManager& gameManager) {
    isActive = false;
    gameManager.onStartGame.add(this, [this] { isActive = true; });
}

void Player::onFrame() {
    if (!isActive || LevelLife::instance->isDecided()) return;
    if (!hasPath && Input::wasPressed()) tap(Input::position());
    if (hasPath) runPath();
}

void Player::tap(Vec2 point) {
    if (lockTarget) return lockedTap(point);
    const Ray ray = playerCamera->screenPointToRay(point);
    const auto hit = physics::raycast(ray, kReach, QueryFilter(surfaceLayers).solidOnly());
    if (!hit) return;
    place(*portals[portalIndex], hit->point, hit->normal, true);
    // Goes 0, 1, 0 with two portals, so a third tap moves the first one. A tap that hits no
    // surface returns earlier and leaves the turn as it was.
    portalIndex = (portalIndex + 1) % std::ssize(portals);
    if (portalIndex == 0) PortalGameManager::instance->screens->onPairPlaced();
    animator->crossFade("ATK", kAttackFade);
}

void Player::lockedTap(Vec2 point) {
    const Ref<Camera> eye = Camera::main();
    const Vec3 target = lockTarget->position();
    const float distance = glm::distance(eye->object().position(), target);
    const Ray ray = playerCamera->screenPointToRay(point);
    // The point on the tap's ray that is as far away as the target is from the eye. It must lie
    // within half of kLockBox, 0.875, on each axis: 0.8 to the side counts, 0.9 does not.
    const Vec3 along = ray.origin + ray.direction * distance;
    if (glm::any(glm::greaterThan(glm::abs(along - target), Vec3(kLockBox / 2))) || !currentTutorial->isLockingRay()) {
        return;
    }
    const Vec3 from = eye->object().position();
    // The second ray runs from the eye through the target, not through the finger, so the portal
    // snaps to the marked place. It is placed switched off.
    if (const auto hit = physics::raycast({from, target - from}, kReach, QueryFilter(surfaceLayers).solidOnly())) {
        place(*portals[portalIndex], hit->point, hit->normal, false);
        if (++portalIndex == std::ssize(portals)) {
            for (const auto& hint : PortalGameManager::instance->screens->hand) hint->setActive(false);
            portalIndex = 0;
            // Only now do both start to catch, so that no toy enters while half of the pair is
            // missing.
            for (const auto& portal : portals) portal->isActive = true;
            PortalGameManager::instance->screens->onPairPlaced();
        }
        animator->crossFade("ATK", kAttackFade);
    }
    currentTutorial->nextStep();
}

void Player::place(Portal& portal, Vec3 point, Vec3 normal, bool on) {
    // Enemies are pulled against this direction and thrown along it, so it must point out of the
    // surface.
    portal.object().setForward(normal);
    portal.object().setPosition(point + normal * kSurfaceGap);
    portal.activate(point, on);
    const int index = static_cast<int>(std::ranges::find(portals, Ref<Portal>(portal)) - portals.begin());
    AudioController::instance->playOneShot(fmt::format("portal{}", index));
}

void Player::runPath() {
    const Vec3 to = path[pathIndex]->position();
    // The index moves on only when runTowards returns true, as the right-hand side is not
    // evaluated otherwise. The code below runs once, after the last point.
    if (!runTowards(object(), to, speed * Time::delta(), kTurnShare) || ++pathIndex < std::ssize(path)) return;
    tween::rotate(object(), maths::eulerAngles(maths::lookRotation(path.back()->forward())), kFinalTurnSeconds);
    hasPath = false;
    animator->setBool("IsRun", false);
    onComplete();
}

// The path must hold at least one point, because runPath reads path[0] on its first step. The
// portals go off here, as they belong to the position being left.
void Player::movePath(std::vector<Ref<Object>> points, Callback<> complete) {
    animator->setBool("IsRun", true);
    for (const auto& portal : portals) portal->deactivate();
    hasPath = true;
    path = std::move(points);
    onComplete = std::move(complete);
    pathIndex = 0;
}

void Player::die() {
    // An enemy that arrives once the level is over must not lose it again.
    if (isDead_ || LevelLife::instance->isDecided()) return;
    isDead_ = true;
    if (hand) hand->setActive(false);
    AudioController::instance->playOneShot("die", 1, kDieSoundDelay);
    AudioController::instance->stopMusic();
    PortalGameManager::instance->onLose();
}

void Player::lockOnto(Tutorial& tutorial, Object& target) {
    currentTutorial = tutorial;
    lockTarget = target;
}

}  // namespace funfair::portal_defence
