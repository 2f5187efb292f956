#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

class Shop;

/// One item of a shop's tab. A tap buys it if it is locked and the money is there, and puts it on.
class ItemShopButton : public Component {
public:
    static constexpr int kPrice = 500;

    Ref<ui::Image> icon, status;
    /// The colours of `status`.
    Colour select, deSelect;
    Ref<Object> lockObject;
    bool isUnlocked = false;

    void initialize(Shop& shop, std::string_view pathResources, int id);
    void selectItem();
    /// With `andSelect` it counts as a purchase.
    void unlockItem(bool andSelect);
    void showSelected(bool isSelected) { status->colour = isSelected ? select : deSelect; }

private:
    Ref<Shop> shop_;
    int id_ = 0;
};

}  // namespace funfair
