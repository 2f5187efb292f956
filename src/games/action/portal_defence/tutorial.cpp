#include "games/action/portal_defence/tutorial.h"

#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/ui_manager.h"

namespace funfair::PortalGame {

void Tutorial::initialize(PortalGameManager& gameManager) {
    portalGameManager = gameManager;
    isFirst = false;
}

void Tutorial::ActiveTutorial() {
    showTarget();
}

void Tutorial::showTarget() {
    Object& target = *targetPoint[currentStep];
    PortalGameManager::instance->player->LockTarget(*this, target);
    target.setActive(true);
    tween::scale(target, kPulse, kPulseSeconds).loops(Tween::kForever, Loop::BackAndForth);
}

void Tutorial::NextStep() {
    after(kNextStepSeconds, [this] { DelayNextStep(); });
}

void Tutorial::DelayNextStep() {
    const auto& hints = PortalGameManager::instance->portalUIManager->hand;
    if (!isFirst) {
        hints[0]->setActive(false);
        hints[1]->setActive(true);
        isFirst = true;
    }
    targetPoint[currentStep]->setActive(false);
    if (currentStep == std::ssize(targetPoint) - 1) return PortalGameManager::instance->player->ReleaseTarget();
    ++currentStep;
    showTarget();
}

}  // namespace funfair::PortalGame
