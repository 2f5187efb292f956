#pragma once

#include "games/action/battle_knife/bk_character.h"
#include "shell/controls/joystick_variants.h"

namespace funfair::BK {

/// Walks while a finger is on the stick, and throws at the nearest fighter in range once it is let go.
class BKPlayer : public BKCharacter {
public:
    /// Lies on the ground and points at the nearest fighter.
    Ref<Object> arrow;
    Ref<IG::IGJoystick> joystick;
    Ref<Object> groundCheck;
    float rayLength = 0.5f;
    LayerMask groundLayer;

    void initialize(BattleKnife& manager, int idx) override;
    void DoUpdate() override;
    void Die(Ref<Object> other) override;

    void HandleMovement();
    void HandleFalling() { BKCharacter::HandleFalling(*groundCheck, rayLength, groundLayer); }
    void HandleLockTarget();
    void HandleAttack();
};

}  // namespace funfair::BK
