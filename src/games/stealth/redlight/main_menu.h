/*
 * Ties the play button to the start of the race; playButton must be set before onCreate subscribes
 * to it.
 */
#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair::HideAndSeek {

/// The start screen.
class MainMenu : public Component {
public:
    Ref<ui::Button> playButton;

private:
    void onCreate() override { playButton->onClick.add(this, &MainMenu::OnPlayGame); }
    void OnPlayGame();
};

}  // namespace funfair::HideAndSeek
