#pragma once

#include <vector>

#include "shell/shop/item_shop_button.h"
#include "shell/shop/skin_char.h"

namespace funfair {

class ShopManager;
struct PlayerData;

/// One tab of the shop: a grid of items of one kind.
class Shop : public Component {
public:
    /// An item's icon is at this path, followed by its number.
    std::string prefix;
    int numberItem = 0;
    Ref<Object> holder;
    Template itemTemplate;
    std::vector<Ref<ItemShopButton>> itemShops;
    Ref<ShopManager> shopManager;

    virtual void initialize(ShopManager& manager);
    /// Marks this item and no other.
    virtual void onSelectItem(int id);
    virtual void onUnlockItem(int id);
    virtual void show() { object().setActive(true); }
    void hide() { object().setActive(false); }

protected:
    PlayerData& player() const;
    /// Numbers that the tab has no item for are passed over.
    void unlockAll(const std::vector<int>& ids);
    /// Never buys: for an item that the player does not own, it puts on the first.
    void selectStored(int id);
};

class ShopClothes : public Shop {
public:
    static constexpr std::string_view kIcons = "Shop/Outfit/Icon/";

    void initialize(ShopManager& manager) override;
    void onSelectItem(int id) override;
    void onUnlockItem(int id) override;
};

class ShopHair : public Shop {
public:
    static constexpr std::string_view kIcons = "Shop/Hair/Icon/";

    void initialize(ShopManager& manager) override;
    void onSelectItem(int id) override;
    void onUnlockItem(int id) override;
    void show() override;
};

/// No hat is free, and a tap on the one that is worn takes it off.
class ShopHat : public Shop {
public:
    void initialize(ShopManager& manager) override;
    void onSelectItem(int id) override;
    void onUnlockItem(int id) override;
};

/// What the record says that the player wears.
Costume costumeOf(const PlayerData& player);

}  // namespace funfair
