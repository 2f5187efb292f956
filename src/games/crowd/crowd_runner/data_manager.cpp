#include "games/crowd/crowd_runner/data_manager.h"

#include "engine/storage/record.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "shell/shell.h"

namespace funfair::MCR {

void DataManager::loadData() {
    userData_ = loadRecord<UserData>(keys::userData.key).value_or(UserData{});
}

void DataManager::SaveData() const {
    saveRecord(keys::userData.key, userData_);
}

int DataManager::GetPriceChess(ChessType type) const {
    const int bought = type == ChessType::MELEE ? userData_.meleeBought : userData_.rangerBought;
    return static_cast<int>(static_cast<float>(bought) * 2.5f * 121 + 100);
}

void DataManager::UpgradePriceChess(ChessType type, int amount) {
    (type == ChessType::MELEE ? userData_.meleeBought : userData_.rangerBought) += amount;
    SaveData();
}

void DataManager::AddCoin(int value, float delayTime, const std::string& where) {
    ShellUi::instance->addMoney(value);
    if (UIManager* ui = UIManager::instance.get()) ui->coinDisplay->UpdateDisplay();
    addGold(OnAddCoin, value, delayTime, where);
}

void DataManager::AddGem(int value, float delayTime, const std::string& where) {
    addGold(OnAddGem, value, delayTime, where);
}

void DataManager::addGold(const Event<int, int, float>& told, int value, float delayTime, const std::string& where) {
    // The store keeps no balance below zero, so the counters are told what it keeps, not the plain sum.
    const int gold = GameResources::getResource(ResourceType::Gold);
    GameResources::addResource(ResourceType::Gold, value, where, true, 0);
    if (told.hasListeners()) told(gold, GameResources::getResource(ResourceType::Gold), delayTime);
}

const ChessInfo& ChessContainerSO::GetInfo(int level, ChessType chessType) const {
    for (const ChessInfo& info : container) {
        if (info.level == level && info.type == chessType) return info;
    }
    return container.front();
}

std::optional<ChessManager> DataManager::LoadChessInfo() {
    return loadRecord<ChessManager>(keys::chessInfo.key);
}

void DataManager::SaveChessInfo(const ChessManager& army) {
    saveRecord(keys::chessInfo.key, army);
}

void DataManager::AddReinforcement(ChessType type, int level, int count) {
    ChessManager army = LoadChessInfo().value_or(ChessManager{});
    for (int i = 0; i < count; ++i) army.reinforcement.push_back({type, level, 0});
    SaveChessInfo(army);
}

ShopHeroInfo DataManager::LoadShopHeroInfo() {
    if (auto info = loadRecord<ShopHeroInfo>(keys::shopHeroInfo.key)) return *info;
    const ShopHeroInfo fresh;
    SaveShopHeroInfo(fresh);
    return fresh;
}

void DataManager::SaveShopHeroInfo(const ShopHeroInfo& info) {
    saveRecord(keys::shopHeroInfo.key, info);
}

}  // namespace funfair::MCR
