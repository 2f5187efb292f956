/*
 * Runs the panel after a loss: it offers a retry, the way back to the menu and, where the caller
 * allows it, a second chance for an advertisement. show sets up the buttons and the layout, and
 * sequence mode swaps the choices for a replay. A second chance comes back through revive, which
 * closes the panel, takes the loss off the record and lets the game go on.
 */
#include "shell/panels/game_lose.h"

#include "ads/ads_helper.h"
#include "engine/scene/later.h"
#include "shell/data/check_date_log_event.h"
#include "shell/data/data_manager.h"
#include "shell/game_host.h"
#include "shell/menu/main_menu.h"
#include "shell/root/shell_ui.h"

namespace funfair {
namespace {

constexpr float kBackDelay = 2;

}  // namespace

int GameLose::layoutFlag() {
    return AdsHelper::instance->getConfigAdsPlacement("rect_game_lose", 1)->flagShow;
}

void GameLose::onCreate() {
    const std::pair<Ref<ui::Button>, void (GameLose::*)()> actions[] = {
        {retryButton, &GameLose::retryLevel},
        {backButton, &GameLose::backToMenu},
        {secondChanceButton, &GameLose::secondChance},
        {replayButton, &GameLose::replay},
        {nextButton, &GameLose::nextLevel},
    };
    for (const auto& [button, action] : actions) {
        button->onClick.add(this, action);
        // A second listener on each button, so that the banner goes at the press even where the
        // panel stays up, as it does in secondChance until revive is called.
        button->onClick.add(this, [] { AdsHelper::instance->hideBannerRect(); });
    }
}

void GameLose::onDisable() {
    if (AdsHelper::instance) AdsHelper::instance->hideBannerRect();
}

void GameLose::show(bool isShowSecondChance, bool isLandscape, std::string_view reason, LossMood mood) {
    ShellUi& root = *ShellUi::instance;
    Object& home = root.homeButton->object();
    sadPicture->setActive(mood == LossMood::Sad);
    cheerfulPicture->setActive(mood == LossMood::NewBest);
    object().setActive(true);
    reasonText->text = std::string(reason.empty() ? kComfort : reason);
    // Read before the button is hidden, because revive has to put it back as it was.
    homeWasShowing_ = home.isActive();
    home.setActive(false);
    showButtons(isShowSecondChance);
    GameHost::instance->showAdsFull("Next", GameHost::normalLevel());

    if (!isLandscape && layoutFlag() > 0) {
        root.showCollabBanner("cl_gamelose", "bn_gamelose");
        root.matchHeightOnTablet(true);
    } else if (!isLandscape) {
        root.showCollabBanner("cl_game_lose", "bn_gamelose");
        home.setActive(true);
    }
    CheckDateLogEvent::instance->logEvent(GameHost::instance->currentGame, false);
}

// With a layout flag of 0 the back button is held back: it comes after two seconds, or not at all
// if a second chance is offered. With another flag it shows at once. Sequence mode leaves the
// replay button alone.
void GameLose::showButtons(bool isShowSecondChance) {
    const bool isSequence = DataManager::isSequenceMode();
    const bool holdsBack = layoutFlag() == 0;
    replayButton->object().setActive(isSequence);
    nextButton->object().setActive(false);
    retryButton->object().setActive(!isSequence);
    secondChanceButton->object().setActive(!isSequence && isShowSecondChance);
    backButton->object().setActive(!isSequence && !holdsBack);
    if (!isSequence && holdsBack && !isShowSecondChance) {
        const auto showBack = [this] { backButton->object().setActive(true); };
        run(later(kBackDelay, showBack));
    }
}

void GameLose::retryLevel() {
    GameHost::instance->afterInterstitial("Retry", GameHost::normalLevel(),
                                          {ShellUi::instance.get(), &ShellUi::playCurrentGame});
}

void GameLose::backToMenu() {
    const Callback<> goHome{ShellUi::instance.get(), &ShellUi::backToMenu};
    // The count goes 1, 0, 1, 0: the first press leads straight home, the second through an
    // interstitial. show does not reset it, so it carries on from one loss to the next.
    backToMenuCount = (backToMenuCount + 1) % 2;
    if (backToMenuCount == 0) {
        GameHost::instance->afterInterstitial("BackToMenu", GameHost::normalLevel(), goHome);
    } else {
        goHome();
    }
}

void GameLose::secondChance() {
    GameHost::instance->showAdsGift("LoseGame", GameHost::normalLevel(), {this, &GameLose::revive});
}

void GameLose::revive() {
    ShellUi& root = *ShellUi::instance;
    // The panel goes first: the game may lose again, or hide the home button, as it revives.
    object().setActive(false);
    root.homeButton->object().setActive(homeWasShowing_);
    // The level goes on, so the loss counted for it is taken back, and its next end can be counted
    // afresh.
    root.mainMenu->updateGameDataSecond(GameHost::instance->currentGame);
    root.secondChance();
}

void GameLose::replay() {
    GameHost::instance->onReplay();
}

void GameLose::nextLevel() {
    GameHost::instance->onNextGame(false);
}

}  // namespace funfair
