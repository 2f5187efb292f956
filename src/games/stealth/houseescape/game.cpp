#include "games/stealth/houseescape/game.h"

#include <limits>

#include "ads/ads_helper.h"
#include "games/stealth/houseescape/keys.h"
#include "games/stealth/houseescape/player.h"
#include "games/stealth/houseescape/screens.h"
#include "games/stealth/houseescape/stalker.h"
#include "shell/menu/main_menu.h"
#include "shell/shell.h"

namespace funfair::AX {

void LevelSC::initialize(RadaDerave& owner) {
    manager = owner;
    itemObjects = object().getAllInChildren<ItemObject>(Search::IncludeInactive);
    interactObjects = object().getAllInChildren<InteractObject>(Search::IncludeInactive);
    for (const Ref<ItemObject>& item : itemObjects) item->initialize(owner);
    for (const Ref<InteractObject>& thing : interactObjects) thing->initialize(owner);
    ResetMap();
}

void LevelSC::ResetMap() {
    for (const Ref<InteractObject>& thing : interactObjects) thing->ResetObject();
    if (keyPos.empty()) return;
    const int count = std::ssize(keyPos);
    const int spot = RadaDerave::Level() == 1 || count < 2 ? 0 : Random::range(1, count);
    Object& key = mainKey->object();
    key.setPosition(keyPos[spot]->position());
    key.setEuler({0, 0, 0});
    if (mainKey->body) mainKey->body->setVelocity(Vec3(0));
}

int RadaDerave::Level() {
    return Keys::Level.get();
}

void RadaDerave::onFirstFrame() {
    if (AdsHelper::instance) {
        AdsHelper::instance->hideBanner(0);
        AdsHelper::instance->hideBannerCollapse(false);
    }
    uiManager->initialize(*this);
    playerManager->initialize(*this);
    agent->initialize(*this);
    agent->Conceal();
    levelSC->initialize(*this);
    introduction = run(intro());
}

Routine RadaDerave::intro() {
    gameState = GameState::None;
    audioManager->playOneShot(bellStart, 1, 0);
    InGameUi& screen = *uiManager->ShowScreen<InGameUi>(ScreenName::INGAME);
    screen.SetActiveHUD(false);
    playerManager->PlayIntro(levelSC->playerPosInit->position());
    co_await seconds(kIntroSeconds);
    playerManager->ResetPlayer(levelSC->playerPosStart->position());
    co_await seconds(kWakeSeconds);
    screen.SetActiveHUD(true);
    std::vector<std::string> lines{"WHERE AM I?", "I NEED TO GET OUT OF THIS HOUSE!"};
    if (Level() == 1) lines.emplace_back("HINT:YOU NEED TO FIND THE KEY!");
    screen.guilder->ShowDialog(lines);
    audioManager->play(bg, true);
    agent->activate();
    gameState = GameState::play;
}

void RadaDerave::newRound() {
    gameState = GameState::play;
    playerManager->ResetPlayer(levelSC->playerPosStart->position());
    levelSC->ResetMap();
    uiManager->ShowScreen<InGameUi>(ScreenName::INGAME)->SetActiveHUD(true);
    agent->activate();
}

void RadaDerave::replay() {
    newRound();
}

void RadaDerave::Next() {
    newRound();
}

void RadaDerave::OnGameWin() {
    if (gameState != GameState::play) return;
    gameState = GameState::None;
    // A stored round that cannot grow stays where it is.
    if (Level() < std::numeric_limits<int>::max()) Keys::Level.set(Level() + 1);
    playerManager->Ending(levelSC->endPosition->position());
    playerManager->object().setRotation(levelSC->endPosition->rotation());
    GameHost::instance->shellUi->mainMenu->updateGameData(GameHost::instance->currentGame, true);
    after(kWinScreenDelay, [this] { uiManager->ShowScreen<WinUI>(ScreenName::WIN); });
}

void RadaDerave::OnGameLose() {
    if (gameState != GameState::play) return;
    gameState = GameState::None;
    uiManager->ShowScreen<LoseUI>(ScreenName::LOSE);
    GameHost::instance->shellUi->mainMenu->updateGameData(GameHost::instance->currentGame, false);
}

}  // namespace funfair::AX
