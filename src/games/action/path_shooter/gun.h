#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "games/action/path_shooter/bullet.h"

namespace funfair::path_shooter {

class Player;

enum class GunStyle { SingleShot, Automatic };

/// The foam blaster in the player_'s hands.
class Gun : public Component {
public:
    GunStyle style = GunStyle::Automatic;
    /// Copied into each shot. None, and the gun does not fire.
    std::optional<BulletSettings> bullet;
    Ref<Object> muzzle;
    Ref<Animator> handAnimator, gunAnimator;
    Ref<Animator> crosshairAnimator;
    /// The magazine, before its upgrade.
    float magazineSize = 30;
    /// Despite its name, the seconds between two shots.
    float shotInterval = 0.1f;
    std::vector<Ref<ParticleSystem>> muzzleFlashes;
    float maxRecoil = 0.02f, decreaseSpeed = 2, recoilSpeed = 10;

    bool isReloading = false;
    float nextShotLeft = 0;
    int bulletsLeft = 0;
    /// What the magazine, reload and fire-rate upgrades add.
    float extraBullets = 0, reloadSpeedUp = 0, intervalCut = 0;
    float currentRecoil = 0;

    void initialize(Player& owner);
    /// Takes the rest pose and fills the magazine.
    void setInfo();
    void shoot();
    void startReload();
    /// The end of the reload: the magazine is full again.
    void finishReload();
    void flash();
    void easeRecoil();
    int magazine() const { return static_cast<int>(magazineSize + extraBullets); }

private:
    void onFrame() override;
    void kick();
    void refreshCount() const;
    void setBoth(std::string_view name, bool value);

    Ref<Player> player_;
    Vec3 restPosition_{0};
    Quat restRotation_{};
};

/// On the hands: their reload clip calls this at its end.
class ReloadEvent : public Component {
public:
    void finishReload();
};

}  // namespace funfair::path_shooter
