#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/action/battle_knife/bk_camera.h"
#include "games/action/battle_knife/bk_other_char.h"
#include "games/action/battle_knife/bk_other_character.h"
#include "games/action/battle_knife/bk_player.h"
#include "shell/wheel/booster.h"

namespace funfair::BK {

/// The layer of floors, fences and cover.
inline constexpr const char* kGroundLayer = "Ground";

enum class GameState { Waiting, Playing, Over };

/// The ids of the wheel's pieces.
enum BoosterId { kSpeedPiece = 1, kShieldPiece = 2, kGunPiece = 4 };

class BKBoosterSpin : public LuckySpin {};

/// The course of a level: it builds the map and its fighters, starts play at the play button, and ends it when the
/// player or the last bot falls. It also revives the player and spends the booster.
class BattleKnife : public Component {
public:
    Ref<BKCamera> cameraHandle;
    Ref<BKPlayer> player;
    /// The bot template.
    Template otherCharacter;
    /// By level, from 1.
    std::vector<Template> allMaps;
    Ref<IG::IGJoystick> joystick;
    /// How to play, until the first touch or the end of the level.
    Ref<Object> hint;
    Ref<ui::Button> btnPlay;
    /// The object of the play button, and the start screen's other prompts.
    Ref<Object> startButton;
    Ref<Booster> booster;
    Ref<ui::Label> aliveCount;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    AudioClipPtr winSound;
    Ref<AudioSource> source, bgAudio;
    Ref<Camera> mainCam;

    GameState gameState = GameState::Waiting;
    /// The fighters still standing: the bots, then the player.
    std::vector<Ref<BKCharacter>> listCharacter;
    int otherLeftAlive = 0;
    std::vector<Vec3> posSpawn;
    Ref<BK_OtherChar> otherHolder;
    Ref<Object> curMap;
    /// A loss may be bought back once a level.
    bool isSecondChance = true;

    /// Builds the level, ready for the play button.
    void InitializeLevel();
    void OnClickStart();
    void UseSkill();
    void onSecondChance();
    void OnCharacterDead(BKCharacter& character);
    void OnCharacterRevive(BKCharacter& character);
    void EndGame(bool isWin);

private:
    void onCreate() override;
    void onFirstFrame() override;

    const Template& chooseMap() const;
    void placeBillboards();
    void spawnFighters();
    Routine IEEndGame(bool isWin);

    /// The bots of the level, the fallen too.
    std::vector<Ref<BKOtherCharacter>> bots;
    /// The shell's home button, and whether the end of a level has hidden it.
    Ref<ui::Button> btnHome;
    bool isHomeHidden = false;
};

}  // namespace funfair::BK
