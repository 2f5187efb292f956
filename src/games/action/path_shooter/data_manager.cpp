/*
 * Holds the gun's upgrade levels in one stored record and tells listeners when a level rises.
 * Loading comes first, then the subscription to the game's reset event. Gold is not part of the
 * record but goes through the shell.
 */
#include "games/action/path_shooter/data_manager.h"

#include "engine/storage/record.h"
#include "foundation/util/saturating.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/ui_manager.h"
#include "shell/shell.h"

namespace funfair::VanTorTab {

void DataManager::initialize() {
    loadData();
    VantorTabGameManager::instance->onResetGame.add(this, &DataManager::ResetLevel);
}

void DataManager::loadData() {
    const std::optional<GameData> saved = loadRecord<GameData>(kSaveKey);
    // A record whose idGun is 0 counts as no save, so defaults replace it and are stored at once.
    if (!saved || saved->idGun == 0) {
        gameData = {};
        SaveData();
        return;
    }
    gameData = *saved;
    for (int GameData::*level :
         {&GameData::levelDamge, &GameData::levelReload, &GameData::levelTimesShoots, &GameData::levelNumberBullets}) {
        // A stored 0 becomes 1, and a level above kHighestUpgrade drops to it.
        gameData.*level = std::clamp(gameData.*level, 1, kHighestUpgrade);
    }
}

void DataManager::SaveData() const {
    saveRecord(kSaveKey, gameData);
}

void DataManager::raise(int GameData::*level, const Event<float>& told, float plus) {
    gameData.*level = std::min(gameData.*level + 1, kHighestUpgrade);
    // Saved before the event, so listeners run with the new level already stored.
    SaveData();
    told(plus);
}

void DataManager::UpgradeLvDamgeGun(float plus) {
    raise(&GameData::levelDamge, onUpLvDamge, plus);
}
void DataManager::UpgradeLvReload(float plus) {
    raise(&GameData::levelReload, onUpLvReload, plus);
}
void DataManager::UpgradeLvTimesShoot(float plus) {
    raise(&GameData::levelTimesShoots, onUpLvTimesShots, plus);
}
void DataManager::UpgradeLvNumberBullets(float plus) {
    raise(&GameData::levelNumberBullets, onUpLvNumberBullets, plus);
}

void DataManager::ResetLevel() {
    VantorTabUIManager::instance->ResetUILevel();
    SaveData();
}

void DataManager::AddGold(int amout) {
    const int money = ShellSettings::money.get();
    // The sum stops at the limit of int, where a plain + would overflow.
    addGold(money, saturatingAdd(money, amout), 0);
    ShellUi::instance->addMoney(amout);
}

}  // namespace funfair::VanTorTab
