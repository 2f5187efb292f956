#include "shell/wheel/booster_panel.h"

#include "shell/root/my_ui.h"

namespace funfair {

void BoosterPanel::onFirstFrame() {
    openBooster->onClick.add(this, &BoosterPanel::open);
    closeBooster->onClick.add(this, &BoosterPanel::close);
    luckySpin->Initialize();
}

void BoosterPanel::open() {
    luckySpin->Active();
    MyUI::Instance->ShowCollabBanner("cl_Open_Spin", "bn_Open_Spin");
}

void BoosterPanel::close() {
    if (luckySpin->isSpinning) return;
    luckySpin->Deactive();
    MyUI::Instance->showBanner("bn_boosterpanel");
}

}  // namespace funfair
