/*
 * Runs the dino's search: it enters, calls on the allies in list order and then on the player, and
 * judges each on `isInZone`. `onFrame` steers the agent to `destination` and, on arrival, halts it
 * before handing over to a judging method, which sets the next leg going. A badly hidden body is
 * grabbed and thrown by the attack animation, whose events come back through `BossEvents`, so the
 * search waits on those events to go on. `isActive` covers the search and the walk to the stage,
 * `isGoingForPlayer` the last charge. A look, drawn in `onLateFrame`, runs beside all this on its
 * own timer.
 */
#include "games/stealth/prophide/boss_controller.h"

#include "engine/tween/motion.h"
#include "foundation/device/game_helper.h"
#include "games/stealth/prophide/ally_controller.h"
#include "games/stealth/prophide/boss_stage.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"
#include "shell/shell.h"

namespace funfair::prophide {
using namespace boss_stage;

void BossController::initialize(LevelController& level) {
    levelController = &level;
    animator->rebind();
    isActive = isSeekingPlayer = isLeaving = isGoingForPlayer = isAtPlayer = false;
    playerController = game().playerController;
    setAgent(false);
    object().setEuler({0, itemMap().bossYaw, 0});
}

void BossController::setAgent(bool on) {
    agent->setEnabled(on);
}

// Height is left out, so a body up on furniture is reached from the floor beneath it.
float BossController::across(Vec3 point) const {
    return maths::flatDistance(object().position(), point);
}

Vec3 BossController::playerTarget() const {
    return approach(playerController->currentZone, playerController->object().position());
}

Routine BossController::enter() {
    animator->setFloat("speed", 1);
    allyVisited = 0;
    // Picks the first body and shows the count before the walk in; the dino heads there only once
    // `isActive` is set at the end, about 4 s later. Until then the agent is off and the tween
    // alone moves it.
    walkOn();
    if (GameHelper::showsOptionalContent()) AudioController::instance->playOneShot("brumbleVantor", 1);
    animator->crossFade("Sing", kFade, Animator::kUpperLayer);
    co_await tween::move(object(), itemMap().bossSpot->position(), 1).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    inGameScreen().showDinoLooking(true);
    co_await seconds(3);
    inGameScreen().showDinoLooking(false);
    animator->setFloat("speed", 0);
    setAgent(true);
    isActive = true;
}

// `allyVisited` is raised here, on setting off, so by the time of judging it already counts the
// ally at hand. With no allies left, or none at all, the player is next.
void BossController::walkOn() {
    const auto& allies = levelController->allyControllers;
    if (allyVisited < std::ssize(allies)) {
        allyController = allies[allyVisited];
        const auto& zone = allyController->currentZone;
        // For a zone on a jump the dino makes for the landing point kept in `destination`, not for
        // the ally's own spot.
        destination = zone && zone->isOnJump ? allyController->destination : allyController->object().position();
        inGameScreen().showSeekProgress(static_cast<int>(std::ssize(allies)) - allyVisited);
        ++allyVisited;
        return;
    }
    inGameScreen().showSeekProgress(0);
    isSeekingPlayer = true;
    destination = playerTarget();
}

void BossController::onFrame() {
    if (isGoingForPlayer) {
        agent->setDestination(destination);
        animator->setFloat("speed", 1);
        distanceLeft = across(playerController->object().position());
        // Either test will do: the body may come within reach before the dino gets to its
        // destination, or the destination may lie further than `kReach` from the body.
        if (across(destination) <= kArrived || distanceLeft <= kReach) {
            isGoingForPlayer = false;
            setAgent(false);
            animator->setFloat("speed", 0);
            judgePlayer();
        }
    }
    if (!isActive) return;
    agent->setDestination(destination);
    animator->setFloat("speed", 1);
    if (!isLeaving) {
        const Vec3 body = isSeekingPlayer ? playerController->object().position() : allyController->object().position();
        distanceLeft = across(body);
        if (distanceLeft <= kReach || across(destination) <= kArrived) {
            // Halted before judging, because `judgeAlly` may start the next leg at once, setting
            // `isActive` and the agent on again; clearing them afterwards would strand the dino.
            isActive = false;
            setAgent(false);
            animator->setFloat("speed", 0);
            judgeAlly();
        }
    } else if (across(itemMap().bossStage->position()) <= kAtStage) {
        isActive = false;
        setAgent(false);
        animator->setFloat("speed", 0);
        playLoss();
    }
}

void BossController::judgeAlly() {
    // The player is judged here too, once `walkOn` has run out of allies. With 4 allies, judging
    // the first shows 4 - 1 = 3 left, the same number `walkOn` shows as it sets off again.
    if (isSeekingPlayer) return playerController->isInZone ? walkOut() : walkToStage();
    // This ally is checked, whether it is let pass or grabbed: the count drops now, not when the boss sets off again.
    inGameScreen().showSeekProgress(static_cast<int>(std::ssize(levelController->allyControllers)) - allyVisited);
    if (allyController->isInZone) {
        inGameScreen().markPassed(allyController->object().position());
        look(allyController->object(), false, kPassedLookSeconds);
        return visitNext();
    }
    inGameScreen().markFound(allyController->object().position());
    // No time limit: the look holds through the turn and the attack until `die` ends it.
    look(allyController->object(), true);
    run(attackAlly());
}

void BossController::visitNext() {
    walkOn();
    setAgent(true);
    isActive = true;
}

Routine BossController::turnTo(Vec3 point) {
    co_await tween::lookAtLevel(object(), point, kTurnSeconds).ease(Ease::Linear).onPhysicsClock();
}

// Ends with the animation started. Its events call `die` for the grab and `dropAlly` for the
// throw, and only `throwAlly` moves the search on to the next body.
Routine BossController::attackAlly() {
    const Vec3 at = allyController->object().position();
    co_await turnTo(at);
    pickAttack(at);
}

void BossController::judgePlayer() {
    run(attackThePlayer());
}

Routine BossController::attackThePlayer() {
    const Vec3 at = playerController->object().position();
    co_await turnTo(at);
    // Must be set before the attack starts, since `BossEvents` reads it to tell whether the grab
    // is of the player or of an ally.
    isAtPlayer = true;
    pickAttack(at);
}

void BossController::pickAttack(Vec3 position) {
    int nearest = 0;
    for (int i = 1; i < std::ssize(heightMarks); ++i) {
        const auto gap = [&](int k) { return std::abs(heightMarks[k]->position().y - position.y); };
        if (gap(i) < gap(nearest)) nearest = i;
    }
    AudioController::instance->playOneShot("Monster Bite", 0.7f);
    animator->crossFade(fmt::format("Attack{}", nearest + 1), kFade);
}

void BossController::die() {
    Object& ally = allyController->object();
    // Read before the ally is pulled away, so that the puff rises where it stood.
    const Vec3 from = ally.position();
    puffAt(from);
    stopLooking();
    pullIntoHand(ally, *holdPoint, object(), from);
    allyController->die();
}

void BossController::dropAlly() {
    run(throwAlly());
}

Routine BossController::throwAlly() {
    Object& ally = allyController->object();
    ally.setParent(object());
    // The ally is hidden only when it lands, at the moment of the burst, so that it seems to fly
    // apart there.
    co_await tween::jump(ally, dropPoint->position(), kThrowSeconds, kThrow);
    ally.setActive(false);
    burst();
    inGameScreen().showDinoLooking(true);
    co_await seconds(1.5f);
    inGameScreen().showDinoLooking(false);
    visitNext();
}

// A new look replaces the one before, its time limit included, so what is left of a passed ally's
// 1.2 s can't cut short the look at a found one.
void BossController::look(Ref<Object> body, bool isFound, std::optional<float> seconds) {
    lookingAt_ = body;
    lookSecondsLeft_ = seconds;
    if (foundSight) foundSight->setActive(isFound);
    if (passedSight) passedSight->setActive(!isFound);
    if (turnHeadTo) turnHeadTo(body);
}

void BossController::stopLooking() {
    lookingAt_ = nullptr;
    if (foundSight) foundSight->setActive(false);
    if (passedSight) passedSight->setActive(false);
    if (turnHeadTo) turnHeadTo(nullptr);
}

void BossController::onLateFrame() {
    if (!lookingAt_) return;
    if (lookSecondsLeft_ && (*lookSecondsLeft_ -= Time::delta()) <= 0) return stopLooking();
    // From its eyes as they are drawn this frame to the middle of the body, where its word's ring stands.
    const Vec3 from = eyes ? eyes->position() : object().position();
    const Vec3 to = lookingAt_->position() + Vec3(0, InGameScreen::kFoundMarkHeight, 0);
    for (const Ref<Object>& line : {foundSight, passedSight}) {
        if (!line || !line->isActive()) continue;
        line->setPosition(from);
        line->lookAt(to);
        // The dashes are one unit long, so scaling z by the distance makes them end at the body:
        // 12 units away, z is 12.
        line->setLocalScale({1, 1, glm::distance(from, to)});
    }
}

void BossController::burst() {
    if (!throwEffect) return;
    throwEffect->object().setPosition(dropPoint->position());
    throwEffect->play();
}

void BossController::puffAt(Vec3 at) {
    if (!grabEffect) return;
    grabEffect->object().setPosition(at);
    grabEffect->play();
}

void BossEvents::attack() {
    bossController->isAtPlayer ? bossController->playerCaught() : bossController->die();
}

void BossEvents::destroyEnemy() {
    // While the player is being attacked this event does nothing, or the last ally visited would
    // be thrown again and the search restarted.
    if (!bossController->isAtPlayer) bossController->dropAlly();
}

void BossEvents::destroyPlayer() {
    bossController->dropPlayer();
}

void BossEvents::playAudio() {
    AudioController::instance->playOneShot("Monster Bite", 0.7f);
}

}  // namespace funfair::prophide
