#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// Tells at the crosshair, where the eyes are, what holding the screen does now. The blaster fires all the while the
/// screen is held, aiming or not, so the ring turns coral while a dart would strike a toy and stays white while it
/// would fly past; it fades while the blaster reloads. Beside it the darts left count down, coral once few are left.
class AimReadout : public Component {
public:
    Ref<ui::Image> ring;
    Ref<ui::Label> ammo;
    /// Of the ring on a toy, and of the count when few darts are left. Otherwise each keeps the colour it was made in.
    Colour aimedColour, fewColour;
    /// The ring's alpha while the blaster reloads.
    static constexpr float kReloadingFade = 0.35f;

    /// Whether a dart fired now would strike a toy.
    static bool isOnTarget();

private:
    void onFirstFrame() override;
    void onLateFrame() override;

    Colour ringColour_, ammoColour_;
};

}  // namespace funfair::path_shooter
