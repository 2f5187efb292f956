/*
 * Turns a press on one picture into `chooseRight` or `chooseWrong` on the game, by the flag that
 * `setupBnt` stored last. `Initialize` must come before the first press, since it sets the game
 * and hooks up the button.
 */
#include "shell/voice/bnt_voice.h"

#include "shell/voice/guess_voice.h"

namespace funfair {

void BntVoice::Initialize(GuessVoice& game) {
    guessVoice = game;
    button->onClick.add(this, &BntVoice::clickBnt);
}

void BntVoice::setupBnt(Sprite sprite, bool isRight) {
    icon->sprite = std::move(sprite);
    isTrue = isRight;
}

void BntVoice::clickBnt() {
    if (isTrue) {
        guessVoice->chooseRight();
    } else {
        guessVoice->chooseWrong();
    }
}

}  // namespace funfair
