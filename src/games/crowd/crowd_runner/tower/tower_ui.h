#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/multiplier_needle.h"
#include "prelude/prelude.h"

namespace funfair::MCR {
class CoinDisplay;
class DiamondDisplay;
}  // namespace funfair::MCR

namespace funfair::Treasure {

class TreasureAdventure;

/// Coins that burst from one place and fly to another.
class CoinUIFX : public Component {
public:
    int amount = 5;
    /// The coin, made `amount` times at the first use.
    Template sampleObj;
    float moveTime = 0.35f;
    /// Of the burst, in virtual pixels.
    float maxDistance = 60;
    float moveUpDelayTime = 1;

    /// Between places of the effect's own parent.
    void PlayFX(Vec2 startPos, Vec2 endPosition);

private:
    std::vector<Ref<ui::Box>> fx;
};

/// Over the level: its number, the first steps of the tutorial, and once the hint that points back to the run.
class XTIngameUI : public Component {
public:
    Ref<ui::Label> levelText;
    Ref<TreasureAdventure> manager;
    /// Its children are the tutorial's steps, in order.
    Ref<Object> tutorial;
    Ref<Object> tutorialBack;

    void initialize(TreasureAdventure& manager);
    void show();
    void hide() { object().setActive(false); }
    /// After each drop into a room: the next step.
    void SetActiveTutorial(bool status);

private:
    void onFrame() override;

    /// The tutorial's step waits for the end of the level's preview, until when no drag is taken.
    bool tutorialDue_ = false;
    bool tutorialStarts_ = false;
};

/// Pays the win, and offers to multiply it by the gauge's number under a swinging needle for an advertisement.
class XTWinUI : public Component {
public:
    Ref<TreasureAdventure> manager;
    Ref<ui::Button> adsButton, skipButton;
    Ref<Object> confettiFX;
    /// The multipliers: the middle ×5, then pairs outwards, even ones on the side of negative angles.
    std::array<Ref<ui::Label>, 7> txt_countUp;
    /// Its angle is about the screen's normal.
    MCR::MultiplierNeedle needle;
    int coinReward = 0;
    Ref<Object> arrow;
    Ref<ui::Label> rewardTxt, bonusRewardTxt;
    Ref<CoinUIFX> fxCoin;
    Ref<ui::Box> posCoinEnd;
    bool isActive = false;
    Ref<ui::Group> canvasGroup;

    void initialize(TreasureAdventure& manager);
    void show();
    void hide() { object().setActive(false); }
    void GetReward();
    void Skip();

    /// The base reward of a win at this normal level.
    static int baseReward(int normalLevel);

private:
    void onFrame() override;
    void rewarded();
    Vec2 placeOf(const ui::Label& label) const;

    /// A win is claimed once and leads to one next level, whichever button is tapped and however often.
    bool settled = false;
    bool rewardAsked = false;
    Tween fading;
};

class XTLoseUI : public Component {
public:
    Ref<ui::Button> retryBtn;
    Ref<TreasureAdventure> manager;
    Ref<ui::Group> canvasGroup;

    void initialize(TreasureAdventure& manager);
    void show();
    void hide() { object().setActive(false); }
    void Retry();

private:
    Tween fading;
};

/// The mode's canvas: one of its screens at a time, the counters over the win and the loss, and the way back.
class XTUIManager : public Component {
public:
    Ref<TreasureAdventure> manager;
    Ref<ui::Button> backBtn;
    Ref<XTIngameUI> inGameUi;
    Ref<XTWinUI> winUI;
    Ref<XTLoseUI> loseUI;
    Ref<MCR::CoinDisplay> coinDisplay;
    Ref<MCR::DiamondDisplay> gemDisplay;
    Ref<Object> topUI;

    void initialize(TreasureAdventure& manager);
    void onStart();
    void OnWin();
    void OnLose();
    void BackToMainGame();
};

}  // namespace funfair::Treasure
