/*
 * Fills the in-game screen and keeps its texts current. initialize sets the first values and hides
 * what belongs to play, and OnPlayBtn starts the game and swaps the play button for the crosshair,
 * hint and level plate. Later changes come through UpdateCount, ResetLevel and the gold event.
 */
#include "games/action/path_shooter/screen_in_game.h"

#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/action/path_shooter/data_manager.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/ui_manager.h"
#include "shell/shell.h"

namespace funfair::VanTorTab {

namespace {

std::string levelText() {
    return fmt::format("Level {}", GameResources::getLevel(LevelType::Common));
}

}  // namespace

void ScreenInGame::initialize(VantorTabUIManager& manager) {
    ScreenUI::initialize(manager);
    playButton->onClick.add(this, &ScreenInGame::OnPlayBtn);
    const GunScript& gun = *manager.gameManager->player->gunScript;
    // Shows the magazine's size for now; UpdateCount replaces it with the bullets left in the gun.
    countTxt->text = fmt::format("x{}", gun.magazine());
    // In full until the first change counts it, which shows it short.
    monneyTxt->text = std::to_string(ShellSettings::money.get());
    level->text = levelText();
    DataManager::addGold.add(this, &ScreenInGame::SetGoldText);
    die->setActive(false);
    hint->setActive(false);
    levelPlate->setActive(false);
}

// Runs from the play button and also as the callback that the level manager gives the upgrade
// popup.
void ScreenInGame::OnPlayBtn() {
    VantorTabGameManager::instance->StartGame();
    playButton->object().setActive(false);
    pointAtk->object().setActive(true);
    hint->setActive(true);
    levelPlate->setActive(true);
    ShellUi::instance->inGameUi->closeText();
}

void ScreenInGame::UpdateCount() {
    countTxt->text = fmt::format("x{}", VantorTabGameManager::instance->player->gunScript->bulletsInTheGun);
}

void ScreenInGame::ResetLevel() {
    level->text = levelText();
}

void ScreenInGame::SetGoldText(int startValue, int endValue, float /*delayTime*/) {
    // Counts from the old amount to the new one for a second after a delay of 0.2, so the final
    // amount stands after about 1.2 seconds. The event's own delay is ignored.
    tween::value(this, startValue, endValue, kCountSeconds, [this](int value) {
        monneyTxt->text = SdkHelpers::convertMoneyToString(value);
    }).delay(kCountDelay);
}

}  // namespace funfair::VanTorTab
