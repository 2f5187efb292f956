#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "games/action/shooting_battle/camera_rig.h"
#include "games/action/shooting_battle/cannon.h"
#include "games/action/shooting_battle/fighters.h"
#include "games/action/shooting_battle/hud.h"
#include "shell/level/level_life.h"

namespace funfair::shooting_battle {

/// The course of a level: cannons pop up round the arena in waves and fire across it, and the player wins by lasting
/// out the clock or outlasting every bot, and loses at the first ball that touches it.
class ShootingBattle : public Component {
public:
    static inline SoleInstance<ShootingBattle> instance;

    Ref<Hud> hud;
    std::vector<AudioClipPtr> audioClips;
    Ref<AudioSource> audioSource;
    Ref<ui::Button> playButton;
    /// The player first, then the bots.
    std::vector<Ref<Fighter>> fighters;
    /// The arenas. Child 0 of each is the cannons' aim point, and child 1 holds their slots.
    std::vector<Ref<Object>> backgrounds;
    std::vector<Template> cannonTemplates;
    Ref<CameraRig> cameraRig;
    /// The range of cannons in a wave, the top left out.
    int minCannon = 1;
    int maxCannon = 3;
    /// Waves between steps of difficulty.
    int wavesPerStep = 3;
    /// Seconds of play.
    int playSeconds = 30;
    int cannonKind = 1;
    int botsLeft = 0;
    Ref<Object> player;
    Ref<AudioSource> musicSource;
    /// The slots of the arena in play, and its aim point.
    Ref<Object> slots;
    Ref<Object> target;
    std::vector<int> drawnSlots;
    int waveCount = 0;
    int cannonsInWave = 0;
    int slotCount = 0;

    /// The stored level.
    static int level();

    void startPlay();
    void win();
    void lose();
    void onBotDown();
    /// The first of `audioClips` with that name, if any.
    void playSound(std::string_view clipName, float volume);
    /// One wave of cannons.
    void spawnWave();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onPlay();
    void chooseBackground();
    Routine finish(bool isWin);
    Routine playMusic();
    Routine waves();

    RoutineSlot spawning_;
    RoutineSlot music_;
};

}  // namespace funfair::shooting_battle
