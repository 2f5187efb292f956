#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "games/crowd/crowd_runner/battle/combat_feedback.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::crowd_runner {
class AICharacter;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::battle {

class BattleController;
class BattlePanel;
class BattleTutorial;
class BuyAllyTutorial;
class ChessInfoController;
class UnlockCard;

/// Buys a level-1 fighter of its kind for coins, or for an advertisement.
class BuyAllyButton : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Label> textPrice;
    Ref<ui::Group> buyDisplay;
    Ref<Object> summonDisplay, adsDisplay;
    Ref<BattleController> battleController;
    Ref<BattlePanel> battlePanel;
    ChessType chessType = ChessType::Melee;
    int price = 0;

    void initialize(BattlePanel& panel, ChessType type);
    void initializeBattle(BattleController& controller);
    void updateDisplay();
    void buyChessOnClick();
    void watchAdsOnClick();
};

/// Buys a level-1 fighter of its kind for gems.
class BuyAllyButtonGem : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Label> textPrice;
    Ref<ui::Group> buyDisplay;
    Ref<Object> summonDisplay;
    Ref<BattleController> battleController;
    Ref<BattlePanel> battlePanel;
    ChessType chessType = ChessType::Melee;

    void initialize(BattlePanel& panel, ChessType type);
    void initializeBattle(BattleController& controller);
    void updateDisplay();
    void buyChessOnClick();
};

class AllyInventory;

/// Brings the fighters of one grade and kind from the army's reserve, one a tap.
class SummonAllyButton : public Component {
public:
    Ref<ui::Label> amountText;
    Ref<ui::Image> icon;
    ChessStats chessInfo;
    Ref<ui::Button> button;
    Ref<AllyInventory> inventory;
    int amount = 0;

    void initialize(AllyInventory& owner, ChessStats record);
    void refresh();
    void updateInfo();
    void summon();
};

/// The row of summon buttons.
class AllyInventory : public Component {
public:
    Template allyButtonPrefab;
    Ref<Object> holder;
    std::vector<Ref<SummonAllyButton>> listButton;
    Ref<BattlePanel> battlePanel;

    void initialize(BattlePanel& panel) { battlePanel = panel; }
    /// Every button at nought, hidden.
    void refresh();
    void updateDisplay(const ChessManager& army);
    void summon(ChessStats record);
};

/// The offer of the support fighter that the plane carries, for an advertisement.
class Reinforcements : public Component {
public:
    Ref<ui::Button> callHelp, closeButton;
    Ref<BattleController> battleController;
    Ref<ui::Image> icon;
    /// One for each grade of support fighter.
    std::vector<Sprite> avatar;

    void initialize();
    void activate(BattleController& battle, int level);
    void closePanel() { object().setActive(false); }
    void watchAd();
};

/// A coin that flies to and fro over the arena while the army is arranged; a tap opens the supply offer.
class SupplyCoin : public Component {
public:
    Ref<Object> hand;
    Ref<Object> targetRotate;
    Ref<BattleController> battleController;
    bool active = false;
    Tween tween;
    /// Where it comes in, in its parent's space, and how far to each side it flies.
    Vec3 start{-15, 16, 32};
    float reach = 20;

    void activate(BattleController& battle);
    void move();
    void back();
    void moveOut();
    void deactivate();

private:
    void onPress() override;
    Tween bobbing;
};

/// Tells a swipe from a tap on an area of the screen: put it on the area's box, and it hears the fingers there.
class InputHandle : public Component, public ui::PointerHandler {
public:
    Vec2 direction{0};
    Vec2 startPosition{0};
    bool isActive = false;
    bool isSwiping = false;
    bool isComboing = false;

    void pointerDown(Vec2 position);
    void pointerUp(Vec2 position);
    void activate();
    bool getSwipeInput() { return std::exchange(isSwiping, false); }
    bool getComboInput() { return std::exchange(isComboing, false); }

private:
    void onPointerDown(const ui::Pointer& pointer) override { pointerDown(pointer.position); }
    void onPointerUp(const ui::Pointer& pointer) override { pointerUp(pointer.position); }
    /// A gesture over the arena does not keep the finger from the game behind it.
    bool sharesTouches() const override { return true; }
};

/// The screen of the battle's preparation: start, buy, summon, the cards, the supply and support offers, and the two
/// armies' health.
class BattlePanel : public ScreenUi {
public:
    Ref<BattleController> battleController;
    Ref<ChessInfoController> chessInfoController;
    Ref<UnlockCard> unlockCard;
    Ref<Reinforcements> reinforcements;
    Ref<AllyInventory> allyInventory;
    Ref<Object> levelText;
    Ref<ui::Button> startButton;
    Ref<FillBar> healthBarEnemy, healthBarAlly;
    std::vector<Ref<BuyAllyButton>> buyMeleeButton;
    Ref<BuyAllyButton> buyRangerButton;
    Ref<BuyAllyButtonGem> buyMeleeGemButton, buyRangerGemButton;
    /// Holds the preparation's controls.
    Ref<Object> controlPanel;
    Ref<ui::Button> cardInfoButton;
    Ref<BattleTutorial> battleTutorial;
    Ref<BuyAllyTutorial> buyAllyTutorial;
    bool isOpenChessInfo = false;
    bool isShowTutorial = false;
    int stepTutorial = 0;
    int rewardSupplyCoin = 0;
    Ref<Object> supplyPanel;
    Ref<ui::Label> coinSupplyText;
    Ref<ui::Button> collectSupplyButton, closeSupplyButton;

    void initialize(UiManager& manager) override;
    void activeScreen() override;
    void startBattle();
    void openChessInfo();
    void updateDisplay();
    /// `ready`: no two fighters could pair up, so the start button beckons; else the buy buttons do.
    void showButtonAnimation(bool ready);
    void openSupply();
    void collectSupply();
    void closeSupply();
    void onTutorial(Vec3 from, Vec3 to);
    void offTutorial();
    void unlockNewChess(AICharacter& fighter);
    void hideUnlockCard();
    void initializeBattle(BattleController&) {}

private:
    Routine showUnlock(ChessType type, int level, float health, float damage);
    void beckon(Ref<Object> control, bool on);

    std::vector<std::pair<Ref<Object>, Tween>> beckoning_;
};

}  // namespace funfair::crowd_runner::battle
