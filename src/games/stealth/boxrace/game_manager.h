#pragma once

#include "engine/scene/component.h"
#include "prelude/prelude.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::boxrace {

class CameraRig;
class MiniMapCamera;
class Controls;
class Hud;
class LevelManager;
class Player;
class StartBoosters;

/// The course of one level of the box race: the pre-start panel, the countdown, the race, and its one ending, which is
/// told to the shell two seconds later. The level's life (ready behind the pre-start panel, playing, decided) is the
/// shell's `LevelLife`; the countdown is the race's own.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;

    /// From the ending to the shell's panel.
    static constexpr float kReportDelay = 2;
    static constexpr float kBoostedSpeed = 15;
    static constexpr float kMoreSeconds = 30;
    static constexpr int kMoreBots = 2;
    /// Why a level was lost, on the lose panel over its words of comfort.
    static constexpr std::string_view kCaughtReason = "THE BOSS CAUGHT YOU";
    static constexpr std::string_view kTimeUpReason = "THE TIME RAN OUT";

    /// How the level was decided, once it is.
    bool isWon = false;
    Ref<CameraRig> cameraHandle;
    Ref<LevelManager> levelManager;
    Ref<Controls> inputHandle;
    Ref<Hud> hud;
    Ref<StartBoosters> startBoosters;
    Ref<Player> player;
    Ref<MiniMapCamera> miniMapCamera;

    /// The countdown has ended.
    bool isStartGame = false;
    /// The agents of bots and boss stand, and the HUD's clocks and the camera stop; the player still walks.
    bool isPaused = false;
    /// A booster panel is open.
    bool isBoosterPanelOpen = false;
    /// The player may carry two boxes.
    bool isDoubleCarry = false;
    bool isSpeedBoosted = false;
    /// Boxes that the player carries, 0 to 2.
    int carriedCount = 0;

    void startGame();
    /// Ends the level. Only the first call of a level counts: it closes the game's panels, and the shell hears of it
    /// once. A loss says why on the lose panel: `reason`, one of the reasons above.
    void finish(bool isWin, std::string_view reason = {});
    /// At least three quarters of the level's boxes are in the green area: a loss then was a near thing.
    bool isNearlyWon() const;
    /// How many of the level's boxes are in the green area, of all: "6 OF 10 BOXES IN".
    std::string boxesInLine() const;
    bool isOver() const { return LevelLife::instance->isDecided(); }

    // The boosters.
    void doubleCarry();
    void speedUp();
    void moreTime();
    void addBots();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::boxrace
