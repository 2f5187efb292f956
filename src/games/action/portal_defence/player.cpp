#include "games/action/portal_defence/player.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/portal.h"
#include "games/action/portal_defence/tutorial.h"
#include "games/action/portal_defence/ui_manager.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::PortalGame {

void DrPlayer::initialize(PortalGameManager& gameManager) {
    isActive = false;
    gameManager.onStartGame.add(this, [this] { isActive = true; });
}

void DrPlayer::onFrame() {
    if (!isActive || PortalGameManager::state == State::FINISH) return;
    if (!hasPath && Input::wasPressed()) tap(Input::position());
    if (hasPath) runPath();
}

void DrPlayer::tap(Vec2 point) {
    if (lockTarget) return lockedTap(point);
    const Ray ray = playerCamera->screenPointToRay(point);
    const auto hit = physics::raycast(ray, kReach, QueryFilter(layerContact).solidOnly());
    if (!hit) return;
    place(*portals[indexPortal], hit->point, hit->normal, true);
    indexPortal = (indexPortal + 1) % std::ssize(portals);
    animator->crossFade("ATK", kAttackFade);
}

void DrPlayer::lockedTap(Vec2 point) {
    const Ref<Camera> eye = Camera::main();
    const Vec3 target = lockTarget->position();
    const float distance = glm::distance(eye->object().position(), target);
    const Ray ray = playerCamera->screenPointToRay(point);
    const Vec3 along = ray.origin + ray.direction * distance;
    if (glm::any(glm::greaterThan(glm::abs(along - target), Vec3(kLockBox / 2))) || !currentTutorial->IsLockRay()) {
        return;
    }
    const Vec3 from = eye->object().position();
    if (const auto hit = physics::raycast({from, target - from}, kReach, QueryFilter(layerContact).solidOnly())) {
        place(*portals[indexPortal], hit->point, hit->normal, false);
        if (++indexPortal == std::ssize(portals)) {
            for (const auto& hint : PortalGameManager::instance->portalUIManager->hand) hint->setActive(false);
            indexPortal = 0;
            for (const auto& portal : portals) portal->isActive = true;
        }
        animator->crossFade("ATK", kAttackFade);
    }
    currentTutorial->NextStep();
}

void DrPlayer::place(Portal& portal, Vec3 point, Vec3 normal, bool on) {
    portal.object().setForward(normal);
    portal.object().setPosition(point + normal * kSurfaceGap);
    portal.activate(point, on);
    const int index = static_cast<int>(std::ranges::find(portals, Ref<Portal>(portal)) - portals.begin());
    AudioController::instance->playOneShot(fmt::format("portal{}", index));
}

void DrPlayer::runPath() {
    const Vec3 to = path[indexPath]->position();
    if (!runTowards(object(), to, speed * Time::delta(), kTurnShare) || ++indexPath < std::ssize(path)) return;
    tween::rotate(object(), maths::eulerAngles(maths::lookRotation(path.back()->forward())), kFinalTurnSeconds);
    hasPath = false;
    animator->setBool("IsRun", false);
    onComplete();
}

void DrPlayer::MovePath(std::vector<Ref<Object>> points, Callback<> complete) {
    animator->setBool("IsRun", true);
    for (const auto& portal : portals) portal->deactivate();
    hasPath = true;
    path = std::move(points);
    onComplete = std::move(complete);
    indexPath = 0;
}

void DrPlayer::Die() {
    // An enemy that arrives once the level is over must not lose it again.
    if (isDead_ || PortalGameManager::state == State::FINISH) return;
    isDead_ = true;
    if (hand) hand->setActive(false);
    AudioController::instance->playOneShot("die", 1, kDieSoundDelay);
    AudioController::instance->stopMusic();
    PortalGameManager::instance->OnLose();
}

void DrPlayer::LockTarget(Tutorial& tutorial, Object& target) {
    currentTutorial = tutorial;
    lockTarget = target;
}

}  // namespace funfair::PortalGame
