#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/action/path_shooter/screen_ui.h"
#include "shell/controls/touch_pad.h"

namespace funfair::VanTorTab {

/// What is on the screen during play: the look pad, the crosshair, the ammunition, the money and the level.
class ScreenInGame : public ScreenUI {
public:
    Ref<ui::Button> playButton;
    Ref<TouchPad> touchPad;
    Ref<ui::Label> countTxt, monneyTxt, level;
    /// The crosshair.
    Ref<Animator> pointAtk;
    /// Shown over the screen when the player is caught.
    Ref<Object> die;
    /// Tells a newcomer how to play, until the first touch.
    Ref<Object> hint;
    /// The plate behind `level`. It waits for play, since until then the shell's own title names the level.
    Ref<Object> levelPlate;

    void initialize(VantorTabUIManager& manager) override;
    void OnPlayBtn();
    void UpdateCount();
    void ResetLevel();
    void SetGoldText(int startValue, int endValue, float delayTime);

private:
    static constexpr float kCountSeconds = 1;
    static constexpr float kCountDelay = 0.2f;
};

}  // namespace funfair::VanTorTab
