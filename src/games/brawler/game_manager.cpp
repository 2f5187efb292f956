/*
 * Carries a brawler level from loading its map to telling the host how it ended. The first frame
 * starts the music and loads the map of the stored counter. A win or a loss then goes through
 * decide, which sets the stage, before hasEnded tells whether an end was already reported. Winning
 * does not move the map counter here: raiseMapCounter is a separate call, which the boss ending in
 * the HUD code makes before it reports the win.
 */
#include "games/brawler/game_manager.h"

#include "engine/scene/resources.h"
#include "games/brawler/data.h"
#include "games/brawler/hud.h"
#include "games/brawler/keys.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "shell/shell.h"

namespace funfair::brawler {
namespace {

constexpr int kMapCount = 13;
/// Where the maps start again after the last.
constexpr int kLoopMap = 6;

}  // namespace

std::string mapPath(int number) {
    return "brawler/Level/Stage " + std::to_string(number);
}

// Falls back from the map to the game's own object, and to an empty reference when no game runs,
// so callers must test the result.
Ref<Object> mapObject() {
    const Ref<GameManager> game = GameManager::instance.get();
    const Ref<MapController> map = game ? game->mapController() : Ref<MapController>();
    return map ? Ref<Object>(map->object()) : (game ? Ref<Object>(game->object()) : Ref<Object>());
}

GameStage stageNow() {
    const Ref<GameManager> game = GameManager::instance.get();
    return game ? game->gameStage : GameStage::GameOver;
}

void GameManager::onFirstFrame() {
    if (const Ref<AudioManager> sound = AudioManager::instance.get()) sound->playMusic();
    loadStage();
}

void GameManager::loadStage() {
    ConfigLevelOfDifficult::setCountPlayerDieInLevel();
    int number = Utils::getStage();
    // A counter raised from 12 to 13 has no map: the enemies get their upgrade and map 6 loads
    // instead. Storing the 6 at once keeps a reload of this map from adding the upgrade again.
    if (number >= kMapCount) {
        upgradeInfoEnemy();
        number = kLoopMap;
        Utils::setStage(number);
    }
    if (mapCtrl_) mapCtrl_->object().destroy();
    Object& map = instantiate(mapPath(number), object(), {.position = Vec3(0), .rotation = Quat()});
    mapCtrl_ = map.get<MapController>();
}

void GameManager::upgradeInfoEnemy() {
    UpgradeInfoEnemyWhenResetLevel::addAll(
        percentUpgradeDamageEnemyWhenResetLevel, percentUpgradeHealthEnemyWhenResetLevel,
        percentUpgradeSpeedEnemyWhenResetLevel, percentUpgradeSpeedBulletEnemyWhenResetLevel);
}

void GameManager::raiseMapCounter() {
    Utils::setStage(Utils::getStage() + 1);
}

void GameManager::gameStart() {
    // A call in any stage but Start does nothing, so the HUD is not switched to play before the
    // level is ready or after it has ended.
    if (gameStage != GameStage::Start) return;
    if (const Ref<UIController> hud = UIController::instance.get()) hud->inGameUi->startGame();
}

void GameManager::decide(GameStage end) {
    gameStage = end;
    if (LevelLife::instance) LevelLife::instance->decide();
}

void GameManager::gameCompleted() {
    decide(GameStage::GameCompleted);
    if (hasEnded()) return;
    if (const Ref<AudioManager> sound = AudioManager::instance.get()) {
        sound->stopMusic();
        sound->playOneShot(kSoundComplete);
    }
    ShellUi::instance->hideHome();
    // What the level's coins counted joins the player's money with the win.
    if (playerCharacter && playerCharacter->countEarnMoney > 0)
        ShellUi::instance->addMoney(playerCharacter->countEarnMoney);
    ShellUi::instance->fxFireWork->setActive(true);
    GameHost::instance->onCompleteGame();
    keys::currentLevelPass.set(keys::currentLevelPass.get() + 1);
    // Below maxLevelReset only the level moves on; once it is reached the stage does, and the
    // player is refilled a second later.
    if (StageController::getCurrentLevel() < StageController::maxLevelReset) {
        StageController::addLevel();
    } else {
        run(delaySetValueHealth());
        StageController::addStage();
    }
}

Routine GameManager::delaySetValueHealth() {
    co_await seconds(1);
    // Tested after the wait, since the player may have gone during that second. Truncation drops
    // the fraction, so a maxValue of 120.5 gives 120.
    if (playerCharacter) playerCharacter->currentValue = static_cast<float>(maths::truncate(playerCharacter->maxValue));
}

void GameManager::checkAdsShowPopup(bool) {
    gameOver();
}

void GameManager::gameOver() {
    // A level that has been won stays won.
    if (gameStage == GameStage::GameCompleted && hasEnded()) return;
    decide(GameStage::GameOver);
    if (hasEnded()) return;
    if (playerCharacter) playerCharacter->currentValue = static_cast<float>(maths::truncate(playerCharacter->maxValue));
    ShellUi::instance->hideHome();
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::brawler
