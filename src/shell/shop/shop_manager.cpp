/*
 * Runs the shop's screen: it wires the sliders, tabs and drag panel once, then stays hidden until
 * `activeShop` turns the preview to its starting angle, opens a tab and refreshes what is shown.
 * Slider values pass through the player's record, and the labels are read back from it.
 */
#include "shell/shop/shop_manager.h"

#include "shell/data/shell_settings.h"

namespace funfair {
namespace {

constexpr int kOpeningTab = 1;
constexpr float kFacingCamera = 180;
constexpr float kDegreesPerDrag = 10;

}  // namespace

void ShopManager::onFirstFrame() {
    data = *DataManager::instance;
    muscleBar->slider->onChange.add(this, &ShopManager::changeMuscle);
    weightBar->slider->onChange.add(this, &ShopManager::changeWeight);
    for (const auto& shop : shops) shop->initialize(*this);
    tabGroup->initialize();
    rotatorPanel->dragged = {this, &ShopManager::rotateCharacter};
    deactivate();
    // `reloadShop` passes the sliders' values on to the record, so they must first be set from it
    // here, or opening the shop would replace the stored amounts.
    muscleBar->slider->setValue(data->data.muscle);
    weightBar->slider->setValue(data->data.weight);
}

void ShopManager::activeShop() {
    character->object().setLocalEuler({0, kFacingCamera, 0});
    object().setActive(true);
    rotatorPanel->object().setActive(true);
    tabGroup->onTabClick(kOpeningTab);
    reloadShop();
}

void ShopManager::reloadShop() {
    money->text = std::to_string(ShellSettings::money.get());
    character->equipOutfit(data->data.currentOutfit);
    changeMuscle(muscleBar->slider->value());
    changeWeight(weightBar->slider->value());
}

// A drag whose x is 0.5 turns a preview at 180 degrees to 175; the other two angles are set to 0.
void ShopManager::rotateCharacter() {
    Object& preview = character->object();
    preview.setLocalEuler({0, preview.localEuler().y - kDegreesPerDrag * rotatorPanel->direction().x, 0});
}

void ShopManager::changeMuscle(float amount) {
    data->changeMuscle(maths::truncate(amount));
    muscleBar->amountText->text = std::to_string(data->data.muscle);
}

void ShopManager::changeWeight(float amount) {
    data->changeWeight(maths::truncate(amount));
    weightBar->amountText->text = std::to_string(data->data.weight);
}

}  // namespace funfair
