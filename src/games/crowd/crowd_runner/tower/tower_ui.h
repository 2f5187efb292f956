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

namespace funfair::crowd_runner {
class CoinDisplay;
class DiamondDisplay;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::tower {

class TreasureAdventure;

/// Coins that burst from one place and fly to another.
class CoinUiFx : public Component {
public:
    int amount = 5;
    /// The coin, made `amount` times at the first use.
    Template sampleObject;
    float moveTime = 0.35f;
    /// Of the burst, in virtual pixels.
    float maxDistance = 60;
    float moveUpDelayTime = 1;

    /// Between places of the effect's own parent.
    void playFx(Vec2 startPos, Vec2 endPosition);

private:
    std::vector<Ref<ui::Box>> fx;
};

/// Over the level: its number, the first steps of the tutorial, and once the hint that points back to the run.
class TowerInGameUi : public Component {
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
    void setActiveTutorial(bool status);

private:
    void onFrame() override;

    /// The tutorial's step waits for the end of the level's preview, until when no drag is taken.
    bool tutorialDue_ = false;
    bool tutorialStarts_ = false;
};

/// Pays the win, and offers to multiply it by the gauge's number under a swinging needle for an advertisement.
class TowerWinUi : public Component {
public:
    Ref<TreasureAdventure> manager;
    Ref<ui::Button> adsButton, skipButton;
    Ref<Object> confettiFx;
    /// The multipliers: the middle ×5, then pairs outwards, even ones on the side of negative angles.
    std::array<Ref<ui::Label>, 7> zoneLabels;
    /// Its angle is about the screen's normal.
    crowd_runner::MultiplierNeedle needle;
    int coinReward = 0;
    Ref<Object> arrow;
    Ref<ui::Label> rewardText, bonusRewardText;
    Ref<CoinUiFx> fxCoin;
    Ref<ui::Box> positionCoinEnd;
    bool isActive = false;
    Ref<ui::Group> canvasGroup;

    void initialize(TreasureAdventure& manager);
    void show();
    void hide() { object().setActive(false); }
    void getReward();
    void skip();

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

class TowerLoseUi : public Component {
public:
    Ref<ui::Button> retryButton;
    Ref<TreasureAdventure> manager;
    Ref<ui::Group> canvasGroup;

    void initialize(TreasureAdventure& manager);
    void show();
    void hide() { object().setActive(false); }
    void retry();

private:
    Tween fading;
};

/// The mode's canvas: one of its screens at a time, the counters over the win and the loss, and the way back.
class TowerUiManager : public Component {
public:
    Ref<TreasureAdventure> manager;
    Ref<ui::Button> backBtn;
    Ref<TowerInGameUi> inGameUi;
    Ref<TowerWinUi> winUI;
    Ref<TowerLoseUi> loseUI;
    Ref<crowd_runner::CoinDisplay> coinDisplay;
    Ref<crowd_runner::DiamondDisplay> gemDisplay;
    Ref<Object> topUI;

    void initialize(TreasureAdventure& manager);
    void onStart();
    void onWin();
    void onLose();
    void backToMainGame();
};

}  // namespace funfair::crowd_runner::tower
