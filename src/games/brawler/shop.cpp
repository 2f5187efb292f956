#include "games/brawler/shop.h"

#include "engine/scene/resources.h"
#include "games/brawler/data.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/keys.h"
#include "games/brawler/player.h"
#include "games/brawler/weapons.h"

namespace funfair::brawler {
namespace {

/// The looks of a card's choose button, by its child.
enum Look { kOwned, kPriced, kUnlockable, kDiamonds, kStageNeeded, kMoney };

}  // namespace

std::string hatPath(int number) {
    return "brawler/Hats/hat_" + std::to_string(number);
}

void DataHats::SetIndexHat(int index) {
    keys::indexHat.set(index);
}

int DataHats::GetIndexHat() {
    return keys::indexHat.get();
}

void DataHats::unlockHat(int index) {
    if (index >= 0 && index < keys::kHatCount) keys::hatUnlocked(index).set(1);
}

bool DataHats::IsUnlockHat(int index) {
    return index >= 0 && index < keys::kHatCount && keys::hatUnlocked(index).get() == 1;
}

void HatsController::DestroyedCurrenHat() {
    if (!postionHat) return;
    if (postionHat->childCount() > 0) {
        Object& worn = postionHat->child(0);
        // Out of the way at once, so that the next one is the only hat.
        worn.setActive(false);
        worn.setParent(nullptr);
        worn.destroy();
    }
}

void HatsController::equipHat(int index) {
    DestroyedCurrenHat();
    if (DataHats::GetIndexHat() < 0 || !postionHat) return;
    const std::string path = hatPath(index);
    if (!resources::find<Template>(path)) return;
    instantiate(path, postionHat);
}

// The cards.

void BaseSelectInShop::SetSpriteActive(int child, bool isActive) {
    if (btnSellect && child < btnSellect->object().childCount()) btnSellect->object().child(child).setActive(isActive);
}

void BaseSelectInShop::SetAmount(bool isTypeBuy, int childCount, float value) {
    if (!isTypeBuy || childCount >= object().childCount()) return;
    Object& label = object().child(childCount);
    label.setActive(true);
    if (const Ref<ui::Label> text = label.getInChildren<ui::Label>()) {
        text->text = std::to_string(static_cast<int>(value));
    }
}

void BaseSelectInShop::Unit() {
    const Ref<ShopController> shop = ShopController::Instance.get();
    setUp();
    for (int child = 0; child < 6; ++child) SetSpriteActive(child, false);
    const auto buttonLook = [&](int which) {
        if (shop && btnSellect && which < std::ssize(shop->iconSelectItems)) {
            if (btnSellect->image) btnSellect->image->colour = shop->iconSelectItems[which];
        }
    };
    if (isUnlocked() || typeBuy == TypeBuy::isFree) {
        SetSpriteActive(kOwned, true);
        // The item in use says so, where the others offer to be used.
        if (btnSellect && kOwned < btnSellect->object().childCount()) {
            if (const Ref<ui::Label> caption = btnSellect->object().child(kOwned).getInChildren<ui::Label>())
                caption->text = isChosen() ? "✔ IN USE" : "USE";
        }
        buttonLook(0);
        if (imgBgLock) imgBgLock->object().setActive(false);
        const int marks = shop && shop->getchildObject ? shop->getchildObject->childCount() : 0;
        for (int i = 0; i < marks; ++i) TypeMode(isChosen() ? StatusBuy::Select : StatusBuy::Unlock);
        return;
    }
    if (imgBgLock) imgBgLock->object().setActive(true);
    if (imgIconLock) imgIconLock->object().setActive(false);
    switch (typeBuy) {
        case TypeBuy::isAds:
            SetSpriteActive(kUnlockable, true);
            buttonLook(1);
            break;
        case TypeBuy::isBuyDiamond:
            SetSpriteActive(kDiamonds, true);
            SetAmount(true, 3, static_cast<float>(amount));
            buttonLook(2);
            break;
        case TypeBuy::isBuyPrice:
            SetSpriteActive(kPriced, true);
            SetAmount(true, 1, static_cast<float>(amount));
            buttonLook(2);
            break;
        case TypeBuy::isUnlockWithLevel:
            if (StageController::GetCurrentStage() >= indexLevelUnlock) {
                SetSpriteActive(kUnlockable, true);
                buttonLook(1);
            } else {
                SetSpriteActive(kStageNeeded, true);
                if (txtLevelUnlock) txtLevelUnlock->text = "STAGE " + std::to_string(indexLevelUnlock);
                buttonLook(2);
            }
            break;
        case TypeBuy::isUnlockWithMoney:
            SetSpriteActive(kMoney, true);
            buttonLook(2);
            break;
        case TypeBuy::isFree: break;
    }
}

void BaseSelectInShop::TypeMode(StatusBuy status) {
    const Ref<ShopController> shop = ShopController::Instance.get();
    if (!imgIconLock) return;
    switch (status) {
        case StatusBuy::Unlock: imgIconLock->object().setActive(false); break;
        case StatusBuy::Lock:
            imgIconLock->object().setActive(true);
            if (shop && !shop->IconStatusLock.empty()) imgIconLock->sprite = shop->IconStatusLock[0];
            break;
        case StatusBuy::Select:
            ShowReviewItem();
            imgIconLock->object().setActive(true);
            if (shop && shop->IconStatusLock.size() > 1) imgIconLock->sprite = shop->IconStatusLock[1];
            break;
        case StatusBuy::LevelUnlock: break;
    }
}

void BaseSelectInShop::SelectIteam() {
    if (isUnlocked()) return loadData();
    switch (typeBuy) {
        case TypeBuy::isFree: loadData(); break;
        case TypeBuy::isBuyDiamond:
            if (Utils::GetAmountDiamond() >= amount) {
                Utils::RemoveDiamond(amount);
                if (const Ref<Diamond> count = Diamond::Instance.get()) count->UpdateText();
                loadData();
            }
            break;
        case TypeBuy::isUnlockWithLevel:
            // It unlocks from its stage on, as its card says.
            if (StageController::GetCurrentStage() >= indexLevelUnlock) loadData();
            break;
        case TypeBuy::isAds:
        case TypeBuy::isBuyPrice:
        case TypeBuy::isUnlockWithMoney: break;
    }
}

void SelectWeapon::setUp() {
    const Ref<ShopController> shop = ShopController::Instance.get();
    const auto grade = static_cast<std::size_t>(groundItem);
    if (shop && imgBgItem && grade < shop->backgroundItem.size()) imgBgItem->colour = shop->backgroundItem[grade];
}

bool SelectWeapon::isUnlocked() const {
    return Utils::IsUnlockWeapon(index);
}

bool SelectWeapon::isChosen() const {
    return Utils::GetIndexWeapon() == index;
}

void SelectWeapon::ShowReviewItem() {
    if (const Ref<ShopController> shop = ShopController::Instance.get()) shop->SwitchWeapons(index);
}

void SelectWeapon::loadData() {
    Utils::UnlockWeapon(index);
    Utils::SetIndexWeapon(index);
    TypeMode(StatusBuy::Unlock);
    if (const Ref<ShopController> shop = ShopController::Instance.get()) {
        shop->SwitchWeapons(index);
        shop->refresh();
    }
}

bool SelectHat::isUnlocked() const {
    return DataHats::IsUnlockHat(index);
}

bool SelectHat::isChosen() const {
    return DataHats::GetIndexHat() == index;
}

void SelectHat::ShowReviewItem() {
    if (const Ref<ShopController> shop = ShopController::Instance.get()) shop->SwitchHats(index);
}

void SelectHat::loadData() {
    DataHats::unlockHat(index);
    DataHats::SetIndexHat(index);
    TypeMode(StatusBuy::Unlock);
    if (const Ref<ShopController> shop = ShopController::Instance.get()) {
        shop->SwitchHats(index);
        shop->refresh();
    }
}

// The panel.

void ShopController::onFirstFrame() {
    if (BtnWeapon) BtnWeapon->onClick.add(this, [this] { showPage(false); });
    if (BtnHat) BtnHat->onClick.add(this, [this] { showPage(true); });
    if (closeShop) closeShop->onClick.add(this, [this] { Close(); });
    showPage(shopHat && shopHat->isActive());
}

void ShopController::showPage(bool isHat) {
    if (shopGun) shopGun->setActive(!isHat);
    if (shopHat) shopHat->setActive(isHat);
    if (isHat) {
        SwitchHats(DataHats::GetIndexHat());
    } else {
        SwitchWeapons(Utils::GetIndexWeapon());
    }
}

void ShopController::SwitchWeapons(int index) {
    isShowingHat = false;
    previewIndex = index;
    if (preview && preview->object().isActive()) {
        preview->object().setActive(false);
        preview->object().setActive(true);
    }
}

void ShopController::SwitchHats(int index) {
    isShowingHat = true;
    previewIndex = index;
    if (preview && preview->object().isActive()) {
        preview->object().setActive(false);
        preview->object().setActive(true);
    }
}

void ShopController::refresh() {
    for (const Ref<BaseSelectInShop>& card : object().getAllInChildren<BaseSelectInShop>(Search::IncludeInactive))
        card->Unit();
    const Ref<GameManager> game = GameManager::Instance.get();
    if (!game || !game->Player) return;
    if (game->Player->weaponPlayer) game->Player->weaponPlayer->LoadGun(Utils::GetIndexWeapon(), false);
    if (const Ref<HatsController> hats = game->Player->object().get<HatsController>()) {
        hats->equipHat(DataHats::GetIndexHat());
    }
}

void ShopController::Open() {
    if (const Ref<UIController> hud = UIController::Instance.get()) hud->hud().setActive(false);
    object().setActive(true);
    showPage(false);
}

void ShopController::Close() {
    if (const Ref<UIController> hud = UIController::Instance.get()) hud->hud().setActive(true);
    object().setActive(false);
}

void Diamond::UpdateText() {
    if (txtDiamond) txtDiamond->text = std::to_string(Utils::GetAmountDiamond());
}

}  // namespace funfair::brawler
