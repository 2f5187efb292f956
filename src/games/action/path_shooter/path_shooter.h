#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::path_shooter {

class SavedUpgrades;
class Player;
class LevelLoader;
class Hud;

/// The root of the game: it sets one level up, starts it when the player asks, and reports how it ended.
class PathShooterGame : public Component {
public:
    /// The number of the level to play, from 1. Every win raises it.
    static constexpr StoredLevel kLevel{{"vtlv_xd", 1}};

    static inline SoleInstance<PathShooterGame> instance;

    Ref<Player> player;
    Ref<LevelLoader> levelManager;
    Ref<Hud> hud;
    Ref<SavedUpgrades> upgrades;

    /// Play starts.
    Event<> onStartGame;
    /// A level is being set up.
    Event<> onResetGame;
    /// The enemies stop running. Nothing raises it, since the state already freezes them.
    Event<> onFinishGame;

    static int level() { return kLevel.get(); }
    static void setLevel(int level) { kLevel.set(level); }

    /// Starts the level that waits in `Menu`, and does nothing in any other state, so that no level starts twice.
    void startGame();
    void onWin();
    void onLose();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    /// The home button leaves with the level's end, before the shell's panel comes.
};

}  // namespace funfair::path_shooter
