/*
 * Leads the player through the marked points one at a time. showTarget locks the player's taps
 * onto the current point, a counted tap calls nextStep, and after a short delay the next point is
 * shown or the lock is released.
 */
#include "games/action/portal_defence/tutorial.h"

#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/screens.h"

namespace funfair::portal_defence {

void Tutorial::initialize(PortalGameManager& gameManager) {
    portalGameManager = gameManager;
    isFirst = false;
}

void Tutorial::activateTutorial() {
    showTarget();
}

void Tutorial::showTarget() {
    Object& target = *targetPoint[currentStep];
    PortalGameManager::instance->player->lockOnto(*this, target);
    target.setActive(true);
    tween::scale(target, kPulse, kPulseSeconds).loops(Tween::kForever, Loop::BackAndForth);
}

void Tutorial::nextStep() {
    after(kNextStepSeconds, [this] { nextStepAfterDelay(); });
}

void Tutorial::nextStepAfterDelay() {
    const auto& hints = PortalGameManager::instance->screens->hand;
    // The pointing hints change over once, after the first step; later steps leave them alone.
    if (!isFirst) {
        hints[0]->setActive(false);
        hints[1]->setActive(true);
        isFirst = true;
    }
    targetPoint[currentStep]->setActive(false);
    // With two points, the step at index 1 is the last: its mark is hidden and taps are free
    // again.
    if (currentStep == std::ssize(targetPoint) - 1) return PortalGameManager::instance->player->releaseTarget();
    ++currentStep;
    showTarget();
}

}  // namespace funfair::portal_defence
