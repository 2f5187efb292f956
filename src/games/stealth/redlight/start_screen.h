/*
 * Ties the button's click to play on creation, so playButton has to be set by then.
 */
#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair::redlight {

/// The start screen.
class StartScreen : public Component {
public:
    Ref<ui::Button> playButton;

private:
    void onCreate() override { playButton->onClick.add(this, &StartScreen::play); }
    void play();
};

}  // namespace funfair::redlight
