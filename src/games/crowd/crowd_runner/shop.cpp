/*
 * Runs the shop: hero cards, gem and pack purchases, the removal of advertisements, skin cards and
 * a swiped row of pages. ShopController loads the record of bought heroes and links the cards to
 * itself before it refreshes them, as they read that record through it. Buying a hero adds it to
 * the record, saves it and calls useCharacter(), which stores the kind and refreshes the cards.
 * Store purchases go through buy(), which runs a card's grant only on a bought result.
 */
#include "games/crowd/crowd_runner/shop.h"

#include "ads/ads_helper.h"
#include "engine/core/screen.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/run_options.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "purchases/inapp_helper.h"
#include "purchases/inapp_receive_object.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kGrantDelay = 1.5f;
/// A hero's shadow clears over this many levels after its first.
constexpr int kUnlockLevels = 5;
/// Heroes up to this grade count as unlocked once the best melee fighter has passed ten.
constexpr int kTopGrade = 12;
constexpr int kGradesBeforeTop = 10;

int money() {
    return ShellSettings::money.get();
}

// Hero unlocks go by the host's level, not by the GameResources level that the run options read.
int shellLevel() {
    return GameHost::instance->curGameLevel;
}

/// A price that no store has told reads as an offer all the same.
std::string priceText(const std::string& product) {
    const std::string price = InappHelper::instance ? InappHelper::instance->getPrice(product) : std::string();
    return price.empty() ? "BUY" : price;
}

// The grant is moved into the callback because the store answers after this call may have
// returned. Without a store helper a tap does nothing.
void buy(const std::string& product, const std::string& where, Component& owner, std::function<void()> grant) {
    if (!InappHelper::instance) return;
    InappHelper::instance->buyPackage(product, where,
                                      {&owner, [grant = std::move(grant)](const PurchaseCallback& result) {
                                           if (result.status == PurchaseCallback::kBought) grant();
                                       }});
}

/// Asks for the rewarded advertisement of a run option or a hero card.
void showOptionAd(Component& owner, std::function<void()> reward) {
    if (!AdsHelper::instance) return;
    AdsHelper::instance->showGift("Option", 99, {&owner, [reward = std::move(reward)](AdState state) {
                                                     if (state == AdState::AdRewardOk) reward();
                                                 }});
}

// An unset place gives the origin, so an effect still has somewhere to start.
Vec3 at(const Ref<Object>& place) {
    return place ? place->position() : Vec3(0);
}

}  // namespace

// Must come before checkUse() and the purchase methods, which reach the shop through
// shopController.
void BuyHero::initialize(ShopController& shop) {
    shopController = shop;
    buyButton->onClick.add(this, &BuyHero::buyCharacter);
    if (useButton) useButton->onClick.add(this, &BuyHero::useCharacter);
    if (adsButton) adsButton->onClick.add(this, &BuyHero::buyCharacterWithAds);
    unlockText->text = fmt::format("Unlock Lv{}", startLevelPercent + 4);
}

void BuyHero::updateDisplay(bool unlock, const ChessInfo& info) {
    chessInfo = info;
    gemText->text = std::to_string(countGem);
    if (unlock) {
        const Sprite face = sprites::find(fmt::format("crowd_runner/PlayerSkill/{}", nameHero));
        Icon->sprite = percent->sprite = face;
        Level->text = fmt::format("Level {}", info.level);
    } else {
        Icon->sprite = iconLock;
        Level->text = "LOCKED";
    }
    Level->object().setActive(false);
    // A shadow over a hero that unlocks with the level, which clears over the five levels after its first.
    const int s = startLevelPercent;
    const int g = shellLevel();
    percent->fillAmount = 0;
    if (s == 0) return;
    percent->fillAmount = 1;
    // With a first level of 6, level 8 leaves 1 - 2 / 5 = 0.6 covered, and from level 11 on the
    // shadow is gone. Up to level 6 it covers the whole picture.
    if (s < g) percent->fillAmount = std::max(0.0f, 1 - static_cast<float>(g - s) / kUnlockLevels);
}

void BuyHero::checkUse() {
    useButton->object().setActive(false);
    buyButton->object().setActive(false);
    adsButton->object().setActive(false);
    // A former hero would otherwise stay marked beside the new one.
    activeImage->object().setActive(false);
    // Counting rather than expecting exactly one entry means that a hero listed twice still reads
    // as owned.
    if (std::ranges::count(shopController->shopHeroInfo.listHeroBought, nameHero) > 0) {
        unlockObject->setActive(false);
        (nameHero == keys::runnerKind() ? activeImage->object() : useButton->object()).setActive(true);
        return;
    }
    checkGem(money());
}

// Chooses between coins and an advertisement for a hero not yet owned: one of the two buttons
// shows, never both. A hero whose first level is 0 has no level lock, and its advertisement button
// keeps the state it had.
void BuyHero::checkGem(int coins) {
    const int s = startLevelPercent;
    const int g = shellLevel();
    buyButton->object().setActive(coins >= countGem);
    adsButton->object().setActive(coins < countGem);
    // With a first level of 6 the button wakes at level 11, the same level at which the lock below
    // goes.
    if (coins < countGem && s > 0) adsButton->interactable = s + 4 < g;
    unlockObject->setActive(s > 0 && s + 4 >= g);
}

void BuyHero::buyCharacter() {
    // countGem is a price in coins: it is compared with money() and taken with addCoin(). Coins
    // open a hero earlier than an advertisement does: with a first level of 6, coins work from
    // level 7 and the advertisement from 11.
    if (startLevelPercent >= shellLevel() || money() < countGem) return;
    DataManager::addCoin(-countGem, 0, "reward");
    ShopController& shop = *shopController;
    shop.shopHeroInfo.listHeroBought.push_back(nameHero);
    DataManager::saveShopHeroInfo(shop.shopHeroInfo);
    useCharacter();
}

void BuyHero::buyCharacterWithAds() {
    const int s = startLevelPercent;
    // The same limit that keeps the button asleep in checkGem(), tested again at the tap because
    // the button shows the state of its last refresh.
    if (s > 0 && s + 4 >= shellLevel()) return;
    showOptionAd(*this, [this] {
        ShopController& shop = *shopController;
        shop.shopHeroInfo.listHeroBought.push_back(nameHero);
        DataManager::saveShopHeroInfo(shop.shopHeroInfo);
        useCharacter();
    });
}

void BuyHero::useCharacter() {
    keys::mainPowerIndex.set(nameHero);
    // During the last fight the crowd keeps its members; the next level is built of the new kind.
    if (GameManager::gameState == GameState::Menu) {
        CrowdController& crowd = *CrowdController::instance;
        crowd.changeSkill(crowd.getSkillByIndex(keys::runnerKind()));
    }
    shopController->checkAllUse();
    // The run option cards picture the current kind, so they would go on showing the former hero.
    if (GameOption::instance) GameOption::instance->loadAllOption();
}

void BuyGoldButton::onCreate() {
    priceButton->onClick.add(this, &BuyGoldButton::buyInApp);
}

void BuyGoldButton::onEnable() {
    if (keys::firstPurchase.get() == 1) {
        firstPurchase->setActive(false);
        goldText->text = std::to_string(gold);
    } else {
        if (InappHelper::instance) {
            // Until the first purchase, the amount set for the store's product replaces the card's
            // own, so the text and the later grant use the same number.
            if (const InappReceiveObject* grant = InappHelper::instance->getReceiver(packName)) {
                gold = grant->getMoney("gold");
            }
        }
        firstPurchase->setActive(true);
        goldText->text = fmt::format("{}\n +{}", gold, gold);
    }
    priceLabel->text = priceText(packName);
}

void BuyGoldButton::buyInApp() {
    buy(packName, "shop_in_app", *this, [this] {
        // Works on a copy, so the doubling does not stick to the card: a pack of 500 pays 1000 the
        // first time and keeps gold at 500. Despite the field's name, the amount is paid out with
        // addGem().
        int amount = gold;
        if (keys::firstPurchase.get() == 0) {
            amount *= 2;
            // The mark is stored before the badges are refreshed, because checkFirstPurchase()
            // reads it to take them off the packs.
            keys::firstPurchase.set(1);
            if (shop) shop->checkFirstPurchase();
        }
        DataManager::addGem(amount, kGrantDelay, packName + " InApp");
        flyGems(at(positionFx));
    });
}

void PackButton::onCreate() {
    priceButton->onClick.add(this, &PackButton::buyInApp);
}

void PackButton::onEnable() {
    goldText->text = SdkHelpers::convertMoneyToString(gold);
    gemText->text = std::to_string(gem);
    priceLabel->text = priceText(packName);
}

void PackButton::buyInApp() {
    buy(packName, "shop_in_app", *this, [this] { buyPack(); });
}

void PackButton::buyPack() {
    DataManager::addGem(gem, kGrantDelay, packName + " InApp");
    flyGems(at(positionFxGem));
    DataManager::addCoin(gold, kGrantDelay, packName + "Gold_InApp");
    flyCoins(at(positionFxGold));
    const ChessType type = typeBuy == BuyType::Melee ? ChessType::Melee : ChessType::Ranger;
    flyCard(at(iconHero), nameHero);
    // A hero bought during a battle joins that battle's army, which is saved and shown at once.
    // Otherwise, or when the card has no shop, it is stored through DataManager instead.
    ShopBattle* battle = shop ? shop->battleController() : nullptr;
    if (battle && battle->underWay()) {
        battle->army().reinforcement.push_back({type, levelHero, 0});
        battle->saveInfoChess();
        shop->onBuyAlly(battle->army());
    } else {
        DataManager::addReinforcement(type, levelHero, 1);
    }
}

void RemoveAdsButton::onCreate() {
    priceLabel->text = priceText("removeads");
    removeButton->onClick.add(this, &RemoveAdsButton::removeAds);
}

void RemoveAdsButton::removeAds() {
    buy("removeads", "Shop", *this, [this] {
        if (MainMenu* menu = UiManager::instance->getScreen<MainMenu>(ScreenName::Menu)) {
            // The menu has its own button for this purchase, so both go together.
            menu->removeAdsButton->object().setActive(false);
        }
        object().setActive(false);
    });
}

void SkinButton::onCreate() {
    Button->onClick.add(this, &SkinButton::selectItem);
}

void SkinButton::onEnable() {
    if (id == 0) keys::buySkin[0].set(1);
    imageRandom->setActive(false);
    checkUnlockItem();
}

// The bounds test comes before the lookup, so a card whose id has no key counts as not owned. Id 0
// is owned without a look at its key.
bool SkinButton::buySkin() const {
    return id == 0 || (id >= 0 && id < std::ssize(keys::buySkin) && keys::buySkin[id].get() == 1);
}

void SkinButton::checkUnlockItem() {
    const bool owned = buySkin();
    iconHero->object().setActive(owned);
    iconLock->object().setActive(!owned);
}

void SkinButton::selectItem() {
    // Owning a skin is all that a card knows: there is nothing to wear yet.
    (void)buySkin();
}

float ShopPanel::width() {
    return static_cast<float>(Screen::width());
}

void ShopPanel::onFirstFrame() {
    panelLocation = newLocation = object().localPosition();
    const auto pages = object().children();
    for (int i = 0; i < std::ssize(pages); ++i) {
        const Vec3 at = pages[i]->localPosition();
        // Pages stand side by side, one screen width apart, so moving the whole panel left by one
        // width brings in the next. Their own height and depth are kept.
        pages[i]->setLocalPosition({i * width(), at.y, at.z});
    }
    if (nextBnt) nextBnt->onClick.add(this, &ShopPanel::nextPage);
    if (backBnt) backBnt->onClick.add(this, &ShopPanel::prePage);
}

void ShopPanel::onDrag(const ui::Pointer& pointer) {
    if (!canDrag) return;
    // A slide still under way would write its own position each frame and fight the finger.
    sliding_.stop();
    const Vec3 at = object().localPosition();
    // Measured from the resting place, not from the current position, so repeated drag events do
    // not add up. A finger moved from 800 to 500 puts the panel 300 left of its rest.
    object().setLocalPosition({panelLocation.x - (pointer.origin.x - pointer.position.x), at.y, at.z});
}

void ShopPanel::onDragEnd(const ui::Pointer& pointer) {
    if (!canDrag) return;
    // Positive when the finger moved left, which means forward: 300 on a screen 1000 wide is 0.3.
    // On the first or last page an outward swipe keeps the old target and slides back.
    const float share = (pointer.origin.x - pointer.position.x) / width();
    Vec3 target = panelLocation;
    if (std::abs(share) >= percentThreshold) {
        if (share > 0 && currentPage < totalPages) {
            ++currentPage;
            target.x -= width();
        } else if (share < 0 && currentPage > 1) {
            --currentPage;
            target.x += width();
        }
    }
    // A swipe too short to turn a page lets the page slide back, rather than leave two halves showing.
    slideTo(target, easing);
}

void ShopPanel::nextPage() {
    if (currentPage >= totalPages) return;
    ++currentPage;
    slideTo(panelLocation - Vec3(width(), 0, 0), easing);
}

void ShopPanel::prePage() {
    if (currentPage <= 1) return;
    --currentPage;
    slideTo(panelLocation + Vec3(width(), 0, 0), easing);
}

void ShopPanel::next() {
    if (currentPage > 2) return;
    const Vec3 at = object().localPosition();
    // Reckoned from the page number, not from panelLocation, so it holds for a panel whose first
    // page rests at x 0. On a width of 1000, page 2 goes to -2000. The count is raised afterwards
    // because the target needs the old one.
    slideTo({-width() * currentPage, at.y, at.z}, 0.5f);
    ++currentPage;
}

void ShopPanel::back() {
    if (currentPage < 2) return;
    slideTo(panelLocation + Vec3(width(), 0, 0), 0.5f);
    --currentPage;
}

void ShopPanel::slideTo(Vec3 target, float seconds) {
    newLocation = target;
    sliding_ = run(smoothMove(object().localPosition(), target, seconds));
    // The resting place moves to the target at once, not when the slide ends. A second press
    // during the slide thus counts from the destination and still lands on a whole page.
    panelLocation = target;
}

// The arguments are taken by value because the routine outlives the call that starts it; its frame
// keeps the copies, where references could dangle.
Routine ShopPanel::smoothMove(Vec3 from, Vec3 to, float seconds) {
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + Time::delta() / seconds);
        // The curve starts and ends at rest: a quarter of the time covers about 0.16 of the way,
        // and half covers half. As t is capped at 1, the last step lands exactly on the target.
        object().setLocalPosition(glm::mix(from, to, t * t * (3 - 2 * t)));
        co_await nextFrame();
    }
}

void ShopController::onCreate() {
    instance.set(*this);
    // The index is captured by value; each button must keep its own number after the loop has
    // moved on.
    for (int i = 0; i < std::ssize(leftButton); ++i) leftButton[i]->onClick.add(this, [this, i] { onClickButton(i); });
    closeButton->onClick.add(this, &ShopController::offShop);
    // The cards need their shop and the record before any of them looks at what is owned.
    shopHeroInfo = DataManager::loadShopHeroInfo();
    for (const auto& hero : buyHeroes) hero->initialize(*this);
    onClickButton(0);
}

void ShopController::onEnable() {
    // The record is read afresh on each opening, before the cards are checked against it.
    getShopHeroInfo();
    checkAllUse();
    checkFirstPurchase();
    updateInfoChess();
    onClickButton(0);
}

void ShopController::onDisable() {
    if (coinTop) coinTop->setActive(true);
}

void ShopController::onClickButton(int index) {
    for (int i = 0; i < std::ssize(leftButton); ++i) leftButton[i]->image->colour = buttonColour[i == index ? 0 : 1];
    for (int i = 0; i < std::ssize(rightPanel); ++i) rightPanel[i]->setActive(i == index);
    // Needed after the switch, because checkAllUse() passes over cards that are not active in the
    // tree: those of the panel just shown had been skipped until now.
    checkAllUse();
}

void ShopController::checkAllUse() {
    for (const auto& hero : buyHeroes) {
        if (hero->object().isActiveInTree()) hero->checkUse();
    }
}

void ShopController::checkFirstPurchase() {
    const bool doubled = keys::firstPurchase.get() != 1;
    for (const auto& pack : buyGoldButtons) pack->firstPurchase->setActive(doubled);
}

void ShopController::getShopHeroInfo() {
    shopHeroInfo = DataManager::loadShopHeroInfo();
}

void ShopController::updateInfoChess() {
    const int best = keys::highestMeleeLevel.get();
    // The limit is one grade above the best fighter, then jumps to the top: a best of 4 unlocks up
    // to 5, 10 up to 11, and 11 or more up to 12.
    const int limit = best > kGradesBeforeTop ? kTopGrade : best + 1;
    // Cards and grades are paired by position, and the shorter list ends the loop. Each grade is
    // copied, so setting its type leaves the container as it was.
    for (int i = 0; i < std::ssize(buyHeroes) && i < std::ssize(allyContainer.container); ++i) {
        ChessInfo info = allyContainer.container[i];
        info.type = ChessType::Melee;
        buyHeroes[i]->updateDisplay(limit >= info.level, info);
    }
}

void ShopController::onBuyAlly(ChessManager& /*chessManager*/) {
    if (battle_) battle_->refresh();
}

void ShopController::open() {
    object().setActive(true);
    ShellUi::instance->hideHome();
}

void ShopController::offShop() {
    object().setActive(false);
    UiManager::instance->isShop = false;
    ShellUi::instance->homeButton->object().setActive(true);
    // Purchases may have changed the balance while the shop was open, so the display is brought up
    // to date on leaving.
    UiManager::instance->coinDisplay->updateDisplay();
}

}  // namespace funfair::crowd_runner
