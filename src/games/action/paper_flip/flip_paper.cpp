#include "games/action/paper_flip/flip_paper.h"

#include "games/action/paper_flip/character.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::FP {

void FlipPaper::onFirstFrame() {
    CameraCtrl::Instance->Move2Throw({this, &FlipPaper::startGame});
}

void FlipPaper::startGame() {
    audio->Play("bg_music", true);
    audio->musicSource->volume = kMusicVolume;
    gameState = GameState::Play;
    MyUI::Instance->ingameUI->closeTxt();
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
    MyUI::Instance->hideHome();
    co_await seconds(0.5f);
    MyUI::Instance->fxFireWork->setActive(true);
    co_await seconds(1);
    audio->StopMusic();
    GameMaster::Instance->OnCompleteGame();
}

Routine FlipPaper::lose() {
    MyUI::Instance->hideHome();
    co_await seconds(1.5f);
    audio->StopMusic();
    GameMaster::Instance->OnLoseGame(false);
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
