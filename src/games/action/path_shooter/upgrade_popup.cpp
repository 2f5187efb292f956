#include "games/action/path_shooter/upgrade_popup.h"

#include "foundation/util/saturating.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/ui_manager.h"
#include "games/action/path_shooter/upgrade_btn.h"

namespace funfair::VanTorTab {

void UpgradePopup::initialize(VantorTabUIManager& manager) {
    PopupUI::initialize(manager);
    for (const auto& button : all()) button->initialize(manager);
    closeBtn->onClick.add(this, [this] { hide(); });
}

void UpgradePopup::show(Callback<> close) {
    // It pops in as it is shown.
    PopupUI::show(std::move(close));
    VantorTabGameManager::gameState = GameState::MENU;
    DeactiveBtn();
    const int first = Random::below(0, std::ssize(upgradeBtns));
    int second = first;
    while (second == first) second = Random::below(0, std::ssize(upgradeBtns));
    showOne(*upgradeBtns[first]);
    showOne(*upgradeBtns[second]);
    UpdateLevel();
}

void UpgradePopup::showOne(UpgradeBtn& button) {
    button.SetActiveObj(true);
    button.CheckPrice();
}

void UpgradePopup::DeactiveBtn() {
    for (const auto& button : upgradeBtns) button->SetActiveObj(false);
}

void UpgradePopup::ResetLevel() {
    for (const auto& button : all()) {
        button->price = saturatingAdd(button->price, UpgradeBtn::kPriceStep * (button->savedLevel() - 1));
    }
    UpdateLevel();
}

void UpgradePopup::UpdateLevel() {
    for (const auto& button : all()) button->SetTxt();
}

}  // namespace funfair::VanTorTab
