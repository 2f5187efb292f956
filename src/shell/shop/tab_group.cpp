/*
 * Switches between the shop's tabs: a tap passes the button's id to the group, which marks that
 * button, hides the shops and shows the one at that index.
 */
#include "shell/shop/tab_group.h"

namespace funfair {

void TabButton::initialize(TabGroup& group) {
    object().get<ui::Button>()->onClick.add(&group, [&group, id = id] { group.onTabClick(id); });
}

void TabButton::showSelected(bool isSelected) {
    object().get<ui::Button>()->image->colour = isSelected ? selectSprite : deselectSprite;
}

void TabGroup::initialize() {
    for (const auto& button : buttons) button->initialize(*this);
}

void TabGroup::onTabClick(int id) {
    for (const auto& button : buttons) button->showSelected(button->id == id);
    // Hiding comes first because the tab to show is among these.
    for (const auto& shop : shops) shop->hide();
    shops.at(id)->show();
}

}  // namespace funfair
