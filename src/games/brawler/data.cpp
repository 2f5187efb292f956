/*
 * Keeps the player's progress and the difficulty in stored settings, and turns them into numbers
 * for play. The classes share state through the keys, so a change made by one call is seen by the
 * next read of the same key. Stage and level live together in one JSON record, while the other
 * values have a key each. Two sets of stored percentages scale an enemy's damage, health, speed
 * and bullet speed: one chosen from the player's deaths, the other built up by addAll. Floats are
 * read through a check for non-finite values, and additions to ints are clamped to the range of
 * int.
 */
#include "games/brawler/data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storage/record.h"
#include "games/brawler/keys.h"

namespace funfair::brawler {
namespace {

// Bounds the weapon indices too: unlockWeapon and isUnlockWeapon accept 0 to 12.
constexpr int kMaps = 13;
// In percent. upgradeInfoEnemy applies nothing once any of its four stored upgrades is above this.
constexpr float kMostUpgrade = 100;

float readFloat(const StoredFloat& setting) {
    return finiteOr0(setting.get());
}

// A stored NaN or infinity counts as 0 here, so the sum starts afresh and does not stay broken.
void addTo(const StoredFloat& setting, float amount) {
    setting.set(readFloat(setting) + amount);
}

/// Upgrade levels and prices go up one purchase at a time, so play never comes near these; a damaged store may hold
/// anything, and a price made from its level must still fit in an int.
constexpr int kMostUpgradeLevel = 10'000;
// Leaves room below the largest int, about 2.147 billion, for a further sum on top of a price.
constexpr int kMostPrice = 1'000'000'000;

// Sums in 64 bits, because an int would overflow before it could be clamped. Adding 1 to the
// largest int leaves it unchanged.
void addTo(const StoredInt& setting, int amount) {
    const std::int64_t sum = std::int64_t{setting.get()} + amount;
    setting.set(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// Clamps only what is returned; the stored number stays as it is. A stored 0 reads as level 1.
int upgradeLevel(const StoredInt& setting) {
    return std::clamp(setting.get(), 1, kMostUpgradeLevel);
}

int price(const StoredInt& setting) {
    return std::clamp(setting.get(), 0, kMostPrice);
}

// Writes under the same key that currentStageData loads from, so the JSON made here must stay
// readable by loadRecord.
void store(const StageData& data) {
    keys::stageData.set(toJson(data).dump());
}

}  // namespace

float finiteOr0(float value) {
    return std::isfinite(value) ? value : 0;
}

// The percentage is a change and not a factor: 200 with 25 gives 250, and 200 with -150 gives 0
// because the result is never negative. Zero stands first in std::max so that a NaN value also
// yields 0.
float scaledBy(float value, float percent) {
    return std::max(0.0f, value + value * finiteOr0(percent) / 100);
}

int Utils::getStage() {
    return std::max(0, keys::stage.get());
}

void Utils::setStage(int index) {
    keys::stage.set(index);
}

int Utils::getIndexWeapon() {
    return keys::indexWeapon.get();
}

void Utils::setIndexWeapon(int index) {
    keys::indexWeapon.set(index);
}

// An index outside the range is ignored, so no key is made for it.
void Utils::unlockWeapon(int index) {
    if (index >= 0 && index < kMaps) keys::weaponUnlocked(index).set(1);
}

bool Utils::isUnlockWeapon(int index) {
    return index >= 0 && index < kMaps && keys::weaponUnlocked(index).get() == 1;
}

int Utils::getAmountDiamond() {
    return keys::diamond.get();
}

// Adds to the stored total and does not replace it; removeDiamond is the same step with the sign
// turned.
void Utils::setAmountDiamond(int diamond) {
    addTo(keys::diamond, diamond);
}

void Utils::removeDiamond(int diamond) {
    addTo(keys::diamond, -diamond);
}

// Cuts off the remainder without rounding: 1,999 becomes "1K" and 2,500,000 becomes "2M". The
// billions are tested before the millions, since a larger sum passes both tests. Negative sums
// come back as plain digits.
std::string Utils::convertMoneyToString(long long money) {
    if (money < 1000) return std::to_string(money);
    if (money > 999'999'999) return std::to_string(money / 1'000'000'000) + "B";
    if (money > 999'999) return std::to_string(money / 1'000'000) + "M";
    return std::to_string(money / 1000) + "K";
}

StageData StageController::currentStageData() {
    // Read member by member: a damaged or out-of-range member takes its default, and the sound ones stay.
    std::optional<StageData> data = loadRecord<StageData>(keys::stageData.key);
    if (!data) {
        // With no record to read, the defaults are saved at once, so later calls find one.
        data = StageData{};
        store(*data);
    }
    // Supplies the defaults for members out of range. These repairs are made in the returned copy
    // alone and reach the store when addLevel or addStage next saves it.
    const StageData fresh;
    if (data->stage < 1) data->stage = fresh.stage;
    if (data->level < 0 || data->level > maxLevelReset) data->level = fresh.level;
    return *data;
}

void StageController::addLevel() {
    StageData data = currentStageData();
    // The level stops at maxLevelReset; it does not roll over into the next stage, which is left
    // to addStage.
    if (data.level < maxLevelReset) {
        ++data.level;
    } else {
        Log::debug("Error");
    }
    store(data);
}

void StageController::addStage() {
    StageData data = currentStageData();
    ++data.stage;
    data.level = 1;
    store(data);
    // Comes after the store, so whatever it runs reads the new stage and level 1.
    onStageAdded();
}

// Rates the player by deaths once currentLevelPass is above totalLevelPass; until then it returns
// and the deaths go on adding up.
void ConfigLevelOfDifficult::setCountPlayerDieInLevel() {
    if (keys::currentLevelPass.get() <= keys::totalLevelPass.get()) return;
    const auto deaths = static_cast<float>(keys::countDiePlayer.get());
    float thresholds[5];
    for (int i = 0; i < 5; ++i) thresholds[i] = readFloat(keys::dieThresholds[i]);

    std::optional<TypeOfPlayer> type;
    // The first and last thresholds are open-ended and the three between need an exact match. With
    // thresholds 0, 1, 2, 3 and 4, three deaths give Hard and nine give VeryHard.
    if (deaths <= thresholds[0]) {
        type = TypeOfPlayer::VeryEasy;
    } else if (deaths == thresholds[1]) {
        type = TypeOfPlayer::Easy;
    } else if (deaths == thresholds[2]) {
        type = TypeOfPlayer::Medium;
    } else if (deaths == thresholds[3]) {
        type = TypeOfPlayer::Hard;
    } else if (deaths >= thresholds[4]) {
        type = TypeOfPlayer::VeryHard;
    }
    // When no case matched, the previous type and percentages stay in force, though the counters
    // below are still reset.
    if (type) {
        typeOfPlayer = *type;
        setupInfoConfigFirebase(*type);
    }
    // Both counters restart together, so the next rating covers only the levels and deaths that
    // follow.
    keys::countDiePlayer.set(0);
    keys::currentLevelPass.set(0);
}

void ConfigLevelOfDifficult::setupInfoConfigFirebase(TypeOfPlayer type) {
    // The enum's value is the index into typePercents, so the order of the two must agree.
    setupInfo(readFloat(keys::typePercents[static_cast<int>(type)]));
}

// Gives all four enemy values the same percentage, replacing the old one.
void ConfigLevelOfDifficult::setupInfo(float percent) {
    for (const StoredFloat* key :
         {&keys::valueDamageEnemy, &keys::valueHealthEnemy, &keys::valueSpeedEnemy, &keys::valueSpeedWeaponEnemy}) {
        key->set(percent);
    }
}

// The arguments go in as base values and come out scaled: a health of 50 with a stored 20 becomes
// 60. Calling it twice on the same variables would scale them twice.
void ConfigLevelOfDifficult::getInfoConfigFirebase(float& damage, float& health, float& speed, float& speedBullet) {
    damage = scaledBy(damage, readFloat(keys::valueDamageEnemy));
    health = scaledBy(health, readFloat(keys::valueHealthEnemy));
    speed = scaledBy(speed, readFloat(keys::valueSpeedEnemy));
    speedBullet = scaledBy(speedBullet, readFloat(keys::valueSpeedWeaponEnemy));
}

// Adds percentage points to those already stored, so repeated calls build up: 5 and then 5 makes
// 10.
void UpgradeInfoEnemyWhenResetLevel::addAll(float damage, float health, float speed, float speedBullet) {
    addTo(keys::upgradeDamage, damage);
    addTo(keys::upgradeHealth, health);
    addTo(keys::upgradeSpeed, speed);
    addTo(keys::upgradeSpeedBullet, speedBullet);
}

void UpgradeInfoEnemyWhenResetLevel::upgradeInfoEnemy(float& damage, float& health, float& speed, float& speedBullet) {
    const float upgrades[] = {readFloat(keys::upgradeDamage), readFloat(keys::upgradeHealth),
                              readFloat(keys::upgradeSpeed), readFloat(keys::upgradeSpeedBullet)};
    // Checked before anything is written, so the four change together or not at all: a speed
    // upgrade of 101 leaves damage, health and bullet speed alone as well.
    if (std::ranges::any_of(upgrades, [](float value) { return value > kMostUpgrade; })) return;
    damage = scaledBy(damage, upgrades[0]);
    health = scaledBy(health, upgrades[1]);
    speed = scaledBy(speed, upgrades[2]);
    speedBullet = scaledBy(speedBullet, upgrades[3]);
}

float DataUpgradeItemMenu::getValueUpgradeDamage() {
    return readFloat(keys::upgradeValueDamage);
}
// The count is added to the stored value, as in the money and speed versions below.
void DataUpgradeItemMenu::setValueUpgradeDamage(float count) {
    addTo(keys::upgradeValueDamage, count);
}
int DataUpgradeItemMenu::getValueUpgradeMoney() {
    return keys::upgradeValueMoney.get();
}
void DataUpgradeItemMenu::setValueUpgradeMoney(int count) {
    addTo(keys::upgradeValueMoney, count);
}
float DataUpgradeItemMenu::getValueUpgradeSpeed() {
    return readFloat(keys::upgradeValueSpeed);
}
void DataUpgradeItemMenu::setValueUpgradeSpeed(float count) {
    addTo(keys::upgradeValueSpeed, count);
}
int DataUpgradeItemMenu::getLevelUpgradeDamage() {
    return upgradeLevel(keys::levelDamageUpgrade);
}
// Raises the stored level by one; the price is a separate key and must be raised by its own call.
void DataUpgradeItemMenu::setLevelUpgradeDamage() {
    addTo(keys::levelDamageUpgrade, 1);
}
int DataUpgradeItemMenu::getLevelUpgradeMoney() {
    return upgradeLevel(keys::levelMoneyUpgrade);
}
void DataUpgradeItemMenu::setLevelUpgradeMoney() {
    addTo(keys::levelMoneyUpgrade, 1);
}
int DataUpgradeItemMenu::getLevelUpgradeSpeed() {
    return upgradeLevel(keys::levelSpeedUpgrade);
}
void DataUpgradeItemMenu::setLevelUpgradeSpeed() {
    addTo(keys::levelSpeedUpgrade, 1);
}
int DataUpgradeItemMenu::getMoneyBuyUpgradeDamage() {
    return price(keys::priceDamageUpgrade);
}
// The count is the rise in price and not the new price: 100 with a count of 50 becomes 150.
void DataUpgradeItemMenu::setMoneyBuyUpgradeDamage(int count) {
    addTo(keys::priceDamageUpgrade, count);
}
int DataUpgradeItemMenu::getMoneyBuyUpgradeMoney() {
    return price(keys::priceMoneyUpgrade);
}
void DataUpgradeItemMenu::setMoneyBuyUpgradeMoney(int count) {
    addTo(keys::priceMoneyUpgrade, count);
}
int DataUpgradeItemMenu::getMoneyBuyUpgradeSpeed() {
    return price(keys::priceSpeedUpgrade);
}
void DataUpgradeItemMenu::setMoneyBuyUpgradeSpeed(int count) {
    addTo(keys::priceSpeedUpgrade, count);
}

// The setting is a float, but coins are paid in whole numbers, so a fraction is dropped: 2.9 gives
// 2.
int moneyPerCoinExtra() {
    return maths::truncate(readFloat(keys::moneyPerLevel));
}

}  // namespace funfair::brawler
