#include "games/stealth/redlight/game_manager.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/stealth/redlight/camera_follow.h"
#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/ui_manager.h"
#include "shell/shell.h"

namespace funfair::HideAndSeek {
namespace {

constexpr float kBonusSeconds = 15;
constexpr float kBillboardReach = 5000;

}  // namespace

void GameManager::onCreate() {
    Instance.set(*this);
    GameHost::Instance->secondChance = {this, &GameManager::onSecondChance};
    booster->onTap().add(this, &GameManager::UseSkill);
    if (StartLevelHS.get() == 1) booster->luckySpin->deactivate();
    placeBillboards();
}

void GameManager::placeBillboards() {
    for (const auto& anchor : admixPos) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "GameManager", anchor->position(), false,
                                                 Vec3(0), player->object(), kLookAlways);
        if (!board) continue;
        board->object().setEuler({0, 180, 0});
        board->object().setLocalScale(anchor->localScale());
    }
    AdCanvasHelper::onChangeCamera(mainCam);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void GameManager::OnStartGame() {
    LevelManager::Instance->annabelleDoll->CloseEyes();
    ShellUi::Instance->ingameUI->Close();
    CameraFollow::Instance->MoveToPlayer({this, &GameManager::beginPlay});
}

void GameManager::beginPlay() {
    LevelLife::Instance->start();
    LevelManager::Instance->OnUnlookAt(true);
    UIManager::Instance->OnStartGame();
}

void GameManager::OnAIUpdateMoving() {
    LevelManager::Instance->OnAIUpdateMoving(durationMoveByTurn);
}

void GameManager::UseSkill() {
    switch (booster->spend().id) {
        case kMoreTime: return UIManager::Instance->timer->AddTime(kBonusSeconds);
        case kSpeed: return player->ActiveSkill(PlayerState::Speed);
        case kShield: return player->ActiveSkill(PlayerState::Shield);
        case kInvisible: return player->ActiveSkill(PlayerState::Invisible);
    }
}

void GameManager::onCompleteGame() {
    if (!LevelLife::Instance->decide()) return;
    addTo(StartLevelHS, 1);
    run(reportWin());
}

Routine GameManager::reportWin() {
    co_await seconds(1);
    ShellUi::Instance->fxFireWork->setActive(true);
    co_await seconds(1);
    booster->countLevel();
    UIManager::Instance->ShowPlayHud(false);
    GameHost::Instance->onCompleteGame();
}

bool GameManager::mayBuyBack() const {
    return !isOutOfTime && !LevelLife::Instance->hadSecondChance();
}

void GameManager::onLoseGame() {
    if (!LevelLife::Instance->decide()) return;
    if (mayBuyBack()) LevelManager::Instance->OnPauseGame();
    run(reportLoss());
}

Routine GameManager::reportLoss() {
    co_await seconds(0.3f);
    booster->countLevel();
    UIManager::Instance->ShowPlayHud(false);
    GameHost::Instance->onLoseGame(mayBuyBack());
}

void GameManager::onSecondChance() {
    UIManager::Instance->ShowPlayHud(true);
    LevelManager::Instance->OnRevive();
    LevelManager::Instance->annabelleDoll->Refesh();
}

void GameManager::OnRestart() {
    LevelLife::Instance->restart();
    CameraFollow::Instance->reset();
    UIManager::Instance->ShowPlayHud(false);
    UIManager::Instance->OnShowMenu();
    LevelManager::Instance->PutAllPool();
    LevelManager::Instance->LoadLevel();
}

}  // namespace funfair::HideAndSeek
