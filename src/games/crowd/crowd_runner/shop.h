#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::crowd_runner {

class ShopController;

/// A grid battle as the shop sees it. The battle's controller derives from this, so that a fighter bought in the shop
/// joins the army of a battle under way, and the battle's summon buttons show it.
class ShopBattle : public Component {
public:
    /// Whether it is being prepared or fought.
    virtual bool underWay() const = 0;
    virtual ChessManager& army() = 0;
    /// Stores its army.
    virtual void saveInfoChess() = 0;
    /// Refreshes its summon buttons.
    virtual void refresh() = 0;
};

/// A hero card: sets the kind of runner that the crowd is made of, bought with coins, or for an advertisement once the
/// shell's level unlocks it.
class BuyHero : public Component {
public:
    Ref<ui::Button> buyButton, useButton, adsButton;
    Ref<ui::Label> gemText, Level, unlockText;
    Ref<ui::Image> Icon, percent, activeImage;
    Sprite iconLock;
    /// The runner kind that it sells.
    int nameHero = 0;
    /// The shell level from which it starts to unlock; 0 for none.
    int startLevelPercent = 0;
    Ref<Object> unlockObject;
    ChessInfo chessInfo;
    /// Its price, in coins.
    int countGem = 0;
    Ref<ShopController> shopController;

    void initialize(ShopController& shop);
    void updateDisplay(bool unlock, const ChessInfo& info);
    void checkUse();
    void checkGem(int money);
    void buyCharacter();
    void buyCharacterWithAds();
    void useCharacter();
};

/// A pack of gems sold for money. The first purchase doubles it.
class BuyGoldButton : public Component {
public:
    /// The product.
    std::string packName;
    /// Gems.
    int gold = 0;
    Ref<ui::Label> goldText, priceLabel;
    Ref<Object> firstPurchase;
    Ref<ui::Button> priceButton;
    /// Where the gems fly from.
    Ref<Object> positionFx;
    Ref<ShopController> shop;

    void buyInApp();

private:
    void onCreate() override;
    void onEnable() override;
};

/// A bundle of coins, gems and a fighter, sold for money.
class PackButton : public Component {
public:
    enum class BuyType { Ranger, Melee };

    std::string packName;
    /// Coins and gems.
    int gold = 0;
    int gem = 0;
    Ref<ui::Label> goldText, gemText, priceLabel;
    Ref<ui::Button> priceButton;
    Ref<Object> positionFxGold, positionFxGem;
    /// The fighter's picture, where its card flies from.
    Ref<Object> iconHero;
    Ref<ShopController> shop;
    /// The fighter's card.
    std::string nameHero;
    BuyType typeBuy = BuyType::Melee;
    int levelHero = 1;

    void buyInApp();
    void buyPack();

private:
    void onCreate() override;
    void onEnable() override;
};

/// The offer to take advertisements away.
class RemoveAdsButton : public Component {
public:
    Ref<ui::Button> removeButton;
    Ref<ui::Label> priceLabel;

    void removeAds();

private:
    void onCreate() override;
};

/// A skin card, which shows whether the skin is owned. The first is.
class SkinButton : public Component {
public:
    int id = 0;
    Ref<ui::Button> Button;
    Ref<ui::Image> iconLock, iconHero;
    Ref<Object> imageRandom;

    bool buySkin() const;
    void checkUnlockItem();
    void selectItem();

private:
    void onCreate() override;
    void onEnable() override;
};

/// Pages side by side, a screen's width apart, turned by a swipe or by its buttons.
class ShopPanel : public Component, public ui::PointerHandler, public ui::DragHandler {
public:
    Ref<ui::Button> nextBnt, backBnt;
    /// Where the page shown stands, and where the panel goes next.
    Vec3 panelLocation{0}, newLocation{0};
    /// The share of the width that a swipe must cross to turn a page.
    float percentThreshold = 0.2f;
    /// Seconds that a page takes to slide in.
    float easing = 0.5f;
    int totalPages = 1;
    /// From 1.
    int currentPage = 1;
    bool canDrag = true;

    void next();
    void back();
    void nextPage();
    void prePage();

private:
    void onFirstFrame() override;
    void onDrag(const ui::Pointer& pointer) override;
    void onDragEnd(const ui::Pointer& pointer) override;
    void slideTo(Vec3 target, float seconds);
    Routine smoothMove(Vec3 from, Vec3 to, float seconds);
    static float width();

    RoutineSlot sliding_;
};

/// The game's shop: hero cards, gem packs and bundles, and the offer to take advertisements away, on three tabs. It
/// opens from the menu, from a run option, and at the end of the road from the gem counter.
class ShopController : public Component {
public:
    static inline SoleInstance<ShopController> instance;

    std::vector<Ref<BuyGoldButton>> buyGoldButtons;
    /// The grades that the hero cards show, one for each card.
    ChessContainerSO allyContainer;
    std::vector<Ref<BuyHero>> buyHeroes;
    /// The tab buttons and their pages.
    std::vector<Ref<ui::Button>> leftButton;
    std::vector<Ref<Object>> rightPanel;
    /// The colours of the chosen tab and of the others.
    Colour buttonColour[2];
    Ref<Object> coinTop;
    Ref<ui::Button> closeButton;
    /// The remove-ads cards of the shop and of the menu.
    Ref<Object> removeAdsCard;
    ShopHeroInfo shopHeroInfo;

    ShopBattle* battleController() const { return battle_.get(); }
    /// The battle whose preparation starts, or none.
    void setBattle(ShopBattle* controller) { battle_ = controller; }
    /// A fighter was bought for the battle's army.
    void onBuyAlly(ChessManager& chessManager);

    void onClickButton(int index);
    void checkAllUse();
    void checkFirstPurchase();
    void getShopHeroInfo();
    void updateInfoChess();
    /// Shows the shop over the menu, in place of the shell's home button.
    void open();
    void offShop();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Ref<ShopBattle> battle_;
};

}  // namespace funfair::crowd_runner
