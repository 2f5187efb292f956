/*
 * Offers two different cards, picked at random, whenever the popup is shown. Only those in cards
 * can be drawn, while prices and texts are updated for the four that all() names, hidden or not.
 */
#include "games/action/path_shooter/upgrade_popup.h"

#include "foundation/util/saturating.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/upgrade_card.h"

namespace funfair::path_shooter {

void UpgradePopup::initialize(Hud& manager) {
    Popup::initialize(manager);
    for (const auto& button : all()) button->initialize(manager);
    playButton->onClick.add(this, [this] { hide(); });
}

void UpgradePopup::show(Callback<> close) {
    // It pops in as it is shown.
    Popup::show(std::move(close));
    hideCards();
    const int first = Random::below(0, std::ssize(cards));
    // Drawn again until it differs from the first, so cards needs at least two entries or show
    // never returns.
    int second = first;
    while (second == first) second = Random::below(0, std::ssize(cards));
    showOne(*cards[first]);
    showOne(*cards[second]);
    updateLevel();
}

void UpgradePopup::showOne(UpgradeCard& button) {
    button.setShown(true);
    button.checkPrice();
}

void UpgradePopup::hideCards() {
    for (const auto& button : cards) button->setShown(false);
}

void UpgradePopup::resetLevel() {
    for (const auto& button : all()) {
        // With the step of 30, level 3 adds 30 x 2 = 60 and level 1 adds nothing.
        button->price = saturatingAdd(button->price, UpgradeCard::kPriceStep * (button->savedLevel() - 1));
    }
    updateLevel();
}

void UpgradePopup::updateLevel() {
    for (const auto& button : all()) button->refreshTexts();
}

}  // namespace funfair::path_shooter
