/*
 * Keeps the upgrade levels in a stored record and announces their effects through events. load
 * fills the record at set-up, and each upgrade goes through raise, which stores the new level
 * before it tells the listeners. Money is not part of the record: giveGold changes the shell's
 * balance.
 */
#include "games/action/path_shooter/saved_upgrades.h"

#include "engine/storage/record.h"
#include "foundation/util/saturating.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_shooter.h"
#include "shell/shell.h"

namespace funfair::path_shooter {

void SavedUpgrades::initialize() {
    load();
    PathShooterGame::instance->onResetGame.add(this, &SavedUpgrades::resetLevel);
}

void SavedUpgrades::load() {
    const std::optional<GameData> saved = loadRecord<GameData>(kSaveKey);
    // A missing record or one with gunId 0 is replaced by the defaults, every level at 1, and
    // stored at once.
    if (!saved || saved->gunId == 0) {
        record = {};
        save();
        return;
    }
    record = *saved;
    for (int GameData::*level :
         {&GameData::levelDamage, &GameData::levelReload, &GameData::levelFireRate, &GameData::levelMagazine}) {
        // A stored level of 0 becomes 1, and 5000 becomes 999.
        record.*level = std::clamp(record.*level, 1, kHighestUpgrade);
    }
}

void SavedUpgrades::save() const {
    saveRecord(kSaveKey, record);
}

void SavedUpgrades::raise(int GameData::*level, const Event<float>& told, float plus) {
    // At 999 the level stays put, but the record is still saved and the listeners still hear
    // `plus`.
    record.*level = std::min(record.*level + 1, kHighestUpgrade);
    save();
    told(plus);
}

void SavedUpgrades::raiseDamage(float plus) {
    raise(&GameData::levelDamage, onDamageRaised, plus);
}
void SavedUpgrades::raiseReload(float plus) {
    raise(&GameData::levelReload, onReloadRaised, plus);
}
void SavedUpgrades::raiseFireRate(float plus) {
    raise(&GameData::levelFireRate, onFireRateRaised, plus);
}
void SavedUpgrades::raiseMagazine(float plus) {
    raise(&GameData::levelMagazine, onMagazineRaised, plus);
}

void SavedUpgrades::resetLevel() {
    Hud::instance->resetLevel();
    save();
}

void SavedUpgrades::giveGold(int amount) {
    const int money = ShellSettings::money.get();
    // Takes the balance from before addMoney: with 120 held and an amount of -50, listeners get
    // 120 and 70. The saturating sum keeps a huge balance from overflowing.
    onGoldAdded(money, saturatingAdd(money, amount), 0);
    ShellUi::instance->addMoney(amount);
}

}  // namespace funfair::path_shooter
