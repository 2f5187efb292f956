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

void LevelSC::Initialize(RadaDerave& owner) {
    manager = owner;
    itemObjects = object().getAllInChildren<ItemObject>(Search::IncludeInactive);
    interactObjects = object().getAllInChildren<InteractObject>(Search::IncludeInactive);
    for (const Ref<ItemObject>& item : itemObjects) item->Initialize(owner);
    for (const Ref<InteractObject>& thing : interactObjects) thing->Initialize(owner);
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
    if (AdsHelper::Instance) {
        AdsHelper::Instance->hideBanner(0);
        AdsHelper::Instance->hideBannerCollapse(false);
    }
    uiManager->Initialize(*this);
    playerManager->Initialize(*this);
    agent->Initialize(*this);
    agent->Conceal();
    levelSC->Initialize(*this);
    introduction = run(intro());
}

Routine RadaDerave::intro() {
    gameState = GameState::None;
    audioManager->PlayOneShot(bellStart, 1, 0);
    IngameUI& screen = *uiManager->ShowScreen<IngameUI>(ScreenName::INGAME);
    screen.SetActiveHUD(false);
    playerManager->PlayIntro(levelSC->playerPosInit->position());
    co_await seconds(kIntroSeconds);
    playerManager->ResetPlayer(levelSC->playerPosStart->position());
    co_await seconds(kWakeSeconds);
    screen.SetActiveHUD(true);
    std::vector<std::string> lines{"WHERE AM I?", "I NEED TO GET OUT OF THIS HOUSE!"};
    if (Level() == 1) lines.emplace_back("HINT:YOU NEED TO FIND THE KEY!");
    screen.guilder->ShowDialog(lines);
    audioManager->Play(bg, true);
    agent->Active();
    gameState = GameState::Play;
}

void RadaDerave::newRound() {
    gameState = GameState::Play;
    playerManager->ResetPlayer(levelSC->playerPosStart->position());
    levelSC->ResetMap();
    uiManager->ShowScreen<IngameUI>(ScreenName::INGAME)->SetActiveHUD(true);
    agent->Active();
}

void RadaDerave::Replay() {
    newRound();
}

void RadaDerave::Next() {
    newRound();
}

void RadaDerave::OnGameWin() {
    if (gameState != GameState::Play) return;
    gameState = GameState::None;
    // A stored round that cannot grow stays where it is.
    if (Level() < std::numeric_limits<int>::max()) Keys::Level.set(Level() + 1);
    playerManager->Ending(levelSC->endPos->position());
    playerManager->object().setRotation(levelSC->endPos->rotation());
    GameMaster::Instance->myUI->mainMenu->UpdateGameData(GameMaster::Instance->currentGame, true);
    after(kWinScreenDelay, [this] { uiManager->ShowScreen<WinUI>(ScreenName::WIN); });
}

void RadaDerave::OnGameLose() {
    if (gameState != GameState::Play) return;
    gameState = GameState::None;
    uiManager->ShowScreen<LoseUI>(ScreenName::LOSE);
    GameMaster::Instance->myUI->mainMenu->UpdateGameData(GameMaster::Instance->currentGame, false);
}

}  // namespace funfair::AX
