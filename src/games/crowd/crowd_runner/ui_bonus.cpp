/*
 * Runs the end screen's bonus offer. While active, each frame moves the needle, multiplies the end
 * game's reward by the zone it points at and rewrites the labels. A press on the button goes to
 * the end game's getCoin.
 */
#include "games/crowd/crowd_runner/ui_bonus.h"

#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/end_game.h"

namespace funfair::crowd_runner {

void UiBonus::initialized(EndGame& end) {
    endGame = end;
    moneyBonusText->text = SdkHelpers::convertMoneyToString(end.coinReward());
    button->onClick.add(this, [this] {
        if (endGame) endGame->getCoin();
    });
    activate(true);
}

void UiBonus::activate(bool on) {
    active = on;
    button->interactable = on;
    // Switching off also stops onFrame, so the needle and the last sum stay frozen, dimmed to half
    // opacity by default.
    const Colour colour = on ? activeColor : inactiveColor;
    for (ui::Graphic* graphic :
         {static_cast<ui::Graphic*>(coinImage.get()), static_cast<ui::Graphic*>(pointImage.get()),
          static_cast<ui::Graphic*>(moneyBonusText.get()), static_cast<ui::Graphic*>(poinBonusText.get()),
          static_cast<ui::Graphic*>(AdsImage.get())}) {
        if (graphic) graphic->colour = colour;
    }
}

void UiBonus::onFrame() {
    if (!active) return;
    needle.step(Time::delta(), zoneLabels);
    if (arrow) arrow->setLocalEuler({0, 0, needle.angle});
    // A reward of 50 under x3 gives 150; without an end game the sum is 0.
    currentCoin = endGame ? endGame->coinReward() * needle.multiplier : 0;
    moneyBonusText->text = "+ " + SdkHelpers::convertMoneyToString(currentCoin);
    poinBonusText->text = fmt::format("x{}", needle.multiplier);
}

}  // namespace funfair::crowd_runner
