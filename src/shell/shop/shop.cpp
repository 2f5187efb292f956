#include "shell/shop/shop.h"

#include "shell/shop/shop_manager.h"

namespace funfair {

Costume costumeOf(const PlayerData& player) {
    // A new record names hat 0, which is not yet the player's.
    const bool ownsHat = std::ranges::count(player.hats, player.currentHat) > 0;
    return {player.currentOutfit, player.currentHair, ownsHat ? player.currentHat : Costume::kNoHat};
}

void Shop::Initialize(ShopManager& manager) {
    shopManager = manager;
    for (int id = 0; id < numItem; ++id) {
        itemShops.push_back(instantiate(itemTemplate, holder).get<ItemShopButton>());
        itemShops.back()->Initialize(*this, prefix + std::to_string(id), id);
    }
}

void Shop::OnSelectItem(int id) {
    for (int item = 0; item < numItem; ++item) itemShops[item]->showSelected(item == id);
}

void Shop::OnUnlockItem(int) {
    shopManager->ReloadShop();
    shopManager->onBought();
}

PlayerData& Shop::player() const {
    return shopManager->data->data;
}

void Shop::unlockAll(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (id >= 0 && id < numItem) itemShops[id]->UnlockItem(false);
    }
}

void Shop::selectStored(int id) {
    OnSelectItem(id >= 0 && id < numItem && itemShops[id]->isUnlocked ? id : 0);
}

void ShopClothes::Initialize(ShopManager& manager) {
    prefix = kIcons;
    Shop::Initialize(manager);
    unlockAll({0, 1});
    unlockAll(player().outfit);
    selectStored(player().currentOutfit);
}

void ShopClothes::OnSelectItem(int id) {
    Shop::OnSelectItem(id);
    shopManager->character->EquipOutfit(id);
    player().currentOutfit = id;
    shopManager->data->Save();
}

void ShopClothes::OnUnlockItem(int id) {
    shopManager->data->UnlockClothes(id);
    Shop::OnUnlockItem(id);
}

void ShopHair::Initialize(ShopManager& manager) {
    prefix = kIcons;
    Shop::Initialize(manager);
    unlockAll({0});
    unlockAll(player().hairs);
    manager.character->EquipHair(player().currentHair);
}

void ShopHair::Show() {
    Shop::Show();
    selectStored(player().currentHair);
}

void ShopHair::OnSelectItem(int id) {
    Shop::OnSelectItem(id);
    shopManager->character->EquipHair(id);
    player().currentHair = id;
    shopManager->data->Save();
}

void ShopHair::OnUnlockItem(int id) {
    shopManager->data->UnlockHair(id);
    Shop::OnUnlockItem(id);
}

void ShopHat::Initialize(ShopManager& manager) {
    Shop::Initialize(manager);
    unlockAll(player().hats);
    const int worn = costumeOf(player()).hat;
    Shop::OnSelectItem(worn);
    manager.character->EquipHat(worn);
}

void ShopHat::OnSelectItem(int id) {
    const int worn = id == player().currentHat ? Costume::kNoHat : id;
    Shop::OnSelectItem(worn);
    shopManager->character->EquipHat(worn);
    player().currentHat = worn;
    shopManager->data->Save();
}

void ShopHat::OnUnlockItem(int id) {
    // So that the selection which follows puts the new hat on, whatever number the record had.
    player().currentHat = Costume::kNoHat;
    shopManager->data->UnlockHat(id);
    Shop::OnUnlockItem(id);
}

}  // namespace funfair
