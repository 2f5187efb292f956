#include "games/crowd/crowd_runner/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/shop.h"
#include "shell/shell.h"

namespace funfair::MCR {
void CoinDisplay::UpdateDisplay() {
    show(ShellSettings::money.get());
}

void DiamondDisplay::initialize() {
    // The gems are the level store's gold, which every coin paid or spent changes too: the counter starts at the
    // balance and follows both, or it reads 0 beside gems that the battle spends.
    show(GameResources::getResource(ResourceType::Gold));
    DataManager::OnAddGem.add(this, &DiamondDisplay::setCoinText);
    DataManager::OnAddCoin.add(this, &DiamondDisplay::setCoinText);
}

void DiamondDisplay::onCreate() {
    if (bntOnShop) bntOnShop->onClick.add(this, &DiamondDisplay::OnShop);
}

void DiamondDisplay::OnShop() {
    if (GameManager::gameState != GameState::ENDGAME) return;
    UIManager& screens = *UIManager::instance;
    screens.shop->Open();
    screens.isShop = true;
}

void UIManager::initialize() {
    for (const auto& screen : screens) screen->initialize(*this);
    coinDisplay->initialize();
    GemDisplay->initialize();
    if (recAdAudio) AdAudioHelper::show(canvas, recAdAudio);
    if (btnHome) btnHome->onClick.add(this, [] { ShellUi::instance->backToMenu(); });
}

ScreenUI* UIManager::ShowScreen(ScreenName name) {
    ScreenUI* shown = nullptr;
    for (const auto& screen : screens) {
        screen->DeactiveScreen();
        if (screen->screenName == name) shown = screen.get();
    }
    if (shown) shown->ActiveScreen();
    return shown;
}

}  // namespace funfair::MCR
