#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::crowd_runner {

class ChestRewardPanel;
namespace battle {
class KeyDisplay;
}  // namespace battle

/// One chest of the panel: a key opens it for coins.
class ChestOpenButton : public Component {
public:
    bool canOpen = false;
    float scaleTime = 0.4f;
    float distance = 10;
    Ref<ChestRewardPanel> chestRewardPanel;
    Ref<ParticleSystem> openEffect;
    Ref<Animator> anim;
    Ref<Object> chest;
    Ref<ui::Label> coinRewardText;
    /// Where the coins fly from.
    Ref<Object> coinItem;
    int coinReward = 0;

    void playAnimation(ChestRewardPanel& panel);
    void onTapped();
    /// When the opening has revealed the prize: pays it.
    void openReward();

private:
    void onEnable() override;
};

/// The chests that three keys open, one a key, with more keys for an advertisement.
class ChestRewardPanel : public Component {
public:
    Ref<battle::KeyDisplay> keysDisplay;
    Ref<ui::Button> getMoreKeysButton, continueButton;
    Ref<Object> chestHolder;
    Ref<ui::Label> highestPrizeText;
    bool end = false;
    int currentkey = 0;
    int currentChest = 0;
    bool hasHighestPrice = false;
    int highestPrize = 0;
    int chanceGetHighestPrize = 20;
    bool isShowReward = false;

    void initialize();
    void activate();
    void updateDisplayPanelChest();
    void displayCurrentKey();
    void watchAdToGetMoreKeys();
    void onButtonContinue();
    /// The prize of the next chest that a key opens.
    int drawPrize();
};

/// A simpler end screen that pays a consolation, which no part of the game shows: the end screen holds its name.
class LoseUi : public ScreenUi {
public:
    Ref<ui::Group> canvasGroup;
    Ref<ui::Button> continueButton;
    Ref<ui::Label> totalCoinsText;
    int shownCoins = 0;
    int totalCoins = 0;

    void initialize(UiManager& manager) override;
    void activeScreen() override;
    void payAndContinue();

private:
    Routine countUp();
};

}  // namespace funfair::crowd_runner
