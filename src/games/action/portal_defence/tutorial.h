#pragma once

#include "prelude/prelude.h"

namespace funfair::portal_defence {

class PortalGameManager;

/// Locks the taps of one wave onto marked points until a portal stands on each.
class Tutorial : public Component {
public:
    static constexpr float kNextStepSeconds = 0.35f;

    int currentStep = 0;
    bool locksRay = true;
    /// The first step has been taken.
    bool isFirst = false;
    /// Where the portals must go, in order. Hidden until their step.
    std::vector<Ref<Object>> targetPoint;
    Ref<PortalGameManager> portalGameManager;

    void initialize(PortalGameManager& gameManager);
    bool isLockingRay() const { return locksRay || currentStep == 0; }
    void activateTutorial();
    void nextStep();
    void nextStepAfterDelay();

private:
    static constexpr float kPulse = 1.5f;
    static constexpr float kPulseSeconds = 0.7f;

    void showTarget();
};

}  // namespace funfair::portal_defence
