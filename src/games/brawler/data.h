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
    static int getStage();
    static void setStage(int index);
    static int getIndexWeapon();
    static void setIndexWeapon(int index);
    static void unlockWeapon(int index);
    static bool isUnlockWeapon(int index);
    static int getAmountDiamond();
    static void setAmountDiamond(int diamond);
    static void removeDiamond(int diamond);
    /// "999", "1K", "1M", "1B", truncating.
    static std::string convertMoneyToString(long long money);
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
    static inline Event<> onStageAdded;

    /// Read anew on each call; created when absent or out of range.
    static StageData currentStageData();
    static int getCurrentStage() { return currentStageData().stage; }
    static int getCurrentLevel() { return currentStageData().level; }
    static void addLevel();
    static void addStage();
};

/// The kinds of player that the difficulty check tells apart.
enum class TypeOfPlayer { VeryEasy, Easy, Medium, Hard, VeryHard };

struct ConfigLevelOfDifficult {
    /// The last classification, in memory only.
    static inline TypeOfPlayer typeOfPlayer = TypeOfPlayer::Medium;

    /// Run before each map is made: after enough wins, sets the enemy percentages by the deaths counted since.
    static void setCountPlayerDieInLevel();
    static void setupInfoConfigFirebase(TypeOfPlayer type);
    static void setupInfo(float percent);
    /// Scales an enemy's four stats by the percentages in force.
    static void getInfoConfigFirebase(float& damage, float& health, float& speed, float& speedBullet);
};

struct UpgradeInfoEnemyWhenResetLevel {
    /// Each adds to what is stored.
    static void addAll(float damage, float health, float speed, float speedBullet);
    /// Scales an enemy's four stats by the stored loop-back upgrade, unless one of them is beyond 100.
    static void upgradeInfoEnemy(float& damage, float& health, float& speed, float& speedBullet);
};

/// The upgrades bought with money; every setter adds to what is stored.
struct DataUpgradeItemMenu {
    static float getValueUpgradeDamage();
    static void setValueUpgradeDamage(float count);
    static int getValueUpgradeMoney();
    static void setValueUpgradeMoney(int count);
    static float getValueUpgradeSpeed();
    static void setValueUpgradeSpeed(float count);
    static int getLevelUpgradeDamage();
    static void setLevelUpgradeDamage();
    static int getLevelUpgradeMoney();
    static void setLevelUpgradeMoney();
    static int getLevelUpgradeSpeed();
    static void setLevelUpgradeSpeed();
    static int getMoneyBuyUpgradeDamage();
    static void setMoneyBuyUpgradeDamage(int count);
    static int getMoneyBuyUpgradeMoney();
    static void setMoneyBuyUpgradeMoney(int count);
    static int getMoneyBuyUpgradeSpeed();
    static void setMoneyBuyUpgradeSpeed(int count);
};

/// The extra money that each coin pays, as a whole number.
int moneyPerCoinExtra();

}  // namespace funfair::brawler
