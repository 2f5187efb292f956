/*
 * Loads and saves the game's records and pays out its currencies. Upgrade data is held in memory
 * and written back on change, while the army and the owned heroes are read from storage on each
 * request. Coins and gems both end in addGold, which changes the stored gold and tells the
 * listeners the balance before and after.
 */
#include "games/crowd/crowd_runner/data_manager.h"

#include "engine/storage/record.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {

void DataManager::loadData() {
    userData_ = loadRecord<UserData>(keys::userData.key).value_or(UserData{});
}

void DataManager::saveData() const {
    saveRecord(keys::userData.key, userData_);
}

int DataManager::getPriceChess(ChessType type) const {
    const int bought = type == ChessType::Melee ? userData_.meleeBought : userData_.rangerBought;
    // The fraction is cut off: none bought costs 100, one costs 402 and two cost 705.
    return static_cast<int>(static_cast<float>(bought) * 2.5f * 121 + 100);
}

void DataManager::upgradePriceChess(ChessType type, int amount) {
    (type == ChessType::Melee ? userData_.meleeBought : userData_.rangerBought) += amount;
    saveData();
}

void DataManager::addCoin(int value, float delayTime, const std::string& where) {
    ShellUi::instance->addMoney(value);
    // The coin display is skipped when no UiManager exists, but the payment still goes through.
    if (UiManager* ui = UiManager::instance.get()) ui->coinDisplay->showPaid(value);
    addGold(onAddCoin, value, delayTime, where);
}

void DataManager::addGem(int value, float delayTime, const std::string& where) {
    addGold(onAddGem, value, delayTime, where);
}

void DataManager::addGold(const Event<int, int, float>& told, int value, float delayTime, const std::string& where) {
    // The store keeps no balance below zero, so the counters are told what it keeps, not the plain sum.
    const int gold = GameResources::getResource(ResourceType::Gold);
    GameResources::addResource(ResourceType::Gold, value, where, true, 0);
    // With 50 in store and a value of -80, listeners hear 50 and 0, not 50 and -30.
    if (told.hasListeners()) told(gold, GameResources::getResource(ResourceType::Gold), delayTime);
}

const ChessInfo& ChessContainerSO::getInfo(int level, ChessType chessType) const {
    for (const ChessInfo& info : container) {
        if (info.level == level && info.type == chessType) return info;
    }
    // The fallback needs at least one entry in the container.
    return container.front();
}

std::optional<ChessManager> DataManager::loadChessInfo() {
    return loadRecord<ChessManager>(keys::chessInfo.key);
}

void DataManager::saveChessInfo(const ChessManager& army) {
    saveRecord(keys::chessInfo.key, army);
}

void DataManager::addReinforcement(ChessType type, int level, int count) {
    // Works on the stored record, so an army already loaded elsewhere does not see the new units
    // and would overwrite them if saved later.
    ChessManager army = loadChessInfo().value_or(ChessManager{});
    for (int i = 0; i < count; ++i) army.reinforcement.push_back({type, level, 0});
    saveChessInfo(army);
}

ShopHeroInfo DataManager::loadShopHeroInfo() {
    if (auto info = loadRecord<ShopHeroInfo>(keys::shopHeroInfo.key)) return *info;
    const ShopHeroInfo fresh;
    // The first load also writes the default, so the record exists from then on.
    saveShopHeroInfo(fresh);
    return fresh;
}

void DataManager::saveShopHeroInfo(const ShopHeroInfo& info) {
    saveRecord(keys::shopHeroInfo.key, info);
}

}  // namespace funfair::crowd_runner
