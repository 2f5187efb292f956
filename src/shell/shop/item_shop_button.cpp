#include "shell/shop/item_shop_button.h"

#include "shell/shell.h"
#include "shell/shop/shop.h"

namespace funfair {

void ItemShopButton::Initialize(Shop& shop, std::string_view pathResources, int id) {
    shop_ = shop;
    id_ = id;
    object().name = fmt::format("{}_{}", shop.object().name, id);
    icon->sprite = sprites::load(pathResources);
    showSelected(false);
    object().get<ui::Button>()->onClick.add(this, &ItemShopButton::SelectItem);
}

void ItemShopButton::SelectItem() {
    if (isUnlocked) {
        shop_->OnSelectItem(id_);
    } else if (PrefsUtils::Money.get() >= kPrice) {
        MyUI::Instance->AddMoney(-kPrice);
        UnlockItem(true);
    }
}

void ItemShopButton::UnlockItem(bool andSelect) {
    isUnlocked = true;
    lockObject->setActive(false);
    if (!andSelect) return;
    shop_->OnUnlockItem(id_);
    SelectItem();
}

}  // namespace funfair
