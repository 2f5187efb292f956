#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/party/memory_light/ml_camera.h"
#include "games/party/memory_light/ml_character.h"
#include "games/party/memory_light/ml_light_ball.h"
#include "games/party/memory_light/ml_step.h"
#include "shell/util/sole_instance.h"

namespace funfair::ML {

/// 3 and 1 are the order in which play uses them.
enum class GameState { reset = 0, Repeating = 1, Ended = 2, Showing = 3 };

/// The whole of memory light: the lamps flash a sequence of colours, stage after stage, and the player taps them back
/// in the same order. A wrong tap loses the level at once; repeating every stage wins it.
class MemoryLight : public Component {
public:
    /// The longest sequence, for which there are step markers, and the most stages a level has.
    static constexpr int kLongestSequence = 6;
    static constexpr int kMostStages = 4;
    static constexpr int kColourCount = 3;

    static inline SoleInstance<MemoryLight> instance;

    // Wired by the template.

    Ref<MLCharacter> player;
    Ref<MLCamera> mlCamera;
    /// Every lamp; a colour may have more than one.
    std::vector<Ref<MLLightBall>> lightBalls;
    /// The lamps' group, which rises when play starts.
    Ref<Object> lightGroup;
    Template stepPrefab;
    Ref<Object> stepHolder;
    Ref<ui::Label> stageText;
    Ref<ui::Label> tut;
    Ref<Object> inGameUi;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<ui::Button> btnPlay;
    Ref<Object> startObj;
    Ref<AudioSource> audioSource;
    AudioClipPtr biteSound, winSound, loseSound;
    Ref<AudioSource> music;

    // The state of play, for the screens and the pilot to read.

    GameState gameState = GameState::reset;
    /// The step markers, one for each place of the sequence, made as they are needed and kept.
    std::vector<Ref<MLStep>> steps;
    /// The colours of this stage.
    std::vector<int> stepLevel;
    /// How many of them the player has repeated.
    int currentStep = 0;
    /// From 1.
    int currentStage = 1;

    /// The length of each stage's sequence, and how many stages there are: stored, and kept in range when read.
    static int lightCount();
    static void setLightCount(int count);
    static int stageCount();
    static void setStageCount(int count);

    /// Back to the first stage, with the camera at the start screen's view.
    void PreLevel();
    /// A new sequence for the stage, with its markers cleared.
    void GenStage();
    void OnClickPlay();
    /// A tap on a lamp of this colour, while the player repeats.
    void OnLightClick(int _color);
    void CheckStep(int _color);
    /// Moves on after a stage. True if it was the last.
    bool CheckStage();
    void EndGame(bool isWin);
    /// Once, on the manager's own source; nothing without a clip.
    void PlaySound(const AudioClipPtr& clip, float volume);

private:
    void onCreate() override;
    void onFirstFrame() override;

    Routine ShowLevel(float timeDelay);
    Routine nextStage();
    Routine IEEndGame(bool isWin);
    void advance();
    void showStages(int done);

    /// The showing of a sequence, the wait before the next stage, and the end of the level.
    Task showing_, staging_, ending_;
};

}  // namespace funfair::ML
