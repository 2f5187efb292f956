/*
 * Carries a duellist through its turn. `HandleTake` swaps the papers and ends in `tookPaper`,
 * where the player waits for a press and the bot aims at once; `HandleThrow` then starts the clip
 * whose mark calls `Throw`. A slap starts in `HandleSlap`, goes through the power bar for the
 * player only, and walks up to the other. The marks of the clips then call `Slap`, `GoBack` and
 * `Stand`, and `Stand` leads back to `HandleTake`, so the one who slapped throws again.
 */
#include "games/action/paper_flip/character.h"

#include "engine/input/input.h"
#include "games/action/paper_flip/flip_paper.h"
#include "games/action/paper_flip/paper.h"
#include "games/action/paper_flip/pointer.h"
#include "shell/sound/audio_manager.h"

namespace funfair::FP {
namespace {

/// How a paper lies, folded flat.
const Vec3 kPaperScale(0.5f, 0.05f, 0.5f);
constexpr float kHurtFade = 0.1f;
constexpr float kBackFade = 0.1f;

AudioManager& audio() {
    return *FlipPaper::instance->audio;
}

}  // namespace

void Character::onEnable() {
    ragdoll->recover();
    paper->character = *this;
    myTurn = false;
    dame = 10;
    hp = kFullHp;
}

// Both papers move at the same time, each shrinking for 0.5 s and growing for 0.5 s; the turn
// opens at the end of `takeOwn`.
void Character::HandleTake() {
    UICtrl::instance->showTurn(*this);
    run(takeOwn());
    run(layOther());
}

// The paper jumps to the hand while its scale is 0, so the jump is not seen. It turns kinematic
// first, or gravity would pull it from the hand.
Routine Character::takeOwn() {
    Object& own = paper->object();
    co_await tween::scale(own, 0, kShrinkSeconds);
    paper->m_RbPaper->setKinematic(true);
    own.setPosition(posInHand->position());
    own.setRotation(posInHand->rotation());
    co_await tween::scale(own, kPaperScale, kShrinkSeconds);
    own.setParent(rightHand);
    tookPaper();
}

Routine Character::layOther() {
    Object& theirs = other->paper->object();
    co_await tween::scale(theirs, 0, kShrinkSeconds);
    theirs.setPosition(startPoint->position());
    theirs.setRotation(startPoint->rotation());
    co_await tween::scale(theirs, kPaperScale, kShrinkSeconds);
    theirs.setParent(startPoint);
    // Physics takes hold of it only once it lies in place at full size, so that a throw can knock
    // it about.
    other->paper->m_RbPaper->setKinematic(false);
}

// Takes the paper out of the hand before the launch, so that the arm no longer carries it, and
// lines it up with the start point.
void Character::Throw() {
    audio().playOneShot("paper_throw");
    Object& own = paper->object();
    own.setParent(startPoint);
    own.setLocalRotation(Quat(1, 0, 0, 0));
    pointer->object().setActive(false);
    paper->Launch(*pointer);
}

// Only z changes, so the duellists must face each other along it: from z 1.1 with a forward z of
// -1, the walk ends at -0.9.
void Character::walkUp() {
    m_Animator->crossFade("Walk", kFade);
    tween::moveLocalZ(object(), object().localPosition().z + kReach * object().forward().z, kWalkSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [] { audio().playOneShot("punch"); }});
}

void Character::GoBack() {
    run(goBack());
}

// Takes back the same distance along the same facing, so it ends where `walkUp` began, provided
// that the walk is done and the facing has not changed.
Routine Character::goBack() {
    co_await seconds(kBackAfter);
    m_Animator->crossFade("JumpBack", kBackFade);
    audio().playOneShot("jump");
    tween::moveLocalZ(object(), object().localPosition().z - kReach * object().forward().z, kBackSeconds)
        .ease(Ease::Linear);
}

// The papers are swapped only after the camera has arrived, so the turn cannot open during its
// move.
void Character::Stand() {
    CameraCtrl::instance->Move2Throw({this, [this] {
                                          UICtrl::instance->UpdateHpBar(percent, false);
                                          HandleTake();
                                      }});
}

// 30 off a full 100 leaves `percent` at 0.7. At 0 or below, health stops at 0, the body goes limp
// instead of playing its hurt clip, and `knockedOut` ends the game last.
void Character::TakeDame(int damage) {
    hp -= damage;
    if (hp > 0) {
        percent = static_cast<float>(hp) / kFullHp;
        UICtrl::instance->UpdateHpBar(percent, true);
        m_Animator->crossFade("Hurt", kHurtFade);
        return;
    }
    hp = 0;
    fxDie->play();
    ragdoll->goLimp();
    percent = 0;
    UICtrl::instance->UpdateHpBar(0, true);
    other->m_Animator->crossFade("Win", kHurtFade);
    knockedOut();
}

void PlayerCtrl::onCreate() {
    instance.set(*this);
}

void PlayerCtrl::onEnable() {
    Character::onEnable();
    isShowingPB = false;
}

void PlayerCtrl::tookPaper() {
    pointer->object().setActive(true);
    myTurn = true;
}

void PlayerCtrl::onFrame() {
    const FlipPaper& game = *FlipPaper::instance;
    if (game.gameState != FlipPaper::GameState::play || !myTurn || isShowingPB || !Input::wasPressed()) return;
    HandleThrow();
}

// Clearing `myTurn` first keeps a second press from throwing again. Killing the pointer's tween
// holds the aim where the press caught it, while the paper leaves later, at the clip's mark.
void PlayerCtrl::HandleThrow() {
    myTurn = false;
    tween::kill(pointer->object());
    m_Animator->crossFade("Throw", kFade);
    if (UICtrl::instance->hint) UICtrl::instance->hint->setActive(false);
}

void PlayerCtrl::HandleSlap() {
    isShowingPB = true;
    // Tested before the step is added, so a speed of 2.8 becomes 3.3 and then stays there.
    if (pointer->speed < kFastestPointer) pointer->speed += kPointerSpeedUp;
    CameraCtrl::instance->Move2Slap({this, &PlayerCtrl::showPowerBar});
}

void PlayerCtrl::showPowerBar() {
    UICtrl::instance->nameHpBar(*other);
    UICtrl::instance->UpdateHpBar(other->percent, true);
    UICtrl::instance->powerBar->object().setActive(true);
}

// The damage is only kept here; `Slap` deals it once the walk is over.
void PlayerCtrl::GetDame(int damage) {
    isShowingPB = false;
    dame = damage;
    walkUp();
}

void PlayerCtrl::Slap() {
    other->TakeDame(dame);
}

void PlayerCtrl::knockedOut() {
    audio().playOneShot("AppError");
    FlipPaper::instance->OnGameLose();
}

void BotCtrl::tookPaper() {
    myTurn = true;
    HandleThrow();
}

// The spread shrinks as `intelligence` grows, which must not be 0: an `offsetX` of 1 with an
// `intelligence` of 2 lands within 0.5 either way.
void BotCtrl::HandleThrow() {
    myTurn = false;
    const Pointer& aim = *pointer;
    const float wit = static_cast<float>(intelligence);
    pointer->object().setLocalPosition({Random::range(-aim.offsetX / wit, aim.offsetX / wit), aim.offsetY,
                                        Random::range(-aim.offsetZ / wit, aim.offsetZ / wit)});
    m_Animator->crossFade("Throw", kFade);
}

void BotCtrl::HandleSlap() {
    CameraCtrl::instance->Move2Slap({this, [this] {
                                         UICtrl::instance->nameHpBar(*other);
                                         UICtrl::instance->UpdateHpBar(other->percent, true);
                                         walkUp();
                                     }});
}

// Deals 30, 40 or 50, so a full bar lasts two to four slaps.
void BotCtrl::Slap() {
    dame = Random::inclusive(3, 5) * 10;
    other->TakeDame(dame);
}

void BotCtrl::knockedOut() {
    FlipPaper::instance->audio->playOneShot("win");
    FlipPaper::instance->OnGameWin();
}

}  // namespace funfair::FP
