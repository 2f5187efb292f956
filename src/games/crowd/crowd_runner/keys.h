#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

/// Every setting that the crowd runner keeps, declared once. What indexes a table or counts something is read through
/// the clamped getters, since a stored value may be anything.
namespace funfair::crowd_runner::keys {

inline constexpr StoredText userData{"mcr_user_data", ""};
inline constexpr StoredText shopHeroInfo{"shop_hero_info", ""};
inline constexpr StoredText configFirstMode{"cf_gameplay_mode", "0,3,3"};
inline constexpr StoredText chessInfo{"chess_info", ""};
/// When the menu last showed, and from when the wheel turns free again, as the device's local date and time.
inline constexpr StoredText lastTimeStored{"time_logged", ""};
inline constexpr StoredText nextTimeSpin{"next_time_spin", ""};

inline constexpr StoredInt keyGift{"KeyGift", 0};
inline constexpr StoredInt checkKeyAte{"checkKeyAte", 0};
inline constexpr StoredInt countTheme{"count_theme", 3};
inline constexpr StoredInt currentModeGame{"current_game_mode", 0};
inline constexpr StoredInt countPlayNormal{"countPlayNormal", 0};
inline constexpr StoredInt musicSetting{"key_config_music", 1};
inline constexpr StoredInt vibrationSetting{"key_config_vibrate", 1};
inline constexpr StoredInt countShowSupply{"count_show_supply", 0};
inline constexpr StoredInt isMoveFollowATouch{"IsMoveFollowATouch", 0};
inline constexpr StoredInt mainPowerIndex{"MainPowerIndex", 0};
inline constexpr StoredInt mainPowerLevel{"MainPowerLevel", 1};
inline constexpr StoredInt skillPowerIndex{"SkillPowerIndex", 4};
inline constexpr StoredInt levelCache{"level_cache", 2};
inline constexpr StoredInt firstPurchase{"FirstPurchase", 0};
inline constexpr StoredInt highestMeleeLevel{"highestMeleeLevel", 1};
inline constexpr StoredInt highestRangerLevel{"highestRangerLevel", 1};
inline constexpr StoredInt incomeLevel{"IncomLevel", 1};
inline constexpr StoredInt isShowedOptionTutorial{"IsShowedOptionTutorial", 0};
/// Whether each skin is owned, 1 for owned.
inline constexpr std::array buySkin{StoredInt{"BuySkin0", 0}, StoredInt{"BuySkin1", 0}, StoredInt{"BuySkin2", 0}};

// The tower mode's: its scenery, its wins toward the hint back to the run, its tutorial step and its bonus level.
inline constexpr StoredInt treasureThemeId{"find_treasure_theme_id", 0};
inline constexpr StoredInt countWinTowerMode{"count_play_tower_mode", 0};
inline constexpr StoredInt towerTutorial{"tfthm", 0};
inline constexpr StoredInt towerBonusLevel{"bnlvcount", 6};

// The grid battle's.
inline constexpr StoredText chessEnemyTemplate{"chess_enemy_pref", ""};
inline constexpr StoredInt countTypeLevelEnemy{"mcr_ctlve", 0};
inline constexpr StoredInt firstTime{"first_time", 0};
inline constexpr StoredInt countShowTutorial{"count_show_tutorial", 0};
inline constexpr StoredInt countLose{"count_lose", 0};
inline constexpr StoredInt checkBuyHero{"checkBuyHero", 0};
/// 0 before the first chest panel, 1 once one showed, 2 once a chest of it was opened.
inline constexpr StoredInt firstOpenChest{"focrw", 0};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{userData.key,
                                        shopHeroInfo.key,
                                        configFirstMode.key,
                                        keyGift.key,
                                        checkKeyAte.key,
                                        countTheme.key,
                                        currentModeGame.key,
                                        countPlayNormal.key,
                                        musicSetting.key,
                                        vibrationSetting.key,
                                        countShowSupply.key,
                                        isMoveFollowATouch.key,
                                        mainPowerIndex.key,
                                        mainPowerLevel.key,
                                        skillPowerIndex.key,
                                        levelCache.key,
                                        chessInfo.key,
                                        lastTimeStored.key,
                                        nextTimeSpin.key,
                                        firstPurchase.key,
                                        highestMeleeLevel.key,
                                        highestRangerLevel.key,
                                        incomeLevel.key,
                                        isShowedOptionTutorial.key,
                                        buySkin[0].key,
                                        buySkin[1].key,
                                        buySkin[2].key,
                                        treasureThemeId.key,
                                        countWinTowerMode.key,
                                        towerTutorial.key,
                                        towerBonusLevel.key,
                                        chessEnemyTemplate.key,
                                        countTypeLevelEnemy.key,
                                        firstTime.key,
                                        countShowTutorial.key,
                                        countLose.key,
                                        checkBuyHero.key,
                                        firstOpenChest.key};

/// The runner kinds, the themes and the maps that a stored number may pick.
inline constexpr int kRunnerKinds = 6;
inline constexpr int kThemes = 5;
inline constexpr int kFirstCachedMap = 2;
inline constexpr int kLastCachedMap = 10;
/// The most runners that a crowd may start with, whatever is stored.
inline constexpr int kMostStartingRunners = 30;
/// The highest income level that a stored number may give, which keeps its price a number of coins.
inline constexpr int kMostIncomeLevel = 1'000'000;
/// The most keys that the banner shows.
inline constexpr int kMostKeys = 3;

inline int clamped(const StoredInt& key, int low, int high) {
    return std::clamp(key.get(), low, high);
}

inline int theme() {
    return clamped(countTheme, 0, kThemes - 1);
}
inline int runnerKind() {
    return clamped(mainPowerIndex, 0, kRunnerKinds - 1);
}
inline int startingRunners() {
    return clamped(mainPowerLevel, 1, kMostStartingRunners);
}
inline int offeredSkill() {
    return clamped(skillPowerIndex, 0, kRunnerKinds - 1);
}
inline int cachedMap() {
    return clamped(levelCache, kFirstCachedMap, kLastCachedMap);
}
inline int heldIncomeLevel() {
    return clamped(incomeLevel, 1, kMostIncomeLevel);
}
inline int keysHeld() {
    return clamped(keyGift, 0, kMostKeys + 1);
}

}  // namespace funfair::crowd_runner::keys
