#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::perfect_match {

/// The game's overlay: the prompt that starts play and the countdown. The home button is the shell's.
class Hud : public Component {
public:
    /// Where an audio advertisement may show its icon.
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<ui::Label> chooseCountdown;
    Ref<ui::Button> playButton;
    /// The prompt beside the button.
    Ref<Object> startText;
    /// Shown with the first level's arrow, while the squares wait for the player to find the picture.
    Ref<Object> guideText;

    void init();
    void onPlay();
    /// Shows the seconds left, rounded, plus one: 3, 2, 1 for two seconds.
    void showChooseTime(float time);
    void showChooseCountdown(bool isShow);

private:
    void onCreate() override { playButton->onClick.add(this, &Hud::onPlay); }
    void onEnable() override;
};

}  // namespace funfair::perfect_match
