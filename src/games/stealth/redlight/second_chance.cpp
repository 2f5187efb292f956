/*
 * Wires the two buttons to the race's outcome: a revive goes by way of the shell's advertisement
 * and happens only through its callback, while a refusal ends the game as lost at once.
 */
#include "games/stealth/redlight/second_chance.h"

#include "ads/ads_helper.h"
#include "games/stealth/redlight/game_manager.h"
#include "shell/game_host.h"

namespace funfair::HideAndSeek {

void SecondChance::onCreate() {
    reviveButton->onClick.add(this, &SecondChance::askForAdvertisement);
    notReviveButton->onClick.add(this, &SecondChance::giveUp);
}

void SecondChance::askForAdvertisement() {
    GameHost& master = *GameHost::instance;
    const int answer = master.showAdsGift("second_chance", GameHost::normalLevel(), {this, &SecondChance::revive});
    // Nothing closes here, so with no advertisement the offer stays open for another try.
    if (answer != AdsHelper::kGiftStarted) master.showNoAds();
}

void SecondChance::revive() {
    GameHost::instance->onSecondChance();
    object().setActive(false);
}

void SecondChance::giveUp() {
    GameManager::instance->onLoseGame();
    object().setActive(false);
}

}  // namespace funfair::HideAndSeek
