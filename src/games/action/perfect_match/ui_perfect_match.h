#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::FallGuys {

/// The game's overlay: the prompt that starts play and the countdown. The home button is the shell's.
class UIPerfectMatch : public Component {
public:
    /// Where an audio advertisement may show its icon.
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<ui::Label> m_TimeDownChoosen;
    Ref<ui::Button> m_TapToPlay;
    /// The prompt beside the button.
    Ref<Object> playObj;
    /// Shown with the first level's arrow, while the squares wait for the player to find the picture.
    Ref<Object> guideObj;

    void init();
    void TapToPlay();
    /// Shows the seconds left, rounded, plus one: 3, 2, 1 for two seconds.
    void UpdateTimeChoosen(float time);
    void ShowTimeDownChoosen(bool isShow);

private:
    void onCreate() override { m_TapToPlay->onClick.add(this, &UIPerfectMatch::TapToPlay); }
    void onEnable() override;
};

}  // namespace funfair::FallGuys
