#include "games/action/path_shooter/gun.h"

#include "engine/input/input.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/screen_in_game.h"
#include "games/action/path_shooter/ui_manager.h"
#include "shell/shell.h"

namespace funfair::VanTorTab {
namespace {

constexpr float kShortestInterval = 0.001f;
constexpr float kKickTilt = 0.5f;

}  // namespace

void GunScript::initialize(VT_Player& owner) {
    player = owner;
    bulletsInTheGun = static_cast<int>(bulletsIHave);
    bulletPlus = 0;
    waitTillNextFire -= Time::delta();
    setInfo();
}

void GunScript::setInfo() {
    restPosition = object().localPosition();
    restRotation = object().localRotation();
    currentRecoil = 0;
    bulletsInTheGun = magazine();
    refreshCount();
}

void GunScript::refreshCount() const {
    if (const auto screen = VantorTabUIManager::instance->ActiveScreen<ScreenInGame>()) screen->UpdateCount();
}

void GunScript::onFrame() {
    if (!VantorTabGameManager::isPlaying()) return;
    const float share = std::clamp(Time::delta() * recoilSpeed, 0.0f, 1.0f);
    object().setLocalPosition(glm::mix(object().localPosition(), restPosition, share));
    object().setLocalRotation(glm::slerp(object().localRotation(), restRotation, share));

    const TouchPad& pad = *VantorTabUIManager::instance->GetScreen<ScreenInGame>()->touchPad;
    if (!bullet || player->hasPath || waitTillNextFire > 0) {
        pointAtkAnimator->setBool("Shoot", false);
    } else if (pad.isDragging && currentStyle == GunStyles::automatic) {
        ShootMethod();
    } else if (Input::wasPressed() && currentStyle == GunStyles::nonautomatic) {
        ShootMethod();
    }
    waitTillNextFire -= Time::delta();
}

void GunScript::ShootMethod() {
    if (reloading) {
        pointAtkAnimator->setBool("Shoot", false);
        return;
    }
    if (bulletsInTheGun > 0) {
        AudioController::instance->playOneShot("shoot", 0.4f);
        pointAtkAnimator->setBool("Shoot", true);
        kick();
        Object& shot = bulletSpawnPlace->addChild("Bullet");
        shot.add<BulletScrpit>(*bullet);
        PlayMuzzle();
        --bulletsInTheGun;
        waitTillNextFire = std::max(roundsPerSecond - reduceTime, kShortestInterval);
        DecreaseRecoil();
        refreshCount();
        return;
    }
    reloading = true;
    Reload_Animation();
    pointAtkAnimator->setBool("Shoot", false);
}

void GunScript::kick() {
    currentRecoil = std::min(currentRecoil + maxRecoil, maxRecoil);
    const float sideways = Random::range(-maxRecoil, currentRecoil);
    const float upwards = Random::range(-maxRecoil, currentRecoil);
    const float tilt = Random::range(-maxRecoil, currentRecoil);
    const Vec3 right = object().localRotation() * axis::right;
    const Vec3 up = object().localRotation() * axis::up;
    object().setLocalPosition(object().localPosition() - (right * sideways + up * upwards));
    object().setLocalRotation(object().localRotation() * maths::euler(tilt * kKickTilt, 0, 0));
}

void GunScript::DecreaseRecoil() {
    currentRecoil = std::clamp(currentRecoil - Time::delta() * decreaseSpeed, 0.0f, maxRecoil);
}

void GunScript::PlayMuzzle() {
    for (const auto& flash : muzzelFlash) flash->play();
}

void GunScript::Reload_Animation() {
    handAnimator->speed = gunAnimator->speed = 1 + reloadTimePlus;
    AudioController::instance->playOneShot("reload");
    setBoth("Reload", true);
}

void GunScript::LastReload() {
    bulletsInTheGun = magazine();
    reloading = false;
    handAnimator->speed = gunAnimator->speed = 1;
    setBoth("Reload", false);
    refreshCount();
}

void GunScript::setBoth(std::string_view name, bool value) {
    handAnimator->setBool(name, value);
    gunAnimator->setBool(name, value);
}

void Animator_Envent::LastReload() {
    VantorTabGameManager::instance->player->gunScript->LastReload();
}

}  // namespace funfair::VanTorTab
