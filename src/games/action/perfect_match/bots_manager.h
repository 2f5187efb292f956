#pragma once

#include "games/action/perfect_match/bot_character.h"

namespace funfair::FallGuys {

/// Moves the bots and counts those still standing.
class BotsManager : public Component {
public:
    std::vector<Ref<BotCharacter>> m_ListBot;

    /// Sends each bot that is done idling to a random tile, then lets every bot fall.
    void UpdateBotsMove();
    /// Whether any bot is still out of the lose zone.
    bool CheckHaveBot() const;
    /// Each bot to a tile of the target, chosen for it alone.
    void BotsMoveToGoal();
};

}  // namespace funfair::FallGuys
