#pragma once

#include "shell/shop/shop.h"

namespace funfair {

class TabGroup;

/// The button of one tab.
class TabButton : public Component {
public:
    Colour selectSprite, deselectSprite;
    int id = 0;

    void initialize(TabGroup& group);
    void showSelected(bool isSelected);
};

/// Shows one of the shop's tabs at a time.
class TabGroup : public Component {
public:
    /// Both in the order of the buttons' ids.
    std::vector<Ref<TabButton>> buttons;
    std::vector<Ref<Shop>> shops;

    void initialize();
    void onTabClick(int id);
};

}  // namespace funfair
