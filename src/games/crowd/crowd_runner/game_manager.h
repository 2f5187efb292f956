#pragma once

#include <array>

#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

enum class GameState { Menu, InGame, EndGame };
enum class BattleState { None, Prepare, Fight, finish };
enum class GameMode { Normal, Backward };

class DataManager;
class UiManager;
class CrowdController;
class LevelController;
class EndingDefend;
namespace battle {
class BattleController;
}  // namespace battle

/// The course of the game: it loads the saves, builds each level, starts the run, and holds the states that every part
/// of the game reads.
class GameManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<GameManager> instance;

    static inline GameState gameState = GameState::Menu;
    static inline BattleState battleState = BattleState::None;
    static inline GameMode gameMode = GameMode::Normal;
    /// Raised when the grid battle is to begin.
    static inline Event<> onBattleStart;
    /// A developer's switch: while it is on, every level is built as a normal road that ends in a grid battle. It lasts
    /// until the app quits and is never stored.
    static inline bool normalRoads = false;

    Ref<DataManager> dataManager;
    Ref<UiManager> uiManager;
    Ref<CrowdController> crowdController;
    Ref<LevelController> levelController;
    /// The road, the crowd and the camera rig.
    Ref<Object> mainGame;

    static void switchGameState(GameState state) { gameState = state; }
    static void switchBattleState(BattleState state) { battleState = state; }
    static void setGameMode(GameMode mode) { gameMode = mode; }

    void backToMainGame();
    void playMiniGame();
    /// Builds the level of the shell's level number, with the crowd waiting at its start under the menu.
    void createLevel();
    /// The press on the start area.
    void startLevel();
    void startBattle();
    /// The three numbers of "cf_gameplay_mode"; missing ones are 0.
    static std::array<int, 3> configuredNumbers();

    /// The map that the level number plays.
    static int mapOf(int level);
    /// Where what the game drops or lets go of is kept, so that it goes with the game.
    Object& root() { return object(); }

private:
    void onFirstFrame() override;
};

/// At the end of the road: the first runner to enter it begins the last fight.
class BattleTrigger : public Component {
public:
    /// Set on normal roads only.
    Ref<battle::BattleController> battleController;
    Ref<EndingDefend> endingDefend;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::crowd_runner
