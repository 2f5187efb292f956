#include "games/stealth/prophide/spin_item.h"

#include "ads/ads_helper.h"
#include "engine/input/input.h"
#include "engine/ui/tweens.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/menu_screen.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

/// Where the strips rest before a spin.
constexpr float kFreeStart = 5460, kOtherStart = 60;
constexpr float kRollSeconds = 3, kSettleSeconds = 0.3f;
constexpr float kOvershoot = 50;
/// The icon that the window frames once a strip has travelled its full length.
constexpr int kFramed = SpinItem::kIcons - 2;
enum Reel { kFree, kCoin, kAds };

}  // namespace

void SpinItem::initialize(MenuScreen& menu) {
    menuScreen = &menu;
    freeBnt->onClick.add(this, &SpinItem::freeSelect);
    coinBnt->onClick.add(this, &SpinItem::coinSelect);
    adsBnt->onClick.add(this, &SpinItem::adsSelect);
    TapToPlayBnt->onClick.add(this, &SpinItem::tapToPlay);
}

void SpinItem::show() {
    clearData();
    GenItem();
    isCoin = isAds = true;
    checkBuyItem();
    activeBnt(false);
    chosen->object().setActive(false);
}

void SpinItem::clearData() {
    for (auto* list : {&currentList, &adsList, &coinList}) {
        for (const auto& icon : *list) {
            if (icon) icon->object().destroy();
        }
        list->clear();
    }
    currentConten->setAnchoredPosition({0, kFreeStart});
    coinConten->setAnchoredPosition({0, kOtherStart});
    adsConten->setAnchoredPosition({0, kOtherStart});
}

void SpinItem::GenItem() {
    // Not through Instance: this runs while the level is made, when the last level's manager may still stand.
    items = menuScreen->controller->gameManager->dataManager->levelItems();
    const int count = static_cast<int>(items.size());
    const int free = GameManager::newGame.get() == 1 ? Random::below(0, count) : 0;
    int coin = free, ads = free;
    while (count > 1 && coin == free) coin = Random::below(0, count);
    while (count > 2 && (ads == free || ads == coin)) ads = Random::below(0, count);
    fill(*currentConten, currentList, free);
    fill(*coinConten, coinList, coin);
    fill(*adsConten, adsList, ads);
}

/// The free strip runs upwards from its first icon and the others downwards, so that each frames its first icon before
/// a spin and its icon kFramed after one.
void SpinItem::fill(ui::Box& strip, std::vector<Ref<IconId>>& list, int first) {
    const float pitch = posY / kFramed;
    const bool isFree = &strip == currentConten.get();
    for (int i = 0; i < kIcons; ++i) {
        Object& made = instantiate(image, strip.object());
        auto& icon = *made.get<IconId>();
        icon.id = (first + i) % static_cast<int>(items.size());
        made.getInChildren<ui::Image>()->sprite = items[icon.id].icon;
        const float y = isFree ? i * pitch - kFreeStart : -i * pitch - kOtherStart;
        made.get<ui::Box>()->setAnchoredPosition({0, y});
        list.push_back(&icon);
    }
}

Routine SpinItem::roll(Ref<ui::Box> strip, float target, float overshoot) {
    co_await tween::anchoredY(*strip, target + overshoot, kRollSeconds);
    co_await tween::anchoredY(*strip, target, kSettleSeconds).ease(Ease::Linear);
}

Routine SpinItem::spin() {
    const float free = currentConten->anchoredPosition().y - posY;
    const float coin = coinConten->anchoredPosition().y + posY;
    const float ads = adsConten->anchoredPosition().y + posY;
    AudioController::instance->playOneShot("Spin", 0.5f);
    run(roll(currentConten, free, -kOvershoot));
    run(roll(coinConten, coin, kOvershoot));
    co_await roll(adsConten, ads, kOvershoot);
    activeBnt(true);
    selcectBnt(kFree);
    if (GameManager::newGame.get() == 0) {
        coinBnt->object().setActive(false);
        adsBnt->object().setActive(false);
    }
}

void SpinItem::selcectBnt(int idButton) {
    const std::vector<Ref<IconId>>* list = nullptr;
    const ui::Button* button = nullptr;
    switch (idButton) {
        case kFree: list = &currentList, button = freeBnt.get(); break;
        case kCoin: list = &coinList, button = coinBnt.get(); break;
        case kAds: list = &adsList, button = adsBnt.get(); break;
        default: return;
    }
    chosen->object().setActive(true);
    chosen->setAnchoredPosition({button->box().anchoredPosition().x, chosen->anchoredPosition().y});
    freeBnt->object().setActive(idButton != kFree);
    coinBnt->object().setActive(idButton != kCoin);
    adsBnt->object().setActive(idButton != kAds);
    idItem = (*list)[list->size() - 2]->id;
}

void SpinItem::freeSelect() {
    selcectBnt(kFree);
    AudioController::instance->playOneShot("button_click", 1);
}

void SpinItem::unlockOrBuy(bool& locked, int idButton) {
    AudioController::instance->playOneShot("button_click", 1);
    if (!locked) return selcectBnt(idButton);
    AdsHelper::instance->showGift("changer_item", 99, {this, [this, &locked, idButton](AdState state) {
                                                           if (state != AdState::AdRewardOk) return;
                                                           locked = false;
                                                           checkBuyItem();
                                                           selcectBnt(idButton);
                                                       }});
}

void SpinItem::coinSelect() {
    unlockOrBuy(isCoin, kCoin);
}

void SpinItem::adsSelect() {
    unlockOrBuy(isAds, kAds);
}

void SpinItem::tapToPlay() {
    object().setActive(false);
    AudioController::instance->playOneShot("button_click", 1);
    auto& game = *GameManager::instance;
    GameManager::newGame.get() == 1 ? game.EndEventSpin(idItem) : game.EndEventTut(1);
    menuScreen->eventTrigger->object().setActive(true);
    menuScreen->handTut->setActive(true);
    if (const auto& line = game.levelController->itemMap->tutLine) line->object().setActive(false);
}

void SpinItem::activeBnt(bool isActive) {
    for (const auto& button : {freeBnt, coinBnt, adsBnt, TapToPlayBnt}) button->object().setActive(isActive);
}

void SpinItem::checkBuyItem() {
    coinBnt->image->sprite = isCoin ? coinImg : selectImg;
    adsBnt->image->sprite = isAds ? adsImg : selectImg;
    coinObj->setActive(isCoin);
    lockCoin->setActive(isCoin);
    coinSlObj->setActive(!isCoin);
    adsObj->setActive(isAds);
    lockAds->setActive(isAds);
    adsSlObj->setActive(!isAds);
}

void SpinItem::onFrame() {
    if (Input::wasKeyPressed("s")) startSpin();
}

}  // namespace funfair::HN
