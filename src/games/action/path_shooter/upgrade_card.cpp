/*
 * Runs a card that buys the next level of its upgrade, paid with money or with an advertisement.
 * checkPrice decides which of the two the card shows, and onBuy acts on that stored choice rather
 * than on the balance alone. buy then changes the saved record and the price, and refreshAll
 * brings every card's text and payment icon up to date.
 */
#include "games/action/path_shooter/upgrade_card.h"

#include "ads/ads_helper.h"
#include "foundation/util/saturating.h"
#include "foundation/util/sdk_helpers.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/upgrade_popup.h"
#include "shell/shell.h"

namespace funfair::path_shooter {
namespace {

/// What each upgrade keeps in the record, how it is raised, and which advertisement pays for it.
struct Kind {
    int GameData::*level;
    void (SavedUpgrades::*raise)(float plus);
    std::string_view placement;
};

// Indexed by Upgrade, so a new upgrade needs its row at the same place as its enumerator: Reload
// is 2 and finds the third row.
constexpr Kind kKinds[] = {
    {&GameData::levelDamage, &SavedUpgrades::raiseDamage, "Buy_Damge"},
    {&GameData::levelFireRate, &SavedUpgrades::raiseFireRate, "Buy_TimeShoot"},
    {&GameData::levelReload, &SavedUpgrades::raiseReload, "Buy_Reload"},
    {&GameData::levelMagazine, &SavedUpgrades::raiseMagazine, "Buy_TimeShoot"},
};

const Kind& kindOf(Upgrade upgrade) {
    return kKinds[static_cast<int>(upgrade)];
}

/// The shortest decimal form: 10, 12.5.
std::string shortest(float value) {
    return fmt::format("{}", value);
}

}  // namespace

SavedUpgrades& UpgradeCard::data() const {
    return *hud->game->upgrades;
}

int UpgradeCard::savedLevel() const {
    return data().record.*kindOf(upgrade).level;
}

std::string_view UpgradeCard::placement() const {
    return kindOf(upgrade).placement;
}

void UpgradeCard::initialize(Hud& ui) {
    hud = ui;
    buyButton->onClick.add(this, &UpgradeCard::onBuy);
    refreshTexts();
    applySaved();
}

void UpgradeCard::applySaved() const {
    Player& player = *hud->game->player;
    // With the default 10 and 5, a saved level 3 gives 10 + 5 x 2 = 20 percent.
    const float effect = value(savedLevel());
    switch (upgrade) {
        case Upgrade::Damage: return player.raiseDamage(effect);
        case Upgrade::FireRate: return player.raiseFireRate(effect);
        case Upgrade::Reload: return player.raiseReload(effect);
        case Upgrade::Magazine: return player.raiseMagazine(effect);
    }
}

void UpgradeCard::setInfo(int level, int cost, float effect) {
    levelText->text = fmt::format("level {}", level);
    // Judges by the price field, not by the cost passed in.
    checkPrice();
    priceText->text = SdkHelpers::convertMoneyToString(cost);
    std::string shown = description;
    // With an effect of 12.5, "+-%" becomes "+12.5%".
    for (std::size_t at = shown.find('-'); at != std::string::npos; at = shown.find('-', at)) {
        const std::string number = shortest(effect);
        shown.replace(at, 1, number);
        at += number.size();
    }
    descriptionText->text = shown;
}

void UpgradeCard::checkPrice() {
    const bool affordable = ShellSettings::money.get() >= price;
    paymentIcons[0]->setActive(affordable);
    paymentIcons[1]->setActive(!affordable);
    payment = affordable ? Payment::Money : Payment::Ads;
}

void UpgradeCard::onBuy() {
    if (ShellSettings::money.get() >= price && payment == Payment::Money) {
        buy(true);
    } else if (payment == Payment::Ads) {
        // The reward callback refreshes for itself, because the refresh at the end of onBuy does
        // not wait for it.
        const int answer = GameHost::instance->showAdsGift(placement(), GameHost::kNoLevel, {this, [this] {
                                                                                                 buy(false);
                                                                                                 refreshAll();
                                                                                             }});
        if (answer != AdsHelper::kGiftStarted) GameHost::instance->showNoAds();
    }
    refreshAll();
}

void UpgradeCard::buy(bool pays) {
    // From level 1 with the defaults, the effect passed on is 15, the price paid is 100 and the
    // next price is 100 + 60 - 30 = 130. The money is taken before the price grows, so the player
    // pays what the card showed.
    const int level = savedLevel();
    upgradeFx->play();
    AudioController::instance->playOneShot("Upgrade");
    (data().*kindOf(upgrade).raise)(value(level + 1));
    if (pays) data().giveGold(-price);
    price = saturatingAdd(price, kPriceStep * (level + 1) - kPriceStep);
}

// Spending on one card can put the others out of reach, so all four are checked again.
void UpgradeCard::refreshAll() const {
    hud->findPopup<UpgradePopup>()->updateLevel();
}

}  // namespace funfair::path_shooter
