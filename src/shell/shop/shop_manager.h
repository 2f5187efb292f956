#pragma once

#include "shell/data/data_manager.h"
#include "shell/shop/tab_group.h"
#include "shell/widgets/rotator_panel.h"
#include "shell/widgets/slider_bar.h"

namespace funfair {

/// The shop's screen, where the player dresses their character. It starts active, builds its tabs and hides itself.
class ShopManager : public Component {
public:
    std::vector<Ref<Shop>> shops;
    Ref<TabGroup> tabGroup;
    /// The preview.
    Ref<SkinChar> character;
    Ref<ui::Label> money;
    Ref<DataManager> data;
    Ref<RotatorPanel> rotatorPanel;
    /// Their amounts are kept in the player's record, and do not change the character's shape.
    Ref<SliderBar> muscleBar, weightBar;
    Callback<> onBought;

    void activeShop();
    void deactivate() { object().setActive(false); }
    /// Shows what is stored now.
    void reloadShop();

private:
    void onFirstFrame() override;

    void rotateCharacter();
    void changeMuscle(float amount);
    void changeWeight(float amount);
};

}  // namespace funfair
