/*
 * Trades one of the player's looks for a watched advertisement: initialize must first give the
 * entry its menu, look and picture, then a tap asks for the advertisement, whose reward alone puts
 * the look on.
 */
#include "games/stealth/prophide/skin_choice.h"

#include "ads/ads_helper.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "shell/game_host.h"
#include "shell/shell.h"

namespace funfair::prophide {

void SkinChoice::initialize(MenuScreen& menu, int skin, Sprite sprite) {
    menuScreen = &menu;
    skinId = skin;
    skinPicture->sprite = std::move(sprite);
    // Cleared first, so that an entry filled in again still answers a tap once, not once for each
    // filling.
    skinButton->onClick.clear();
    skinButton->onClick.add(this, &SkinChoice::choose);
}

void SkinChoice::choose() {
    AudioController::instance->playOneShot("button_click", 1);
    const int started = AdsHelper::instance->showGift("change_skin_player", 99,
                                                      {this, [this](AdState state) {
                                                           // Any other outcome leaves the player's look and the
                                                           // open choices as they were.
                                                           if (state != AdState::AdRewardOk) return;
                                                           GameManager::instance->playerController->setSkin(skinId);
                                                           menuScreen->hideSkinChoices();
                                                       }});
    // A tap that no advertisement answers would otherwise seem not to have been felt.
    if (started != AdsHelper::kGiftStarted) GameHost::instance->showNoAds();
}

}  // namespace funfair::prophide
