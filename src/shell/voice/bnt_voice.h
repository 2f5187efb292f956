#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

class GuessVoice;

/// One of the four pictures to choose from.
class BntVoice : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> icon;
    bool isTrue = false;

    void Initialize(GuessVoice& game);
    void setupBnt(Sprite sprite, bool isRight);

private:
    void clickBnt();

    Ref<GuessVoice> guessVoice;
};

}  // namespace funfair
