/*
 * Connects two buttons to the wheel's opening and closing, each followed by its banner, and
 * initializes the wheel on the first frame.
 */
#include "shell/wheel/booster_panel.h"

#include "shell/root/shell_ui.h"

namespace funfair {

void BoosterPanel::onFirstFrame() {
    openBooster->onClick.add(this, &BoosterPanel::open);
    closeBooster->onClick.add(this, &BoosterPanel::close);
    luckySpin->initialize();
}

void BoosterPanel::open() {
    luckySpin->activate();
    ShellUi::instance->showCollabBanner("cl_Open_Spin", "bn_Open_Spin");
}

void BoosterPanel::close() {
    // A tap during a spin is dropped, not kept for later.
    if (luckySpin->isSpinning) return;
    luckySpin->deactivate();
    ShellUi::instance->showBanner("bn_boosterpanel");
}

}  // namespace funfair
