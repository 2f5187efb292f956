#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::VanTorTab {

class DataManager;
class VT_Player;
class VantorTabLevelManager;
class VantorTabUIManager;

/// Every step of the player, the gun and the enemies waits for `PLAYING`.
enum class GameState { MENU, PLAYING, FINISH };

/// The root of the game: it sets one level up, starts it when the player asks, and reports how it ended.
class VantorTabGameManager : public Component {
public:
    /// The number of the level to play, from 1. Every win raises it.
    static constexpr StoredLevel kLevel{{"vtlv_xd", 1}};

    static inline SoleInstance<VantorTabGameManager> instance;
    static inline GameState gameState = GameState::MENU;

    Ref<VT_Player> player;
    Ref<VantorTabLevelManager> levelManager;
    Ref<VantorTabUIManager> vantorTabUIManager;
    Ref<DataManager> dataManager;

    /// Play starts.
    Event<> onStartGame;
    /// A level is being set up.
    Event<> onResetGame;
    /// The enemies stop running. Nothing raises it, since the state already freezes them.
    Event<> onFinishGame;

    static int Level() { return kLevel.get(); }
    static void setLevel(int level) { kLevel.set(level); }
    static bool isPlaying() { return gameState == GameState::PLAYING; }

    /// Starts the level that waits in `MENU`, and does nothing in any other state, so that no level starts twice.
    void StartGame();
    void OnWin();
    void OnLose();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    /// The home button leaves with the level's end, before the shell's panel comes.
};

}  // namespace funfair::VanTorTab
