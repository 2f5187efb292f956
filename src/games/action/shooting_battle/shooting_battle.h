#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "games/action/shooting_battle/sb_camera.h"
#include "games/action/shooting_battle/sb_cannon.h"
#include "games/action/shooting_battle/sb_fighters.h"
#include "games/action/shooting_battle/sb_ui_ctrl.h"

namespace funfair::SB {

/// `pause` is never entered.
enum class GameState { None, Start, pause, End };

/// The course of a level: cannons pop up round the arena in waves and fire across it, and the player wins by lasting
/// out the clock or outlasting every bot, and loses at the first ball that touches it.
class ShootingBattle : public Component {
public:
    static inline SoleInstance<ShootingBattle> instance;

    Ref<UICtrl> uICtrl;
    std::vector<AudioClipPtr> audioClips;
    Ref<AudioSource> audioSource;
    Ref<ui::Button> startBtn;
    /// The player first, then the bots.
    std::vector<Ref<Character>> allCharacter;
    /// The arenas. Child 0 of each is the cannons' aim point, and child 1 holds their slots.
    std::vector<Ref<Object>> backgrounds;
    std::vector<Template> cannonTemplates;
    Ref<CameraHandle> cameraHandle;
    /// The range of cannons in a wave, the top left out.
    int minCannon = 1;
    int maxCannon = 3;
    /// Waves between steps of difficulty.
    int stepInStage = 3;
    /// Seconds of play.
    int timePlay = 30;
    int m_IDCannon = 1;
    int botCount = 0;
    Ref<Object> player;
    Ref<AudioSource> bgMusic;
    /// The slots of the arena in play, and its aim point.
    Ref<Object> weaponContainer;
    Ref<Object> target;
    std::vector<int> randCannon;
    int countStep = 0;
    int countCannon = 0;
    int childcount = 0;
    GameState state = GameState::None;

    /// The stored level.
    static int level();

    void OnStartGame();
    void OnGameWin();
    void OnGameLose();
    void OnBotDie();
    /// The first of `audioClips` with that name, if any.
    void PlaySound(std::string_view clipName, float volume);
    /// One wave of cannons.
    void SpawnCannon();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void OnClickStart();
    void chooseBackground();
    Routine Endgame(bool isWin);
    Routine PlayBG();
    Routine waves();

    RoutineSlot spawning;
    RoutineSlot music;
};

}  // namespace funfair::SB
