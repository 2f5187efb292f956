#include "games/crowd/crowd_runner/main_menu.h"

#include "engine/input/input.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/launcher.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/lucky_spin.h"
#include "games/crowd/crowd_runner/run_options.h"
#include "games/crowd/crowd_runner/shop.h"
#include "purchases/inapp_helper.h"
#include "shell/shell.h"

namespace funfair::MCR {

void SettingCtrl::onFirstFrame() {
    audioButton->onClick.add(this, &SettingCtrl::SettingMusic);
    vibrationButton->onClick.add(this, &SettingCtrl::SettingVibration);
    closeButton->onClick.add(this, &SettingCtrl::CloseOnClick);
    rattingButton->onClick.add(this, &SettingCtrl::Ratting);
}

void SettingCtrl::onEnable() {
    isTurnMusicOn = keys::musicSetting.get() == 1;
    isTurnVibrationOn = keys::VibrationSetting.get() == 1;
    show();
}

void SettingCtrl::show() {
    audioState->text = isTurnMusicOn ? "ON" : "OFF";
    vibrationState->text = isTurnVibrationOn ? "ON" : "OFF";
}

void SettingCtrl::SettingMusic() {
    isTurnMusicOn = !isTurnMusicOn;
    keys::musicSetting.set(isTurnMusicOn ? 1 : 0);
    AudioManager& audio = *AudioManager::instance;
    audio.playOneShot("button_click", 1, 0);
    show();
    isTurnMusicOn ? audio.play("BG1", true) : audio.stop();
}

void SettingCtrl::SettingVibration() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
    isTurnVibrationOn = !isTurnVibrationOn;
    keys::VibrationSetting.set(isTurnVibrationOn ? 1 : 0);
    show();
}

void SettingCtrl::CloseOnClick() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
    object().parent()->setActive(false);
}

void SettingCtrl::Ratting() {
    object().parent()->setActive(false);
    if (Launcher::instance) Launcher::instance->showRate();
}

void MainMenu::initialize(UIManager& manager) {
    ScreenUI::initialize(manager);
    screenName = ScreenName::MENU;
    startButton->pressed.add(this, [this](const ui::Pointer&) { OnClickPlay(); });
    settingButton->onClick.add(this, &MainMenu::SettingOnClick);
    settingPanel->setActive(false);
    bntShop->onClick.add(this, &MainMenu::OnShop);
    removeAdsBtn->onClick.add(this, &MainMenu::RemoveAds);
    restoreBtn->onClick.add(this, &MainMenu::Restore);
    openLuckySpinBtn->onClick.add(this, &MainMenu::OpenSpin);
    gameOption->object().setActive(false);
    for (const auto& button : minigameBtn) button->onClick.add(this, &MainMenu::PlayMiniGame);
}

void MainMenu::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (title) title->text = titles[GameManager::gameMode == GAMEMODE::NORMAL ? 1 : 0];
    NextOption();
    // The hours away are counted once the game has first built its level.
    if (!std::exchange(offlineChecked_, true) && offlineEarning) offlineEarning->Check();
}

void MainMenu::NextOption() {
    if (GameResources::getLevel(LevelType::Backward) <= 1) return;
    gameOption->object().setActive(true);
    // The options take the place of the first level's lesson in steering.
    tutorialDrag->setActive(false);
    gameOption->OnShowOption();
}

void MainMenu::onFrame() {
    if (GameManager::gameState != GameState::MENU) return;
    if (Input::wasKeyPressed("b")) {
        GameManager::normalRoads = !GameManager::normalRoads;
        GameManager::instance->CreateLevel();
    } else if (Input::wasKeyPressed("t") && testPanel) {
        testPanel->setActive(true);
    }
}

void MainMenu::OnClickPlay() {
    if (GameManager::gameState != GameState::MENU) return;
    GameManager::instance->StartLevel();
    ShellUi::instance->inGameUi->closeText();
}

void MainMenu::PlayMiniGame() {
    GameManager::instance->PlayMiniGame();
}

void MainMenu::SettingOnClick() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
    settingPanel->setActive(true);
}

}  // namespace funfair::MCR

namespace funfair::MCR {

void MainMenu::OpenSpin() {
    luckySpin->activate();
}

void MainMenu::OnShop() {
    ShopPanel->Open();
}

void MainMenu::RemoveAds() {
    if (!InappHelper::instance) return;
    InappHelper::instance->buyPackage("removeads", "main_screen", {this, [this](const PurchaseCallback& result) {
                                                                       if (result.status != PurchaseCallback::kBought)
                                                                           return;
                                                                       removeAdsBtn->object().setActive(false);
                                                                   }});
}

void MainMenu::Restore() {
    if (InappHelper::instance) InappHelper::instance->restorePurchases();
}

}  // namespace funfair::MCR
