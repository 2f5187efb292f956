#pragma once

#include "engine/ui/button.h"
#include "games/action/path_shooter/popup_ui.h"

namespace funfair::VanTorTab {

class UpgradeBtn;

/// Offers two of the four upgrades before each level. Closing it starts the level.
class UpgradePopup : public PopupUI {
public:
    /// Those it may offer.
    std::vector<Ref<UpgradeBtn>> upgradeBtns;
    Ref<UpgradeBtn> damgeUpgrade, timeShootUpgrade, reloadUpgrade, totalUpgrade;
    Ref<ui::Button> closeBtn;

    void initialize(VantorTabUIManager& manager) override;
    void show(Callback<> close) override;
    void DeactiveBtn();
    /// Raises each price by what its level has added since the template's.
    void ResetLevel();
    /// Rewrites the four buttons' texts and looks.
    void UpdateLevel();
    std::array<Ref<UpgradeBtn>, 4> all() const { return {damgeUpgrade, timeShootUpgrade, reloadUpgrade, totalUpgrade}; }

private:
    void showOne(UpgradeBtn& button);
};

}  // namespace funfair::VanTorTab
