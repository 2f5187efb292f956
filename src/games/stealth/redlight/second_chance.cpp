#include "games/stealth/redlight/second_chance.h"

#include "ads/ads_helper.h"
#include "games/stealth/redlight/game_manager.h"
#include "shell/game_master.h"

namespace funfair::HideAndSeek {

void SecondChance::onCreate() {
    reviveButton->onClick.add(this, &SecondChance::askForAdvertisement);
    notReviveButton->onClick.add(this, &SecondChance::giveUp);
}

void SecondChance::askForAdvertisement() {
    GameMaster& master = *GameMaster::Instance;
    const int answer = master.ShowAdsGift("second_chance", GameMaster::normalLevel(), {this, &SecondChance::revive});
    if (answer != AdsHelper::kGiftStarted) master.ShowNoAds();
}

void SecondChance::revive() {
    GameMaster::Instance->OnSecondChance();
    object().setActive(false);
}

void SecondChance::giveUp() {
    GameManager::Instance->OnLoseGame();
    object().setActive(false);
}

}  // namespace funfair::HideAndSeek
