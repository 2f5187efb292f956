#pragma once

#include "games/action/battle_knife/bk_character.h"

namespace funfair::BK {

/// What a bot is doing.
enum class BotState { Waiting, Moving, LookingAround };

/// A bot: it walks, stops to look around, and throws at the nearest fighter that it sees, bots included.
class BKOtherCharacter : public BKCharacter {
public:
    /// False until the level starts.
    bool isActive = false;
    /// Half the angle of what it sees while it walks, in degrees. Looking around, it sees all round.
    float angleView = 35;
    /// Seconds left of what it is doing.
    float refreshTime = 0;
    BotState state = BotState::Waiting;
    Ref<Object> groundCheck;
    float rayLength = 0.5f;
    LayerMask groundLayer;

    void initialize(BattleKnife& manager, int idx) override;
    void DoUpdate() override;

    /// The level has started: it walks.
    void activate();
    /// Turns to a random heading.
    void HandleRotate();
    void HandleRefresh();
    void HandleMoveAround();
    void HandleFalling() { BKCharacter::HandleFalling(*groundCheck, rayLength, groundLayer); }
    void HandleLockTarget();
    void HandleAttack();
};

}  // namespace funfair::BK
