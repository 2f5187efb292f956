#pragma once

#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

// Every setting that the brawler keeps between plays, declared once.
namespace funfair::brawler::keys {

/// The number of the next map, 0 to 12.
inline constexpr StoredInt stage{"STAGE_DATA_", 0};
/// The stage and level shown to the player, as a record.
inline constexpr StoredText stageData{"stageData", ""};

/// The shop index of the equipped weapon; each weapon's own key, with its index, is 1 once it is unlocked.
inline constexpr StoredInt indexWeapon{"INDEX_WEAPON_DATA_", 2};
inline constexpr std::string_view kWeaponUnlocked[] = {
    "INDEX_WEAPON_DATA_0",  "INDEX_WEAPON_DATA_1",  "INDEX_WEAPON_DATA_2", "INDEX_WEAPON_DATA_3", "INDEX_WEAPON_DATA_4",
    "INDEX_WEAPON_DATA_5",  "INDEX_WEAPON_DATA_6",  "INDEX_WEAPON_DATA_7", "INDEX_WEAPON_DATA_8", "INDEX_WEAPON_DATA_9",
    "INDEX_WEAPON_DATA_10", "INDEX_WEAPON_DATA_11", "INDEX_WEAPON_DATA_12"};
/// `index` is 0 to 12.
inline constexpr StoredInt weaponUnlocked(int index) {
    return {kWeaponUnlocked[index], 0};
}
/// The number of the hat worn; each hat's own key, with its number, is 1 once it is unlocked.
inline constexpr StoredInt indexHat{"INDEX_HAT_DATA", 0};
inline constexpr std::string_view kHatUnlocked[] = {"INDEX_HAT_DATA0", "INDEX_HAT_DATA1", "INDEX_HAT_DATA2",
                                                    "INDEX_HAT_DATA3", "INDEX_HAT_DATA4", "INDEX_HAT_DATA5"};
inline constexpr int kHatCount = static_cast<int>(std::size(kHatUnlocked));
/// `number` is 0 to 5.
inline constexpr StoredInt hatUnlocked(int number) {
    return {kHatUnlocked[number], 0};
}
inline constexpr StoredInt diamond{"AMOUNT_DIAMOND_DATA_", 0};

inline constexpr StoredInt isBossDie{"IsBossDie", 0};
inline constexpr StoredInt isShowItemTakeGun{"IsShowItemTakeGun", 0};
inline constexpr StoredInt itemTakeGunSellId{"ItemTakeGunSellId", 0};

// The adaptive difficulty.
inline constexpr StoredInt currentLevelPass{"CURRENT_LEVEL_PASS_CONFIG_FIREBASE_", 0};
inline constexpr StoredInt totalLevelPass{"TOTAL_LEVEL_PASS_CONFIG_FIREBASE_", 3};
inline constexpr StoredInt countDiePlayer{"COUNT_DIE_PLAYER_CONFIG_FIBASE_", 0};
/// Death counts of the five kinds of player, from very easy to very hard.
inline constexpr StoredFloat dieThresholds[] = {{"TOTAL_COUNT_DIE_PLAYER_VERY_EASY_", 0},
                                                {"TOTAL_COUNT_DIE_PLAYER_EASY_", 1},
                                                {"TOTAL_COUNT_DIE_PLAYER_MEDIUM_", 2},
                                                {"TOTAL_COUNT_DIE_PLAYER_HARD_", 3},
                                                {"TOTAL_COUNT_DIE_PLAYER_VERY_HARD_", 4}};
/// The enemy percentage of each kind of player.
inline constexpr StoredFloat typePercents[] = {{"PERCENT_TYPE_PLAYER_VERY_EASY_", 0},
                                               {"PERCENT_TYPE_PLAYER_EASY_", 0},
                                               {"PERCENT_TYPE_PLAYER_MEDIUM_", 0},
                                               {"PERCENT_TYPE_PLAYER_HARD_", 0},
                                               {"PERCENT_TYPE_PLAYER_VERY_HARD_", 0}};
/// The enemy percentages in force: damage, health, speed and projectile speed.
inline constexpr StoredFloat valueDamageEnemy{"VALUE_DAMAGE_ENEMY_DATA_CONFIG_FIREBASE_", 0};
inline constexpr StoredFloat valueHealthEnemy{"VALUE_HEALTH_ENEMY_DATA_CONFIG_FIREBASE_", 0};
inline constexpr StoredFloat valueSpeedEnemy{"VALUE_SPEED_ENEMY_DATA_CONFIG_FIREBASE_", 0};
inline constexpr StoredFloat valueSpeedWeaponEnemy{"VALUE_SPEED_WEAPON_ENEMY_DATA_CONFIG_FIREBASE", 0};
/// Extra money for each coin.
inline constexpr StoredFloat moneyPerLevel{"MONEY_DATA_CONFIG_FIREBASE_", 0};

// What each pass from the last map back to the sixth adds to the enemies, in percent.
inline constexpr StoredFloat upgradeDamage{"UpgradeDamage", 0};
inline constexpr StoredFloat upgradeHealth{"ValueHealthEnemy", 0};
inline constexpr StoredFloat upgradeSpeed{"SpeedEnemy", 0};
inline constexpr StoredFloat upgradeSpeedBullet{"SpeedBulletEnemy", 0};

// The upgrades bought with money.
inline constexpr StoredFloat upgradeValueDamage{"UPGRADE_VALUE_DAMAGE_DATA_", 0};
inline constexpr StoredInt upgradeValueMoney{"UPGRADE_VALUE_MONEY_DATA_", 0};
inline constexpr StoredFloat upgradeValueSpeed{"UPGRADE_VALUE_SPEED_DATA_", 0};
inline constexpr StoredInt levelDamageUpgrade{"LEVEL_DAMAGE_UPGRADE_DATA_", 1};
inline constexpr StoredInt levelMoneyUpgrade{"LEVEL_MONEY_UPGRADE_DATA_", 1};
inline constexpr StoredInt levelSpeedUpgrade{"LEVEL_SPEED_UPGRADE_DATA_", 1};
inline constexpr StoredInt priceDamageUpgrade{"DBUY_MONEY_AMAGE_UPGRADE_DATA_", 50};
inline constexpr StoredInt priceMoneyUpgrade{"BUY_MONEY_MONEY_UPGRADE_DATA_", 50};
inline constexpr StoredInt priceSpeedUpgrade{"BUY_MONEY_SPEED_UPGRADE_DATA_", 50};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{stage.key,
                                        stageData.key,
                                        indexWeapon.key,
                                        kWeaponUnlocked[0],
                                        kWeaponUnlocked[1],
                                        kWeaponUnlocked[2],
                                        kWeaponUnlocked[3],
                                        kWeaponUnlocked[4],
                                        kWeaponUnlocked[5],
                                        kWeaponUnlocked[6],
                                        kWeaponUnlocked[7],
                                        kWeaponUnlocked[8],
                                        kWeaponUnlocked[9],
                                        kWeaponUnlocked[10],
                                        kWeaponUnlocked[11],
                                        kWeaponUnlocked[12],
                                        indexHat.key,
                                        kHatUnlocked[0],
                                        kHatUnlocked[1],
                                        kHatUnlocked[2],
                                        kHatUnlocked[3],
                                        kHatUnlocked[4],
                                        kHatUnlocked[5],
                                        diamond.key,
                                        isBossDie.key,
                                        isShowItemTakeGun.key,
                                        itemTakeGunSellId.key,
                                        currentLevelPass.key,
                                        totalLevelPass.key,
                                        countDiePlayer.key,
                                        dieThresholds[0].key,
                                        dieThresholds[1].key,
                                        dieThresholds[2].key,
                                        dieThresholds[3].key,
                                        dieThresholds[4].key,
                                        typePercents[0].key,
                                        typePercents[1].key,
                                        typePercents[2].key,
                                        typePercents[3].key,
                                        typePercents[4].key,
                                        valueDamageEnemy.key,
                                        valueHealthEnemy.key,
                                        valueSpeedEnemy.key,
                                        valueSpeedWeaponEnemy.key,
                                        moneyPerLevel.key,
                                        upgradeDamage.key,
                                        upgradeHealth.key,
                                        upgradeSpeed.key,
                                        upgradeSpeedBullet.key,
                                        upgradeValueDamage.key,
                                        upgradeValueMoney.key,
                                        upgradeValueSpeed.key,
                                        levelDamageUpgrade.key,
                                        levelMoneyUpgrade.key,
                                        levelSpeedUpgrade.key,
                                        priceDamageUpgrade.key,
                                        priceMoneyUpgrade.key,
                                        priceSpeedUpgrade.key};

}  // namespace funfair::brawler::keys
