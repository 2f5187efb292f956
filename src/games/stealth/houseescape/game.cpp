/*
 * Runs the rounds of the game from the first frame to each win or loss. The first frame sets up
 * the screens, player, stalker and house, then a timed intro hands over control and starts the
 * level's life. A win or loss is taken only while that life is playing, and its end screen leads
 * back through one shared restart. The stored level ties it together: a win raises it, and the
 * next reset reads it to place the key.
 */
#include "games/stealth/houseescape/game.h"

#include <limits>

#include "ads/ads_helper.h"
#include "games/stealth/houseescape/end_screens.h"
#include "games/stealth/houseescape/keys.h"
#include "games/stealth/houseescape/narrator.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/ui_manager.h"
#include "shell/level/level_life.h"
#include "shell/menu/main_menu.h"
#include "shell/shell.h"

namespace funfair::houseescape {

void House::initialize(GameManager& owner) {
    manager_ = owner;
    pickables = object().getAllInChildren<Item>(Search::IncludeInactive);
    usables = object().getAllInChildren<Usable>(Search::IncludeInactive);
    for (const Ref<Item>& item : pickables) item->initialize(owner);
    for (const Ref<Usable>& thing : usables) thing->initialize(owner);
    resetHouse();
}

// Puts the usables back, then the key, by the stored level. Round 1 takes spot 0, as does a house
// with a single spot; later rounds draw from index 1 on, so with four spots the call is range(1,
// 4) and the first round's place is not used again. With no spots the key is left where it lies.
void House::resetHouse() {
    for (const Ref<Usable>& thing : usables) thing->resetState();
    if (keySpots.empty()) return;
    const int count = std::ssize(keySpots);
    const int spot = GameManager::currentLevel() == 1 || count < 2 ? 0 : Random::range(1, count);
    Object& key = mainKey->object();
    key.setPosition(keySpots[spot]->position());
    key.setEuler({0, 0, 0});
    // Without this, a key still moving when the round ended would carry that speed into its new
    // place.
    if (mainKey->body) mainKey->body->setVelocity(Vec3(0));
}

int GameManager::currentLevel() {
    return Keys::level.get();
}

void GameManager::onFirstFrame() {
    if (AdsHelper::instance) {
        AdsHelper::instance->hideBanner(0);
        AdsHelper::instance->hideBannerCollapse(false);
    }
    uiManager->initialize(*this);
    playerManager->initialize(*this);
    agent->initialize(*this);
    // Kept hidden through the intro, until intro() activates it at its end.
    agent->conceal();
    houseScene->initialize(*this);
    introduction_ = run(intro());
}

Routine GameManager::intro() {
    audioManager->playOneShot(startBell, 1, 0);
    PlayScreen& screen = *uiManager->showScreen<PlayScreen>(ScreenName::InGame);
    screen.setHudShown(false);
    // The round and the key's room over the waking itself, so that the first seconds say where the player is and
    // what to do, where they showed a tilted ceiling alone.
    screen.announceRound(currentLevel());
    playerManager->playIntro(houseScene->wakeSpot->position());
    co_await seconds(kIntroSeconds);
    playerManager->resetPlayer(houseScene->startSpot->position());
    co_await seconds(kWakeSeconds);
    screen.setHudShown(true);
    std::vector<Narrator::Line> lines{{"WHERE AM I?", {}}, {"I NEED TO GET OUT OF THIS HOUSE!", {}}};
    if (currentLevel() == 1) {
        // Said only while it is still news: a player quick to the key is not told to find it.
        lines.push_back({"HINT:YOU NEED TO FIND THE KEY!", [this] { return !isKeyFound(); }});
    }
    screen.narrator->showLines(lines);
    audioManager->play(backgroundMusic, true);
    agent->activate();
    LevelLife::instance->start();
}

// Holding the key or just looking at it counts as finding it. The flag stays set until newRound()
// clears it, so glancing away does not bring the hint back.
void GameManager::onFrame() {
    const Item* key = houseScene ? houseScene->mainKey.get() : nullptr;
    if (key && playerManager && (playerManager->holds(key) || playerManager->lookingAt.get() == &key->object()))
        isKeyFound_ = true;
}

// Replay and next round differ only in the stored level, which onWin() has already raised by now:
// after winning round 1 this announces round 2, after losing it round 1 again.
void GameManager::newRound() {
    isKeyFound_ = false;
    // The rounds are played in one load of the game, each a level of its own.
    LevelLife::instance->restart();
    LevelLife::instance->start();
    playerManager->resetPlayer(houseScene->startSpot->position());
    houseScene->resetHouse();
    PlayScreen& screen = *uiManager->showScreen<PlayScreen>(ScreenName::InGame);
    screen.setHudShown(true);
    screen.announceRound(currentLevel());
    agent->activate();
}

void GameManager::replay() {
    newRound();
}

void GameManager::goNext() {
    newRound();
}

void GameManager::onWin() {
    if (!LevelLife::instance->isPlaying() || !LevelLife::instance->decide()) return;
    // A stored round that cannot grow stays where it is.
    if (currentLevel() < std::numeric_limits<int>::max()) Keys::level.set(currentLevel() + 1);
    playerManager->playEnding(houseScene->escapeSpot->position());
    playerManager->object().setRotation(houseScene->escapeSpot->rotation());
    GameHost::instance->shellUi->mainMenu->updateGameData(GameHost::instance->currentGame, true);
    // The level is stored before this delay starts, as the win screen takes one from it to name
    // the round done.
    after(kWinScreenDelay, [this] { uiManager->showScreen<WinScreen>(ScreenName::Win); });
}

void GameManager::onLose() {
    if (!LevelLife::instance->isPlaying() || !LevelLife::instance->decide()) return;
    uiManager->showScreen<LoseScreen>(ScreenName::Lose);
    GameHost::instance->shellUi->mainMenu->updateGameData(GameHost::instance->currentGame, false);
}

}  // namespace funfair::houseescape
