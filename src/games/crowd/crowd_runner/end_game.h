#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::MCR {

/// The burst that greets a new runner kind.
class FXGetNewCharacter : public Component {
public:
    Ref<Object> fx;
    Ref<Object> percentTxt;

    void resetFx();
    void GetNewCharacter(Callback<> done);

private:
    Tween growing, turning;
};

/// The screen after a won road: the gauge towards the next runner kind, and the button that takes the win to the shell.
class ChestRewardPanel;
class UIBonus;

class EndGame : public ScreenUI {
public:
    Ref<ChestRewardPanel> chestRewardPanel;
    /// Where the coins of the reward fly from.
    Ref<Object> iconCoin;
    /// The coin multiplier, which nothing shows.
    Ref<UIBonus> bonus;
    Ref<ui::Label> totalCoinTxt;
    /// The coins of the screen: its configured amount, or the multiplied one after an advertisement.
    int rewardCoin = 0;
    Ref<Object> levelText;
    Ref<ui::Label> endGameText;
    Ref<ui::Label> percent;
    Ref<ui::Button> skipBtn, continueBtn, getItBtn;
    Ref<ui::Image> newCharacter, shadowCharacter;
    Ref<ui::Group> canvasGroup;
    Ref<Object> endPanel;
    Ref<FXGetNewCharacter> fxGetNewCharacter;
    bool isWatchAd = false;
    bool isWin = false;

    void initialize(UIManager& manager) override;
    void ActiveScreen() override;
    void DisplayResult(bool win, int healthLeft, bool deathOnRoad);
    /// Hands the level to the shell, once.
    void Skip();
    /// The new runner kind, for an advertisement.
    void GetCharacter();
    void SetThanks(bool state);
    int RewardCoin() const { return rewardCoin; }
    /// The multiplier's advertisement: the gauge stops, and the reward becomes what it showed.
    void GetCoin();
    /// Counts the text up from one amount to another.
    void setCoinText(ui::Label& text, int from, int to, float delay);
    /// Opens the chests with three keys held; whether it did.
    bool CheckOpenChest();
    /// Pays the reward, opens the chests or builds the level again, without a report to the shell. No control calls it.
    void Continue();
    void IE_PlayAgain2(float wait);

private:
    Routine fillGauge();
    void showShare(float share);
    void grantCharacter();

    Routine continuing();
    Routine playAgain(float wait, bool report);

    Task gauge;
    Tween tween;
    bool reported = false;
};

/// The banner into which a key that the crowd picks up flies.
class GiftUI : public Component {
public:
    Ref<ui::Box> keyBanner;
    /// Marker i is lit while at least i + 1 keys are held.
    std::vector<Ref<Object>> endPosition;
    float moveTime = 0.35f;
    /// Holds the flying key images, over the banner.
    Ref<ui::Box> PosObj;
    /// Where a key that is picked up starts, in the banner's space while it is in sight.
    Vec2 posStart{-350, -330};

    void addKey() { playFx1(posStart); }
    void playFx1(Vec2 position);
    void resetFx();
    void checkKey();
    void AddKey();

private:
    void onFirstFrame() override;
    void hideKeys();

    Vec2 firstPosition{-350, -330};
};

}  // namespace funfair::MCR
