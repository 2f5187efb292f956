#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/action/run_away/ra_camera.h"
#include "games/action/run_away/ra_imposter.h"
#include "games/action/run_away/ra_level_controller.h"
#include "games/action/run_away/ra_player.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::RA {

enum class GameState { Waiting, Playing, Over };

/// The course of a level: the start screen, twenty seconds of running from the pursuers' bites, and a win at the wall
/// or a loss at the first bite that lands.
class RunAway : public Component {
public:
    static inline SoleInstance<RunAway> instance;

    /// Seconds that a level lasts.
    static constexpr float kLevelSeconds = 20;

    GameState gameState = GameState::Waiting;
    /// The three pursuers, in lane order.
    std::vector<Ref<RAImposter>> imposters;
    Ref<RAPlayer> player;
    Ref<RACamera> cameraHandle;
    /// The environments, played in turn.
    std::vector<Template> environments;
    Ref<RALevelController> currentLevel;
    /// Until the next attack order.
    float attackTime = 0;
    /// Left to run.
    float levelTime = 0;
    /// The wall that the pursuers run into at a win.
    Ref<Object> endObstacle;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    /// The panel of play, with the clock.
    Ref<Object> inGameUi;
    /// How to swipe.
    Ref<Object> ingameTutorial;
    /// Says at 00:00 that the level is won: the run to the wall and the dance that follow take no more input.
    Ref<Object> escapedBanner;
    Ref<ui::Label> timeText;
    /// The effects, by name, which play whatever the player's switches say.
    Ref<AudioManager> sounds;
    Ref<ui::Button> btnStart;
    Ref<Object> startObj;

    /// Ready for the play button.
    void InitializeGame();
    void OnClickStart();
    /// Ends play, with the scene of a win or a loss and then its report.
    void EndGame(bool isWin);

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void onFrame() override;

    void orderAttacks();
    void countDown();
    void showTime();
    Routine IEStartGame();
    Routine IEEndGame(bool isWin);
    Routine IEWin();
    Routine IELose();

    Ref<ui::Button> btnHome;
    Task starting;
};

}  // namespace funfair::RA
