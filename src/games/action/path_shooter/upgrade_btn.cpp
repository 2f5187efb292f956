/*
 * Sells one level of a gun upgrade per purchase, for money or for a watched advertisement. The
 * button's upgrade value picks a row of kKinds, so the same code serves all four kinds. initialize
 * writes the texts and hands the saved effect to the player. A click goes through OnUpgrade to
 * buy, which raises the saved level and then the price. After that the popup is told to update,
 * since buyType has to match the new price and balance.
 */
#include "games/action/path_shooter/upgrade_btn.h"

#include "ads/ads_helper.h"
#include "foundation/util/saturating.h"
#include "foundation/util/sdk_helpers.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/ui_manager.h"
#include "games/action/path_shooter/upgrade_popup.h"
#include "shell/shell.h"

namespace funfair::VanTorTab {
namespace {

/// What each upgrade keeps in the record, how it is raised, and which advertisement pays for it.
struct Kind {
    int GameData::*level;
    void (DataManager::*raise)(float plus);
    std::string_view placement;
};

// The rows must stand in the order of Upgrade's values, since kindOf uses the value as an index
// without a range check.
constexpr Kind kKinds[] = {
    {&GameData::levelDamge, &DataManager::UpgradeLvDamgeGun, "Buy_Damge"},
    {&GameData::levelTimesShoots, &DataManager::UpgradeLvTimesShoot, "Buy_TimeShoot"},
    {&GameData::levelReload, &DataManager::UpgradeLvReload, "Buy_Reload"},
    {&GameData::levelNumberBullets, &DataManager::UpgradeLvNumberBullets, "Buy_TimeShoot"},
};

const Kind& kindOf(Upgrade upgrade) {
    return kKinds[static_cast<int>(upgrade)];
}

/// The shortest decimal form: 10, 12.5.
std::string shortest(float value) {
    return fmt::format("{}", value);
}

}  // namespace

DataManager& UpgradeBtn::data() const {
    return *vantorTabUI->gameManager->dataManager;
}

int UpgradeBtn::savedLevel() const {
    return data().gameData.*kindOf(upgrade).level;
}

std::string_view UpgradeBtn::placement() const {
    return kindOf(upgrade).placement;
}

void UpgradeBtn::initialize(VantorTabUIManager& ui) {
    // Stored before anything else, because data() and applySaved reach the saved levels and the
    // player through it.
    vantorTabUI = ui;
    upgradeBtn->onClick.add(this, &UpgradeBtn::OnUpgrade);
    SetTxt();
    applySaved();
}

void UpgradeBtn::applySaved() const {
    VT_Player& player = *vantorTabUI->gameManager->player;
    const float effect = value(savedLevel());
    switch (upgrade) {
        case Upgrade::Damge: return player.UpLvDamge(effect);
        case Upgrade::TimeShoot: return player.UplvTimeShoot(effect);
        case Upgrade::Reload: return player.UplvReloadTime(effect);
        case Upgrade::Total: return player.UplvTotalBullet(effect);
    }
}

void UpgradeBtn::setInfo(int level, int cost, float effect) {
    levelText->text = fmt::format("level {}", level);
    CheckPrice();
    priceText->text = SdkHelpers::convertMoneyToString(cost);
    std::string shown = description;
    // Stepping past the inserted number keeps the search from finding a minus sign inside it.
    for (std::size_t at = shown.find('-'); at != std::string::npos; at = shown.find('-', at)) {
        const std::string number = shortest(effect);
        shown.replace(at, 1, number);
        at += number.size();
    }
    desTxt->text = shown;
}

void UpgradeBtn::CheckPrice() {
    const bool affordable = ShellSettings::money.get() >= price;
    buyTypeObjs[0]->setActive(affordable);
    buyTypeObjs[1]->setActive(!affordable);
    buyType = affordable ? BuyType::Monney : BuyType::Ads;
}

void UpgradeBtn::OnUpgrade() {
    // buyType is what the button last showed. If that was money but the balance has since dropped
    // below the price, nothing is bought and the refresh at the end updates the look.
    if (ShellSettings::money.get() >= price && buyType == BuyType::Monney) {
        buy(true);
    } else if (buyType == BuyType::Ads) {
        const int answer = GameHost::instance->showAdsGift(placement(), GameHost::kNoLevel, {this, [this] {
                                                                                                 buy(false);
                                                                                                 refreshAll();
                                                                                             }});
        if (answer != AdsHelper::kGiftStarted) GameHost::instance->showNoAds();
    }
    refreshAll();
}

void UpgradeBtn::buy(bool pays) {
    // Read before the raise, because the new effect and the new price are both worked out from the
    // old level. From level 3 the price grows by four steps less one, so by three.
    const int level = savedLevel();
    upgradeFx->play();
    AudioController::instance->playOneShot("Upgrade");
    (data().*kindOf(upgrade).raise)(value(level + 1));
    if (pays) data().AddGold(-price);
    price = saturatingAdd(price, kPriceStep * (level + 1) - kPriceStep);
}

void UpgradeBtn::refreshAll() const {
    vantorTabUI->GetPopup<UpgradePopup>()->UpdateLevel();
}

}  // namespace funfair::VanTorTab
