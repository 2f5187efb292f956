#include "games/action/path_shooter/play_screen.h"

#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/saved_upgrades.h"
#include "shell/shell.h"

namespace funfair::path_shooter {

namespace {

/// The number is the level being played: the shared common level only rises in games that keep it, so it would name
/// the first level throughout.
std::string levelText() {
    return fmt::format("Level {}", PathShooterGame::level());
}

}  // namespace

void PlayScreen::initialize(Hud& manager) {
    HudScreen::initialize(manager);
    playButton->onClick.add(this, &PlayScreen::onPlay);
    const Gun& gun = *manager.game->player->gun;
    ammoText->text = fmt::format("x{}", gun.magazine());
    // In full until the first change counts it, which shows it short.
    moneyText->text = std::to_string(ShellSettings::money.get());
    level->text = levelText();
    SavedUpgrades::onGoldAdded.add(this, &PlayScreen::countGold);
    die->setActive(false);
    reloadNote->setActive(false);
    hint->setActive(false);
    levelPlate->setActive(false);
}

void PlayScreen::onPlay() {
    PathShooterGame::instance->startGame();
    playButton->object().setActive(false);
    crosshair->object().setActive(true);
    hint->setActive(true);
    levelPlate->setActive(true);
    ShellUi::instance->inGameUi->closeText();
}

void PlayScreen::updateAmmo() {
    const Gun& gun = *PathShooterGame::instance->player->gun;
    ammoText->text = fmt::format("x{}", gun.bulletsLeft);
    reloadNote->setActive(gun.isReloading);
}

void PlayScreen::resetLevel() {
    level->text = levelText();
}

void PlayScreen::countGold(int startValue, int endValue, float /*delayTime*/) {
    tween::value(this, startValue, endValue, kCountSeconds, [this](int value) {
        moneyText->text = SdkHelpers::convertMoneyToString(value);
    }).delay(kCountDelay);
}

}  // namespace funfair::path_shooter
