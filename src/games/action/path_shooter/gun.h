#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VT_Player;

enum class GunStyles { nonautomatic, automatic };

/// What every shot of a gun is. The damage upgrade writes it, so later shots carry the bonus.
struct BulletSettings {
    float maxDistance = 1000000;
    float damge = 10;
    /// Added by the damage upgrade.
    float damgeBouns = 0;
    /// Left where a shot strikes the ground.
    Template decalHitWall;
    float floatInfrontOfWall = 0.05f;
    /// Shown where a shot strikes an enemy.
    Template bloodEffect;
    LayerMask ignoreLayer;
};

/// A hit-scan shot: it looks along its forward line each frame until it hits something, for a tenth of a second.
class BulletScrpit : public Component {
public:
    static constexpr float kLifeSeconds = 0.1f;

    explicit BulletScrpit(BulletSettings settings) : settings(std::move(settings)) {}

    BulletSettings settings;

private:
    void onCreate() override { object().destroy(kLifeSeconds); }
    void onFrame() override;
    /// Where the effects go, so that they leave with the game.
    Object& effectsParent() const;
};

/// Removes its object a moment after it appears: for short-lived marks and bursts.
class DestroyAfterTimeParticle : public Component {
public:
    float timeToDestroy = 0.8f;

private:
    void onCreate() override { object().destroy(timeToDestroy); }
};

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

    void Initialize(VT_Player& owner);
    /// Takes the rest pose and fills the magazine.
    void SetInfo();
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
