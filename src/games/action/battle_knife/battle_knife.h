#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/action/battle_knife/arena_camera.h"
#include "games/action/battle_knife/bot.h"
#include "games/action/battle_knife/map_marks.h"
#include "games/action/battle_knife/player.h"
#include "shell/level/level_life.h"
#include "shell/wheel/booster.h"

namespace funfair::battle_knife {

/// The layer of floors, fences and cover.
inline constexpr const char* kGroundLayer = "Ground";

/// The ids of the wheel's pieces.
enum BoosterId { kSpeedPiece = 1, kShieldPiece = 2, kGunPiece = 4 };

class BoosterSpin : public LuckySpin {};

/// The course of a level: it builds the map and its fighters, starts play at the play button, and ends it when the
/// player or the last bot falls. It also revives the player and spends the booster.
class BattleKnife : public Component {
public:
    Ref<ArenaCamera> followCamera;
    Ref<Player> player;
    /// The bot template.
    Template botTemplate;
    /// By level, from 1.
    std::vector<Template> maps;
    Ref<shown_until_start::ShownJoystick> joystick;
    /// How to play, until the first touch or the end of the level.
    Ref<Object> hint;
    Ref<ui::Button> playButton;
    /// The object of the play button, and the start screen's other prompts.
    Ref<Object> playButtonObject;
    Ref<Booster> booster;
    Ref<ui::Label> aliveText;
    /// Says, in the moment between the end and the shell's panel, why the level was won or lost.
    Ref<ui::Label> verdict;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    AudioClipPtr winSound;
    Ref<AudioSource> soundSource, music;
    Ref<Camera> mainCamera;

    /// The fighters still standing: the bots_, then the player.
    std::vector<Ref<Fighter>> fighters;
    int botsLeft = 0;
    std::vector<Vec3> spawnPoints;
    Ref<MapMarks> mapMarks;
    Ref<Object> currentMap;

    /// Builds the level, ready for the play button.
    void buildLevel();
    void onPlay();
    void useBooster();
    void onSecondChance();
    void onFighterDown(Fighter& character);
    void onFighterRevived(Fighter& character);
    void endLevel(bool isWin);

private:
    void onCreate() override;
    void onFirstFrame() override;

    const Template& chooseMap() const;
    void placeBillboards();
    void spawnFighters();
    Routine finish(bool isWin);

    /// The bots_ of the level, the fallen too.
    std::vector<Ref<Bot>> bots_;
    /// The shell's home button, and whether the end of a level has hidden it.
    Ref<ui::Button> homeButton_;
    bool isHomeHidden_ = false;
};

}  // namespace funfair::battle_knife
