#pragma once

#include "engine/ui/button.h"
#include "games/action/path_shooter/popup.h"

namespace funfair::path_shooter {

class UpgradeCard;

/// Offers two of the four upgrades before each level. Closing it starts the level.
class UpgradePopup : public Popup {
public:
    /// Those it may offer.
    std::vector<Ref<UpgradeCard>> cards;
    Ref<UpgradeCard> damageCard, fireRateCard, reloadCard, magazineCard;
    Ref<ui::Button> playButton;

    void initialize(Hud& manager) override;
    void show(Callback<> close) override;
    void hideCards();
    /// Raises each price by what its level has added since the template's.
    void resetLevel();
    /// Rewrites the four buttons' texts and looks.
    void updateLevel();
    std::array<Ref<UpgradeCard>, 4> all() const { return {damageCard, fireRateCard, reloadCard, magazineCard}; }

private:
    void showOne(UpgradeCard& button);
};

}  // namespace funfair::path_shooter
