#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::MCR {

class ChestRewardPanel;
class KeyDisplay;

/// One chest of the panel: a key opens it for coins.
class ChestOpenButton : public Component {
public:
    bool canOpen = false;
    float scaleTime = 0.4f;
    float distance = 10;
    Ref<ChestRewardPanel> chestRewardPanel;
    Ref<ParticleSystem> OpenEffect;
    Ref<Animator> anim;
    Ref<Object> chest;
    Ref<ui::Label> coinRewardText;
    /// Where the coins fly from.
    Ref<Object> coinItem;
    int coinReward = 0;

    void PlayAnim(ChestRewardPanel& panel);
    void OnPointerClick();
    /// When the opening has revealed the prize: pays it.
    void OpenReward();

private:
    void onEnable() override;
};

/// The chests that three keys open, one a key, with more keys for an advertisement.
class ChestRewardPanel : public Component {
public:
    Ref<KeyDisplay> keysDisplay;
    Ref<ui::Button> getMoreKeysButton, continueButton;
    Ref<Object> chestHolder;
    Ref<ui::Label> highestPrizeTxt;
    bool end = false;
    int currentkey = 0;
    int currentChest = 0;
    bool hasHighestPrice = false;
    int highestPrize = 0;
    int chanceGetHighestPrize = 20;
    bool isShowReward = false;

    void initialize();
    void activate();
    void UpdateDisplayPanelChest();
    void DisplayCurrentKey();
    void WatchAdToGetMoreKeys();
    void OnButtonContinue();
    /// The prize of the next chest that a key opens.
    int drawPrize();
};

/// A simpler end screen that pays a consolation, which no part of the game shows: the end screen holds its name.
class LoseUI : public ScreenUI {
public:
    Ref<ui::Group> canvasGroup;
    Ref<ui::Button> continueButton;
    Ref<ui::Label> totalCoinsText;
    int havestCoin = 0;
    int totalCoins = 0;

    void initialize(UIManager& manager) override;
    void ActiveScreen() override;
    void Continue();

private:
    Routine countUp();
};

}  // namespace funfair::MCR
