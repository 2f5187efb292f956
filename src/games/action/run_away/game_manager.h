#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/action/run_away/camera_rig.h"
#include "games/action/run_away/pursuer.h"
#include "games/action/run_away/runner.h"
#include "games/action/run_away/track_scroller.h"
#include "shell/level/level_life.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::run_away {

/// The course of a level: the start screen, twenty seconds of running from the pursuers' bites, and a win at the wall
/// or a loss at the first bite that lands.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;

    /// Seconds that a level lasts.
    static constexpr float kLevelSeconds = 20;
    /// The three pursuers, in lane order.
    std::vector<Ref<Pursuer>> imposters;
    Ref<Runner> player;
    Ref<CameraRig> cameraHandle;
    /// The environments, played in turn.
    std::vector<Template> environments;
    Ref<TrackScroller> currentLevel;
    /// Until the next attack order.
    float attackTime = 0;
    /// Left to run.
    float levelTime = 0;
    /// The wall that the pursuers run into at a win.
    Ref<Object> endObstacle;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    /// The panel of play, with the clock.
    Ref<Object> inGameUi;
    /// How to swipe.
    Ref<Object> ingameTutorial;
    /// Says at 00:00 that the level is won: the run to the wall and the dance that follow take no more input.
    Ref<Object> escapedBanner;
    Ref<ui::Label> timeText;
    /// The effects, by name, which play whatever the player's switches say.
    Ref<AudioManager> sounds;
    Ref<ui::Button> startButton;
    Ref<Object> startScreen;

    /// Ready for the play button.
    void initializeGame();
    void onClickStart();
    /// Ends play, with the scene of a win or a loss and then its report.
    void endGame(bool isWin);

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void onFrame() override;

    void orderAttacks();
    void countDown();
    void showTime();
    Routine startLevel();
    Routine endLevel(bool isWin);
    Routine showWin();
    Routine showLoss();

    Ref<ui::Button> homeButton;
    Task starting;
};

}  // namespace funfair::run_away
