#include "games/stealth/redlight/ui_manager.h"

#include "ads/ads_helper.h"
#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "shell/game_master.h"

namespace funfair::HideAndSeek {

void MainMenu::OnPlayGame() {
    GameManager::Instance->OnStartGame();
    object().setActive(false);
}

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
    GameManager::Instance->OnSecondChance();
    object().setActive(false);
}

void SecondChance::giveUp() {
    GameManager::Instance->OnLoseGame();
    object().setActive(false);
}

void UIManager::onFirstFrame() {
    OnShowMenu();
    SetActiveHand(false);
    AdAudioHelper::show(object().get<ui::Canvas>(), recAdAudio);
}

void UIManager::OnShowMenu() {
    mainMenu->object().setActive(true);
    playerCounter->object().parent()->setActive(true);
}

void UIManager::OnStartGame() {
    SetActiveHand(true);
    timer->StartTiming();
}

void UIManager::UpdatePlayerCount() {
    playerCounter->text = std::to_string(LevelManager::Instance->PlayerCount);
}

void UIManager::ShowPlayHud(bool shown) {
    timer->face->setActive(shown);
    playerCounter->object().parent()->setActive(shown);
}

}  // namespace funfair::HideAndSeek
