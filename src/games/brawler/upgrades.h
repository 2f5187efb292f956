#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::brawler {

/// Three upgrades bought with the shell's money: damage, money and speed. Damage and speed may be had for an
/// advertisement when money is short.
class UpgradeMenu : public Component {
public:
    Ref<ui::Button> btnDamage, btnMoney, btnSpeed;
    int theAmountAddedAfterEachUpgrade_Damage = 100;
    int theAmountAddedAfterEachUpgrade_Money = 100;
    int theAmountAddedAfterEachUpgrade_Speed = 100;
    float damagePlus = 0.5f;
    int moneyPlus = 2;
    float speedPlus = 0.3f;
    float maxSpeedPlus = 1.5f;
    Ref<ui::Label> textLevelDamage, textMoneyDamage, textLevelMoney, textMoneyMoney, textLevelSpeed, textMoneySpeed,
        textMaxSpeedUpgrade;
    Ref<Object> iconDamage, iconSpeed;
    Ref<Object> lockUpgradeDamage, lockUpgradeMoney, lockUpgradeSpeed;
    Ref<ParticleSystem> damageStars, moneyStars, speedStars;

    void upgradeDamage();
    void upgradeMoney();
    void upgradeSpeed();
    void updateUIDamage();
    void updateUIMoney();
    void updateUISpeed();
    void updateIconLock();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void grantDamage();
    void grantSpeed();
};

}  // namespace funfair::brawler
