#pragma once

#include "games/action/perfect_match/bot.h"

namespace funfair::perfect_match {

/// Moves the bots and counts those still standing.
class Bots : public Component {
public:
    std::vector<Ref<Bot>> bots;

    /// Sends each bot that is done idling to a random tile, then lets every bot fall.
    void moveAll();
    /// Whether any bot is still out of the lose zone.
    bool isAnyStanding() const;
    /// Each bot to a tile of the target, chosen for it alone.
    void sendToGoals();
};

}  // namespace funfair::perfect_match
