#pragma once

#include "games/action/perfect_match/bots.h"
#include "games/action/perfect_match/hud.h"
#include "games/action/perfect_match/level_config.h"
#include "games/action/perfect_match/player.h"
#include "games/action/perfect_match/tile.h"
#include "shell/base/base_mini_game_manager.h"
#include "shell/level/level_life.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::perfect_match {

/// Deals the pictures onto the tiles and runs the turns: the reveal, the target, the countdown and the fall of every
/// tile that does not show the target. The level is won when every bot has dropped, and lost when the player has.
class PerfectMatchGame : public BaseMiniGameManager {
public:
    enum class GameState { InGame, EndGame, GameWin, GameLose, GamePause };

    static inline SoleInstance<PerfectMatchGame> instance;

    Ref<Player> player;
    /// The guide of the first level, and the tile that it points at.
    Ref<Object> arrow;
    Ref<Object> targetArrow;
    /// The guide is showing, and a step onto a marked tile ends the turn.
    bool isTutorialArrow = false;
    /// Played where a tile vanishes.
    Template explosion;
    Ref<Bots> botsManager;
    Ref<AudioManager> audioManager;
    /// Scenery that is switched on at load.
    std::vector<Ref<Object>> environments;
    Ref<Hud> hud;
    /// Shows the target. Its parent is what is shown and hidden.
    Ref<MeshRenderer> targetPicture;
    /// Every tile, in grid order; the first nine are a 3x3 block. The first one's parent is the tile group.
    std::vector<Ref<Tile>> allTiles;
    /// The pictures that a level may use. No name contains another.
    std::vector<MaterialPtr> picturePool;

    /// Those in play this level.
    std::vector<Ref<Tile>> tilesInPlay;
    int pictureCount = 0;
    float turnSeconds = 0;
    float chooseCountdown = 0;
    /// During a turn, the pictures of the shown tiles, in the order of `shownTiles`; the target is one.
    std::vector<MaterialPtr> targetPool;
    int targetIndex = 0;
    /// The tiles' pictures that are shown and hidden this turn.
    std::vector<Ref<Object>> shownTiles, hiddenTiles;
    /// The turn timer waits: from load until the first tap, and from the reveal to the next turn.
    bool isClockStopped = true;
    bool isChoosing = false;
    int currentLevel = 1;
    /// The tiles that show the target, where the bots run.
    std::vector<Ref<Object>> goalTiles;
    GameState state = GameState::InGame;
    /// The win has been reported.
    bool isWin = false;

    void loadGame(int level);
    void configure(int level);
    void configureTutorial();

    Vec3 randomTilePosition() const;
    /// The origin while no tile shows the target.
    Vec3 goalPosition() const;
    void checkWinAfterBotFall();
    Routine loseAfterFall();
    void onLose();
    void checkTutorialWin();
    void showShownTiles(bool isShow);
    void setState(GameState next) { state = next; }
    GameState gameState() const { return state; }
    /// The target of this turn, once it has been drawn.
    MaterialPtr target() const { return targetPicture->material; }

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
    bool isShownTarget(const Tile& tile) const;
    /// Every tile in play for which `stays` is false shakes and vanishes.
    void dropTiles(const std::function<bool(const Tile&)>& stays);
    void nextTurn();
    void showTarget(bool isShow);
    /// The first level's arrow, and the words that tell the player to follow it.
    void showArrow(bool isShow);

    Routine startChoosingLater();
    void checkEnd();
    Routine dropTile(Ref<Tile> tile);
    Routine checkWinLater();
    Routine flashPictures();
    Routine checkTutorialWinLater();
    Routine checkWinAfterBotFallLater();
    void handleWin();
    void cheer();

    Task startChoosing_, checkingWin_, checkingTutorial_;
};

}  // namespace funfair::perfect_match
