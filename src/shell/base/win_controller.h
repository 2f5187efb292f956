#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// A game's own light win panel. It counts a reward up and asks for advertisements, but pays nothing. Any of its parts
/// may be missing.
class WinController : public Component {
public:
    Ref<ui::Button> buttonBonusMoney, buttonNext;
    Ref<ui::Label> textMoney;
    /// The bonus was earned since the panel was shown, which spares the player the interstitial.
    bool checkReward = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void countUpTo(int amount, float delay);
    void takeBonus();
    void next();

    Tween counting_;
};

}  // namespace funfair
