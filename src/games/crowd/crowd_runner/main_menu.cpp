/*
 * Runs the menu shown over a built level, together with its settings panel. The menu wires its
 * buttons once in initialize, and each activeScreen refreshes the heading and the run options. Its
 * handlers pass the work on to the game manager, the shop, the wheel or the purchase helper. The
 * settings panel keeps its two switches as 1 or 0 in stored keys, reads them back whenever it is
 * enabled and redraws its labels after each change.
 */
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

namespace funfair::crowd_runner {

// Listeners are added here and not in onEnable, which runs again at each opening and would stack a
// second listener, so that one click would flip a switch twice.
void SettingController::onFirstFrame() {
    audioButton->onClick.add(this, &SettingController::settingMusic);
    vibrationButton->onClick.add(this, &SettingController::settingVibration);
    closeButton->onClick.add(this, &SettingController::closeOnClick);
    rattingButton->onClick.add(this, &SettingController::rating);
}

void SettingController::onEnable() {
    // Only a stored 1 counts as on; any other value shows as "OFF".
    isTurnMusicOn = keys::musicSetting.get() == 1;
    isTurnVibrationOn = keys::vibrationSetting.get() == 1;
    show();
}

void SettingController::show() {
    audioState->text = isTurnMusicOn ? "ON" : "OFF";
    vibrationState->text = isTurnVibrationOn ? "ON" : "OFF";
}

void SettingController::settingMusic() {
    isTurnMusicOn = !isTurnMusicOn;
    // The key is written at once, so the next onEnable finds the same state that the label shows.
    keys::musicSetting.set(isTurnMusicOn ? 1 : 0);
    AudioManager& audio = *AudioManager::instance;
    audio.playOneShot("button_click", 1, 0);
    show();
    isTurnMusicOn ? audio.play("BG1", true) : audio.stop();
}

void SettingController::settingVibration() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
    isTurnVibrationOn = !isTurnVibrationOn;
    keys::vibrationSetting.set(isTurnVibrationOn ? 1 : 0);
    show();
}

void SettingController::closeOnClick() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
    // The parent is what settingOnClick in the menu switches on, so it must be the parent that
    // goes off here, or the panel could not be opened again.
    object().parent()->setActive(false);
}

void SettingController::rating() {
    object().parent()->setActive(false);
    // Without a launcher the press only closes the panel.
    if (Launcher::instance) Launcher::instance->showRate();
}

void MainMenu::initialize(UiManager& manager) {
    ScreenUi::initialize(manager);
    screenName = ScreenName::Menu;
    // The start area answers to the press itself, while the buttons wait for a full click.
    startButton->pressed.add(this, [this](const ui::Pointer&) { onClickPlay(); });
    settingButton->onClick.add(this, &MainMenu::settingOnClick);
    settingPanel->setActive(false);
    shopOpenButton->onClick.add(this, &MainMenu::onShop);
    removeAdsButton->onClick.add(this, &MainMenu::removeAds);
    restoreButton->onClick.add(this, &MainMenu::restore);
    openLuckySpinButton->onClick.add(this, &MainMenu::openSpin);
    // Hidden until nextOption finds a level above 1, so a first level shows no options.
    gameOption->object().setActive(false);
    for (const auto& button : minigameButton) button->onClick.add(this, &MainMenu::playMiniGame);
}

void MainMenu::activeScreen() {
    ScreenUi::activeScreen();
    // Normal mode takes titles[1]; every other mode takes titles[0].
    if (title) title->text = titles[GameManager::gameMode == GameMode::Normal ? 1 : 0];
    nextOption();
    // The hours away are counted once the game has first built its level.
    if (!std::exchange(offlineChecked_, true) && offlineEarning) offlineEarning->check();
}

void MainMenu::nextOption() {
    // Level 1 leaves here with the steering lesson untouched; level 2 is the first to get past.
    if (GameResources::getLevel(LevelType::Backward) <= 1) return;
    gameOption->object().setActive(true);
    // The options take the place of the first level's lesson in steering.
    tutorialDrag->setActive(false);
    gameOption->onShowOption();
}

void MainMenu::onFrame() {
    if (GameManager::gameState != GameState::Menu) return;
    if (Input::wasKeyPressed("b")) {
        GameManager::normalRoads = !GameManager::normalRoads;
        GameManager::instance->createLevel();
    } else if (Input::wasKeyPressed("t") && testPanel) {
        testPanel->setActive(true);
    }
}

void MainMenu::onClickPlay() {
    // Starting is allowed from the Menu state alone, so a press that comes in any other state is
    // dropped.
    if (GameManager::gameState != GameState::Menu) return;
    GameManager::instance->startLevel();
    ShellUi::instance->inGameUi->closeText();
}

void MainMenu::playMiniGame() {
    GameManager::instance->playMiniGame();
}

void MainMenu::settingOnClick() {
    AudioManager::instance->playOneShot("button_click", 1, 0);
    settingPanel->setActive(true);
}

}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner {

void MainMenu::openSpin() {
    luckySpin->activate();
}

void MainMenu::onShop() {
    ShopPanel->open();
}

void MainMenu::removeAds() {
    if (!InappHelper::instance) return;
    InappHelper::instance->buyPackage("removeads", "main_screen", {this, [this](const PurchaseCallback& result) {
                                                                       // The button goes only on a completed purchase;
                                                                       // after any other result it stays for another try.
                                                                       if (result.status != PurchaseCallback::kBought)
                                                                           return;
                                                                       removeAdsButton->object().setActive(false);
                                                                   }});
}

void MainMenu::restore() {
    if (InappHelper::instance) InappHelper::instance->restorePurchases();
}

}  // namespace funfair::crowd_runner
