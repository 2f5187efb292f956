#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/settings/shared_settings.h"

/// Every setting that the crowd runner keeps, declared once. What indexes a table or counts something is read through
/// the clamped getters, since a stored value may be anything.
namespace funfair::MCR::keys {

inline constexpr StoredText userData{"mcr_user_data", ""};
inline constexpr StoredText shopHeroInfo{"shop_hero_info", ""};
inline constexpr StoredText configFirstMode{"cf_gameplay_mode", "0,3,3"};
inline constexpr StoredText chessInfo{"chess_info", ""};
/// When the menu last showed, and from when the wheel turns free again, as the device's local date and time.
inline constexpr StoredText lastTimePref{"time_logged", ""};
inline constexpr StoredText nextTimeSpin{"next_time_spin", ""};

inline constexpr StoredInt KeyGift{"KeyGift", 0};
inline constexpr StoredInt checkKeyAte{"checkKeyAte", 0};
inline constexpr StoredInt countTheme{"count_theme", 3};
inline constexpr StoredInt currentModeGame{"current_game_mode", 0};
inline constexpr StoredInt countPlayNormal{"countPlayNormal", 0};
inline constexpr StoredInt musicSetting{"key_config_music", 1};
inline constexpr StoredInt VibrationSetting{"key_config_vibrate", 1};
inline constexpr StoredInt countShowSupply{"count_show_supply", 0};
inline constexpr StoredInt IsMoveFollowATouch{"IsMoveFollowATouch", 0};
inline constexpr StoredInt MainPowerIndex{"MainPowerIndex", 0};
inline constexpr StoredInt MainPowerLevel{"MainPowerLevel", 1};
inline constexpr StoredInt SkillPowerIndex{"SkillPowerIndex", 4};
inline constexpr StoredInt LevelCache{"level_cache", 2};
inline constexpr StoredInt FirstPurchase{"FirstPurchase", 0};
inline constexpr StoredInt highestMeleeLevel{"highestMeleeLevel", 1};
inline constexpr StoredInt highestRangerLevel{"highestRangerLevel", 1};
inline constexpr StoredInt IncomLevel{"IncomLevel", 1};
inline constexpr StoredInt IsShowedOptionTutorial{"IsShowedOptionTutorial", 0};
/// Whether each skin is owned, 1 for owned.
inline constexpr std::array BuySkin{StoredInt{"BuySkin0", 0}, StoredInt{"BuySkin1", 0}, StoredInt{"BuySkin2", 0}};

// The tower mode's: its scenery, its wins toward the hint back to the run, its tutorial step and its bonus level.
inline constexpr StoredInt treasureThemeId{"find_treasure_theme_id", 0};
inline constexpr StoredInt countWinTowerMode{"count_play_tower_mode", 0};
inline constexpr StoredInt towerTutorial{"tfthm", 0};
inline constexpr StoredInt towerBonusLevel{"bnlvcount", 6};

// The grid battle's.
inline constexpr StoredText chessEnemyPref{"chess_enemy_pref", ""};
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
                                        KeyGift.key,
                                        checkKeyAte.key,
                                        countTheme.key,
                                        currentModeGame.key,
                                        countPlayNormal.key,
                                        musicSetting.key,
                                        VibrationSetting.key,
                                        countShowSupply.key,
                                        IsMoveFollowATouch.key,
                                        MainPowerIndex.key,
                                        MainPowerLevel.key,
                                        SkillPowerIndex.key,
                                        LevelCache.key,
                                        chessInfo.key,
                                        lastTimePref.key,
                                        nextTimeSpin.key,
                                        FirstPurchase.key,
                                        highestMeleeLevel.key,
                                        highestRangerLevel.key,
                                        IncomLevel.key,
                                        IsShowedOptionTutorial.key,
                                        BuySkin[0].key,
                                        BuySkin[1].key,
                                        BuySkin[2].key,
                                        treasureThemeId.key,
                                        countWinTowerMode.key,
                                        towerTutorial.key,
                                        towerBonusLevel.key,
                                        chessEnemyPref.key,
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
inline int mainPowerIndex() {
    return clamped(MainPowerIndex, 0, kRunnerKinds - 1);
}
inline int mainPowerLevel() {
    return clamped(MainPowerLevel, 1, kMostStartingRunners);
}
inline int skillPowerIndex() {
    return clamped(SkillPowerIndex, 0, kRunnerKinds - 1);
}
inline int levelCache() {
    return clamped(LevelCache, kFirstCachedMap, kLastCachedMap);
}
inline int incomLevel() {
    return clamped(IncomLevel, 1, kMostIncomeLevel);
}
inline int keyGift() {
    return clamped(KeyGift, 0, kMostKeys + 1);
}

}  // namespace funfair::MCR::keys
