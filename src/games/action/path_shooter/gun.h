#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "games/action/path_shooter/bullet_scrpit.h"

namespace funfair::VanTorTab {

class VT_Player;

enum class GunStyles { nonautomatic, automatic };

/// The foam blaster in the player's hands.
class GunScript : public Component {
public:
    GunStyles currentStyle = GunStyles::automatic;
    /// Copied into each shot. None, and the gun does not fire.
    std::optional<BulletSettings> bullet;
    Ref<Object> bulletSpawnPlace;
    Ref<Animator> handAnimator, gunAnimator;
    Ref<Animator> pointAtkAnimator;
    /// The magazine, before its upgrade.
    float bulletsIHave = 30;
    /// Despite its name, the seconds between two shots.
    float roundsPerSecond = 0.1f;
    std::vector<Ref<ParticleSystem>> muzzelFlash;
    float maxRecoil = 0.02f, decreaseSpeed = 2, recoilSpeed = 10;

    bool reloading = false;
    float waitTillNextFire = 0;
    int bulletsInTheGun = 0;
    /// What the magazine, reload and fire-rate upgrades add.
    float bulletPlus = 0, reloadTimePlus = 0, reduceTime = 0;
    float currentRecoil = 0;

    void initialize(VT_Player& owner);
    /// Takes the rest pose and fills the magazine.
    void setInfo();
    void ShootMethod();
    void Reload_Animation();
    /// The end of the reload: the magazine is full again.
    void LastReload();
    void PlayMuzzle();
    void DecreaseRecoil();
    int magazine() const { return static_cast<int>(bulletsIHave + bulletPlus); }

private:
    void onFrame() override;
    void kick();
    void refreshCount() const;
    void setBoth(std::string_view name, bool value);

    Ref<VT_Player> player;
    Vec3 restPosition{0};
    Quat restRotation{};
};

/// On the hands: their reload clip calls this at its end.
class Animator_Envent : public Component {
public:
    void LastReload();
};

}  // namespace funfair::VanTorTab
