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

namespace funfair::MCR {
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

int shellLevel() {
    return GameHost::instance->curGameLevel;
}

/// A price that no store has told reads as an offer all the same.
std::string priceText(const std::string& product) {
    const std::string price = InappHelper::instance ? InappHelper::instance->getPrice(product) : std::string();
    return price.empty() ? "BUY" : price;
}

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

Vec3 at(const Ref<Object>& place) {
    return place ? place->position() : Vec3(0);
}

}  // namespace

void BuyHero::initialize(ShopControler& shop) {
    shopControler = shop;
    bntBuy->onClick.add(this, &BuyHero::BuyCharacter);
    if (bntUse) bntUse->onClick.add(this, &BuyHero::UseCharacter);
    if (btnAds) btnAds->onClick.add(this, &BuyHero::BuyCharacterWithAds);
    unlockTxt->text = fmt::format("Unlock Lv{}", startLevelPercent + 4);
}

void BuyHero::UpdateDisplay(bool unlock, const ChessInfo& info) {
    chessInfo = info;
    txtGem->text = std::to_string(CountGem);
    if (unlock) {
        const Sprite face = sprites::find(fmt::format("crowd_runner/PlayerSkill/{}", nameHero));
        Icon->sprite = percent->sprite = face;
        Level->text = fmt::format("Level {}", info.level);
    } else {
        Icon->sprite = IconLock;
        Level->text = "LOCKED";
    }
    Level->object().setActive(false);
    // A shadow over a hero that unlocks with the level, which clears over the five levels after its first.
    const int s = startLevelPercent;
    const int g = shellLevel();
    percent->fillAmount = 0;
    if (s == 0) return;
    percent->fillAmount = 1;
    if (s < g) percent->fillAmount = std::max(0.0f, 1 - static_cast<float>(g - s) / kUnlockLevels);
}

void BuyHero::CheckUse() {
    bntUse->object().setActive(false);
    bntBuy->object().setActive(false);
    btnAds->object().setActive(false);
    // A former hero would otherwise stay marked beside the new one.
    activeImg->object().setActive(false);
    if (std::ranges::count(shopControler->shopHeroInfo.listHeroBought, nameHero) > 0) {
        unlockObj->setActive(false);
        (nameHero == keys::mainPowerIndex() ? activeImg->object() : bntUse->object()).setActive(true);
        return;
    }
    CheckGem(money());
}

void BuyHero::CheckGem(int coins) {
    const int s = startLevelPercent;
    const int g = shellLevel();
    bntBuy->object().setActive(coins >= CountGem);
    btnAds->object().setActive(coins < CountGem);
    if (coins < CountGem && s > 0) btnAds->interactable = s + 4 < g;
    unlockObj->setActive(s > 0 && s + 4 >= g);
}

void BuyHero::BuyCharacter() {
    if (startLevelPercent >= shellLevel() || money() < CountGem) return;
    DataManager::AddCoin(-CountGem, 0, "reward");
    ShopControler& shop = *shopControler;
    shop.shopHeroInfo.listHeroBought.push_back(nameHero);
    DataManager::SaveShopHeroInfo(shop.shopHeroInfo);
    UseCharacter();
}

void BuyHero::BuyCharacterWithAds() {
    const int s = startLevelPercent;
    if (s > 0 && s + 4 >= shellLevel()) return;
    showOptionAd(*this, [this] {
        ShopControler& shop = *shopControler;
        shop.shopHeroInfo.listHeroBought.push_back(nameHero);
        DataManager::SaveShopHeroInfo(shop.shopHeroInfo);
        UseCharacter();
    });
}

void BuyHero::UseCharacter() {
    keys::MainPowerIndex.set(nameHero);
    // During the last fight the crowd keeps its members; the next level is built of the new kind.
    if (GameManager::gameState == GameState::MENU) {
        CrowdController& crowd = *CrowdController::instance;
        crowd.ChangeSkill(crowd.GetSkillByIndex(keys::mainPowerIndex()));
    }
    shopControler->checkAllUse();
    if (GameOption::instance) GameOption::instance->LoadAllOption();
}

void BntBuyGold::onCreate() {
    bntPrice->onClick.add(this, &BntBuyGold::buyInApp);
}

void BntBuyGold::onEnable() {
    if (keys::FirstPurchase.get() == 1) {
        FirstPurchase->setActive(false);
        txtGold->text = std::to_string(gold);
    } else {
        if (InappHelper::instance) {
            if (const InappReceiveObject* grant = InappHelper::instance->getReceiver(packName)) {
                gold = grant->getMoney("gold");
            }
        }
        FirstPurchase->setActive(true);
        txtGold->text = fmt::format("{}\n +{}", gold, gold);
    }
    txtPrice->text = priceText(packName);
}

void BntBuyGold::buyInApp() {
    buy(packName, "shop_in_app", *this, [this] {
        int amount = gold;
        if (keys::FirstPurchase.get() == 0) {
            amount *= 2;
            keys::FirstPurchase.set(1);
            if (shop) shop->checkFirstPurchase();
        }
        DataManager::AddGem(amount, kGrantDelay, packName + " InApp");
        flyGems(at(posFx));
    });
}

void BntPack::onCreate() {
    bntPrice->onClick.add(this, &BntPack::buyInApp);
}

void BntPack::onEnable() {
    txtGold->text = SdkHelpers::convertMoneyToString(gold);
    txtGem->text = std::to_string(gem);
    txtPrice->text = priceText(packName);
}

void BntPack::buyInApp() {
    buy(packName, "shop_in_app", *this, [this] { buyPack(); });
}

void BntPack::buyPack() {
    DataManager::AddGem(gem, kGrantDelay, packName + " InApp");
    flyGems(at(posFxGem));
    DataManager::AddCoin(gold, kGrantDelay, packName + "Gold_InApp");
    flyCoins(at(posFxGold));
    const ChessType type = TypeBuy == TYPEBUY::Melee ? ChessType::MELEE : ChessType::RANGER;
    flyCard(at(IconHero), nameHero);
    ShopBattle* battle = shop ? shop->battleController() : nullptr;
    if (battle && battle->underWay()) {
        battle->army().reinforcement.push_back({type, LevelHero, 0});
        battle->SaveInfoChess();
        shop->OnBuyAlly(battle->army());
    } else {
        DataManager::AddReinforcement(type, LevelHero, 1);
    }
}

void BntRemoveAds::onCreate() {
    txtPrice->text = priceText("removeads");
    BntRemove->onClick.add(this, &BntRemoveAds::RemoveAds);
}

void BntRemoveAds::RemoveAds() {
    buy("removeads", "Shop", *this, [this] {
        if (MainMenu* menu = UIManager::instance->GetScreen<MainMenu>(ScreenName::MENU)) {
            menu->removeAdsBtn->object().setActive(false);
        }
        object().setActive(false);
    });
}

void BntSkin::onCreate() {
    Button->onClick.add(this, &BntSkin::selectItem);
}

void BntSkin::onEnable() {
    if (id == 0) keys::BuySkin[0].set(1);
    imageRandom->setActive(false);
    CheckUnlockItem();
}

bool BntSkin::BuySkin() const {
    return id == 0 || (id >= 0 && id < std::ssize(keys::BuySkin) && keys::BuySkin[id].get() == 1);
}

void BntSkin::CheckUnlockItem() {
    const bool owned = BuySkin();
    IconHero->object().setActive(owned);
    IconLock->object().setActive(!owned);
}

void BntSkin::selectItem() {
    // Owning a skin is all that a card knows: there is nothing to wear yet.
    (void)BuySkin();
}

float ShopPanel::width() {
    return static_cast<float>(Screen::width());
}

void ShopPanel::onFirstFrame() {
    panelLocation = newLocation = object().localPosition();
    const auto pages = object().children();
    for (int i = 0; i < std::ssize(pages); ++i) {
        const Vec3 at = pages[i]->localPosition();
        pages[i]->setLocalPosition({i * width(), at.y, at.z});
    }
    if (nextBnt) nextBnt->onClick.add(this, &ShopPanel::NextPage);
    if (backBnt) backBnt->onClick.add(this, &ShopPanel::PrePage);
}

void ShopPanel::onDrag(const ui::Pointer& pointer) {
    if (!canDrag) return;
    sliding_.stop();
    const Vec3 at = object().localPosition();
    object().setLocalPosition({panelLocation.x - (pointer.origin.x - pointer.position.x), at.y, at.z});
}

void ShopPanel::onDragEnd(const ui::Pointer& pointer) {
    if (!canDrag) return;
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

void ShopPanel::NextPage() {
    if (currentPage >= totalPages) return;
    ++currentPage;
    slideTo(panelLocation - Vec3(width(), 0, 0), easing);
}

void ShopPanel::PrePage() {
    if (currentPage <= 1) return;
    --currentPage;
    slideTo(panelLocation + Vec3(width(), 0, 0), easing);
}

void ShopPanel::Next() {
    if (currentPage > 2) return;
    const Vec3 at = object().localPosition();
    slideTo({-width() * currentPage, at.y, at.z}, 0.5f);
    ++currentPage;
}

void ShopPanel::Back() {
    if (currentPage < 2) return;
    slideTo(panelLocation + Vec3(width(), 0, 0), 0.5f);
    --currentPage;
}

void ShopPanel::slideTo(Vec3 target, float seconds) {
    newLocation = target;
    sliding_ = run(smoothMove(object().localPosition(), target, seconds));
    panelLocation = target;
}

Routine ShopPanel::smoothMove(Vec3 from, Vec3 to, float seconds) {
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + Time::delta() / seconds);
        object().setLocalPosition(glm::mix(from, to, t * t * (3 - 2 * t)));
        co_await nextFrame();
    }
}

void ShopControler::onCreate() {
    instance.set(*this);
    for (int i = 0; i < std::ssize(leftBtn); ++i) leftBtn[i]->onClick.add(this, [this, i] { OnClickBtn(i); });
    closeButton->onClick.add(this, &ShopControler::offShop);
    // The cards need their shop and the record before any of them looks at what is owned.
    shopHeroInfo = DataManager::LoadShopHeroInfo();
    for (const auto& hero : buyHeroes) hero->initialize(*this);
    OnClickBtn(0);
}

void ShopControler::onEnable() {
    GetShopHeroInfo();
    checkAllUse();
    checkFirstPurchase();
    UpdateInfoChess();
    OnClickBtn(0);
}

void ShopControler::onDisable() {
    if (coinTop) coinTop->setActive(true);
}

void ShopControler::OnClickBtn(int index) {
    for (int i = 0; i < std::ssize(leftBtn); ++i) leftBtn[i]->image->colour = btnColour[i == index ? 0 : 1];
    for (int i = 0; i < std::ssize(rightPanel); ++i) rightPanel[i]->setActive(i == index);
    checkAllUse();
}

void ShopControler::checkAllUse() {
    for (const auto& hero : buyHeroes) {
        if (hero->object().isActiveInTree()) hero->CheckUse();
    }
}

void ShopControler::checkFirstPurchase() {
    const bool doubled = keys::FirstPurchase.get() != 1;
    for (const auto& pack : bntBuyGolds) pack->FirstPurchase->setActive(doubled);
}

void ShopControler::GetShopHeroInfo() {
    shopHeroInfo = DataManager::LoadShopHeroInfo();
}

void ShopControler::UpdateInfoChess() {
    const int best = keys::highestMeleeLevel.get();
    const int limit = best > kGradesBeforeTop ? kTopGrade : best + 1;
    for (int i = 0; i < std::ssize(buyHeroes) && i < std::ssize(allyContainer.container); ++i) {
        ChessInfo info = allyContainer.container[i];
        info.type = ChessType::MELEE;
        buyHeroes[i]->UpdateDisplay(limit >= info.level, info);
    }
}

void ShopControler::OnBuyAlly(ChessManager& /*chessManager*/) {
    if (battle_) battle_->refresh();
}

void ShopControler::Open() {
    object().setActive(true);
    ShellUi::instance->hideHome();
}

void ShopControler::offShop() {
    object().setActive(false);
    UIManager::instance->isShop = false;
    ShellUi::instance->homeBtn->object().setActive(true);
    UIManager::instance->coinDisplay->UpdateDisplay();
}

}  // namespace funfair::MCR
