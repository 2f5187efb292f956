/*
 * Runs the duel around the duellists: its start and end, the camera moves and the screens. The
 * camera's arrival starts the duel, and later each step that a duellist passes to moveToThrow or
 * moveToSlap as a callback. A knock-out reaches onGameWin or onGameLose, and the host hears of it
 * after a short wait. The screens keep no health of their own for the two small bars but read
 * healthLeft from both duellists.
 */
#include "games/action/paper_flip/flip_paper.h"

#include "games/action/paper_flip/duellist.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::paper_flip {

void FlipPaper::onFirstFrame() {
    DuelCamera::instance->moveToThrow({this, &FlipPaper::beginDuel});
}

void FlipPaper::beginDuel() {
    audio->play("bg_music", true);
    audio->musicSource->volume = kMusicVolume;
    // The level must be started for the player to throw: PlayerDuellist::onFrame ignores presses
    // until isPlaying is true.
    LevelLife::instance->start();
    ShellUi::instance->inGameUi->closeText();
    player->takeTurn();
}

void FlipPaper::onGameWin() {
    if (LevelLife::instance->decide()) run(win());
}

void FlipPaper::onGameLose() {
    if (LevelLife::instance->decide()) run(lose());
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

void DuelCamera::resetView() {
    object().setLocalPosition(openingView->localPosition());
    object().setLocalEuler(openingView->localEuler());
}

void DuelCamera::moveToThrow(Callback<> done) {
    moveTo(*throwView, {this, [this, done = std::move(done)] {
                            showNameTags(true);
                            done();
                        }});
}

void DuelCamera::moveToSlap(Callback<> done) {
    showNameTags(false);
    moveTo(*slapView, std::move(done));
}

void DuelCamera::showNameTags(bool shown) {
    for (const Ref<Object>& tag : nameTags) tag->setActive(shown);
}

void DuelCamera::moveTo(const Object& pose, Callback<> done) {
    tween::rotateLocal(object(), pose.localEuler(), speed).delay(delay).ease(Ease::Linear);
    // Both tweens share delay and speed, so the callback on this one also marks the end of the
    // turn: with the defaults, 0.2 + 0.8 = 1 second after the call.
    tween::moveLocal(object(), pose.localPosition(), speed).delay(delay).ease(Ease::Linear).onComplete(std::move(done));
}

void DuelScreens::updateHealthBar(float amount, bool active) {
    healthFill->fillAmount = amount;
    healthBar->setActive(active);
    showHealth();
}

void DuelScreens::showHealth() {
    const FlipPaper& game = *FlipPaper::instance;
    playerHealth->fillAmount = game.player->healthLeft;
    botHealth->fillAmount = game.bot->healthLeft;
}

namespace {

bool isPlayer(const Duellist& duellist) {
    return &duellist == FlipPaper::instance->player.get();
}

}  // namespace

void DuelScreens::nameHealthBar(const Duellist& slapped) {
    healthName->text = isPlayer(slapped) ? "YOUR HEALTH" : "BOT'S HEALTH";
}

void DuelScreens::showTurn(const Duellist& taker) {
    const bool mine = isPlayer(taker);
    turn->text = mine ? "YOUR TURN" : "BOT'S TURN";
    turn->object().parent()->get<ui::Image>()->colour = mine ? playerColour : botColour;
    // The same taker twice running means that its throw flipped the paper, since the turn passes
    // otherwise. On the first turn lastTaker_ is empty and no line is told.
    if (lastTaker_.get() == &taker) tell(mine ? "YOU FLIPPED IT: THROW AGAIN" : "THE BOT FLIPPED IT: IT THROWS AGAIN");
    lastTaker_ = taker;
}

void DuelScreens::showThrow(const Duellist& thrower, bool flipped, bool deadOn) {
    if (isPlayer(thrower)) {
        tell(flipped  ? "FLIPPED! NOW SLAP THE BOT"
             : deadOn ? "ON IT, BUT IT FELL FACE UP: NO FLIP"
                      : "MISSED THE PAPER");
    } else {
        tell(flipped ? "THE BOT FLIPPED YOUR PAPER!" : "THE BOT MISSED: YOUR TURN");
    }
}

void DuelScreens::tell(std::string line) {
    news->text = std::move(line);
    // A timer clears the text only if no newer line has come. With lines at 0 and 1.5 seconds, the
    // first timer holds 1 but finds told_ at 2 and leaves the text; the second clears it at 3.5
    // seconds.
    const int told = ++told_;
    after(kNewsSeconds, [this, told] {
        if (told == told_) news->text.clear();
    });
}

}  // namespace funfair::paper_flip
