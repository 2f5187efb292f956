/*
 * Runs one game's card in the menu, from its texts to its taps. setInfo copies the game in, and
 * initialize, which must follow it, works out whether the card is open and shows that. A tap then
 * plays an open game, pays for a locked one, or opens the popup for more medals. The card works on
 * its own copy of the game, so updateInfo has to bring in new counts.
 */
#include "shell/menu/game_select_button.h"

#include "shell/data/shell_settings.h"
#include "shell/game_host.h"
#include "shell/menu/get_more.h"
#include "shell/menu/main_menu.h"
#include "shell/root/shell_ui.h"

namespace funfair {
namespace {

constexpr float kPriceDelay = 0.5f;

}  // namespace

void GameSelectButton::onCreate() {
    object().get<ui::Button>()->onClick.add(this, &GameSelectButton::select);
    playButton->onClick.add(this, &GameSelectButton::select);
    trialButton->onClick.add(this, &GameSelectButton::askForTrial);
}

void GameSelectButton::setInfo(const Game& info) {
    game = info;
    object().name = fmt::format("game_{}", game.id);
    playButton->object().name = fmt::format("play_{}", game.id);
    trialButton->object().name = fmt::format("trial_{}", game.id);
    icon->sprite = game.icon;
    nameText->text = game.name;
}

void GameSelectButton::initialize(MainMenu& menu, bool isUnlock, int index) {
    mainMenu = menu;
    id = index;
    // Three ways to be open: unlocked earlier, free, or among the first cards. A countUnlock of 3
    // opens places 0, 1 and 2.
    game.isUnlock = isUnlock || game.price == 0 || index < SharedSettings::countUnlock.get();
    newGame->setActive(game.isNew);
    mostPlayed->setActive(game.isMost);
    priceText->text = std::to_string(game.price);
    statusText->text = fmt::format("UNLOCK WITH {} MEDALS", game.price);
    showStatus();

    const int thumbnail = SharedSettings::idThumbnail.get();
    // The configured picture replaces this one game's icon, and an index outside the list leaves
    // the icon from setInfo.
    if (game.id == game_table::kPropAndSeek && thumbnail >= 0 && thumbnail < std::ssize(menu.thumbnails)) {
        icon->sprite = menu.thumbnails[thumbnail];
    }
}

void GameSelectButton::showStatus() {
    textHolder->setActive(game.isUnlock);
    for (const Ref<Object>& part : lockParts) part->setActive(!game.isUnlock);
    trialButton->object().setActive(!game.isUnlock && game.isTrial && ShellSettings::enableTrial.get());
}

void GameSelectButton::updateInfo(const Game* newInfo) {
    if (newInfo) {
        game.winCount = newInfo->winCount;
        game.loseCount = newInfo->loseCount;
    }
    // With four wins an open card shows level 5, a locked one 4.
    levelText->text = fmt::format("Level: {}", game.isUnlock ? game.level() : game.winCount);
    winText->text = fmt::format("WIN: {}", game.winCount);
    loseText->text = fmt::format("LOSE: {}", game.loseCount);
}

void GameSelectButton::refresh() {
    const auto medals = static_cast<float>(ShellSettings::medal.get());
    // A free game would divide by zero. The medals are a float so that 3 of 4 fills 0.75, and more
    // than the price still fills 1.
    priceFillImage->fillAmount = game.price == 0 ? 0 : maths::clamp01(medals / game.price);
    // One delayed update at a time is enough, as it reads the medals when it fires and not when it
    // was asked for.
    if (refreshing_.isRunning()) return;
    refreshing_ =
        after(kPriceDelay, [this] { priceText->text = fmt::format("{}/{}", ShellSettings::medal.get(), game.price); });
}

void GameSelectButton::select() {
    if (game.isUnlock) {
        mainMenu->onSelectGame(game.id);
    } else if (ShellSettings::medal.get() < game.price) {
        ShellUi::instance->getMore->show();
    } else {
        // Set before unlockGame receives the game, so that the menu gets it as unlocked. Paying
        // does not start the game; that takes another tap.
        game.isUnlock = true;
        ShellUi::instance->addMedal(-game.price);
        mainMenu->unlockGame(game);
        showStatus();
        unlocked();
    }
}

void GameSelectButton::askForTrial() {
    GameHost::instance->showAdsGift("unlock_mode", GameHost::normalLevel(),
                                    {this, [this] { mainMenu->onSelectGame(game.id, game); }});
}

}  // namespace funfair
