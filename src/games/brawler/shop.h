#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/sole_instance.h"

// The shop of guns and hats, and the hat that the player wears.
namespace funfair::brawler {

/// The stored hat: the number worn, and which are unlocked.
class DataHats {
public:
    static void setIndexHat(int index);
    static int getIndexHat();
    static void unlockHat(int index);
    static bool isUnlockHat(int index);
};

/// The resource path of a hat's template.
std::string hatPath(int number);

/// Wears one hat on its anchor.
class HatsController : public Component {
public:
    Ref<Object> postionHat;

    void destroyCurrentHat();
    /// Wears hat `index` in place of the last, while the stored number is not negative; a number with no template
    /// wears none.
    void equipHat(int index);
};

enum class TypeBuy { isFree, isAds, isBuyDiamond, isBuyPrice, isUnlockWithLevel, isUnlockWithMoney };
enum class StatusBuy { Select, Lock, Unlock, LevelUnlock };
enum class TypeBackGroundItem { Bronze, Silver, Gold, Platinum, Diamond, Legen };

/// A card of the shop: one gun or hat, how it unlocks, and whether it is locked, owned or chosen.
class BaseSelectInShop : public Component {
public:
    int index = 0;
    TypeBuy typeBuy = TypeBuy::isFree;
    int amount = 0;
    int indexLevelUnlock = 1;
    /// Its children 0 to 5 are the card's looks, one shown at a time.
    Ref<ui::Button> chooseButton;
    Ref<ui::Button> viewModel;
    Ref<ui::Image> markImage;
    Ref<ui::Image> itemFrame;
    Ref<ui::Image> lockVeil;
    Ref<ui::Label> stageNeededText;

    virtual void setSpriteActive(int child, bool isActive);
    void selectItem();
    void setAmount(bool isTypeBuy, int childCount, float value);
    virtual void showReviewItem() {}
    /// Stores the choice, then brings every card, the preview and the player up to date.
    virtual void loadData() = 0;
    /// Sets the card's looks from what is stored.
    void unit();
    void typeMode(StatusBuy status);

protected:
    virtual bool isUnlocked() const = 0;
    virtual bool isChosen() const = 0;
    virtual void setUp() {}

private:
    void onFirstFrame() override { unit(); }
};

class SelectWeapon : public BaseSelectInShop {
public:
    TypeBackGroundItem groundItem = TypeBackGroundItem::Bronze;

    void showReviewItem() override;
    void loadData() override;

private:
    bool isUnlocked() const override;
    bool isChosen() const override;
    void setUp() override;
};

class SelectHat : public BaseSelectInShop {
public:
    void showReviewItem() override;
    void loadData() override;

private:
    bool isUnlocked() const override;
    bool isChosen() const override;
};

/// The shop panel: a page of guns, a page of hats, and a live picture of the chosen item.
class ShopController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<ShopController> instance;

    Ref<ui::Button> gunsButton, hatsButton, closeShop;
    /// The colours of a gun card's frame, by its grade.
    std::vector<Colour> backgroundItem;
    /// The marks: 0 locked, 1 chosen.
    std::vector<Sprite> markSprites;
    /// The colours of a card's choose button: 0 owned, 1 to unlock, 2 priced or out of reach.
    std::vector<Colour> iconSelectItems;
    /// A card puts its mark on once for each of its children.
    Ref<Object> getchildObject;
    Ref<Object> shopGun, shopHat;
    /// The live picture of the previewed item.
    Ref<ui::Image> preview;
    /// What the preview shows: a gun's shop index, or a hat's number.
    bool isShowingHat = false;
    int previewIndex = 2;

    void switchWeapons(int index);
    void switchHats(int index);
    /// The choice is stored: every card's mark, the preview, and the player's gun and hat follow it.
    void refresh();
    void open();

private:
    void onFirstFrame() override;
    void close();
    void showPage(bool isHat);
};

/// The count of diamonds.
class Diamond : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<Diamond> instance;

    Ref<ui::Label> diamondText;
    void updateText();

private:
    void onFirstFrame() override { updateText(); }
};

}  // namespace funfair::brawler
