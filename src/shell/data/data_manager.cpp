/*
 * Reads the player's record from storage, and writes the whole of it back after each change made
 * through these methods.
 */
#include "shell/data/data_manager.h"

#include "engine/storage/record.h"

namespace funfair {
namespace {

constexpr std::string_view kRecordKey = "my_data";

}  // namespace

void DataManager::loadData() {
    data = loadRecord<PlayerData>(kRecordKey).value_or(PlayerData{});
}

void DataManager::save() const {
    saveRecord(kRecordKey, data);
}

void DataManager::unlock(std::vector<int>& owned, int id) {
    // An id is kept once: unlocking 5 when {2, 5} are owned adds nothing, though the record is
    // still saved.
    if (std::ranges::find(owned, id) == owned.end()) owned.push_back(id);
    save();
}

void DataManager::changeWeight(int value) {
    data.weight = value;
    save();
}

void DataManager::changeMuscle(int value) {
    data.muscle = value;
    save();
}

int DataManager::configGame() {
    return Settings::getInt("cf_game_mode");
}

bool DataManager::isUseDoll() {
    return Settings::getInt("is_use_doll", 1) == 1;
}

}  // namespace funfair
