/*
 * Turns clicks on three buttons into purchases and keeps the labels and lock icons in step with
 * them. Prices, levels and values are read from DataUpgradeItemMenu whenever they are needed, so
 * the menu holds no copy that could go stale. A paid purchase goes through spend and then writes
 * the new price, level and value; for damage and speed a grant function does the writing, and a
 * rewarded advertisement calls the same function without spending. Each write ends in an updateUI
 * method, which also refreshes the HUD's money and the locks.
 */
#include "games/brawler/upgrades.h"

#include "ads/ads_helper.h"
#include "games/brawler/data.h"
#include "games/brawler/hud.h"
#include "shell/shell.h"

namespace funfair::brawler {
namespace {

/// Rewarded purchases inside a game are asked for at this level.
constexpr int kPurchaseLevel = 99;

int money() {
    return ShellSettings::money.get();
}

void spend(int amount) {
    ShellUi::instance->addMoney(-amount);
}

// The HUD may be absent, in which case its counter is left alone.
void refreshMoney() {
    if (const Ref<UIController> hud = UIController::instance.get()) hud->updateMoneyUI();
}

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void UpgradeMenu::onCreate() {
    btnDamage->onClick.add(this, &UpgradeMenu::upgradeDamage);
    btnMoney->onClick.add(this, &UpgradeMenu::upgradeMoney);
    btnSpeed->onClick.add(this, &UpgradeMenu::upgradeSpeed);
}

// Fills the labels from stored progress, so a speed upgrade that reached its cap in an earlier
// session shows as finished from the start.
void UpgradeMenu::onFirstFrame() {
    updateUIDamage();
    updateUIMoney();
    updateUISpeed();
    if (DataUpgradeItemMenu::getValueUpgradeSpeed() >= maxSpeedPlus) {
        textMaxSpeedUpgrade->text = "MAX !";
        show(lockUpgradeSpeed, true);
    }
}

void UpgradeMenu::updateUIDamage() {
    textLevelDamage->text = "LEVEL " + std::to_string(DataUpgradeItemMenu::getLevelUpgradeDamage());
    textMoneyDamage->text = std::to_string(DataUpgradeItemMenu::getMoneyBuyUpgradeDamage());
    refreshMoney();
    updateIconLock();
}

void UpgradeMenu::updateUIMoney() {
    textLevelMoney->text = "LEVEL " + std::to_string(DataUpgradeItemMenu::getLevelUpgradeMoney());
    textMoneyMoney->text = std::to_string(DataUpgradeItemMenu::getMoneyBuyUpgradeMoney());
    refreshMoney();
    updateIconLock();
}

void UpgradeMenu::updateUISpeed() {
    textLevelSpeed->text = "LEVEL " + std::to_string(DataUpgradeItemMenu::getLevelUpgradeSpeed());
    textMoneySpeed->text = std::to_string(DataUpgradeItemMenu::getMoneyBuyUpgradeSpeed());
    refreshMoney();
    updateIconLock();
}

// Having exactly the price is enough, matching the `money() < price` tests in the upgrade methods:
// with 300 in hand a price of 300 is open and 301 is locked.
void UpgradeMenu::updateIconLock() {
    const int m = money();
    const bool canDamage = m >= DataUpgradeItemMenu::getMoneyBuyUpgradeDamage();
    show(textMoneyDamage->object(), canDamage);
    show(iconDamage, canDamage);
    show(lockUpgradeDamage, !canDamage);
    if (m < DataUpgradeItemMenu::getMoneyBuyUpgradeMoney()) show(lockUpgradeMoney, true);
    // Speed is also locked at its cap, however much money there is.
    const bool isSpeedBlocked = m < DataUpgradeItemMenu::getMoneyBuyUpgradeSpeed() ||
                                DataUpgradeItemMenu::getValueUpgradeSpeed() >= maxSpeedPlus;
    show(lockUpgradeSpeed, isSpeedBlocked);
    show(textMoneySpeed->object(), !isSpeedBlocked);
    show(iconSpeed, !isSpeedBlocked);
}

// The price is read once, before grantDamage changes the stored one, so the player pays what the
// label showed.
void UpgradeMenu::upgradeDamage() {
    const int price = DataUpgradeItemMenu::getMoneyBuyUpgradeDamage();
    if (money() < price) {
        // The reward is granted only on AdRewardOk; any other state leaves price, level and value
        // as they were.
        const auto onAd = [this](AdState state) {
            if (state == AdRewardOk) grantDamage();
        };
        AdsHelper::instance->showGift("upgrade_damage", kPurchaseLevel, {this, onAd}, true, true);
        updateUIDamage();
        return;
    }
    spend(price);
    grantDamage();
    if (damageStars) damageStars->play();
}

void UpgradeMenu::grantDamage() {
    playSound(kSoundUpgrade);
    DataUpgradeItemMenu::setMoneyBuyUpgradeDamage(theAmountAddedAfterEachUpgrade_Damage);
    DataUpgradeItemMenu::setLevelUpgradeDamage();
    DataUpgradeItemMenu::setValueUpgradeDamage(damagePlus);
    updateUIDamage();
}

// Has no advertisement route: when money is short it just redraws and returns before anything is
// spent or stored.
void UpgradeMenu::upgradeMoney() {
    const int price = DataUpgradeItemMenu::getMoneyBuyUpgradeMoney();
    if (money() < price) return updateUIMoney();
    playSound(kSoundUpgrade);
    spend(price);
    DataUpgradeItemMenu::setMoneyBuyUpgradeMoney(2 * theAmountAddedAfterEachUpgrade_Money);
    DataUpgradeItemMenu::setLevelUpgradeMoney();
    DataUpgradeItemMenu::setValueUpgradeMoney(moneyPlus);
    updateUIMoney();
    if (moneyStars) moneyStars->play();
}

// The cap is tested before the money, so a player at the cap is neither charged nor shown an
// advertisement.
void UpgradeMenu::upgradeSpeed() {
    updateUISpeed();
    if (DataUpgradeItemMenu::getValueUpgradeSpeed() >= maxSpeedPlus) {
        textMaxSpeedUpgrade->text = "MAX !";
        show(lockUpgradeSpeed, true);
        return;
    }
    if (money() < DataUpgradeItemMenu::getMoneyBuyUpgradeSpeed()) {
        const auto onAd = [this](AdState state) {
            if (state == AdRewardOk) grantSpeed();
        };
        AdsHelper::instance->showGift("upgrade_speed", kPurchaseLevel, {this, onAd}, true, true);
        updateUISpeed();
        return;
    }
    spend(DataUpgradeItemMenu::getMoneyBuyUpgradeSpeed());
    grantSpeed();
    if (speedStars) speedStars->play();
}

void UpgradeMenu::grantSpeed() {
    playSound(kSoundUpgrade);
    // The level is read before setLevelUpgradeSpeed changes it, so the order of these calls
    // matters. With the default amount of 100, a purchase made at level 3 passes 300 here.
    DataUpgradeItemMenu::setMoneyBuyUpgradeSpeed(theAmountAddedAfterEachUpgrade_Speed *
                                                 DataUpgradeItemMenu::getLevelUpgradeSpeed());
    DataUpgradeItemMenu::setLevelUpgradeSpeed();
    DataUpgradeItemMenu::setValueUpgradeSpeed(speedPlus);
    updateUISpeed();
}

}  // namespace funfair::brawler
