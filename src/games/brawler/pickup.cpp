/*
 * Decides whether a gun stand appears, puts a gun on it and hands that gun to the player. A touch
 * leads to `reward`, either directly or through the callback of a rewarded advertisement. `reward`
 * loads the gun into the player's hands, while the copy on the stand keeps the time.
 */
#include "games/brawler/pickup.h"

#include "foundation/settings/game_resources.h"
#include "games/brawler/data.h"
#include "games/brawler/hud.h"
#include "games/brawler/keys.h"
#include "shell/shell.h"

namespace funfair::brawler {
namespace {

/// The timed guns that the pick-ups of indices 9 to 12 show.
constexpr GunMode kItemGuns[] = {GunMode::PoisonPlayer, GunMode::Rectangle, GunMode::Shorty, GunMode::ChickLow};
constexpr int kFirstItemGun = 9;

}  // namespace

void ItemTakeGuns::onFirstFrame() {
    if (iconAds) iconAds->setActive(isTakeByAds);
    const bool isUnlocked = Utils::isUnlockWeapon(index);
    // The show flag is read before it is cleared below, so the first stand to start uses it up,
    // even one whose gun is already unlocked.
    bool isShown = !isUnlocked && keys::isShowItemTakeGun.get() == 1;
    if (isShow) isShown = true;
    if (keys::isShowItemTakeGun.get() == 1) keys::isShowItemTakeGun.set(0);
    if (isUnlocked) isShown = false;
    object().setActive(isShown);
    if (index >= kFirstItemGun && index < kFirstItemGun + std::ssize(kItemGuns)) {
        // Index 10, for example, gives entry 1, Rectangle; an index below 9 keeps the
        // `loadResource` it was set up with.
        loadResource = kItemGuns[index - kFirstItemGun];
    }
    if (!postionSpawn) return;
    Object& shown = instantiate(weaponPath(loadResource), postionSpawn);
    shown.setLocalPosition(Vec3(0));
    standGun_ = shown.get<GunItems>();
}

void ItemTakeGuns::onTriggerEnter(Collider& other) {
    if (isTaken_ || !other.hasTag("Player")) return;
    if (!isTakeByAds) return reward();
    GameHost::instance->showAdsGift("take_gun_ingame", GameResources::levelCommon(), {this, &ItemTakeGuns::reward});
}

void ItemTakeGuns::reward() {
    // Checked again here, because a touch that asks for an advertisement does not mark the gun as
    // taken, so two requests could both end in this call.
    if (isTaken_) return;
    isTaken_ = true;
    keys::itemTakeGunSellId.set(index);
    playSound(kSoundPickUp);
    const Ref<WeaponPlayer> holder = scenes::find<WeaponPlayer>();
    if (holder) holder->loadGun(index, true);
    float seconds = 15;
    if (standGun_) {
        standGun_->weaponController = holder;
        standGun_->startCountDown();
        seconds = standGun_->timeAlive;
    }
    if (const Ref<UIController> hud = UIController::instance.get()) hud->inGameUi->updateInfoItemGun(seconds);
    // The stand vanishes by scale and loses its collider, but is not deactivated here.
    object().setLocalScale(Vec3(0));
    if (const Ref<Collider> own = object().get<Collider>()) own->setEnabled(false);
}

}  // namespace funfair::brawler
