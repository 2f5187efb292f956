/*
 * Handles the player's input, jumps and endings, sharing its state with GlassBridge through public
 * flags. onFrame passes a released touch to takeTap, and a hit on glass reaches jumpTo, which lets
 * one jump run at a time. From there jump() either reopens input or, when the tap was on the goal,
 * celebrates and lets winWait call OnComplete. RunToTeleport gets to the same winWait without
 * jumping. Both losing routines end in OnLose unless isWin has been set by then.
 */
#include "games/party/glass_bridge/player_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "games/party/glass_bridge/bot_controller.h"
#include "games/party/glass_bridge/camera_controler.h"
#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/leap.h"
#include "games/party/glass_bridge/my_drone.h"
#include "games/party/glass_bridge/ui_controler.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Bridge {
namespace {

constexpr float kTapReach = 10000;
constexpr float kTakeOff = 0.3f;
const Vec3 kTurnAround(0, 180, 0);

// Both ends count, so the result is one of Dance1 to Dance4.
std::string danceState() {
    return fmt::format("Dance{}", Random::inclusive(1, 4));
}

}  // namespace

void PlayerManager::onCreate() {
    instance.set(*this);
    isPlayDeadFx = true;
}

void PlayerManager::onFrame() {
    if (canClick && Input::wasReleased()) takeTap();
    // b_ makes this a single event: the first frame below the height marks the failure and stops
    // the clock, and later frames skip it.
    if (!b_ && object().localPosition().y < kFallenHeight) {
        b_ = true;
        isFail = true;
        animator->crossFade("Falling", 0.1f);
        UiControler::instance->OnTime = false;
    }
}

void PlayerManager::takeTap() {
    const auto hit = physics::raycast(MainCamera->screenPointToRay(Input::position()), kTapReach, LayerMask{"Ground"});
    // The ray sees only the Ground layer, and of that only objects tagged Glass count as goals.
    if (hit && hit->collider->object().hasTag("Glass")) jumpTo(*hit->collider);
}

void PlayerManager::jumpTo(Collider& target) {
    if (!OnPlay || isFail || isJumping || isWin) return;
    const SetUpBridge& bridge = *SetUpBridge::instance;
    const int pairs = std::ssize(bridge.Glasses);
    // A pane must belong to the pair numbered JumpCount. After two jumps JumpCount is 2, so panes
    // with id 2 pass, while those behind or further on are ignored. A goal without a Glass
    // component skips this test.
    if (const auto glass = target.object().get<Glass>(); glass && glass->id != JumpCount) return;
    if (target.object().name == "win") {
        // The goal counts only once each pair has been jumped: with 5 pairs a tap on it is refused
        // while JumpCount is 4 or less.
        if (JumpCount < pairs) return;
        isWin = true;
    }
    ++JumpCount;
    // Set before the routine starts, so a second tap during the 0.3 s of take-off is refused as
    // well as one in the air.
    isJumping = true;
    if (JumpCount == pairs) bridge.ColliderEnd->setEnabled(true);
    if (offJump) return;
    jump_ = run(jump(target.object().position()));
}

Routine PlayerManager::jump(Vec3 target) {
    animator->play("Jump");
    co_await seconds(kTakeOff);
    Arrow->setActive(false);
    AudioManager::instance->playOneShot("Jump", 1);
    StartJump = true;
    // JumpCount already includes this jump, as leap() expects when it works out which pane was
    // left behind.
    co_await leap(object(), body, target, Ease::OutQuad, JumpCount);
    isJumping = false;
    Arrow->setActive(true);
    // An ordinary landing ends here, with input open again and the marker back; the rest is for
    // the jump onto the goal.
    if (!isWin) co_return;

    UiControler::instance->OnTime = false;
    // The callback waits for the full 1 s turn, so the panes start breaking and the report is
    // timed from the end of the turn, while celebrate() below runs right away.
    tween::rotateLocal(object(), kTurnAround, 1, tween::Turn::Relative).onComplete({this, [this] {
                                                                                        SetUpBridge::instance
                                                                                            ->startBreaking();
                                                                                        winWait_ = run(winWait());
                                                                                    }});
    celebrate();
    offJump = true;
}

void PlayerManager::celebrate() {
    Arrow->setActive(false);
    AudioManager::instance->playOneShot("Victory", 1);
    animator->crossFade(danceState(), 0.1f);
    CameraControler::instance->PlayerVictory();
    UiControler::instance->TimeOn->setActive(false);
}

// Fireworks show for 1 s before the result is reported, and the bots are dealt with only after
// that.
Routine PlayerManager::winWait() {
    co_await seconds(0.5f);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1);
    GlassBridge::instance->OnComplete();
    BotController::instance->BotDie();
}

void PlayerManager::fall() {
    AudioManager::instance->playOneShot("Scream", 1);
    animator->crossFade("Falling", 0.1f);
    isFail = true;
    // The camera looks straight down after the fall, where the marker would hide the player.
    Arrow->setActive(false);
    CameraControler::instance->PlayerLose();
}

void PlayerManager::onCollisionEnter(const Collision& collision) {
    // Setting isDefeat below closes this branch to further contacts, so the death effect and the
    // loss run once.
    if (collision.other.object().name != "Plane" || GlassBridge::instance->isDefeat) return;
    FXDeath->play();
    GlassBridge::instance->isDefeat = true;
    end_ = run(fallenToTheGround());
}

Routine PlayerManager::fallenToTheGround() {
    co_await seconds(1);
    // A player who had already won before touching the ground loses nothing.
    if (!isWin) GlassBridge::instance->OnLose();
}

void PlayerManager::PlayerDie() {
    end_ = run(die());
}

Routine PlayerManager::die() {
    if (!StartJump) {
        co_await seconds(0.2f);
        // The exchange clears the flag as it reads it, so the effect plays once even if die() were
        // started again.
        if (std::exchange(isPlayDeadFx, false)) FXDeath->play();
        animator->crossFade("Dead", 0.1f);
        AudioManager::instance->playOneShot("gun_rifle_shot_04", 0.8f);
        co_await nextFrame();
    }
    co_await seconds(1);
    GlassBridge& game = *GlassBridge::instance;
    // The 1 s wait gives a falling player time to reach the ground. If that happened,
    // fallenToTheGround reports the loss and this routine stops.
    if (game.isDefeat) co_return;
    game.isDefeat = true;
    co_await seconds(1);
    if (!isWin) game.OnLose();
}

void PlayerManager::RunToTeleport(Portal& portal) {
    portal.activate();
    // The clock stops while the portal runs: the level can no longer be lost by time.
    UiControler::instance->OnTime = false;
    // Turns off jumping for the run, since jumpTo refuses every tap while OnPlay is false.
    OnPlay = false;
    portalIn_ = run(intoPortal(portal));
    portalOut_ = run(outOfPortal(portal));
}

Routine PlayerManager::intoPortal(Ref<Portal> portal) {
    body->setKinematic(true);
    animator->crossFade("Run", 0.1f);
    const Vec3 entry = portal->inPortal->position();
    // The player first runs level to the entry's z, then shrinks over 0.3 s while moving one unit
    // beyond it, so it vanishes before the 0.5 s move ends.
    co_await tween::moveZ(object(), entry.z, 0.5f).ease(Ease::Linear);
    tween::scale(object(), 0, 0.3f).ease(Ease::Linear);
    co_await tween::moveLocal(object(), entry + axis::forward, 0.5f).ease(Ease::Linear);
}

Routine PlayerManager::outOfPortal(Ref<Portal> portal) {
    co_await seconds(2);
    // The way in is stopped before the player is placed at the exit, so that routine cannot act on
    // it afterwards.
    portalIn_.stop();
    portal->deactivate();
    body->setKinematic(false);
    body->setVelocity(Vec3(0));
    const Vec3 exit = portal->outPortal->position();
    object().setPosition(exit);
    // Undoes the shrinking from intoPortal; without it the player would stay invisible at the
    // exit.
    tween::scale(object(), 1, 0.3f).ease(Ease::Linear);
    animator->crossFade("Idle", 0.1f);
    co_await tween::moveZ(object(), exit.z + 1, 0.5f).ease(Ease::Linear);
    tween::rotateLocal(object(), kTurnAround, 0.5f);
    celebrate();
    isWin = true;
    // There is no turn callback on this path, so the report comes 1.5 s from here and
    // startBreaking is not called.
    winWait_ = run(winWait());
}

}  // namespace funfair::Bridge
