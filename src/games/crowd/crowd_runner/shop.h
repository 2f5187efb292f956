#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "shell/util/sole_instance.h"

namespace funfair::MCR {

class ShopControler;

/// A grid battle as the shop sees it. The battle's controller derives from this, so that a fighter bought in the shop
/// joins the army of a battle under way, and the battle's summon buttons show it.
class ShopBattle : public Component {
public:
    /// Whether it is being prepared or fought.
    virtual bool underWay() const = 0;
    virtual ChessManager& army() = 0;
    /// Stores its army.
    virtual void SaveInfoChess() = 0;
    /// Refreshes its summon buttons.
    virtual void refresh() = 0;
};

/// A hero card: sets the kind of runner that the crowd is made of, bought with coins, or for an advertisement once the
/// shell's level unlocks it.
class BuyHero : public Component {
public:
    Ref<ui::Button> bntBuy, bntUse, btnAds;
    Ref<ui::Label> txtGem, Level, unlockTxt;
    Ref<ui::Image> Icon, percent, activeImg;
    Sprite IconLock;
    /// The runner kind that it sells.
    int nameHero = 0;
    /// The shell level from which it starts to unlock; 0 for none.
    int startLevelPercent = 0;
    Ref<Object> unlockObj;
    ChessInfo chessInfo;
    /// Its price, in coins.
    int CountGem = 0;
    Ref<ShopControler> shopControler;

    void initialize(ShopControler& shop);
    void UpdateDisplay(bool unlock, const ChessInfo& info);
    void CheckUse();
    void CheckGem(int money);
    void BuyCharacter();
    void BuyCharacterWithAds();
    void UseCharacter();
};

/// A pack of gems sold for money. The first purchase doubles it.
class BntBuyGold : public Component {
public:
    /// The product.
    std::string packName;
    /// Gems.
    int gold = 0;
    Ref<ui::Label> txtGold, txtPrice;
    Ref<Object> FirstPurchase;
    Ref<ui::Button> bntPrice;
    /// Where the gems fly from.
    Ref<Object> posFx;
    Ref<ShopControler> shop;

    void buyInApp();

private:
    void onCreate() override;
    void onEnable() override;
};

/// A bundle of coins, gems and a fighter, sold for money.
class BntPack : public Component {
public:
    enum class TYPEBUY { Ranger, Melee };

    std::string packName;
    /// Coins and gems.
    int gold = 0;
    int gem = 0;
    Ref<ui::Label> txtGold, txtGem, txtPrice;
    Ref<ui::Button> bntPrice;
    Ref<Object> posFxGold, posFxGem;
    /// The fighter's picture, where its card flies from.
    Ref<Object> IconHero;
    Ref<ShopControler> shop;
    /// The fighter's card.
    std::string nameHero;
    TYPEBUY TypeBuy = TYPEBUY::Melee;
    int LevelHero = 1;

    void buyInApp();
    void buyPack();

private:
    void onCreate() override;
    void onEnable() override;
};

/// The offer to take advertisements away.
class BntRemoveAds : public Component {
public:
    Ref<ui::Button> BntRemove;
    Ref<ui::Label> txtPrice;

    void RemoveAds();

private:
    void onCreate() override;
};

/// A skin card, which shows whether the skin is owned. The first is.
class BntSkin : public Component {
public:
    int id = 0;
    Ref<ui::Button> Button;
    Ref<ui::Image> IconLock, IconHero;
    Ref<Object> imageRandom;

    bool BuySkin() const;
    void CheckUnlockItem();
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

    void Next();
    void Back();
    void NextPage();
    void PrePage();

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
class ShopControler : public Component {
public:
    static inline SoleInstance<ShopControler> instance;

    std::vector<Ref<BntBuyGold>> bntBuyGolds;
    /// The grades that the hero cards show, one for each card.
    ChessContainerSO allyContainer;
    std::vector<Ref<BuyHero>> buyHeroes;
    /// The tab buttons and their pages.
    std::vector<Ref<ui::Button>> leftBtn;
    std::vector<Ref<Object>> rightPanel;
    /// The colours of the chosen tab and of the others.
    Colour btnColour[2];
    Ref<Object> coinTop;
    Ref<ui::Button> closeButton;
    /// The remove-ads cards of the shop and of the menu.
    Ref<Object> removeAdsCard;
    ShopHeroInfo shopHeroInfo;

    ShopBattle* battleController() const { return battle_.get(); }
    /// The battle whose preparation starts, or none.
    void SetBattle(ShopBattle* controller) { battle_ = controller; }
    /// A fighter was bought for the battle's army.
    void OnBuyAlly(ChessManager& chessManager);

    void OnClickBtn(int index);
    void checkAllUse();
    void checkFirstPurchase();
    void GetShopHeroInfo();
    void UpdateInfoChess();
    /// Shows the shop over the menu, in place of the shell's home button.
    void Open();
    void offShop();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Ref<ShopBattle> battle_;
};

}  // namespace funfair::MCR
