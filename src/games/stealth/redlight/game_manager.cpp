/*
 * Takes a race from the start screen through play to its win or loss, and spends the booster on
 * the way. The race opens in two steps: startRace hands beginPlay to the camera as a callback, and
 * the light turns green only from there. A win or a loss must first get a yes from
 * LevelLife::decide, and is then reported after a wait in a coroutine. After a loss, continueRace
 * goes on with the same field, while restart puts the crowd back and loads a new one.
 */
#include "games/stealth/redlight/game_manager.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/race_camera.h"
#include "games/stealth/redlight/screens.h"
#include "shell/shell.h"

namespace funfair::redlight {

namespace {

constexpr std::string_view kTimeUpText = "TIME'S UP!";
constexpr std::string_view kTimeUpAdvice = "Cross the line before the clock runs out.";
constexpr std::string_view kMovedAdvice = "Let go while the doll looks your way.";

}  // namespace
namespace {

constexpr float kBonusSeconds = 15;
constexpr float kBillboardReach = 5000;

}  // namespace

void GameManager::onCreate() {
    instance.set(*this);
    GameHost::instance->secondChance = {this, &GameManager::continueRace};
    booster->onTap().add(this, &GameManager::useBooster);
    if (kLevel.get() == 1) booster->luckySpin->deactivate();
    placeBillboards();
}

void GameManager::placeBillboards() {
    for (const auto& anchor : billboardPlaces) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "GameManager", anchor->position(), false,
                                                 Vec3(0), player->object(), kLookAlways);
        // A place for which genAd gives no board is left empty.
        if (!board) continue;
        board->object().setEuler({0, 180, 0});
        board->object().setLocalScale(anchor->localScale());
    }
    AdCanvasHelper::onChangeCamera(camera);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void GameManager::startRace() {
    LevelManager::instance->doll->closeEyes();
    ShellUi::instance->inGameUi->close();
    RaceCamera::instance->swoopToPlayer({this, &GameManager::beginPlay});
}

void GameManager::beginPlay() {
    LevelLife::instance->start();
    // Once the start screen's words have gone, a held booster goes down into the corner, under the runner's feet: a
    // little higher, beside the runner, it covered the crowd and the obstacles about it for whole races.
    if (booster->skillButton) {
        booster->skillButton->restHeight = kRaceSkillHeight;
        booster->skillButton->comeToRest();
    }
    // True skips the turn-back delay: startRace has already had the doll close its eyes.
    LevelManager::instance->turnAway(true);
    Screens::instance->startRace();
}

void GameManager::planRivalMoves() {
    // The length is that of a green at speed 1; LevelManager divides it by `speed`.
    LevelManager::instance->planRivalMoves(durationMoveByTurn);
}

void GameManager::useBooster() {
    // An id outside the four cases falls through and has no effect.
    switch (static_cast<BoosterId>(booster->spend().id)) {
        case BoosterId::MoreTime: return Screens::instance->timer->addTime(kBonusSeconds);
        case BoosterId::Speed: return player->takeBooster(PlayerState::Speed);
        case BoosterId::Shield: return player->takeBooster(PlayerState::Shield);
        case BoosterId::Invisible: return player->takeBooster(PlayerState::Invisible);
    }
}

void GameManager::win() {
    if (!LevelLife::instance->decide()) return;
    // Raised before the report's two seconds of waiting, so whatever loads next already reads the
    // new level.
    addTo(kLevel, 1);
    run(reportWin());
}

Routine GameManager::reportWin() {
    co_await seconds(1);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1);
    booster->countLevel();
    Screens::instance->showPlayHud(false);
    GameHost::instance->onCompleteGame();
}

bool GameManager::mayBuyBack() const {
    return !isOutOfTime && !LevelLife::instance->hadSecondChance();
}

void GameManager::lose() {
    if (!LevelLife::instance->decide()) return;
    if (mayBuyBack()) LevelManager::instance->pauseSong();
    run(reportLoss());
}

Routine GameManager::reportLoss() {
    // Just longer than the 0.28 s jolt that Player::die gives the runner, so the HUD goes once the
    // hit has been seen.
    co_await seconds(0.3f);
    booster->countLevel();
    Screens::instance->showPlayHud(false);
    // The panel says again what beat the runner, and what would have saved it.
    const std::string reason = isOutOfTime ? fmt::format("{}\n{}", kTimeUpText, kTimeUpAdvice)
                                           : fmt::format("{}\n{}", Screens::kMovedOnRedText, kMovedAdvice);
    GameHost::instance->onLoseGame(mayBuyBack(), reason);
}

void GameManager::continueRace() {
    Screens::instance->showPlayHud(true);
    LevelManager::instance->revive();
    LevelManager::instance->doll->refresh();
}

void GameManager::restart() {
    LevelLife::instance->restart();
    RaceCamera::instance->reset();
    Screens::instance->showPlayHud(false);
    Screens::instance->showStartScreen();
    // Must come before loadLevel, whose spawnRivals clears the list of rivals: after that the old
    // runners could no longer be reached to be put back.
    LevelManager::instance->putAllBack();
    LevelManager::instance->loadLevel();
}

}  // namespace funfair::redlight
