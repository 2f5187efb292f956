#include "games/brawler/upgrades.h"

#include "ads/ads_helper.h"
#include "games/brawler/data.h"
#include "games/brawler/hud.h"
#include "shell/shell.h"

namespace funfair::Thudrik {
namespace {

/// Rewarded purchases inside a game are asked for at this level.
constexpr int kPurchaseLevel = 99;

int money() {
    return ShellSettings::money.get();
}

void spend(int amount) {
    ShellUi::instance->addMoney(-amount);
}

void refreshMoney() {
    if (const Ref<UIController> hud = UIController::instance.get()) hud->UpdateMoneyUI();
}

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void UpgradeMenu::onCreate() {
    btnDamage->onClick.add(this, &UpgradeMenu::UpgradeDamage);
    btnMoney->onClick.add(this, &UpgradeMenu::UpgradeMoney);
    btnSpeed->onClick.add(this, &UpgradeMenu::UpgradeSpeed);
}

void UpgradeMenu::onFirstFrame() {
    UpdateUIDamage();
    UpdateUIMoney();
    UpdateUISpeed();
    if (DataUpgradeItemMenu::GetValueUpgradeSpeed() >= maxSpeedPlus) {
        textMaxSpeedUpgrade->text = "MAX !";
        show(lockUpgradeSpeed, true);
    }
}

void UpgradeMenu::UpdateUIDamage() {
    textLevelDamage->text = "LEVEL " + std::to_string(DataUpgradeItemMenu::GetLevelUpgradeDamage());
    textMoneyDamage->text = std::to_string(DataUpgradeItemMenu::GetMoneyBuyUpgradeDamage());
    refreshMoney();
    UpdateIconLock();
}

void UpgradeMenu::UpdateUIMoney() {
    textLevelMoney->text = "LEVEL " + std::to_string(DataUpgradeItemMenu::GetLevelUpgradeMoney());
    textMoneyMoney->text = std::to_string(DataUpgradeItemMenu::GetMoneyBuyUpgradeMoney());
    refreshMoney();
    UpdateIconLock();
}

void UpgradeMenu::UpdateUISpeed() {
    textLevelSpeed->text = "LEVEL " + std::to_string(DataUpgradeItemMenu::GetLevelUpgradeSpeed());
    textMoneySpeed->text = std::to_string(DataUpgradeItemMenu::GetMoneyBuyUpgradeSpeed());
    refreshMoney();
    UpdateIconLock();
}

void UpgradeMenu::UpdateIconLock() {
    const int m = money();
    const bool canDamage = m >= DataUpgradeItemMenu::GetMoneyBuyUpgradeDamage();
    show(textMoneyDamage->object(), canDamage);
    show(iconDamage, canDamage);
    show(lockUpgradeDamage, !canDamage);
    if (m < DataUpgradeItemMenu::GetMoneyBuyUpgradeMoney()) show(lockUpgradeMoney, true);
    const bool isSpeedBlocked = m < DataUpgradeItemMenu::GetMoneyBuyUpgradeSpeed() ||
                                DataUpgradeItemMenu::GetValueUpgradeSpeed() >= maxSpeedPlus;
    show(lockUpgradeSpeed, isSpeedBlocked);
    show(textMoneySpeed->object(), !isSpeedBlocked);
    show(iconSpeed, !isSpeedBlocked);
}

void UpgradeMenu::UpgradeDamage() {
    const int price = DataUpgradeItemMenu::GetMoneyBuyUpgradeDamage();
    if (money() < price) {
        const auto onAd = [this](AdState state) {
            if (state == AdRewardOk) grantDamage();
        };
        AdsHelper::instance->showGift("upgrade_damage", kPurchaseLevel, {this, onAd}, true, true);
        UpdateUIDamage();
        return;
    }
    spend(price);
    grantDamage();
    if (parUpgradeDamage) parUpgradeDamage->play();
}

void UpgradeMenu::grantDamage() {
    playSound(kSoundUpgrade);
    DataUpgradeItemMenu::SetMoneyBuyUpgradeDamage(theAmountAddedAfterEachUpgrade_Damage);
    DataUpgradeItemMenu::SetLevelUpgradeDamage();
    DataUpgradeItemMenu::SetValueUpgradeDamage(damagePlus);
    UpdateUIDamage();
}

void UpgradeMenu::UpgradeMoney() {
    const int price = DataUpgradeItemMenu::GetMoneyBuyUpgradeMoney();
    if (money() < price) return UpdateUIMoney();
    playSound(kSoundUpgrade);
    spend(price);
    DataUpgradeItemMenu::SetMoneyBuyUpgradeMoney(2 * theAmountAddedAfterEachUpgrade_Money);
    DataUpgradeItemMenu::SetLevelUpgradeMoney();
    DataUpgradeItemMenu::SetValueUpgradeMoney(moneyPlus);
    UpdateUIMoney();
    if (parUpgradeMoney) parUpgradeMoney->play();
}

void UpgradeMenu::UpgradeSpeed() {
    UpdateUISpeed();
    if (DataUpgradeItemMenu::GetValueUpgradeSpeed() >= maxSpeedPlus) {
        textMaxSpeedUpgrade->text = "MAX !";
        show(lockUpgradeSpeed, true);
        return;
    }
    if (money() < DataUpgradeItemMenu::GetMoneyBuyUpgradeSpeed()) {
        const auto onAd = [this](AdState state) {
            if (state == AdRewardOk) grantSpeed();
        };
        AdsHelper::instance->showGift("upgrade_speed", kPurchaseLevel, {this, onAd}, true, true);
        UpdateUISpeed();
        return;
    }
    spend(DataUpgradeItemMenu::GetMoneyBuyUpgradeSpeed());
    grantSpeed();
    if (parUpgradeSpeed) parUpgradeSpeed->play();
}

void UpgradeMenu::grantSpeed() {
    playSound(kSoundUpgrade);
    DataUpgradeItemMenu::SetMoneyBuyUpgradeSpeed(theAmountAddedAfterEachUpgrade_Speed *
                                                 DataUpgradeItemMenu::GetLevelUpgradeSpeed());
    DataUpgradeItemMenu::SetLevelUpgradeSpeed();
    DataUpgradeItemMenu::SetValueUpgradeSpeed(speedPlus);
    UpdateUISpeed();
}

}  // namespace funfair::Thudrik
