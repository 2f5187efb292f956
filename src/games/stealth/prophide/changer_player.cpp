/*
 * Offers one skin in exchange for a rewarded advertisement: `initialize` stores the skin's number
 * and shows its picture, and a click runs the advertisement, whose callback switches the player to
 * that skin and closes the offer only when the reward is granted.
 */
#include "games/stealth/prophide/changer_player.h"

#include "ads/ads_helper.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/menu_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "shell/shell.h"

namespace funfair::HN {

void ChangerPlayer::initialize(MenuScreen& menu, int skin, Sprite sprite) {
    menuScreen = &menu;
    idPlayer = skin;
    skinImg->sprite = std::move(sprite);
    // Cleared first, so that setting up the same offer again still leaves one handler.
    bnt->onClick.clear();
    bnt->onClick.add(this, &ChangerPlayer::switchPlayer);
}

void ChangerPlayer::switchPlayer() {
    AudioController::instance->playOneShot("button_click", 1);
    AdsHelper::instance->showGift("change_skin_player", 99,
                                  {this, [this](AdState state) {
                                       if (state != AdState::AdRewardOk) return;
                                       GameManager::instance->playerController->switchSkinPlayer(idPlayer);
                                       menuScreen->closeChangerBnt();
                                   }});
}

}  // namespace funfair::HN
