#include "games/crowd/crowd_runner/ui_bonus.h"

#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/end_game.h"

namespace funfair::MCR {

void UIBonus::initialized(EndGame& end) {
    endGame = end;
    moneyBonusText->text = SdkHelpers::convertMoneyToString(end.RewardCoin());
    button->onClick.add(this, [this] {
        if (endGame) endGame->GetCoin();
    });
    activate(true);
}

void UIBonus::activate(bool on) {
    active = on;
    button->interactable = on;
    const Colour colour = on ? activeColor : inactiveColor;
    for (ui::Graphic* graphic :
         {static_cast<ui::Graphic*>(coinImage.get()), static_cast<ui::Graphic*>(pointImage.get()),
          static_cast<ui::Graphic*>(moneyBonusText.get()), static_cast<ui::Graphic*>(poinBonusText.get()),
          static_cast<ui::Graphic*>(AdsImage.get())}) {
        if (graphic) graphic->colour = colour;
    }
}

void UIBonus::onFrame() {
    if (!active) return;
    needle.step(Time::delta(), txt_countUp);
    if (arrow) arrow->setLocalEuler({0, 0, needle.angle});
    currentCoin = endGame ? endGame->RewardCoin() * needle.multiplier : 0;
    moneyBonusText->text = "+ " + SdkHelpers::convertMoneyToString(currentCoin);
    poinBonusText->text = fmt::format("x{}", needle.multiplier);
}

}  // namespace funfair::MCR
