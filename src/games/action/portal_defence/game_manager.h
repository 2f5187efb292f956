#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::portal_defence {

class Player;
class Portal;
class PortalLevelManager;
class Screens;

/// The root of the game: it sets one level up, lets the play button start it, and reports how it ended.
class PortalGameManager : public Component {
public:
    /// The number of the level to play, from 1. Every win raises it.
    static constexpr StoredLevel kLevel{{"ptlv_xd", 1}};

    static inline SoleInstance<PortalGameManager> instance;

    Ref<Player> player;
    Ref<PortalLevelManager> levelManager;
    Ref<Screens> screens;
    /// The player's pair.
    std::vector<Ref<Portal>> portals;

    /// Play starts.
    Event<> onStartGame;
    /// The level is lost: every enemy stops.
    Event<> onFinishGame;

    static int storedLevel() { return kLevel.get(); }
    static void setLevel(int level) { kLevel.set(level); }

    void startGame() { onStartGame(); }
    void onWin();
    void onLose();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::portal_defence
