#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// The win panel. It pays the prize, and swings an arrow over a gauge whose multiplier an advertisement claims.
class GameComplete : public Component {
public:
    static constexpr int kPrizeMoney = 100;

    /// From the middle of the gauge outwards: the multiplier that holds up to, but not at, each distance.
    struct Zone {
        float reach;
        int multiplier;
    };
    static constexpr Zone kZones[] = {{38, 5}, {120, 4}, {200, 3}};
    static constexpr int kLeastMultiplier = 2;

    Ref<ui::Label> moneyText, medalText;
    Ref<Object> moneyDisplay, medalDisplay;
    /// The gold that the level paid into the player's store of its own, beside the coins that the counter shows.
    /// Shown only for a level that paid some.
    Ref<ui::Label> goldText;
    Ref<ui::Button> doublePrize, getItButton, nextButton, backHomeButton, nextGame;

    bool isSpin = false;
    /// A finger is down on the claim button: the arrow waits for it, so that the claim pays what the button said when
    /// the finger came down, not what the arrow reached by the time it lifted.
    bool isClaimHeld = false;
    /// Whether the arrow turned last at the left end.
    bool isLeft = false;
    /// Units a second.
    float speedSpin = 520;
    int countBonus = kLeastMultiplier;
    /// The arrow's direction.
    int swingDirection = -1;
    float positionMax = 260;
    float positionMin = -260;
    Ref<Object> arrowObject;
    Ref<ui::Label> countBonusText;
    /// The whole gauge.
    Ref<Object> gauge;

    void show(bool isLandscape);

    static int multiplierAt(float x);
    /// Above 0, remote configuration wants the newer portrait layout.
    static int layoutFlag();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    /// The base prize times `multiplier`, and whatever the level paid of its own.
    void showPrize(int multiplier);
    void showButtons();
    void useOlderLayout();
    void activeSkipButton();
    void getIt();
    void onClickDoubleCoin();
    void payMultipliedPrize();
    void nextLevel();
    void onNextGameButton();
    void backHome();

    int levelGold_ = 0;
};

}  // namespace funfair
