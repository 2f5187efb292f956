#pragma once

#include "games/action/perfect_match/bots_manager.h"
#include "games/action/perfect_match/level_config.h"
#include "games/action/perfect_match/player_fg_movement.h"
#include "games/action/perfect_match/stand_area.h"
#include "games/action/perfect_match/ui_perfect_match.h"
#include "shell/base/base_mini_game_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::FallGuys {

/// Deals the pictures onto the tiles and runs the turns: the reveal, the target, the countdown and the fall of every
/// tile that does not show the target. The level is won when every bot has dropped, and lost when the player has.
class PerfectMatchManager : public BaseMiniGameManager {
public:
    enum class StateGame { InGame, EndGame, GameWin, GameLose, GAMEPAUSE };

    static inline SoleInstance<PerfectMatchManager> instance;

    Ref<PlayerFGMovement> m_Player;
    /// The guide of the first level, and the tile that it points at.
    Ref<Object> m_Arrow;
    Ref<Object> m_TargetArrow;
    /// The guide is showing, and a step onto a marked tile ends the turn.
    bool IsTutArrow = false;
    /// Played where a tile vanishes.
    Template m_FxExplosion;
    Ref<BotsManager> botsManager;
    Ref<AudioManager> audioManager;
    /// Scenery that is switched on at load.
    std::vector<Ref<Object>> m_ListEnvironment;
    Ref<UIPerfectMatch> uIPerfectMatch;
    /// Shows the target. Its parent is what is shown and hidden.
    Ref<MeshRenderer> m_MeshRequire;
    /// Every tile, in grid order; the first nine are a 3x3 block. The first one's parent is the tile group.
    std::vector<Ref<StandArea>> m_ListStandAreaTotal;
    /// The pictures that a level may use. No name contains another.
    std::vector<MaterialPtr> m_PoolMat;

    /// Those in play this level.
    std::vector<Ref<StandArea>> m_ListStandArea;
    int numMatRequire = 0;
    float m_TimeOnTurn = 0;
    float m_TimeDownChoosen = 0;
    /// During a turn, the pictures of the shown tiles, in the order of `m_ListStandAreaShow`; the target is one.
    std::vector<MaterialPtr> m_PoolMatRequire;
    int m_IdTemp = 0;
    /// The tiles' pictures that are shown and hidden this turn.
    std::vector<Ref<Object>> m_ListStandAreaShow, m_ListStandAreaHide;
    /// The turn timer waits: from load until the first tap, and from the reveal to the next turn.
    bool m_IsStopTime = true;
    bool m_IsStartChoosen = false;
    int m_CurrLevel = 1;
    /// The tiles that show the target, where the bots run.
    std::vector<Ref<Object>> m_ListStandAreaGoals;
    StateGame m_StateGame = StateGame::InGame;
    /// The win has been reported.
    bool isWin = false;

    void loadGame(int level);
    void ConfigLevel(int level);
    void CfLevelTutorial();

    Vec3 GetRandomStandArea() const;
    /// The origin while no tile shows the target.
    Vec3 GetGoalsPos() const;
    void CheckWinWhenBotFall();
    Routine DelayLose();
    void OnGameLose();
    void CheckWinTut();
    void ShowAllStandAreaShow(bool isShow);
    void ChangeState(StateGame state) { m_StateGame = state; }
    StateGame GetStateGame() const { return m_StateGame; }
    /// The target of this turn, once it has been drawn.
    MaterialPtr target() const { return m_MeshRequire->material; }

    void startGame() override {}
    void pauseGame() override {}
    void resumeGame() override {}
    void retryGame() override {}

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void applyConfig(const LevelConfig& config);
    /// The level's pictures, drawn from the pool.
    std::vector<MaterialPtr> pickPictures() const;
    void dealPictures(std::vector<MaterialPtr> unused);
    void reveal();
    /// Tiles in play that show the target.
    bool isShownTarget(const StandArea& tile) const;
    /// Every tile in play for which `stays` is false shakes and vanishes.
    void dropTiles(const std::function<bool(const StandArea&)>& stays);
    void nextTurn();
    void showTarget(bool isShow);
    /// The first level's arrow, and the words that tell the player to follow it.
    void showArrow(bool isShow);

    Routine DelayStartChoosen();
    void CheckEndGame();
    Routine DisableObj(Ref<StandArea> tile);
    Routine DelayCheckWin();
    Routine ChangeColorMat();
    Routine DelayCheckTutWin();
    Routine IECheckWinWhenBotFall();
    void Winhandle();
    void cheer();

    Task startChoosing, checkingWin, checkingTutorial;
};

}  // namespace funfair::FallGuys
