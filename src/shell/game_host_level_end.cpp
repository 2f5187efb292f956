// The end of a level, the advertisements around it, and the steps of sequence mode.

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/animation/clip_player.h"
#include "foundation/settings/game_resources.h"
#include "foundation/startup/launcher.h"
#include "shell/data/shell_settings.h"
#include "shell/game_host.h"
#include "shell/level/level_life.h"
#include "shell/menu/main_menu.h"
#include "shell/root/shell_ui.h"
#include "shell/root/transition.h"

namespace funfair {

void GameHost::onCompleteGame() {
    // The report is claimed before anything else, so that a dropped one logs no result, changes no
    // record and opens no panel.
    if (!takeReport(true)) return;
    endLevel(true);
    shellUi->showWinPanel();
}

void GameHost::onLoseGame(bool isShowSecondChance, std::string_view reason) {
    if (!takeReport(false)) return;
    endLevel(false);
    shellUi->showLosePanel(isShowSecondChance, reason);
}

void GameHost::onSecondChance() {
    // The level has to be open again before the game hears of it, or a report made from within the
    // callback would be dropped.
    LevelLife::instance->revive();
    secondChance();
}

bool GameHost::takeReport(bool isWin) {
    const std::string_view result = isWin ? "win" : "loss";
    if (!isGameLoaded()) {
        Log::error("game {} reported a {} when none was loaded; the report is dropped", currentGame, result);
        return false;
    }
    // This call also uses up the level's one report, so it comes only after the check that a game
    // is loaded.
    if (!LevelLife::instance->report()) {
        Log::error("game {} reported a {} for a level that had already ended; the report is dropped", currentGame,
                   result);
        return false;
    }
    return true;
}

void GameHost::endLevel(bool isWin) {
    const std::string_view result = isWin ? "win" : "lose";
    shellUi->setDepth(ShellUi::kLevelEndDepth);
    FirebaseHelper::logEvent(fmt::format("play_game_{}_{}", currentGame, result));
    // Names the same level as the play event did at load: a win on level 7 ends in "level007_win".
    FirebaseHelper::logEvent(fmt::format("{}_level{:03}_{}", getNameCurrentGame(currentGame), curGameLevel, result));
    shellUi->mainMenu->updateGameData(currentGame, isWin);
}

bool GameHost::showAdsFull(std::string_view txt, int level, Callback<> action, int index, bool isShow2) {
    // The rule is looked up under the prefixed name, such as "full_Replay", while showFull below
    // gets the bare one. Without a rule, or with a flag of 0 or less, nothing is requested.
    const AdConfigPlacement* rule = AdsHelper::instance->getConfigAdsPlacement(fmt::format("full_{}", txt), index);
    if (!rule || rule->flagShow <= 0) return false;

    // Shared, because the facade copies its callback and a turn can end more than once.
    const auto pending = std::make_shared<Callback<>>(std::move(action));
    const AdCallback onState{this, [pending](AdState state) {
                                 // Only the first ending state runs the action; later ones find it
                                 // spent.
                                 if (isEndingState(state)) pending->callOnce();
                             }};
    return AdsHelper::instance->showFull(txt, level, {.allowsSecond = isShow2}, onState);
}

void GameHost::afterInterstitial(std::string_view txt, int level, Callback<> action) {
    // An advertisement takes a moment to appear. A second tap in that moment gets none, and goes on at once.
    const auto unlessGoneOn = [this, action] {
        if (!shellUi || !shellUi->transition->isShowing()) action();
    };
    // The two paths exclude each other: either an advertisement started and its end runs the
    // guarded action, or none did and the action runs here without the guard.
    if (!showAdsFull(txt, level, {this, unlessGoneOn})) action();
}

int GameHost::showAdsGift(std::string_view placement, int level, Callback<> action) {
    const AdCallback onState{this, [action = std::move(action)](AdState state) {
                                 // An advertisement that ends without the reward runs nothing, so
                                 // the caller stays where it was.
                                 if (state == AdRewardOk) action();
                             }};
    return AdsHelper::instance->showGift(placement, level, onState);
}

void GameHost::showNoAds() {
    noAds->play();
}

void GameHost::onReplay() {
    // The waiting screen goes up only when an advertisement started, because only actionAdsReplay,
    // run at its end, takes it down here.
    if (showAdsFull("Replay", normalLevel(), {this, &GameHost::actionAdsReplay})) {
        Launcher::instance->showWait4ShowFull();
    } else {
        run(sequenceTransition(false));
    }
}

void GameHost::actionAdsReplay() {
    Launcher::instance->closeWaitShowFull();
    run(sequenceTransition(false));
}

void GameHost::onNextGame(bool isWin) {
    const Callback<> next{this, &GameHost::doNextGame};
    // On this path the game goes on whether or not an advertisement appears. After a loss with the
    // setting at 1, it goes on only once the reward is earned, and a request that starts nothing
    // just tells the player so.
    if (isWin || ShellSettings::typeGameLose.get() != 1) {
        afterInterstitial("cutCandyTry", normalLevel(), next);
    } else if (showAdsGift("next_round", normalLevel(), next) != AdsHelper::kGiftStarted) {
        showNoAds();
    }
}

void GameHost::doNextGame() {
    // Raised before the transition, which picks the game by this level: in a pool of three, going
    // from level 3 to 4 moves from place 2 back to place 0. A replay skips this step and so gets
    // the same game.
    GameResources::increaseLevel(LevelType::Normal);
    run(sequenceTransition(true));
}

Routine GameHost::sequenceTransition(bool isNextGame) {
    // The old game ends before the wait, so that a report it makes while the screen is being
    // covered is dropped.
    destroyGameHolder();
    shellUi->transition->transitionIn();
    co_await seconds(Transition::kSeconds);
    if (isNextGame) shellUi->logContinue();
    // A game that fails to load must not leave the screen covered for good.
    guard([this] { loadGameOfSequence(); });
    shellUi->transition->transitionOut();
}

}  // namespace funfair
