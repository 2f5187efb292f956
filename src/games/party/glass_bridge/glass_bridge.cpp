/*
 * Directs a level from the start screen to its single reported result. OnClickPlay closes the menu
 * and starts two timed routines, one opening play and one sending the bots off. Booster taps
 * arrive at UseSkill, which checks the state of the level, spends the held skill and hands the
 * effect to the bridge, the drone, the portal or the clock. OnComplete and OnLose share
 * hasReported_, so whichever gets through first is the only one to tell the host.
 */
#include "games/party/glass_bridge/glass_bridge.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "games/party/glass_bridge/bot_controller.h"
#include "games/party/glass_bridge/ui_controler.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Bridge {
namespace {

constexpr float kBillboardReach = 5000;
constexpr float kBillboardScale = 0.5f;

}  // namespace

void GlassBridge::onCreate() {
    instance.set(*this);
    booster->onTap().add(this, &GlassBridge::UseSkill);
}

void GlassBridge::onFirstFrame() {
    placeBillboards();
    AdAudioHelper::show(canvas, recAdAudio);
}

void GlassBridge::placeBillboards() {
    for (const auto& anchor : admixPos) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "GlassBridge", anchor->position(), false,
                                                 Vec3(0), {}, kLookNever);
        // An anchor for which no board comes back is passed over, and the remaining anchors are
        // still filled.
        if (!board) continue;
        board->object().setLocalScale(kBillboardScale);
        board->object().setEuler({0, 180, 0});
    }
    AdCanvasHelper::onChangeCamera(mainCam);
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void GlassBridge::OnClickPlay() {
    ShellUi::instance->inGameUi->close();
    UIMenu->setActive(false);
    booster->withdrawWheel();
    UiControler::instance->TimeOn->setActive(true);
    // Both routines start now but wait differently: the player may jump after 0.5 s, while the
    // bots are told to move after 1 s, which leaves the player half a second's lead.
    bots_ = run(startBots());
    start_ = run(DelayStart());
}

Routine GlassBridge::startBots() {
    co_await seconds(1);
    BotController::instance->BotMove();
}

Routine GlassBridge::DelayStart() {
    co_await seconds(0.5f);
    setUpBridge->WayFlicker();
    if (ShellSettings::enableSoundBg.get()) AudioManager::instance->play("TugOfWarBgSound");
    player->OnPlay = true;
    UiControler::instance->OnTime = true;
    playHint->setActive(true);
}

bool GlassBridge::canUseSkill(int id) const {
    // Once the level is won, lost or out of time, or the player is falling, a skill could only report it again.
    if (isDefeat || player->isWin || player->isFail || UiControler::instance->isTimeUp()) return false;
    // The path, the drone and more time serve as well from the start screen, whose button says to tap them; the
    // portal runs from where the player stands, so only in play and between jumps.
    if (id != kPortal) return true;
    return player->OnPlay && !player->isJumping;
}

void GlassBridge::UseSkill() {
    // The check comes before spend(), so a tap that is refused leaves the skill in the booster for
    // later.
    if (!canUseSkill(booster->skill.id)) return;
    const WheelPiece piece = booster->spend();
    switch (piece.id) {
        case kReveal:
            setUpBridge->Flicker();
            // Panes whose timed flash ends after this read the flag and keep their colour instead
            // of going back to the base tint.
            isFlickerAll = true;
            break;
        case kDrone: ActiveDrone(); break;
        case kPortal: {
            Object& entry = *portal->inPortal;
            // The entry has to be in place before RunToTeleport, whose run reads its position as
            // the goal. A player at z = 4 gets the entry at z = 5, one unit up.
            entry.setPosition(player->object().position() + Vec3(0, 1, 1));
            player->RunToTeleport(*portal);
            break;
        }
        case kMoreTime: UiControler::instance->AddTime(kMoreSeconds); break;
        default: break;
    }
}

void GlassBridge::ActiveDrone() {
    // The draw gives either row an even chance: 0 to 49 takes Bridge1, 50 to 99 takes Bridge2.
    SpawnGlass& row = Random::below(0, 100) < 50 ? *setUpBridge->Bridge1 : *setUpBridge->Bridge2;
    myDrone->activate(row);
}

void GlassBridge::OnComplete() {
    if (std::exchange(hasReported_, true)) return;
    // Touching the ground sets isDefeat even for a player who has already won, so the win clears
    // it here.
    isDefeat = false;
    ShellSettings::isWinGlassBridge.set(1);
    UiControler::instance->UIIngame->setActive(false);
    booster->countLevel();
    ShellUi::instance->hideHome();
    GameHost::instance->onCompleteGame();
}

void GlassBridge::OnLose() {
    // isWin is tested first, and the short circuit then leaves hasReported_ untouched: a loss
    // arriving during the victory wait is dropped without using up the one report that OnComplete
    // still needs.
    if (player->isWin || std::exchange(hasReported_, true)) return;
    UiControler::instance->UIIngame->setActive(false);
    ShellUi::instance->hideHome();
    GameHost::instance->onLoseGame(false);
    booster->countLevel();
    ShellSettings::isWinGlassBridge.set(0);
}

}  // namespace funfair::Bridge
