// The end of a level, the advertisements around it, and the steps of sequence mode.

#include "ads/ads_helper.h"
#include "analytics/fir_helper.h"
#include "engine/animation/clip_player.h"
#include "foundation/settings/game_res.h"
#include "foundation/startup/sdk_manager.h"
#include "shell/data/prefs_utils.h"
#include "shell/game_master.h"
#include "shell/level/level_life.h"
#include "shell/menu/main_menu.h"
#include "shell/root/my_ui.h"
#include "shell/root/transition.h"

namespace funfair {

// Nothing happens unless takeReport accepts the win, so a game that reports twice adds one result
// and opens one panel.
void GameMaster::OnCompleteGame() {
    if (!takeReport(true)) return;
    endLevel(true);
    myUI->ShowWinPanel();
}

void GameMaster::OnLoseGame(bool isShowSecondChance) {
    if (!takeReport(false)) return;
    endLevel(false);
    myUI->ShowLosePanel(isShowSecondChance);
}

void GameMaster::OnSecondChance() {
    // The phase goes back to playing first, so that the game's revive action already finds play
    // on.
    LevelLife::Instance->revive();
    secondChance();
}

// Decides whether a game's report counts. The test for a loaded game comes first because
// LevelLife::report marks the level as reported, which a stray call must not do.
bool GameMaster::takeReport(bool isWin) {
    const std::string_view result = isWin ? "win" : "loss";
    if (!isGameLoaded()) {
        Log::error("game {} reported a {} when none was loaded; the report is dropped", currentGame, result);
        return false;
    }
    if (!LevelLife::Instance->report()) {
        Log::error("game {} reported a {} for a level that had already ended; the report is dropped", currentGame,
                   result);
        return false;
    }
    return true;
}

// Logs the result before the menu's record is updated. curGameLevel is the number fixed at load,
// so the event names the level that was played. A win in game 14 is logged as "play_game_14_win".
void GameMaster::endLevel(bool isWin) {
    const std::string_view result = isWin ? "win" : "lose";
    myUI->setDepth(MyUI::kLevelEndDepth);
    FIRhelper::logEvent(fmt::format("play_game_{}_{}", currentGame, result));
    FIRhelper::logEvent(fmt::format("{}_level{:03}_{}", GetNameCurrGame(currentGame), curGameLevel, result));
    myUI->mainMenu->UpdateGameData(currentGame, isWin);
}

// Returns whether an advertisement is on its way. If so, `action` runs when it ends; if not,
// `action` is never called, and going on is up to the caller.
bool GameMaster::ShowAdsFull(std::string_view txt, int level, Callback<> action, int index, bool isShow2) {
    const AdCfPlacement* rule = AdsHelper::Instance->getCfAdsPlacement(fmt::format("full_{}", txt), index);
    // A placement that is absent or whose flagShow is 0 or less is off. The facade is given one
    // less than the flag, so 1 is passed on as 0.
    if (!rule || rule->flagShow <= 0) return false;

    // Shared, because the facade copies its callback and a turn can end more than once.
    const auto pending = std::make_shared<Callback<>>(std::move(action));
    const AdCallBack onState{this, [pending](AD_State state) {
                                 if (isEndingState(state)) pending->callOnce();
                             }};
    return AdsHelper::Instance->showFull(txt, level, rule->flagShow - 1, 0, false, true, onState, true, isShow2);
}

void GameMaster::afterInterstitial(std::string_view txt, int level, Callback<> action) {
    // An advertisement takes a moment to appear. A second tap in that moment gets none, and goes on at once.
    const auto unlessGoneOn = [this, action] {
        // When the second tap has already started the transition, the end of the first tap's
        // advertisement must not start another and skip a game. The shell's UI may also be gone by
        // then.
        if (!myUI || !myUI->transition->isShowing()) action();
    };
    // The lambda holds its own copy of `action`, so the original can still be called here when no
    // advertisement comes.
    if (!ShowAdsFull(txt, level, {this, unlessGoneOn})) action();
}

// Runs `action` on the reward alone; an advertisement that ends in another state gives nothing.
// The result is the facade's own code, which OnNextGame compares with kGiftStarted.
int GameMaster::ShowAdsGift(std::string_view placement, int level, Callback<> action) {
    const AdCallBack onState{this, [action = std::move(action)](AD_State state) {
                                 if (state == AD_REWARD_OK) action();
                             }};
    return AdsHelper::Instance->showGift(placement, level, onState);
}

void GameMaster::ShowNoAds() {
    noAds->play();
}

void GameMaster::OnReplay() {
    // The waiting notice put up here is taken down by ActionAdsReplay, which then does what the
    // other branch does at once.
    if (ShowAdsFull("Replay", normalLevel(), {this, &GameMaster::ActionAdsReplay})) {
        SDKManager::Instance->showWait4ShowFull();
    } else {
        run(sequenceTransition(false));
    }
}

void GameMaster::ActionAdsReplay() {
    SDKManager::Instance->closeWaitShowFull();
    run(sequenceTransition(false));
}

void GameMaster::OnNextGame(bool iswin) {
    const Callback<> next{this, &GameMaster::doNextGame};
    // A loss costs a rewarded advertisement when typeGameLose is 1; in the other cases the player
    // goes on after an ordinary one or none.
    if (iswin || PrefsUtils::typeGameLose.get() != 1) {
        afterInterstitial("cutCandyTry", normalLevel(), next);
    } else if (ShowAdsGift("next_round", normalLevel(), next) != AdsHelper::kGiftStarted) {
        ShowNoAds();
    }
}

void GameMaster::doNextGame() {
    // Raised before the transition, because loadGameOfSequence picks the game from this level. A
    // replay leaves it alone and so gets the same game.
    GameRes::IncreaseLevel(Level_type::Normal);
    run(sequenceTransition(true));
}

// Removes the old game at once, then waits while the screen is covered and loads the next one
// behind the cover. The level must be settled before this runs.
Routine GameMaster::sequenceTransition(bool isNextGame) {
    DestroyGameHolder();
    myUI->transition->TransitionIn();
    co_await seconds(Transition::kSeconds);
    if (isNextGame) myUI->logContinue();
    // A game that fails to load must not leave the screen covered for good.
    guard([this] { loadGameOfSequence(); });
    myUI->transition->TransitionOut();
}

}  // namespace funfair
