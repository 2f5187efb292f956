#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

class GuessVoice;

/// One of the four pictures to choose from.
class VoiceButton : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> icon;
    bool isTrue = false;

    void initialize(GuessVoice& game);
    void setupButton(Sprite sprite, bool isRight);

private:
    void clickButton();

    Ref<GuessVoice> guessVoice_;
};

}  // namespace funfair
