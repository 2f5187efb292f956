#pragma once

#include "shell/base/base_mini_game_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::BHAS {

class BHAS_PlayerManager;
class BHAS_UIManager;
class BHAS_MapManager;
class BHAS_SoundManager;
class BHAS_EnemyAI;

/// The game's states.
inline constexpr int kBeforePlay = 0;
inline constexpr int kPlaying = 1;
inline constexpr int kOver = 2;

/// The course of a level: the map with its runners wandering, the play button, the countdown, and the end.
class BHAS_GameController : public BaseMiniGameManager {
public:
    static inline SoleInstance<BHAS_GameController> instance;

    Ref<BHAS_PlayerManager> playerManager;
    Ref<BHAS_UIManager> uiManager;
    Ref<BHAS_MapManager> mapManager;
    Ref<BHAS_SoundManager> soundManager;
    /// kBeforePlay, kPlaying or kOver (won or lost).
    int state = kBeforePlay;

    void startGame() override {}
    void pauseGame() override {}
    void resumeGame() override {}
    void retryGame() override {}

    /// The menu music, the map and its runners; the view looks ahead.
    void loadGame();
    /// From the play button: the play music, the countdown and the baby's input.
    void StartGame();
    /// The last runner has been caught.
    void Win();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

/// One map: its runners, the points that they wander between, where the baby starts and how long it has.
class BHAS_MapController : public Component {
public:
    std::vector<Ref<BHAS_EnemyAI>> enemyAIs;
    std::vector<Ref<Object>> enemyMovePos;
    Ref<Object> startPoint;
    /// Runners still free.
    int enemyAmount = 0;
    /// Seconds left.
    int timePlay = 60;

    /// Starts the countdown. The game controller starts it itself.
    void StartGame();
    /// The countdown: a second at a time while the game is played, standing still while the tutorial is open.
    Routine DecreaseTime();

private:
    void onFirstFrame() override;
    /// The time ran out: the loss, told to the shell a second later.
    Routine lose();

    RoutineSlot countdown;
};

/// The maps, and the one in play.
class BHAS_MapManager : public Component {
public:
    std::vector<Template> listMap;
    Ref<BHAS_MapController> curMap;

    /// The shell's level: the game's wins plus one.
    static int Level();
    /// The map of the level; past the last map, one drawn from the fifth on.
    void LoadMap();
};

}  // namespace funfair::BHAS
