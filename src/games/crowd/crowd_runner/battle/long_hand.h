#pragma once

#include <vector>

#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::crowd_runner::battle {

/// A body whose arms stretch out to strike whoever it aims at, and spring back.
class LongHand : public AIAnimator {
public:
    std::vector<Ref<Object>> hand;
    std::string activeSound;

    void playAttackAnimation() override;
    /// The arms come back; the target takes the blow.
    void scaleBack();
    void deactivateCharacter() override;
};

}  // namespace funfair::crowd_runner::battle
