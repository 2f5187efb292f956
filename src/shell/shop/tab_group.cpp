#include "shell/shop/tab_group.h"

namespace funfair {

void TabButton::Initialize(TabGroup& group) {
    object().get<ui::Button>()->onClick.add(&group, [&group, id = id] { group.OnTabClick(id); });
}

void TabButton::showSelected(bool isSelected) {
    object().get<ui::Button>()->image->colour = isSelected ? selectSpr : deselectSpr;
}

void TabGroup::Initialize() {
    for (const auto& button : buttons) button->Initialize(*this);
}

void TabGroup::OnTabClick(int id) {
    for (const auto& button : buttons) button->showSelected(button->id == id);
    for (const auto& shop : shops) shop->Hide();
    shops.at(id)->Show();
}

}  // namespace funfair
