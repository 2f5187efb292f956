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

void CameraCtrl::Move2Throw(Callback<> done) {
    moveTo(*posCam1, {this, [this, done = std::move(done)] {
                          showNameTags(true);
                          done();
                      }});
}

void CameraCtrl::Move2Slap(Callback<> done) {
    showNameTags(false);
    moveTo(*posCam2, std::move(done));
}

void CameraCtrl::showNameTags(bool shown) {
    for (const Ref<Object>& tag : nameTags) tag->setActive(shown);
}

void CameraCtrl::moveTo(const Object& pose, Callback<> done) {
    tween::rotateLocal(object(), pose.localEuler(), speed).delay(delay).ease(Ease::Linear);
    tween::moveLocal(object(), pose.localPosition(), speed).delay(delay).ease(Ease::Linear).onComplete(std::move(done));
}

void UICtrl::UpdateHpBar(float amount, bool active) {
    hpFill->fillAmount = amount;
    hpBar->setActive(active);
    showHealth();
}

void UICtrl::showHealth() {
    const FlipPaper& game = *FlipPaper::instance;
    playerHealth->fillAmount = game.player->percent;
    botHealth->fillAmount = game.bot->percent;
}

namespace {

bool isPlayer(const Character& duellist) {
    return &duellist == FlipPaper::instance->player.get();
}

}  // namespace

void UICtrl::nameHpBar(const Character& slapped) {
    hpName->text = isPlayer(slapped) ? "YOUR HEALTH" : "BOT'S HEALTH";
}

void UICtrl::showTurn(const Character& taker) {
    const bool mine = isPlayer(taker);
    turn->text = mine ? "YOUR TURN" : "BOT'S TURN";
    turn->object().parent()->get<ui::Image>()->colour = mine ? playerColour : botColour;
    if (lastTaker_.get() == &taker) tell(mine ? "YOU FLIPPED IT: THROW AGAIN" : "THE BOT FLIPPED IT: IT THROWS AGAIN");
    lastTaker_ = taker;
}

void UICtrl::showThrow(const Character& thrower, bool flipped, bool deadOn) {
    if (isPlayer(thrower)) {
        tell(flipped ? "FLIPPED! NOW SLAP THE BOT" : deadOn ? "ON IT, BUT NOT FLAT: NO FLIP" : "MISSED THE PAPER");
    } else {
        tell(flipped ? "THE BOT FLIPPED YOUR PAPER!" : "THE BOT MISSED: YOUR TURN");
    }
}

void UICtrl::tell(std::string line) {
    news->text = std::move(line);
    const int told = ++told_;
    after(kNewsSeconds, [this, told] {
        if (told == told_) news->text.clear();
    });
}

}  // namespace funfair::FP
