/*
 * Moves the race's interface from menu to run to end panel by switching the objects it refers to
 * on and off.
 */
#include "games/stealth/redlight/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"

namespace funfair::HideAndSeek {

void UIManager::onFirstFrame() {
    OnShowMenu();
    SetActiveHand(false);
    AdAudioHelper::show(object().get<ui::Canvas>(), recAdAudio);
}

void UIManager::OnShowMenu() {
    mainMenu->object().setActive(true);
    // The label's parent is switched, so whatever shares it with the count goes along.
    playerCounter->object().parent()->setActive(true);
}

void UIManager::OnStartGame() {
    SetActiveHand(true);
    stick->setActive(true);
    // The hint and the stick are already showing when the timing starts.
    timer->StartTiming();
}

void UIManager::UpdatePlayerCount() {
    playerCounter->text = std::to_string(LevelManager::instance->PlayerCount);
}

void UIManager::ShowPlayHud(bool shown) {
    timer->face->setActive(shown);
    playerCounter->object().parent()->setActive(shown);
    stick->setActive(shown);
    // A level that ends before the first run would leave the hint over the panel.
    if (!shown) SetActiveHand(false);
}

}  // namespace funfair::HideAndSeek
