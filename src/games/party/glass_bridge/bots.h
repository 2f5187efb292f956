#pragma once

#include <functional>

#include "games/party/glass_bridge/bot.h"
#include "shell/util/sole_instance.h"

namespace funfair::glass_bridge {

/// The sixteen toys that cross with the player: it spawns them at the start, starts them one after another, and at
/// the end of the level shoots those that never left the start.
class Bots : public Component {
public:
    static inline SoleInstance<Bots> instance;

    /// Builds a bot in the look of this number.
    std::function<void(Object&, int)> botTemplate;
    /// Where they may stand at the start: at least sixteen.
    std::vector<Ref<Object>> spawnPoints;
    std::vector<Ref<Bot>> bots;
    int botCount = 16;
    /// The level has ended for the bots: none starts again.
    bool isEnded = false;

    /// Starts every bot on its way.
    void startAll();
    /// Once for each level.
    void endAll();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    Routine shootThoseAtTheStart();

    Task end_;
};

}  // namespace funfair::glass_bridge
