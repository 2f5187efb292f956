#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/action/path_shooter/hud_screen.h"
#include "shell/controls/touch_pad.h"

namespace funfair::path_shooter {

/// What is on the screen during play: the look pad, the crosshair, the ammunition, the money and the level.
class PlayScreen : public HudScreen {
public:
    Ref<ui::Button> playButton;
    Ref<TouchPad> touchPad;
    Ref<ui::Label> ammoText, moneyText, level;
    /// The crosshair.
    Ref<Animator> crosshair;
    /// Shown over the screen when the player is caught.
    Ref<Object> die;
    /// Tells a newcomer how to play, until the first touch.
    Ref<Object> hint;
    /// Over the ammunition while the blaster reloads, so that an empty magazine never looks like a jammed blaster.
    Ref<Object> reloadNote;
    /// The plate behind `level`. It waits for play, since until then the shell's own title names the level.
    Ref<Object> levelPlate;

    void initialize(Hud& manager) override;
    void onPlay();
    void updateAmmo();
    void resetLevel();
    void countGold(int startValue, int endValue, float delayTime);

private:
    static constexpr float kCountSeconds = 1;
    static constexpr float kCountDelay = 0.2f;
};

}  // namespace funfair::path_shooter
