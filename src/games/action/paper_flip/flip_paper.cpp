#include "games/action/paper_flip/flip_paper.h"

#include "games/action/paper_flip/character.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::FP {

void FlipPaper::onFirstFrame() {
    CameraCtrl::instance->Move2Throw({this, &FlipPaper::startGame});
}

void FlipPaper::startGame() {
    audio->play("bg_music", true);
    audio->musicSource->volume = kMusicVolume;
    gameState = GameState::play;
    ShellUi::instance->inGameUi->closeText();
    player->HandleTake();
}

void FlipPaper::OnGameWin() {
    if (isOver_) return;
    isOver_ = true;
    run(win());
}

void FlipPaper::OnGameLose() {
    if (isOver_) return;
    isOver_ = true;
    run(lose());
}

Routine FlipPaper::win() {
    ShellUi::instance->hideHome();
    co_await seconds(0.5f);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1);
    audio->stopMusic();
    GameHost::instance->onCompleteGame();
}

Routine FlipPaper::lose() {
    ShellUi::instance->hideHome();
    co_await seconds(1.5f);
    audio->stopMusic();
    GameHost::instance->onLoseGame(false);
}

void CameraCtrl::ResetCam() {
    object().setLocalPosition(startCam->localPosition());
    object().setLocalEuler(startCam->localEuler());
}

void CameraCtrl::moveTo(const Object& pose, Callback<> done) {
    tween::rotateLocal(object(), pose.localEuler(), speed).delay(delay).ease(Ease::Linear);
    tween::moveLocal(object(), pose.localPosition(), speed).delay(delay).ease(Ease::Linear).onComplete(std::move(done));
}

void UICtrl::UpdateHpBar(float amount, bool active) {
    hpFill->fillAmount = amount;
    hpBar->setActive(active);
}

}  // namespace funfair::FP
