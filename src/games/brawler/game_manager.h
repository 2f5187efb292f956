#pragma once

#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::brawler {

class PlayerController;

/// The resource path of a map template.
std::string mapPath(int number);
class MapController;

enum class GameStage { Ready, Start, resume, pause, GameCompleted, WaitContinue, GameOver };

/// Where what the characters make goes: the map, which leaves with the game.
Ref<Object> mapObject();
/// The stage of the running level; GameOver when there is none.
GameStage stageNow();

/// The spine of a level: loads the map of the stored counter, starts play on the first touch, and reports the end of
/// the level to the shell once.
class GameManager : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<GameManager> instance;

    GameStage gameStage = GameStage::Ready;
    Ref<PlayerController> playerCharacter;
    /// Added to the enemies' loop-back upgrade each time the maps start again from the sixth.
    float percentUpgradeDamageEnemyWhenResetLevel = 10;
    float percentUpgradeHealthEnemyWhenResetLevel = 10;
    float percentUpgradeSpeedEnemyWhenResetLevel = 10;
    float percentUpgradeSpeedBulletEnemyWhenResetLevel = 10;

    Ref<MapController> mapController() const { return mapCtrl_; }

    void loadStage();
    void gameStart();
    /// Reports the win. Only the first end of a level counts.
    void gameCompleted();
    void checkAdsShowPopup(bool isCheckContinue);
    /// Reports the loss. Only the first end of a level counts.
    void gameOver();
    void upgradeInfoEnemy();
    /// The level is won or lost: the stage says which, and the shell's level life that it is decided. On a boss map
    /// a death in the wait after the boss falls still turns it into a loss.
    void decide(GameStage end);
    /// Whether a win or a loss has been reported.
    static bool hasEnded() { return LevelLife::instance && LevelLife::instance->isReported(); }
    /// The stage is over, won or lost: no harm is done any more.
    bool isOver() const { return gameStage == GameStage::GameCompleted || gameStage == GameStage::GameOver; }

    /// The map counter after a win: 13 is read as the sixth map again by the next load.
    static void raiseMapCounter();

private:
    void onFirstFrame() override;
    Routine delaySetValueHealth();

    Ref<MapController> mapCtrl_;
};

}  // namespace funfair::brawler
