/*
 * Ties one button to its tab and turns a tap into wearing the item or, while it is locked and the
 * money suffices, buying it first.
 */
#include "shell/shop/item_shop_button.h"

#include "shell/shell.h"
#include "shell/shop/shop.h"

namespace funfair {

void ItemShopButton::initialize(Shop& shop, std::string_view pathResources, int id) {
    shop_ = shop;
    id_ = id;
    object().name = fmt::format("{}_{}", shop.object().name, id);
    icon->sprite = sprites::load(pathResources);
    showSelected(false);
    object().get<ui::Button>()->onClick.add(this, &ItemShopButton::selectItem);
}

void ItemShopButton::selectItem() {
    if (isUnlocked) {
        shop_->onSelectItem(id_);
    } else if (ShellSettings::money.get() >= kPrice) {
        ShellUi::instance->addMoney(-kPrice);
        unlockItem(true);
    }
}

void ItemShopButton::unlockItem(bool andSelect) {
    // Must be set before `selectItem` runs again below, which would otherwise charge for the item
    // a second time.
    isUnlocked = true;
    lockObject->setActive(false);
    if (!andSelect) return;
    shop_->onUnlockItem(id_);
    selectItem();
}

}  // namespace funfair
