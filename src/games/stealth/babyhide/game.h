#pragma once

#include "shell/base/base_mini_game_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::babyhide {

class PlayerManager;
class Screens;
class MapManager;
class SoundManager;
class Runner;

/// The course of a level: the map with its runners wandering, the play button, the countdown, and the end. Where the
/// level is in its life (ready, playing, decided) is the shell's `LevelLife`.
class GameController : public BaseMiniGameManager {
public:
    static inline SoleInstance<GameController> instance;

    Ref<PlayerManager> playerManager;
    Ref<Screens> uiManager;
    Ref<MapManager> mapManager;
    Ref<SoundManager> soundManager;

    void startGame() override {}
    void pauseGame() override {}
    void resumeGame() override {}
    void retryGame() override {}

    /// The menu music, the map and its runners; the view looks ahead.
    void loadGame();
    /// From the play button: the play music, the countdown and the baby's input.
    void play();
    /// The last runner has been caught: the level is won at once and told to the shell this much later.
    void win();
    static constexpr float kWinBeatSeconds = 1.2f;

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

/// One map: its runners, the points that they wander between, where the baby starts and how long it has.
class MapController : public Component {
public:
    std::vector<Ref<Runner>> runners;
    std::vector<Ref<Object>> wanderPoints;
    Ref<Object> startPoint;
    /// Runners still free.
    int runnersLeft = 0;
    /// Seconds left.
    int secondsLeft = 60;

    /// What the lose panel says: that the time ran out, and how many of the toys were caught before it did.
    static std::string timeUpReason(int caught, int total);

    /// Starts the countdown. The game controller starts it itself.
    void play();
    /// The countdown: a second at a time while the game is played, standing still while the tutorial is open.
    Routine countDown();

private:
    void onFirstFrame() override;
    /// The time ran out: the loss, told to the shell a second later.
    Routine lose();

    RoutineSlot countdown_;
};

/// The maps, and the one in play.
class MapManager : public Component {
public:
    std::vector<Template> maps;
    Ref<MapController> currentMap;

    /// The shell's level: the game's wins plus one.
    static int level();
    /// The map of the level; past the last map, one drawn from the fifth on.
    void loadMap();
};

}  // namespace funfair::babyhide
