/*
 * Turns a tap on a picture into a right or wrong answer, by the flag setupButton last stored;
 * initialize comes first, as it supplies the game to tell.
 */
#include "shell/voice/voice_button.h"

#include "shell/voice/guess_voice.h"

namespace funfair {

void VoiceButton::initialize(GuessVoice& game) {
    guessVoice_ = game;
    button->onClick.add(this, &VoiceButton::clickButton);
}

void VoiceButton::setupButton(Sprite sprite, bool isRight) {
    icon->sprite = std::move(sprite);
    isTrue = isRight;
}

void VoiceButton::clickButton() {
    if (isTrue) {
        guessVoice_->chooseRight();
    } else {
        guessVoice_->chooseWrong();
    }
}

}  // namespace funfair
