/*
 * Turns taps into jumps and carries the player to a win or a loss. A tap goes through takeTap's
 * raycast to jumpTo, which checks the rules and starts jump(); the landing then opens the next tap
 * or begins the celebration. A win, by the last jump or through the portal, reaches GameManager
 * through winWait. A loss, by hitting the ground or by time-out, goes through fallenToTheGround or
 * die. The flags isJumping, isWin, isFail and isPlaying tie these routines together.
 */
#include "games/party/glass_bridge/player.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "games/party/glass_bridge/bots.h"
#include "games/party/glass_bridge/bridge_camera.h"
#include "games/party/glass_bridge/drone.h"
#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/leap.h"
#include "games/party/glass_bridge/screens.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::glass_bridge {
namespace {

constexpr float kTapReach = 10000;
constexpr float kTakeOff = 0.3f;
const Vec3 kTurnAround(0, 180, 0);

std::string danceState() {
    return fmt::format("Dance{}", Random::inclusive(1, 4));
}

}  // namespace

void Player::onCreate() {
    instance.set(*this);
    isPlayDeadFx = true;
}

void Player::onFrame() {
    if (canClick && Input::wasReleased()) takeTap();
    // Catches every drop below the bridge, whatever caused it, and stops the clock. The latch
    // keeps the Falling animation from restarting on each frame spent below that height.
    if (!isFallNoticed_ && object().localPosition().y < kFallenHeight) {
        isFallNoticed_ = true;
        isFail = true;
        animator->crossFade("Falling", 0.1f);
        Screens::instance->isTimeRunning = false;
    }
}

void Player::takeTap() {
    const auto hit = physics::raycast(mainCamera->screenPointToRay(Input::position()), kTapReach, LayerMask{"Ground"});
    if (hit && hit->collider->object().hasTag("Glass")) jumpTo(*hit->collider);
}

void Player::jumpTo(Collider& target) {
    if (!isPlaying || isFail || isJumping || isWin) return;
    const Bridge& bridge = *Bridge::instance;
    const int pairs = std::ssize(bridge.safePanels);
    // Only the next pair is accepted: at the start jumpCount is 0, so panels with id 0 pass and
    // those with id 1 do not. The end platform has no Panel and goes on to the name test.
    if (const auto glass = target.object().get<Panel>(); glass && glass->id != jumpCount) return;
    if (target.object().name == "win") {
        if (jumpCount < pairs) return;
        // The win is settled at the tap, before take-off. That already blocks further taps and
        // loss reports, while jump() celebrates only after the landing.
        isWin = true;
    }
    ++jumpCount;
    isJumping = true;
    // The end landing's collider comes on with the jump onto the last pair. With 5 pairs the fifth
    // jump raises jumpCount to 5, and the next tap may go for the platform.
    if (jumpCount == pairs) bridge.endLanding->setEnabled(true);
    if (offJump) return;
    jump_ = run(jump(target.object().position()));
}

Routine Player::jump(Vec3 target) {
    animator->play("Jump");
    co_await seconds(kTakeOff);
    marker->setActive(false);
    AudioManager::instance->playOneShot("Jump", 1);
    // Stays set for the rest of the level; die() reads it to tell a player who has left the start
    // from one who has not.
    isInAir = true;
    // The camera gets the leap's own duration and ease, so the two arrive together.
    BridgeCamera::instance->glide(Vec3(object().parent()->matrix() * Vec4(target, 1)), kLeapSeconds, Ease::OutQuad);
    co_await leap(object(), body, target, Ease::OutQuad, jumpCount);
    isJumping = false;
    marker->setActive(true);
    if (!isWin) co_return;

    Screens::instance->isTimeRunning = false;
    // The turn takes 1 s, and only its end starts the collapse and winWait. The dance below begins
    // at once, and the win is reported about 2.5 s after landing: 1 + 0.5 + 1.
    tween::rotateLocal(object(), kTurnAround, 1, tween::Turn::Relative).onComplete({this, [this] {
                                                                                        Bridge::instance
                                                                                            ->startBreaking();
                                                                                        winWait_ = run(winWait());
                                                                                    }});
    celebrate();
    offJump = true;
}

void Player::celebrate() {
    marker->setActive(false);
    AudioManager::instance->playOneShot("Victory", 1);
    animator->crossFade(danceState(), 0.1f);
    BridgeCamera::instance->showVictory();
    Screens::instance->timeShown->setActive(false);
}

Routine Player::winWait() {
    co_await seconds(0.5f);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1);
    GameManager::instance->onComplete();
    Bots::instance->endAll();
}

// Reports no loss itself: that follows when the body reaches the Plane, and the clock runs on
// until onFrame notices the drop.
void Player::fall() {
    AudioManager::instance->playOneShot("Scream", 1);
    animator->crossFade("Falling", 0.1f);
    isFail = true;
    // The camera looks straight down after the fall, where the marker would hide the player.
    marker->setActive(false);
    BridgeCamera::instance->showLoss();
}

void Player::onCollisionEnter(const Collision& collision) {
    // isDefeat is claimed by whichever ending comes first, this one or die(), so a second contact
    // or a time-out under way does not start another loss.
    if (collision.other.object().name != "Plane" || GameManager::instance->isDefeat) return;
    deathFx->play();
    GameManager::instance->isDefeat = true;
    end_ = run(fallenToTheGround());
}

Routine Player::fallenToTheGround() {
    co_await seconds(1);
    if (!isWin) GameManager::instance->onLose();
}

void Player::onFallen() {
    end_ = run(die());
}

Routine Player::die() {
    // The shot is for a player still at the start. One who has jumped skips it and just gets the
    // two waits of 1 s.
    if (!isInAir) {
        co_await seconds(0.2f);
        if (std::exchange(isPlayDeadFx, false)) deathFx->play();
        animator->crossFade("Dead", 0.1f);
        AudioManager::instance->playOneShot("gun_rifle_shot_04", 0.8f);
        co_await nextFrame();
    }
    co_await seconds(1);
    GameManager& game = *GameManager::instance;
    // A fall to the ground during the wait has claimed the defeat and reports it by its own
    // routine.
    if (game.isDefeat) co_return;
    game.isDefeat = true;
    co_await seconds(1);
    if (!isWin) game.onLose();
}

void Player::runToPortal(Portal& portal) {
    portal.activate();
    // The clock stops while the portal runs: the level can no longer be lost by time.
    Screens::instance->isTimeRunning = false;
    isPlaying = false;
    portalIn_ = run(intoPortal(portal));
    // Both routines start together and are matched by time: the way in takes two moves of 0.5 s,
    // and the way out begins after 2 s, when the player has shrunk to nothing.
    portalOut_ = run(outOfPortal(portal));
}

Routine Player::intoPortal(Ref<Portal> portal) {
    body->setKinematic(true);
    animator->crossFade("Run", 0.1f);
    const Vec3 entry = portal->inPortal->position();
    co_await tween::moveZ(object(), entry.z, 0.5f).ease(Ease::Linear);
    tween::scale(object(), 0, 0.3f).ease(Ease::Linear);
    co_await tween::moveLocal(object(), entry + axis::forward, 0.5f).ease(Ease::Linear);
}

Routine Player::outOfPortal(Ref<Portal> portal) {
    co_await seconds(2);
    portalIn_.stop();
    portal->deactivate();
    body->setKinematic(false);
    // Clears any leftover speed, so the player does not drift away from the exit once physics has
    // the body again.
    body->setVelocity(Vec3(0));
    const Vec3 exit = portal->outPortal->position();
    object().setPosition(exit);
    tween::scale(object(), 1, 0.3f).ease(Ease::Linear);
    animator->crossFade("Idle", 0.1f);
    co_await tween::moveZ(object(), exit.z + 1, 0.5f).ease(Ease::Linear);
    tween::rotateLocal(object(), kTurnAround, 0.5f);
    celebrate();
    // Until this point isPlaying, cleared in runToPortal, is what keeps taps from starting a jump.
    isWin = true;
    winWait_ = run(winWait());
}

}  // namespace funfair::glass_bridge
