// The boss's two endings: seen out of the door by a well hidden player, or eating a badly hidden one.
#include "foundation/device/game_helper.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/boss_stage.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "shell/shell.h"

namespace funfair::prophide {

using namespace boss_stage;

Routine BossController::leave() {
    const Vec3 back = itemMap().bossSpot->position();
    const float seconds = across(back) / std::max(agent->speed, 0.1f);
    tween::lookAtLevel(object(), back, seconds / 3).ease(Ease::Linear);
    animator->setFloat("speed", 1);
    auto& screen = inGameScreen();
    for (Object* hidden :
         {&screen.showBossButton->object(), &screen.showPlayerButton->object(), screen.recording.get()}) {
        hidden->setActive(false);
    }
    screen.endSeek(screen.passedNotice);
    look(playerController->object(), false, kPassedLookSeconds);
    // PHEW... NOT FOUND! is said over the player's toy, which the camera comes down to while the dino walks off.
    camera().followPlayer();
    co_await tween::move(object(), {back.x, object().position().y, back.z}, seconds).ease(Ease::Linear);
    camera().isEndView = true;
    const Vec3 out = itemMap().bossSpawn->position();
    // It turns as it sets off, so that the door closes 1.5 s after it was back.
    tween::lookAtLevel(object(), out, 0.5f).ease(Ease::Linear);
    co_await tween::move(object(), out, 1.5f).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    camera().closeTheDoor();
}

void BossController::walkToStage() {
    // It has seen the player's toy where it does not belong, and keeps its eyes on it a moment as it sets off.
    look(playerController->object(), true, kPassedLookSeconds);
    destination = itemMap().bossStage->position();
    isLeaving = true;
    setAgent(true);
    isActive = true;
    auto& screen = inGameScreen();
    screen.showBossButton->object().setActive(false);
    screen.showPlayerButton->object().setActive(false);
    screen.endSeek({});
    camera().followBoss();
}

Routine BossController::stageLoss() {
    tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
    camera().isEndView = true;
    // From the stage spot's side of the middle of the dino and the found player, and higher by as far as they stand
    // apart, so that the picture can hold them both.
    const Vec3 found = playerController->object().position();
    const Vec3 middle = (object().position() + Vec3(found.x, object().position().y, found.z)) / 2.0f;
    camera().flyAround(middle + kStageCamera + stageCameraAt + Vec3(0, kFoundViewRise * across(found), 0), middle);
    // FOUND YOU! is said over the dino and the found player's toy together, where the view looked only at the dino.
    camera().frameFound(playerController->object());
    co_await seconds(1.5f);
    animator->crossFade("ActionSmile", kFade, Animator::kUpperLayer);
    AudioController::instance->playOneShot("Laugh 2", 0.7f);
    inGameScreen().caughtNotice->setActive(true);
    // FOUND YOU! is the dino's, said from across the room: it looks at the player's toy while it shows.
    look(playerController->object(), true);
    co_await seconds(2);
    attackPlayer();
}

void BossController::attackPlayer() {
    playerController->seekPlayer();
    inGameScreen().caughtNotice->setActive(false);
    stopLooking();
    destination = playerTarget();
    setAgent(true);
    isGoingForPlayer = true;
    run(cutAfterSetOff());
}

Routine BossController::cutAfterSetOff() {
    // The view of the dino's face, which frames the found player too, holds while it sets off, so that it is seen to
    // head for the player: cut away at once, FOUND YOU! was said from across the room and the walk began out of the
    // picture. Then a cut to the view behind the player, which the dino walks into; the follow's glide swept
    // overhead from one side of the room to the other.
    for (float held = 0; held < kSetOffSeconds && isGoingForPlayer; held += Time::delta()) co_await nextFrame();
    camera().cutToPlayer();
}

void BossController::playerCaught() {
    Object& copy = *playerController->cloneAnimator->object().parent();
    const Vec3 from = copy.position();
    puffAt(from);
    pullIntoHand(copy, *holdPoint, object(), from);
    playerController->playerCaught();
    // The copy in the dino's hand stays in the picture as it is carried off, where the view looked at the empty spot.
    camera().frameFound(copy);
    if (playerController->itemModel) {
        inGameScreen().showWhyCaught(playerController->itemModel->zoneState, playerController->currentZone != nullptr,
                                     game().didTimeRunOut());
    }
    run(carryOff());
}

Routine BossController::carryOff() {
    const Vec3 end = itemMap().bossStage->position();
    const Vec3 to(end.x, object().position().y, end.z);
    animator->setFloat("speed", 1);
    co_await tween::move(object(), to, across(to) / std::max(agent->speed, 0.1f)).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    camera().isEndView = true;
    // Round the dino from the follow view behind it to the view of its face, where the straight way went through it.
    camera().flyAround(object().position() + kStageCamera + stageCameraEnd, object().position());
    co_await tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
    co_await seconds(1);
    animator->crossFade("NuotPlayer", kFade);
    co_await seconds(1.5f);
    if (GameHelper::showsOptionalContent()) AudioController::instance->playOneShot("brumbleVantor", 1);
    animator->crossFade("Sing", kFade, Animator::kUpperLayer);
    co_await seconds(3.5f);
    game().onLose();
}

void BossController::dropPlayer() {
    Object& copy = *playerController->cloneAnimator->object().parent();
    copy.setParent(object());
    run(throwPlayer(&copy));
}

Routine BossController::throwPlayer(Ref<Object> copy) {
    co_await tween::jump(*copy, dropPoint->position(), kThrowSeconds, kThrow);
    copy->setActive(false);
    burst();
}

}  // namespace funfair::prophide
