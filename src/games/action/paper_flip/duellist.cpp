/*
 * Carries a duellist through its turn, from picking up its paper to the slap. takeTurn puts both
 * papers in place, tookPaper opens the throw, and a mark in a clip calls throwPaper, which hands
 * over to the Paper. If the other's paper flips, slapTurn moves the camera, and the duellist walks
 * up, hits, jumps back and takes another turn. The player waits for a tap and the power bar where
 * the bot draws random numbers.
 */
#include "games/action/paper_flip/duellist.h"

#include "engine/input/input.h"
#include "games/action/paper_flip/flip_paper.h"
#include "games/action/paper_flip/paper.h"
#include "games/action/paper_flip/pointer.h"
#include "shell/level/level_life.h"
#include "shell/sound/audio_manager.h"

namespace funfair::paper_flip {
namespace {

/// How a paper lies, folded flat.
const Vec3 kPaperScale(0.5f, 0.05f, 0.5f);
constexpr float kHurtFade = 0.1f;
constexpr float kBackFade = 0.1f;

AudioManager& audio() {
    return *FlipPaper::instance->audio;
}

}  // namespace

void Duellist::onEnable() {
    ragdoll->recover();
    paper->character = *this;
    isMyTurn = false;
    damage = 10;
    hitPoints = kFullHitPoints;
}

// The two routines run side by side and each takes two tweens of half a second, so the other's
// paper is down about when tookPaper lets the throw begin.
void Duellist::takeTurn() {
    DuelScreens::instance->showTurn(*this);
    run(takeOwn());
    run(layOther());
}

// The paper shrinks to nothing before it is moved, which hides the jump to the hand. It is
// kinematic while held, or physics would go on moving it.
Routine Duellist::takeOwn() {
    Object& own = paper->object();
    co_await tween::scale(own, 0, kShrinkSeconds);
    paper->paperBody->setKinematic(true);
    own.setPosition(handHold->position());
    own.setRotation(handHold->rotation());
    co_await tween::scale(own, kPaperScale, kShrinkSeconds);
    own.setParent(rightHand);
    tookPaper();
}

Routine Duellist::layOther() {
    Object& theirs = other->paper->object();
    co_await tween::scale(theirs, 0, kShrinkSeconds);
    theirs.setPosition(startPoint->position());
    theirs.setRotation(startPoint->rotation());
    co_await tween::scale(theirs, kPaperScale, kShrinkSeconds);
    theirs.setParent(startPoint);
    other->paper->paperBody->setKinematic(false);
}

void Duellist::throwPaper() {
    audio().playOneShot("paper_throw");
    Object& own = paper->object();
    own.setParent(startPoint);
    own.setLocalRotation(Quat(1, 0, 0, 0));
    pointer->object().setActive(false);
    paper->launch(*pointer);
}

// forward().z gives the way to go: from z = -3 facing +z the walk ends at -1, from 3 facing -z at
// 1. goBack takes off the same product, so the facing must not change in between.
void Duellist::walkUp() {
    animator->crossFade("Walk", kFade);
    tween::moveLocalZ(object(), object().localPosition().z + kReach * object().forward().z, kWalkSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [] { audio().playOneShot("punch"); }});
}

void Duellist::jumpBack() {
    run(goBack());
}

Routine Duellist::goBack() {
    co_await seconds(kBackAfter);
    animator->crossFade("JumpBack", kBackFade);
    audio().playOneShot("jump");
    tween::moveLocalZ(object(), object().localPosition().z - kReach * object().forward().z, kBackSeconds)
        .ease(Ease::Linear);
}

void Duellist::standBack() {
    DuelCamera::instance->moveToThrow({this, [this] {
                                           DuelScreens::instance->updateHealthBar(healthLeft, false);
                                           takeTurn();
                                       }});
}

// From 100, a slap of 30 leaves 70 and a healthLeft of 0.7; without the cast, the division in
// whole numbers would give 0. healthLeft is set before updateHealthBar because that call redraws
// both duellists' bars from it. Exactly 0 is already a knock-out.
void Duellist::takeDamage(int damage) {
    hitPoints -= damage;
    if (hitPoints > 0) {
        healthLeft = static_cast<float>(hitPoints) / kFullHitPoints;
        DuelScreens::instance->updateHealthBar(healthLeft, true);
        animator->crossFade("Hurt", kHurtFade);
        return;
    }
    hitPoints = 0;
    knockOutEffect->play();
    ragdoll->goLimp();
    healthLeft = 0;
    DuelScreens::instance->updateHealthBar(0, true);
    other->animator->crossFade("Win", kHurtFade);
    knockedOut();
}

void PlayerDuellist::onCreate() {
    instance.set(*this);
}

void PlayerDuellist::onEnable() {
    Duellist::onEnable();
    isShowingPowerBar = false;
}

void PlayerDuellist::tookPaper() {
    pointer->object().setActive(true);
    isMyTurn = true;
}

void PlayerDuellist::onFrame() {
    if (!LevelLife::instance->isPlaying() || !isMyTurn || isShowingPowerBar || !Input::wasPressed()) return;
    throwTurn();
}

// isMyTurn goes first, so a second press during the clip does nothing. Killing the tween holds the
// pointer where the tap caught it until throwPaper uses it.
void PlayerDuellist::throwTurn() {
    isMyTurn = false;
    tween::kill(pointer->object());
    animator->crossFade("Throw", kFade);
    if (DuelScreens::instance->hint) DuelScreens::instance->hint->setActive(false);
}

void PlayerDuellist::slapTurn() {
    isShowingPowerBar = true;
    if (pointer->speed < kFastestPointer) pointer->speed += kPointerSpeedUp;
    DuelCamera::instance->moveToSlap({this, &PlayerDuellist::showPowerBar});
}

void PlayerDuellist::showPowerBar() {
    DuelScreens::instance->nameHealthBar(*other);
    DuelScreens::instance->updateHealthBar(other->healthLeft, true);
    DuelScreens::instance->powerBar->object().setActive(true);
}

void PlayerDuellist::slapWith(int chosen) {
    isShowingPowerBar = false;
    damage = chosen;
    walkUp();
}

void PlayerDuellist::slap() {
    other->takeDamage(damage);
}

void PlayerDuellist::knockedOut() {
    audio().playOneShot("AppError");
    FlipPaper::instance->onGameLose();
}

void BotDuellist::tookPaper() {
    isMyTurn = true;
    throwTurn();
}

void BotDuellist::throwTurn() {
    isMyTurn = false;
    const Pointer& aim = *pointer;
    // It divides the spread, so it must be above 0: with an offsetX of 1, an intelligence of 2
    // draws x from -0.5 to 0.5, and 4 from -0.25 to 0.25.
    const float wit = static_cast<float>(intelligence);
    pointer->object().setLocalPosition({Random::range(-aim.offsetX / wit, aim.offsetX / wit), aim.offsetY,
                                        Random::range(-aim.offsetZ / wit, aim.offsetZ / wit)});
    animator->crossFade("Throw", kFade);
}

void BotDuellist::slapTurn() {
    DuelCamera::instance->moveToSlap({this, [this] {
                                          DuelScreens::instance->nameHealthBar(*other);
                                          DuelScreens::instance->updateHealthBar(other->healthLeft, true);
                                          walkUp();
                                      }});
}

void BotDuellist::slap() {
    // 30, 40 or 50, so a player at full health falls to the second slap at the earliest and to the
    // fourth at the latest.
    damage = Random::inclusive(3, 5) * 10;
    other->takeDamage(damage);
}

void BotDuellist::knockedOut() {
    FlipPaper::instance->audio->playOneShot("win");
    FlipPaper::instance->onGameWin();
}

}  // namespace funfair::paper_flip
