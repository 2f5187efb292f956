#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::crowd_runner {

/// The burst that greets a new runner kind.
class FxGetNewCharacter : public Component {
public:
    Ref<Object> fx;
    Ref<Object> percentText;

    void resetFx();
    void getNewCharacter(Callback<> done);

private:
    Tween growing, turning;
};

/// The screen after a won road: the gauge towards the next runner kind, and the button that takes the win to the shell.
class ChestRewardPanel;
class UiBonus;

class EndGame : public ScreenUi {
public:
    Ref<ChestRewardPanel> chestRewardPanel;
    /// Where the coins of the reward fly from.
    Ref<Object> iconCoin;
    /// The coin multiplier, which nothing shows.
    Ref<UiBonus> bonus;
    Ref<ui::Label> totalCoinText;
    /// The coins of the screen: its configured amount, or the multiplied one after an advertisement.
    int rewardCoin = 0;
    Ref<Object> levelText;
    Ref<ui::Label> endGameText;
    Ref<ui::Label> percent;
    Ref<ui::Button> skipButton, continueButton, getItButton;
    Ref<ui::Image> newCharacter, shadowCharacter;
    Ref<ui::Group> canvasGroup;
    Ref<Object> endPanel;
    Ref<FxGetNewCharacter> fxGetNewCharacter;
    bool isWatchAd = false;
    bool isWin = false;

    void initialize(UiManager& manager) override;
    void activeScreen() override;
    void displayResult(bool win, int healthLeft, bool deathOnRoad);
    /// Hands the level to the shell, once.
    void skip();
    /// The new runner kind, for an advertisement.
    void getCharacter();
    void setThanks(bool state);
    int coinReward() const { return rewardCoin; }
    /// The multiplier's advertisement: the gauge stops, and the reward becomes what it showed.
    void getCoin();
    /// Counts the text up from one amount to another.
    void setCoinText(ui::Label& text, int from, int to, float delay);
    /// Opens the chests with three keys held; whether it did.
    bool checkOpenChest();
    /// Pays the reward, opens the chests or builds the level again, without a report to the shell. No control calls it.
    void payAndContinue();
    void playAgainAfter(float wait);

private:
    Routine fillGauge();
    void showShare(float share);
    void grantCharacter();

    Routine continuing();
    Routine playAgain(float wait, bool report);

    Task gauge;
    Tween tween;
};

/// The banner into which a key that the crowd picks up flies.
class GiftUi : public Component {
public:
    Ref<ui::Box> keyBanner;
    /// Marker i is lit while at least i + 1 keys are held.
    std::vector<Ref<Object>> endPosition;
    float moveTime = 0.35f;
    /// Holds the flying key images, over the banner.
    Ref<ui::Box> keyHolder;
    /// Where a key that is picked up starts, in the banner's space while it is in sight.
    Vec2 positionStart{-350, -330};

    void addKey() { playFx1(positionStart); }
    void playFx1(Vec2 position);
    void resetFx();
    void checkKey();
    void storeKey();

private:
    void onFirstFrame() override;
    void hideKeys();

    Vec2 firstPosition{-350, -330};
};

}  // namespace funfair::crowd_runner
