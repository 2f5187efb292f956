#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/multiplier_needle.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

class EndGame;

/// The swinging needle of the end screen: it sweeps over zones of x2 to x5, fastest in the middle, and shows the
/// multiplied reward that its button would pay for an advertisement.
class UiBonus : public Component {
public:
    Ref<ui::Button> button;
    /// The reward times the multiplier under the needle.
    int currentCoin = 0;
    bool active = false;
    Ref<EndGame> endGame;
    Ref<ui::Label> moneyBonusText, poinBonusText;
    Ref<Object> arrow;
    MultiplierNeedle needle;
    /// The zones' labels; from left to right they are 6, 4, 2, 0, 1, 3, 5.
    std::vector<Ref<ui::Label>> zoneLabels;
    Ref<ui::Image> coinImage, pointImage, AdsImage;
    Colour activeColor{1, 1, 1, 1};
    Colour inactiveColor{1, 1, 1, 0.5f};

    void initialized(EndGame& end);
    void activate(bool on);

private:
    void onFrame() override;
};

}  // namespace funfair::crowd_runner
