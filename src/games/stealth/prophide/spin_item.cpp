#include "games/stealth/prophide/spin_item.h"

#include "ads/ads_helper.h"
#include "engine/input/input.h"
#include "engine/ui/tweens.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/menu_screen.h"
#include "shell/game_host.h"
#include "shell/shell.h"

namespace funfair::prophide {
namespace {

/// Where the strips rest before a spin.
constexpr float kFreeStart = 5460, kOtherStart = 60;
constexpr float kRollSeconds = 3, kSettleSeconds = 0.3f;
constexpr float kOvershoot = 50;
/// The icon that the window frames once a strip has travelled its full length.
constexpr int kFramed = SpinItem::kIcons - 2;
/// How long the runner first stays on a reel, in seconds, and how much longer at each next one: it slows from a blur
/// to a few steps a second as the reels come to rest.
constexpr float kFirstRunStep = 0.08f, kRunSlowing = 1.09f;

}  // namespace

void SpinItem::initialize(MenuScreen& menu) {
    menuScreen = &menu;
    freeButton->onClick.add(this, &SpinItem::chooseFree);
    coinButton->onClick.add(this, &SpinItem::chooseCoin);
    adsButton->onClick.add(this, &SpinItem::chooseAds);
    spinPlayButton->onClick.add(this, &SpinItem::tapToPlay);
}

void SpinItem::show() {
    clearData();
    fillStrips();
    isCoinLocked = isAdsLocked = true;
    updateButtons();
    setButtonsActive(false);
    chosen->object().setActive(false);
    runner->setActive(false);
    rollingText->setActive(false);
    for (const auto& veil : lessonVeils) veil->setActive(false);
}

void SpinItem::clearData() {
    for (auto* list : {&currentIcons, &adsIcons, &coinIcons}) {
        for (const auto& icon : *list) {
            if (icon) icon->object().destroy();
        }
        list->clear();
    }
    currentStrip->setAnchoredPosition({0, kFreeStart});
    coinStrip->setAnchoredPosition({0, kOtherStart});
    adsStrip->setAnchoredPosition({0, kOtherStart});
}

void SpinItem::fillStrips() {
    // Not through Instance: this runs while the level is made, when the last level's manager may still stand.
    items = menuScreen->controller->gameManager->dataManager->levelItems();
    const int count = static_cast<int>(items.size());
    const int free = GameManager::newGame.get() == 1 ? Random::below(0, count) : 0;
    int coin = free, ads = free;
    while (count > 1 && coin == free) coin = Random::below(0, count);
    while (count > 2 && (ads == free || ads == coin)) ads = Random::below(0, count);
    fill(*currentStrip, currentIcons, free);
    fill(*coinStrip, coinIcons, coin);
    fill(*adsStrip, adsIcons, ads);
}

/// The free strip runs upwards from its first icon and the others downwards, so that each frames its first icon before
/// a spin and its icon kFramed after one.
void SpinItem::fill(ui::Box& strip, std::vector<Ref<IconId>>& list, int first) {
    const float pitch = stripHeight / kFramed;
    const bool isFree = &strip == currentStrip.get();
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
    const float free = currentStrip->anchoredPosition().y - stripHeight;
    const float coin = coinStrip->anchoredPosition().y + stripHeight;
    const float ads = adsStrip->anchoredPosition().y + stripHeight;
    AudioController::instance->playOneShot("Spin", 0.5f);
    // The lesson's locked reels are veiled from the first turn: their offer, shown while they rolled, gave way to
    // other words as they stopped, and the same card read two ways.
    if (GameManager::newGame.get() == 0) showLessonLocks();
    runner->setActive(true);
    rollingText->setActive(true);
    run(runLight());
    run(roll(currentStrip, free, -kOvershoot));
    run(roll(coinStrip, coin, kOvershoot));
    co_await roll(adsStrip, ads, kOvershoot);
    runner->setActive(false);
    rollingText->setActive(false);
    setButtonsActive(true);
    select(Reel::Free);
    if (GameManager::newGame.get() == 0) {
        coinButton->object().setActive(false);
        adsButton->object().setActive(false);
        showLessonLocks();
    }
}

/// The light stands only on reels that the player would get as they are: the free one, and any opened since the
/// level began. A light that ran over the locked reels and paused on them as it slowed read as having landed there,
/// as if their toy were given.
Routine SpinItem::runLight() {
    const Ref<ui::Box> box = runner->get<ui::Box>();
    std::vector<const ui::Button*> reels{freeButton.get()};
    if (!isCoinLocked) reels.push_back(coinButton.get());
    if (!isAdsLocked) reels.push_back(adsButton.get());
    float step = kFirstRunStep;
    for (int at = 0; runner->isActive(); ++at) {
        box->setAnchoredPosition({reels[at % reels.size()]->box().anchoredPosition().x, box->anchoredPosition().y});
        co_await seconds(step);
        step *= kRunSlowing;
    }
}

/// In the lesson only the free reel can be taken, so the locked reels are veiled and their offer, a pill that looks
/// like a button, gives way to a plain line that says when it may be had, and how.
void SpinItem::showLessonLocks() {
    coinGroup->setActive(false);
    adsGroup->setActive(false);
    for (const auto& veil : lessonVeils) veil->setActive(true);
}

void SpinItem::select(Reel reel) {
    const std::vector<Ref<IconId>>* list = nullptr;
    const ui::Button* button = nullptr;
    switch (reel) {
        case Reel::Free: list = &currentIcons, button = freeButton.get(); break;
        case Reel::Coin: list = &coinIcons, button = coinButton.get(); break;
        case Reel::Ads: list = &adsIcons, button = adsButton.get(); break;
        default: return;
    }
    chosen->object().setActive(true);
    chosen->setAnchoredPosition({button->box().anchoredPosition().x, chosen->anchoredPosition().y});
    freeButton->object().setActive(reel != Reel::Free);
    coinButton->object().setActive(reel != Reel::Coin);
    adsButton->object().setActive(reel != Reel::Ads);
    chosenItem = (*list)[list->size() - 2]->id;
}

void SpinItem::chooseFree() {
    select(Reel::Free);
    AudioController::instance->playOneShot("button_click", 1);
}

void SpinItem::unlockOrBuy(bool& locked, Reel reel) {
    AudioController::instance->playOneShot("button_click", 1);
    if (!locked) return select(reel);
    const int started = AdsHelper::instance->showGift("changer_item", 99, {this, [this, &locked, reel](AdState state) {
                                                                               if (state != AdState::AdRewardOk) return;
                                                                               locked = false;
                                                                               updateButtons();
                                                                               select(reel);
                                                                           }});
    // A tap that no advertisement answers would otherwise seem not to have been felt.
    if (started != AdsHelper::kGiftStarted) GameHost::instance->showNoAds();
}

void SpinItem::chooseCoin() {
    unlockOrBuy(isCoinLocked, Reel::Coin);
}

void SpinItem::chooseAds() {
    unlockOrBuy(isAdsLocked, Reel::Ads);
}

void SpinItem::tapToPlay() {
    object().setActive(false);
    AudioController::instance->playOneShot("button_click", 1);
    auto& game = *GameManager::instance;
    GameManager::newGame.get() == 1 ? game.assignAfterSpin(chosenItem) : game.assignForTutorial(1);
    menuScreen->eventTrigger->object().setActive(true);
    menuScreen->lessonHand->setActive(true);
    menuScreen->showOffers(true);
    if (const auto& line = game.levelController->itemMap->tutorialLine) line->object().setActive(false);
}

void SpinItem::setButtonsActive(bool isActive) {
    for (const auto& button : {freeButton, coinButton, adsButton, spinPlayButton}) button->object().setActive(isActive);
}

void SpinItem::updateButtons() {
    coinButton->image->sprite = isCoinLocked ? coinSprite : selectedSprite;
    adsButton->image->sprite = isAdsLocked ? adsSprite : selectedSprite;
    coinGroup->setActive(isCoinLocked);
    coinLock->setActive(isCoinLocked);
    coinChosen->setActive(!isCoinLocked);
    adsGroup->setActive(isAdsLocked);
    adsLock->setActive(isAdsLocked);
    adsChosen->setActive(!isAdsLocked);
}

void SpinItem::onFrame() {
    if (Input::wasKeyPressed("s")) startSpin();
}

}  // namespace funfair::prophide
