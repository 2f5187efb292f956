/*
 * Runs a level from the tap on play to the report of its end. The tap closes the start screen and
 * starts two coroutines, one that opens play and one that sets the bots off. A tap on the booster
 * passes a check, spends the held piece and hands the work to the bridge, the drone, the player or
 * the clock. A win and a loss each have their own way out, and both look first at whether the
 * level has already been reported.
 */
#include "games/party/glass_bridge/game_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/party/glass_bridge/bots.h"
#include "games/party/glass_bridge/screens.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::glass_bridge {
namespace {

constexpr float kBillboardReach = 5000;
constexpr float kBillboardScale = 0.5f;

}  // namespace

void GameManager::onCreate() {
    instance.set(*this);
    // The booster must be wired before this runs, which is why the scene's build sets it.
    booster->onTap().add(this, &GameManager::useSkill);
}

void GameManager::onFirstFrame() {
    placeBillboards();
    AdAudioHelper::show(canvas, recAdAudio);
}

void GameManager::placeBillboards() {
    for (const auto& anchor : billboardPlaces) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "GlassBridge", anchor->position(), false,
                                                 Vec3(0), {}, kLookNever);
        // A place that gets no board is passed over, and the others still get theirs.
        if (!board) continue;
        board->object().setLocalScale(kBillboardScale);
        board->object().setEuler({0, 180, 0});
    }
    AdCanvasHelper::onChangeCamera(camera);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void GameManager::onClickPlay() {
    ShellUi::instance->inGameUi->close();
    startScreen->setActive(false);
    booster->withdrawWheel();
    Screens::instance->timeShown->setActive(true);
    // Both waits count from this tap: play opens after 0.5 seconds and the bots start after 1, so
    // the player has half a second's lead.
    bots_ = run(startBots());
    start_ = run(delayStart());
}

Routine GameManager::startBots() {
    co_await seconds(1);
    Bots::instance->startAll();
}

Routine GameManager::delayStart() {
    co_await seconds(0.5f);
    // The flash is started, not awaited, so the clock and the player's turn begin in this same
    // step.
    bridge->flashPath();
    if (ShellSettings::enableGameMusic.get()) AudioManager::instance->play("TugOfWarBgSound");
    player->isPlaying = true;
    Screens::instance->isTimeRunning = true;
    playHint->setActive(true);
}

bool GameManager::canUseSkill(int id) const {
    // Once the level is won, lost or out of time, or the player is falling, a skill could only report it again.
    if (isDefeat || player->isWin || player->isFail || Screens::instance->isTimeUp()) return false;
    // The path, the drone and more time serve as well from the start screen, whose button says to tap them; the
    // portal runs from where the player stands, so only in play and between jumps.
    if (id != kPortal) return true;
    return player->isPlaying && !player->isJumping;
}

void GameManager::useSkill() {
    // Asked before spend, so that a refused tap leaves the piece in hand for later.
    if (!canUseSkill(booster->skill.id)) return;
    const WheelPiece piece = booster->spend();
    switch (piece.id) {
        case kReveal:
            bridge->flicker();
            isFlickerAll = true;
            break;
        case kDrone: activateDrone(); break;
        case kPortal: {
            Object& entry = *portal->inPortal;
            // Only the entry moves, to one up and one ahead of the player: from (0.75, 1, 3) it
            // goes to (0.75, 2, 4). The exit keeps its place on the end platform.
            entry.setPosition(player->object().position() + Vec3(0, 1, 1));
            player->runToPortal(*portal);
            break;
        }
        case kMoreTime: Screens::instance->addTime(kMoreSeconds); break;
        default: break;
    }
}

void GameManager::activateDrone() {
    // The row is drawn at about even odds, whichever one the player stands on.
    PanelRow& row = Random::below(0, 100) < 50 ? *bridge->leftRow : *bridge->rightRow;
    myDrone->activate(row);
}

void GameManager::onComplete() {
    if (LevelLife::instance->isReported()) return;
    // A loss that was decided but not yet reported gives way to the win.
    isDefeat = false;
    ShellSettings::isWinGlassBridge.set(1);
    Screens::instance->playScreen->setActive(false);
    booster->countLevel();
    ShellUi::instance->hideHome();
    GameHost::instance->onCompleteGame();
}

void GameManager::onLose() {
    // isWin stops a loss from the moment the player has won, even if onComplete has not reported
    // it yet.
    if (player->isWin || LevelLife::instance->isReported()) return;
    Screens::instance->playScreen->setActive(false);
    ShellUi::instance->hideHome();
    GameHost::instance->onLoseGame(false);
    booster->countLevel();
    ShellSettings::isWinGlassBridge.set(0);
}

}  // namespace funfair::glass_bridge
