/*
 * Fires the blaster, kicks it and reloads it. Each frame eases the gun towards its rest pose, then
 * checks the touch input and the time left until the next shot. A shot spends one bullet and
 * restarts that wait; an attempt with an empty magazine starts the reload instead. The reload
 * lasts until the hands' clip calls finishReload, and no shot leaves before then.
 */
#include "games/action/path_shooter/gun.h"

#include "engine/input/input.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/player.h"
#include "shell/shell.h"

namespace funfair::path_shooter {
namespace {

constexpr float kShortestInterval = 0.001f;
constexpr float kKickTilt = 0.5f;

}  // namespace

void Gun::initialize(Player& owner) {
    player_ = owner;
    bulletsLeft = static_cast<int>(magazineSize);
    extraBullets = 0;
    nextShotLeft -= Time::delta();
    setInfo();
}

// Call it while the gun is at rest: the pose it has now is the one every later kick returns to.
void Gun::setInfo() {
    restPosition_ = object().localPosition();
    restRotation_ = object().localRotation();
    currentRecoil = 0;
    bulletsLeft = magazine();
    refreshCount();
}

// This also brings the play screen to the front, since showScreen hides all the others.
void Gun::refreshCount() const {
    if (const auto screen = Hud::instance->showScreen<PlayScreen>()) screen->updateAmmo();
}

void Gun::onFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    // Held at 1 so that a long frame stops at the rest pose: 0.016 seconds at speed 10 covers 0.16
    // of the way, 0.2 seconds would cover twice the way.
    const float share = std::clamp(Time::delta() * recoilSpeed, 0.0f, 1.0f);
    object().setLocalPosition(glm::mix(object().localPosition(), restPosition_, share));
    object().setLocalRotation(glm::slerp(object().localRotation(), restRotation_, share));

    const TouchPad& pad = *Hud::instance->findScreen<PlayScreen>()->touchPad;
    if (!bullet || player_->isOnPath || nextShotLeft > 0) {
        crosshairAnimator->setBool("Shoot", false);
    } else if (pad.isDragging && style == GunStyle::Automatic) {
        shoot();
    } else if (Input::wasPressed() && style == GunStyle::SingleShot) {
        shoot();
    }
    nextShotLeft -= Time::delta();
}

void Gun::shoot() {
    if (isReloading) {
        crosshairAnimator->setBool("Shoot", false);
        return;
    }
    if (bulletsLeft > 0) {
        AudioController::instance->playOneShot("shoot", 0.4f);
        crosshairAnimator->setBool("Shoot", true);
        kick();
        Object& shot = muzzle->addChild("Bullet");
        shot.add<Bullet>(*bullet);
        flash();
        --bulletsLeft;
        // The floor keeps the wait above zero however large the upgrade: 0.1 less a cut of 0.12
        // gives 0.001.
        nextShotLeft = std::max(shotInterval - intervalCut, kShortestInterval);
        easeRecoil();
        refreshCount();
        return;
    }
    // Reached by the attempt after the last bullet, so the reload waits for the player to fire
    // again.
    isReloading = true;
    startReload();
    crosshairAnimator->setBool("Shoot", false);
}

void Gun::kick() {
    currentRecoil = std::min(currentRecoil + maxRecoil, maxRecoil);
    const float sideways = Random::range(-maxRecoil, currentRecoil);
    const float upwards = Random::range(-maxRecoil, currentRecoil);
    const float tilt = Random::range(-maxRecoil, currentRecoil);
    // Taken from the gun's own rotation, so the kick follows its sideways and upward directions
    // even when it is turned.
    const Vec3 right = object().localRotation() * axis::right;
    const Vec3 up = object().localRotation() * axis::up;
    object().setLocalPosition(object().localPosition() - (right * sideways + up * upwards));
    object().setLocalRotation(object().localRotation() * maths::euler(tilt * kKickTilt, 0, 0));
}

void Gun::easeRecoil() {
    currentRecoil = std::clamp(currentRecoil - Time::delta() * decreaseSpeed, 0.0f, maxRecoil);
}

void Gun::flash() {
    for (const auto& flash : muzzleFlashes) flash->play();
}

void Gun::startReload() {
    // A speed-up of 0.5 plays both clips at 1.5 times their speed, which also brings the clip's
    // closing call sooner.
    handAnimator->speed = gunAnimator->speed = 1 + reloadSpeedUp;
    AudioController::instance->playOneShot("reload");
    setBoth("Reload", true);
    // The screen shows that the magazine is being filled.
    refreshCount();
}

void Gun::finishReload() {
    bulletsLeft = magazine();
    isReloading = false;
    // Back to normal, so that the upgrade quickens the reload clip alone.
    handAnimator->speed = gunAnimator->speed = 1;
    setBoth("Reload", false);
    refreshCount();
}

void Gun::setBoth(std::string_view name, bool value) {
    handAnimator->setBool(name, value);
    gunAnimator->setBool(name, value);
}

void ReloadEvent::finishReload() {
    PathShooterGame::instance->player->gun->finishReload();
}

}  // namespace funfair::path_shooter
