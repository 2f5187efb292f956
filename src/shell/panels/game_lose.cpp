#include "shell/panels/game_lose.h"

#include "ads/ads_helper.h"
#include "engine/scene/later.h"
#include "shell/data/check_date_log_event.h"
#include "shell/data/data_manager.h"
#include "shell/game_master.h"
#include "shell/menu/main_menu.h"
#include "shell/root/my_ui.h"

namespace funfair {
namespace {

constexpr float kBackDelay = 2;

}  // namespace

int GameLose::layoutFlag() {
    return AdsHelper::Instance->getCfAdsPlacement("rect_game_lose", 1)->flagShow;
}

void GameLose::onCreate() {
    const std::pair<Ref<ui::Button>, void (GameLose::*)()> actions[] = {
        {retryButton, &GameLose::RetryLevel},
        {backButton, &GameLose::BackToMenu},
        {secondChanceButton, &GameLose::SecondChance},
        {replayButton, &GameLose::Replay},
        {nextButton, &GameLose::NextLevel},
    };
    for (const auto& [button, action] : actions) {
        button->onClick.add(this, action);
        button->onClick.add(this, [] { AdsHelper::Instance->hideBannerRect(); });
    }
}

void GameLose::onDisable() {
    if (AdsHelper::Instance) AdsHelper::Instance->hideBannerRect();
}

void GameLose::Show(bool isShowSecondChance, bool isHoz) {
    MyUI& root = *MyUI::Instance;
    Object& home = root.homeBtn->object();
    object().setActive(true);
    homeWasShowing_ = home.isActive();
    home.setActive(false);
    showButtons(isShowSecondChance);
    GameMaster::Instance->ShowAdsFull("Next", GameMaster::normalLevel());

    if (!isHoz && layoutFlag() > 0) {
        root.ShowCollabBanner("cl_gamelose", "bn_gamelose");
        root.matchHeightOnTablet(true);
    } else if (!isHoz) {
        root.ShowCollabBanner("cl_game_lose", "bn_gamelose");
        home.setActive(true);
    }
    CheckDateLogEvent::Instance->logEvent(GameMaster::Instance->currentGame, false);
}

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

void GameLose::RetryLevel() {
    GameMaster::Instance->afterInterstitial("Retry", GameMaster::normalLevel(),
                                            {MyUI::Instance.get(), &MyUI::PlayCurrentGame});
}

void GameLose::BackToMenu() {
    const Callback<> goHome{MyUI::Instance.get(), &MyUI::BackToMenu};
    backToMenuCount = (backToMenuCount + 1) % 2;
    if (backToMenuCount == 0) {
        GameMaster::Instance->afterInterstitial("BackToMenu", GameMaster::normalLevel(), goHome);
    } else {
        goHome();
    }
}

void GameLose::SecondChance() {
    GameMaster::Instance->ShowAdsGift("LoseGame", GameMaster::normalLevel(), {this, &GameLose::revive});
}

void GameLose::revive() {
    MyUI& root = *MyUI::Instance;
    // The panel goes first: the game may lose again, or hide the home button, as it revives.
    object().setActive(false);
    root.homeBtn->object().setActive(homeWasShowing_);
    root.mainMenu->UpdateGameDataSecond(GameMaster::Instance->currentGame);
    root.SecondChance();
}

void GameLose::Replay() {
    GameMaster::Instance->OnReplay();
}

void GameLose::NextLevel() {
    GameMaster::Instance->OnNextGame(false);
}

}  // namespace funfair
