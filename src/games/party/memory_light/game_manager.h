#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/party/memory_light/camera_rig.h"
#include "games/party/memory_light/character.h"
#include "games/party/memory_light/lamp.h"
#include "games/party/memory_light/step_marker.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::memory_light {

/// 3 and 1 are the order in which play uses them.

/// The whole of memory light: the lamps flash a sequence of colours, stage after stage, and the player taps them back
/// in the same order. A wrong tap loses the level at once; repeating every stage wins it.
class GameManager : public Component {
public:
    /// The longest sequence, for which there are step markers, and the most stages a level has.
    static constexpr int kLongestSequence = 6;
    static constexpr int kMostStages = 4;
    static constexpr int kColourCount = 3;
    /// How far the lamps' group rises when play starts; their posts are drawn out as far.
    static constexpr float kLampsRise = 1;

    static inline SoleInstance<GameManager> instance;

    // Wired by the template.

    Ref<Character> player;
    Ref<CameraRig> cameraRig;
    /// Every lamp; a colour may have more than one.
    std::vector<Ref<Lamp>> lamps;
    /// The lamps' group, which rises when play starts, with the upper part of each lamp's post.
    Ref<Object> lightGroup;
    Template stepPrefab;
    Ref<Object> stepHolder;
    Ref<ui::Label> stageText;
    Ref<ui::Label> tut;
    Ref<Object> inGameUi;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<ui::Button> playButton;
    Ref<Object> startScreen;
    Ref<AudioSource> audioSource;
    AudioClipPtr biteSound, winSound, loseSound;
    Ref<AudioSource> music;

    // The state of play, for the screens and the pilot to read.
    /// The sequence has been shown and the player is to repeat it; false while it is being shown.
    bool isRepeating = false;
    /// Whether a tap on a lamp counts now: while the level is played and the sequence is to be repeated.
    bool isTakingTaps() const { return LevelLife::instance->isPlaying() && isRepeating; }
    /// The step markers, one for each place of the sequence, made as they are needed and kept.
    std::vector<Ref<StepMarker>> steps;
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
    void prepareLevel();
    /// A new sequence for the stage, with its markers cleared.
    void makeStage();
    void onClickPlay();
    /// A tap on a lamp of this colour, while the player repeats.
    void onLampTapped(int _color);
    void checkStep(int _color);
    /// Moves on after a stage. True if it was the last.
    bool checkStage();
    void endGame(bool isWin);
    /// Once, on the manager's own source; nothing without a clip.
    void playSound(const AudioClipPtr& clip, float volume);

private:
    void onCreate() override;
    void onFirstFrame() override;

    Routine showLevel(float flashGap);
    Routine nextStage();
    Routine endLevel(bool isWin);
    void advance();
    void showStages(int done);

    /// The showing of a sequence, the wait before the next stage, and the end of the level.
    Task showing_, staging_, ending_;
};

}  // namespace funfair::memory_light
