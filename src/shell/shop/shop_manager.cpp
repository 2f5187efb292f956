#include "shell/shop/shop_manager.h"

#include "shell/data/prefs_utils.h"

namespace funfair {
namespace {

constexpr int kOpeningTab = 1;
constexpr float kFacingCamera = 180;
constexpr float kDegreesPerDrag = 10;

}  // namespace

void ShopManager::onFirstFrame() {
    data = *DataManager::Instance;
    muscleBar->slider->onChange.add(this, &ShopManager::ChangeMuscle);
    weightBar->slider->onChange.add(this, &ShopManager::ChangeWeight);
    for (const auto& shop : shops) shop->Initialize(*this);
    tabGroup->Initialize();
    rotatorPanel->dragged = {this, &ShopManager::RotateCharacter};
    Deactive();
    muscleBar->slider->setValue(data->data.muscle);
    weightBar->slider->setValue(data->data.weight);
}

void ShopManager::ActiveShop() {
    character->object().setLocalEuler({0, kFacingCamera, 0});
    object().setActive(true);
    tabGroup->OnTabClick(kOpeningTab);
    ReloadShop();
}

void ShopManager::ReloadShop() {
    money->text = std::to_string(PrefsUtils::Money.get());
    character->EquipOutfit(data->data.currentOutfit);
    ChangeMuscle(muscleBar->slider->value());
    ChangeWeight(weightBar->slider->value());
}

void ShopManager::RotateCharacter() {
    Object& preview = character->object();
    preview.setLocalEuler({0, preview.localEuler().y - kDegreesPerDrag * rotatorPanel->Direction().x, 0});
}

void ShopManager::ChangeMuscle(float amount) {
    data->ChangeMuscle(maths::truncate(amount));
    muscleBar->amountText->text = std::to_string(data->data.muscle);
}

void ShopManager::ChangeWeight(float amount) {
    data->ChangeWeight(maths::truncate(amount));
    weightBar->amountText->text = std::to_string(data->data.weight);
}

}  // namespace funfair
