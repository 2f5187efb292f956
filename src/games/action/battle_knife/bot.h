#pragma once

#include "games/action/battle_knife/fighter.h"

namespace funfair::battle_knife {

/// What a bot is doing.
enum class BotState { Waiting, Moving, LookingAround };

/// A bot: it walks, stops to look around, and throws at the nearest fighter that it sees, bots included.
class Bot : public Fighter {
public:
    /// False until the level starts.
    bool isAwake = false;
    /// Half the angle of what it sees while it walks, in degrees. Looking around, it sees all round.
    float viewHalfAngle = 35;
    /// Seconds left of what it is doing.
    float turnLeft = 0;
    BotState state = BotState::Waiting;
    Ref<Object> groundCheck;
    float rayLength = 0.5f;
    LayerMask groundLayer;

    void initialize(BattleKnife& manager, int index) override;
    void step() override;

    /// The level has started: it walks.
    void activate();
    /// Turns to a random heading.
    void turn();
    void refresh();
    void wander();
    void fall() { Fighter::fall(*groundCheck, rayLength, groundLayer); }
    void lockOn();
    void attack();
};

}  // namespace funfair::battle_knife
