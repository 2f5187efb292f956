/*
 * Keeps the tabs of items in step with the player's record and with the character that wears them.
 * At the start a tab makes its items and unlocks those that the record lists, without treating
 * them as purchases. A tap goes the other way: `onSelectItem` marks the item, dresses the
 * character and saves the id. After a purchase `onUnlockItem` runs first, and the selection
 * follows.
 */
#include "shell/shop/shop.h"

#include "shell/shop/shop_manager.h"

namespace funfair {

Costume costumeOf(const PlayerData& player) {
    // A new record names hat 0, which is not yet the player's.
    const bool ownsHat = std::ranges::count(player.hats, player.currentHat) > 0;
    return {player.currentOutfit, player.currentHair, ownsHat ? player.currentHat : Costume::kNoHat};
}

void Shop::initialize(ShopManager& manager) {
    shopManager = manager;
    for (int id = 0; id < numberItem; ++id) {
        itemShops.push_back(instantiate(itemTemplate, holder).get<ItemShopButton>());
        itemShops.back()->initialize(*this, prefix + std::to_string(id), id);
    }
}

void Shop::onSelectItem(int id) {
    for (int item = 0; item < numberItem; ++item) itemShops[item]->showSelected(item == id);
}

void Shop::onUnlockItem(int) {
    shopManager->reloadShop();
    shopManager->onBought();
}

PlayerData& Shop::player() const {
    return shopManager->data->data;
}

void Shop::unlockAll(const std::vector<int>& ids) {
    for (const int id : ids) {
        // An id in the record that this tab doesn't have is passed over and never used as an
        // index.
        if (id >= 0 && id < numberItem) itemShops[id]->unlockItem(false);
    }
}

void Shop::selectStored(int id) {
    // An id that is out of range or still locked falls back to 0, which both tabs that call this
    // unlock in `initialize`.
    onSelectItem(id >= 0 && id < numberItem && itemShops[id]->isUnlocked ? id : 0);
}

void ShopClothes::initialize(ShopManager& manager) {
    // Must come first, as the base builds the icons' paths from it.
    prefix = kIcons;
    Shop::initialize(manager);
    unlockAll({0, 1});
    unlockAll(player().outfit);
    selectStored(player().currentOutfit);
}

void ShopClothes::onSelectItem(int id) {
    Shop::onSelectItem(id);
    shopManager->character->equipOutfit(id);
    player().currentOutfit = id;
    shopManager->data->save();
}

void ShopClothes::onUnlockItem(int id) {
    shopManager->data->unlockClothes(id);
    Shop::onUnlockItem(id);
}

void ShopHair::initialize(ShopManager& manager) {
    prefix = kIcons;
    Shop::initialize(manager);
    unlockAll({0});
    unlockAll(player().hairs);
    manager.character->equipHair(player().currentHair);
}

void ShopHair::show() {
    Shop::show();
    selectStored(player().currentHair);
}

void ShopHair::onSelectItem(int id) {
    Shop::onSelectItem(id);
    shopManager->character->equipHair(id);
    player().currentHair = id;
    shopManager->data->save();
}

void ShopHair::onUnlockItem(int id) {
    shopManager->data->unlockHair(id);
    Shop::onUnlockItem(id);
}

void ShopHat::initialize(ShopManager& manager) {
    Shop::initialize(manager);
    unlockAll(player().hats);
    const int worn = costumeOf(player()).hat;
    // Calls the base's version by name: this class's own would take the stored hat for a second
    // tap and remove it.
    Shop::onSelectItem(worn);
    manager.character->equipHat(worn);
}

void ShopHat::onSelectItem(int id) {
    // A tap on the hat being worn takes it off: with hat 3 on, tapping 3 stores `kNoHat`, and
    // tapping it again puts it back.
    const int worn = id == player().currentHat ? Costume::kNoHat : id;
    Shop::onSelectItem(worn);
    shopManager->character->equipHat(worn);
    player().currentHat = worn;
    shopManager->data->save();
}

void ShopHat::onUnlockItem(int id) {
    // So that the selection which follows puts the new hat on, whatever number the record had.
    player().currentHat = Costume::kNoHat;
    shopManager->data->unlockHat(id);
    Shop::onUnlockItem(id);
}

}  // namespace funfair
