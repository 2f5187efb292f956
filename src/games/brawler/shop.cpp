/*
 * Sells and equips guns and hats by way of stored values: what is unlocked, which item is in use
 * and how many diamonds are left. A choice goes through selectItem, which checks the card's terms
 * and hands over to that card's own loadData. This stores the unlock and the choice, then calls
 * ShopController::refresh, which redraws the cards with unit and puts the gun and hat on the
 * player. Cards keep no copy of their state, so storing has to come before redrawing. The panel
 * holds what the preview shows, and a chosen card can change it while being redrawn.
 */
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

void DataHats::setIndexHat(int index) {
    keys::indexHat.set(index);
}

int DataHats::getIndexHat() {
    return keys::indexHat.get();
}

// Numbers outside 0 to kHatCount - 1 store nothing, and isUnlockHat answers false for them, so
// neither asks for the key of a hat out of range.
void DataHats::unlockHat(int index) {
    if (index >= 0 && index < keys::kHatCount) keys::hatUnlocked(index).set(1);
}

bool DataHats::isUnlockHat(int index) {
    return index >= 0 && index < keys::kHatCount && keys::hatUnlocked(index).get() == 1;
}

void HatsController::destroyCurrentHat() {
    if (!postionHat) return;
    if (postionHat->childCount() > 0) {
        Object& worn = postionHat->child(0);
        // Out of the way at once, so that the next one is the only hat.
        worn.setActive(false);
        // child(0) is how the worn hat is found, so it leaves the anchor here and the next hat can
        // take that place.
        worn.setParent(nullptr);
        worn.destroy();
    }
}

// The old hat comes off before the checks, so a negative stored number or a missing template
// leaves none on. The sign test reads the stored number and not `index`: store the choice before
// calling, as loadData does ahead of refresh.
void HatsController::equipHat(int index) {
    destroyCurrentHat();
    if (DataHats::getIndexHat() < 0 || !postionHat) return;
    const std::string path = hatPath(index);
    if (!resources::find<Template>(path)) return;
    instantiate(path, postionHat);
}

// The cards.

void BaseSelectInShop::setSpriteActive(int child, bool isActive) {
    if (chooseButton && child < chooseButton->object().childCount())
        chooseButton->object().child(child).setActive(isActive);
}

// `childCount` is the position of a label among the card's own children, not the button's, and not
// a count. The value is cut to a whole number, so 12.9 would show as 12; a position past the last
// child is ignored.
void BaseSelectInShop::setAmount(bool isTypeBuy, int childCount, float value) {
    if (!isTypeBuy || childCount >= object().childCount()) return;
    Object& label = object().child(childCount);
    label.setActive(true);
    if (const Ref<ui::Label> text = label.getInChildren<ui::Label>()) {
        text->text = std::to_string(static_cast<int>(value));
    }
}

void BaseSelectInShop::unit() {
    const Ref<ShopController> shop = ShopController::instance.get();
    setUp();
    for (int child = 0; child < 6; ++child) setSpriteActive(child, false);
    const auto buttonLook = [&](int which) {
        if (shop && chooseButton && which < std::ssize(shop->iconSelectItems)) {
            if (chooseButton->image) chooseButton->image->colour = shop->iconSelectItems[which];
        }
    };
    // A free item counts as owned here even before its unlock is stored; selectItem likewise lets
    // it straight through to loadData.
    if (isUnlocked() || typeBuy == TypeBuy::isFree) {
        setSpriteActive(kOwned, true);
        // The item in use says so, where the others offer to be used.
        if (chooseButton && kOwned < chooseButton->object().childCount()) {
            if (const Ref<ui::Label> caption = chooseButton->object().child(kOwned).getInChildren<ui::Label>())
                caption->text = isChosen() ? "✔ IN USE" : "USE";
        }
        buttonLook(0);
        if (lockVeil) lockVeil->object().setActive(false);
        // With no getchildObject the count is 0 and typeMode does not run, so the mark stays as it
        // was. Further passes only repeat the result of the first.
        const int marks = shop && shop->getchildObject ? shop->getchildObject->childCount() : 0;
        for (int i = 0; i < marks; ++i) typeMode(isChosen() ? StatusBuy::Select : StatusBuy::Unlock);
        return;
    }
    if (lockVeil) lockVeil->object().setActive(true);
    if (markImage) markImage->object().setActive(false);
    switch (typeBuy) {
        case TypeBuy::isAds:
            setSpriteActive(kUnlockable, true);
            buttonLook(1);
            break;
        case TypeBuy::isBuyDiamond:
            setSpriteActive(kDiamonds, true);
            setAmount(true, 3, static_cast<float>(amount));
            buttonLook(2);
            break;
        case TypeBuy::isBuyPrice:
            setSpriteActive(kPriced, true);
            setAmount(true, 1, static_cast<float>(amount));
            buttonLook(2);
            break;
        case TypeBuy::isUnlockWithLevel:
            // The same test as in selectItem, and the two must agree: with indexLevelUnlock 5,
            // stage 4 shows "STAGE 5" and stage 5 shows the unlock look.
            if (StageController::getCurrentStage() >= indexLevelUnlock) {
                setSpriteActive(kUnlockable, true);
                buttonLook(1);
            } else {
                setSpriteActive(kStageNeeded, true);
                if (stageNeededText) stageNeededText->text = "STAGE " + std::to_string(indexLevelUnlock);
                buttonLook(2);
            }
            break;
        case TypeBuy::isUnlockWithMoney:
            setSpriteActive(kMoney, true);
            buttonLook(2);
            break;
        case TypeBuy::isFree: break;
    }
}

void BaseSelectInShop::typeMode(StatusBuy status) {
    const Ref<ShopController> shop = ShopController::instance.get();
    if (!markImage) return;
    switch (status) {
        case StatusBuy::Unlock: markImage->object().setActive(false); break;
        case StatusBuy::Lock:
            markImage->object().setActive(true);
            if (shop && !shop->markSprites.empty()) markImage->sprite = shop->markSprites[0];
            break;
        // Select moves the preview as well, so redrawing the card in use has an effect outside the
        // card. That needs markImage: without one the method has already returned.
        case StatusBuy::Select:
            showReviewItem();
            markImage->object().setActive(true);
            if (shop && shop->markSprites.size() > 1) markImage->sprite = shop->markSprites[1];
            break;
        case StatusBuy::LevelUnlock: break;
    }
}

void BaseSelectInShop::selectItem() {
    // Owned items leave before the switch, so choosing one again costs no diamonds.
    if (isUnlocked()) return loadData();
    switch (typeBuy) {
        case TypeBuy::isFree: loadData(); break;
        case TypeBuy::isBuyDiamond:
            // An exact balance is enough: a price of 50 passes with 50 and does nothing with 49.
            // The label is updated by hand, as it reads the stored amount only when updateText
            // runs.
            if (Utils::getAmountDiamond() >= amount) {
                Utils::removeDiamond(amount);
                if (const Ref<Diamond> count = Diamond::instance.get()) count->updateText();
                loadData();
            }
            break;
        case TypeBuy::isUnlockWithLevel:
            // It unlocks from its stage on, as its card says.
            if (StageController::getCurrentStage() >= indexLevelUnlock) loadData();
            break;
        case TypeBuy::isAds:
        case TypeBuy::isBuyPrice:
        case TypeBuy::isUnlockWithMoney: break;
    }
}

void SelectWeapon::setUp() {
    const Ref<ShopController> shop = ShopController::instance.get();
    const auto grade = static_cast<std::size_t>(groundItem);
    if (shop && itemFrame && grade < shop->backgroundItem.size()) itemFrame->colour = shop->backgroundItem[grade];
}

bool SelectWeapon::isUnlocked() const {
    return Utils::isUnlockWeapon(index);
}

bool SelectWeapon::isChosen() const {
    return Utils::getIndexWeapon() == index;
}

void SelectWeapon::showReviewItem() {
    if (const Ref<ShopController> shop = ShopController::instance.get()) shop->switchWeapons(index);
}

// Both stores come before refresh, which reads them back. The card's mark goes off here, and unit
// can put it on again during that refresh, as the card is now the chosen one.
void SelectWeapon::loadData() {
    Utils::unlockWeapon(index);
    Utils::setIndexWeapon(index);
    typeMode(StatusBuy::Unlock);
    if (const Ref<ShopController> shop = ShopController::instance.get()) {
        shop->switchWeapons(index);
        shop->refresh();
    }
}

bool SelectHat::isUnlocked() const {
    return DataHats::isUnlockHat(index);
}

bool SelectHat::isChosen() const {
    return DataHats::getIndexHat() == index;
}

void SelectHat::showReviewItem() {
    if (const Ref<ShopController> shop = ShopController::instance.get()) shop->switchHats(index);
}

void SelectHat::loadData() {
    DataHats::unlockHat(index);
    DataHats::setIndexHat(index);
    typeMode(StatusBuy::Unlock);
    if (const Ref<ShopController> shop = ShopController::instance.get()) {
        shop->switchHats(index);
        shop->refresh();
    }
}

// The panel.

void ShopController::onFirstFrame() {
    if (gunsButton) gunsButton->onClick.add(this, [this] { showPage(false); });
    if (hatsButton) hatsButton->onClick.add(this, [this] { showPage(true); });
    if (closeShop) closeShop->onClick.add(this, [this] { close(); });
    showPage(shopHat && shopHat->isActive());
}

void ShopController::showPage(bool isHat) {
    if (shopGun) shopGun->setActive(!isHat);
    if (shopHat) shopHat->setActive(isHat);
    if (isHat) {
        switchHats(DataHats::getIndexHat());
    } else {
        switchWeapons(Utils::getIndexWeapon());
    }
}

void ShopController::switchWeapons(int index) {
    isShowingHat = false;
    previewIndex = index;
    // The fields are set first, then an active preview goes off and on, so that whatever it does
    // on being enabled meets the new index. For an inactive one only the fields change.
    if (preview && preview->object().isActive()) {
        preview->object().setActive(false);
        preview->object().setActive(true);
    }
}

void ShopController::switchHats(int index) {
    isShowingHat = true;
    previewIndex = index;
    if (preview && preview->object().isActive()) {
        preview->object().setActive(false);
        preview->object().setActive(true);
    }
}

void ShopController::refresh() {
    // showPage keeps one page off, so without IncludeInactive the cards of that page would keep
    // their old looks.
    for (const Ref<BaseSelectInShop>& card : object().getAllInChildren<BaseSelectInShop>(Search::IncludeInactive))
        card->unit();
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game || !game->playerCharacter) return;
    if (game->playerCharacter->weaponPlayer)
        game->playerCharacter->weaponPlayer->loadGun(Utils::getIndexWeapon(), false);
    if (const Ref<HatsController> hats = game->playerCharacter->object().get<HatsController>()) {
        hats->equipHat(DataHats::getIndexHat());
    }
}

void ShopController::open() {
    if (const Ref<UIController> hud = UIController::instance.get()) hud->hud().setActive(false);
    object().setActive(true);
    showPage(false);
}

void ShopController::close() {
    if (const Ref<UIController> hud = UIController::instance.get()) hud->hud().setActive(true);
    object().setActive(false);
}

void Diamond::updateText() {
    if (diamondText) diamondText->text = std::to_string(Utils::getAmountDiamond());
}

}  // namespace funfair::brawler
