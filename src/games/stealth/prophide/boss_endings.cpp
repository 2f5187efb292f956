// The boss's two endings: seen out of the door by a well hidden player, or eating a badly hidden one.
#include "foundation/device/game_helper.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/boss_stage.h"
#include "games/stealth/prophide/player_controller.h"
#include "shell/shell.h"

namespace funfair::HN {

using namespace boss_stage;

Routine BossController::leave() {
    const Vec3 back = itemMap().posBossMove->position();
    const float seconds = across(back) / std::max(navMeshAgent->speed, 0.1f);
    tween::lookAtLevel(object(), back, seconds / 3).ease(Ease::Linear);
    animator->setFloat("speed", 1);
    auto& screen = inGameScreen();
    for (Object* hidden :
         {&screen.showBossBnt->object(), &screen.showPlayerBnt->object(), screen.rec.get(), screen.seekTxt.get()}) {
        hidden->setActive(false);
    }
    camera().folowBoss();
    co_await tween::move(object(), {back.x, object().position().y, back.z}, seconds).ease(Ease::Linear);
    camera().isCamViewEnd = true;
    const Vec3 out = itemMap().posSpawnBoss->position();
    // It turns as it sets off, so that the door closes 1.5 s after it was back.
    tween::lookAtLevel(object(), out, 0.5f).ease(Ease::Linear);
    co_await tween::move(object(), out, 1.5f).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    camera().CloseTheDoor();
}

void BossController::moevEndLose() {
    posMove = itemMap().PosBosEnd->position();
    isMoveEnd = true;
    setAgent(true);
    isActive = true;
    auto& screen = inGameScreen();
    screen.showBossBnt->object().setActive(false);
    screen.showPlayerBnt->object().setActive(false);
    screen.seekTxt->setActive(false);
    camera().folowBoss();
}

Routine BossController::stageLoss() {
    tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
    camera().isCamViewEnd = true;
    camera().domeCam(object().position() + kStageCamera + posShow);
    camera().doRotateCam(rosCam);
    co_await seconds(1.5f);
    animator->crossFade("ActionSmile", kFade, Animator::kUpperLayer);
    AudioController::instance->playOneShot("Laugh 2", 0.7f);
    inGameScreen().barTut->setActive(true);
    co_await seconds(2);
    attackPlayer();
}

void BossController::attackPlayer() {
    camera().folowPlayer();
    playerController->seekPlayer();
    inGameScreen().barTut->setActive(false);
    posMove = playerTarget();
    setAgent(true);
    isMovePlayer = true;
}

void BossController::PlayerDie() {
    Object& copy = *playerController->animatorClone->object().parent();
    copy.setParent(posParent, Keep::LocalPose);
    copy.setLocalPosition(kHeldPlayerAt);
    copy.setLocalEuler(kHeldTurn);
    playerController->PlayerDie();
    run(carryOff());
}

Routine BossController::carryOff() {
    const Vec3 end = itemMap().PosBosEnd->position();
    const Vec3 to(end.x, object().position().y, end.z);
    animator->setFloat("speed", 1);
    co_await tween::move(object(), to, across(to) / std::max(navMeshAgent->speed, 0.1f)).ease(Ease::Linear);
    animator->setFloat("speed", 0);
    camera().isCamViewEnd = true;
    camera().domeCam(object().position() + kStageCamera + posShowEnd);
    camera().doRotateCam({15, -180, 0});
    co_await tween::rotate(object(), Vec3(0), 1).ease(Ease::Linear);
    co_await seconds(1);
    animator->crossFade("NuotPlayer", kFade);
    co_await seconds(1.5f);
    if (GameHelper::checkLevelXaDu()) AudioController::instance->playOneShot("brumbleVantor", 1);
    animator->crossFade("Sing", kFade, Animator::kUpperLayer);
    co_await seconds(3.5f);
    game().OnLose();
}

void BossController::actionDestroyPlayer() {
    Object& copy = *playerController->animatorClone->object().parent();
    copy.setParent(object());
    run(throwPlayer(&copy));
}

Routine BossController::throwPlayer(Ref<Object> copy) {
    co_await tween::jump(*copy, posDes->position(), kThrowSeconds, kThrow);
    copy->setActive(false);
    burst();
}

}  // namespace funfair::HN
