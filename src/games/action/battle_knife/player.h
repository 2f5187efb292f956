#pragma once

#include "games/action/battle_knife/fighter.h"
#include "shell/controls/joystick_variants.h"

namespace funfair::battle_knife {

/// Walks while a finger is on the stick, and throws at the nearest fighter in range once it is let go.
class Player : public Fighter {
public:
    /// Lies on the ground and points at the nearest fighter.
    Ref<Object> arrow;
    Ref<shown_until_start::ShownJoystick> joystick;
    Ref<Object> groundCheck;
    float rayLength = 0.5f;
    LayerMask groundLayer;

    void initialize(BattleKnife& manager, int index) override;
    void step() override;
    void knockOut(Ref<Object> other) override;

    void walk();
    void fall() { Fighter::fall(*groundCheck, rayLength, groundLayer); }
    void lockOn();
    void attack();
};

}  // namespace funfair::battle_knife
