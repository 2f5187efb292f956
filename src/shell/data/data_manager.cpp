#include "shell/data/data_manager.h"

#include "engine/storage/record.h"

namespace funfair {
namespace {

constexpr std::string_view kRecordKey = "my_data";

}  // namespace

void DataManager::LoadData() {
    data = loadRecord<PlayerData>(kRecordKey).value_or(PlayerData{});
}

void DataManager::Save() const {
    saveRecord(kRecordKey, data);
}

void DataManager::unlock(std::vector<int>& owned, int id) {
    if (std::ranges::find(owned, id) == owned.end()) owned.push_back(id);
    Save();
}

void DataManager::ChangeWeight(int value) {
    data.weight = value;
    Save();
}

void DataManager::ChangeMuscle(int value) {
    data.muscle = value;
    Save();
}

int DataManager::ConfigGame() {
    return Settings::getInt("cf_game_mode");
}

bool DataManager::isUseDoll() {
    return Settings::getInt("is_use_doll", 1) == 1;
}

}  // namespace funfair
