#pragma once

#include "engine/core/event.h"
#include "prelude/prelude.h"

// The brawler's saves: the map counter, the progress record, the adaptive difficulty, the loop-back upgrade of the
// enemies and the upgrades bought with money. Every read is sanitised, since the store may have been edited by hand.
namespace funfair::brawler {

/// A stored number that is not finite counts as 0.
float finiteOr0(float value);
/// `value` grown by `percent` per cent, and never below 0.
float scaledBy(float value, float percent);

struct Utils {
    static int GetStage();
    static void SetStage(int index);
    static int GetIndexWeapon();
    static void SetIndexWeapon(int index);
    static void UnlockWeapon(int index);
    static bool IsUnlockWeapon(int index);
    static int GetAmountDiamond();
    static void SetAmountDiamond(int diamond);
    static void RemoveDiamond(int diamond);
    /// "999", "1K", "1M", "1B", truncating.
    static std::string ConvertMoneyToString(long long money);
};

/// The stage and level shown to the player.
struct StageData {
    int stage = 1;
    /// 0 only before the first win of a new save, then 1 to 5.
    int level = 0;
    void fields(auto& f) {
        f("stage", stage);
        f("level", level);
    }
};

struct StageController {
    /// The last level of a stage.
    static constexpr int maxLevelReset = 5;
    /// Raised when the stage grows.
    static inline Event<> OnAddStage;

    /// Read anew on each call; created when absent or out of range.
    static StageData currentStageData();
    static int GetCurrentStage() { return currentStageData().stage; }
    static int GetCurrentLevel() { return currentStageData().level; }
    static void AddLevel();
    static void AddStage();
};

/// The kinds of player that the difficulty check tells apart.
enum class TypeOfPlayer { VeryEasy, Easy, Medium, Hard, VeryHard };

struct ConfigLevelOfDifficult {
    /// The last classification, in memory only.
    static inline TypeOfPlayer typeOfPlayer = TypeOfPlayer::Medium;

    /// Run before each map is made: after enough wins, sets the enemy percentages by the deaths counted since.
    static void SetCountPlayerDieInLevel();
    static void SetupInfoConfigFirebase(TypeOfPlayer type);
    static void SetupInfo(float percent);
    /// Scales an enemy's four stats by the percentages in force.
    static void GetInfoConfigFirebase(float& damage, float& health, float& speed, float& speedBullet);
};

struct UpgradeInfoEnemyWhenResetLevel {
    /// Each adds to what is stored.
    static void AddAll(float damage, float health, float speed, float speedBullet);
    /// Scales an enemy's four stats by the stored loop-back upgrade, unless one of them is beyond 100.
    static void UpgradeInfoEnemy(float& damage, float& health, float& speed, float& speedBullet);
};

/// The upgrades bought with money; every setter adds to what is stored.
struct DataUpgradeItemMenu {
    static float GetValueUpgradeDamage();
    static void SetValueUpgradeDamage(float count);
    static int GetValueUpgradeMoney();
    static void SetValueUpgradeMoney(int count);
    static float GetValueUpgradeSpeed();
    static void SetValueUpgradeSpeed(float count);
    static int GetLevelUpgradeDamage();
    static void SetLevelUpgradeDamage();
    static int GetLevelUpgradeMoney();
    static void SetLevelUpgradeMoney();
    static int GetLevelUpgradeSpeed();
    static void SetLevelUpgradeSpeed();
    static int GetMoneyBuyUpgradeDamage();
    static void SetMoneyBuyUpgradeDamage(int count);
    static int GetMoneyBuyUpgradeMoney();
    static void SetMoneyBuyUpgradeMoney(int count);
    static int GetMoneyBuyUpgradeSpeed();
    static void SetMoneyBuyUpgradeSpeed(int count);
};

/// The extra money that each coin pays, as a whole number.
int moneyPerCoinExtra();

}  // namespace funfair::brawler
