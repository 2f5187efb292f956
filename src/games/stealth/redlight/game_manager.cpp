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
    instance.set(*this);
    GameHost::instance->secondChance = {this, &GameManager::onSecondChance};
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
    LevelManager::instance->annabelleDoll->CloseEyes();
    ShellUi::instance->inGameUi->close();
    CameraFollow::instance->MoveToPlayer({this, &GameManager::beginPlay});
}

void GameManager::beginPlay() {
    LevelLife::instance->start();
    LevelManager::instance->OnUnlookAt(true);
    UIManager::instance->OnStartGame();
}

void GameManager::OnAIUpdateMoving() {
    LevelManager::instance->OnAIUpdateMoving(durationMoveByTurn);
}

void GameManager::UseSkill() {
    switch (booster->spend().id) {
        case kMoreTime: return UIManager::instance->timer->AddTime(kBonusSeconds);
        case kSpeed: return player->ActiveSkill(PlayerState::Speed);
        case kShield: return player->ActiveSkill(PlayerState::Shield);
        case kInvisible: return player->ActiveSkill(PlayerState::Invisible);
    }
}

void GameManager::onCompleteGame() {
    if (!LevelLife::instance->decide()) return;
    addTo(StartLevelHS, 1);
    run(reportWin());
}

Routine GameManager::reportWin() {
    co_await seconds(1);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1);
    booster->countLevel();
    UIManager::instance->ShowPlayHud(false);
    GameHost::instance->onCompleteGame();
}

bool GameManager::mayBuyBack() const {
    return !isOutOfTime && !LevelLife::instance->hadSecondChance();
}

void GameManager::onLoseGame() {
    if (!LevelLife::instance->decide()) return;
    if (mayBuyBack()) LevelManager::instance->OnPauseGame();
    run(reportLoss());
}

Routine GameManager::reportLoss() {
    co_await seconds(0.3f);
    booster->countLevel();
    UIManager::instance->ShowPlayHud(false);
    GameHost::instance->onLoseGame(mayBuyBack());
}

void GameManager::onSecondChance() {
    UIManager::instance->ShowPlayHud(true);
    LevelManager::instance->OnRevive();
    LevelManager::instance->annabelleDoll->Refesh();
}

void GameManager::OnRestart() {
    LevelLife::instance->restart();
    CameraFollow::instance->reset();
    UIManager::instance->ShowPlayHud(false);
    UIManager::instance->OnShowMenu();
    LevelManager::instance->PutAllPool();
    LevelManager::instance->LoadLevel();
}

}  // namespace funfair::HideAndSeek
