#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "prelude/prelude.h"

namespace funfair::brawler {

class BulletController;
class PlayerController;

/// A gun's template is "Weapon/" followed by its mode's name.
enum class GunMode {
    Pistol,
    Aka,
    Aka47,
    Sniper,
    Gattling,
    Shotgun,
    AG_043,
    Bennelli,
    Circle,
    GunKnife,
    Laze,
    Poison,
    Shotgun2,
    PoisonPlayer,
    Rectangle,
    Shorty,
    ChickLow,
    Count
};

std::string_view nameOf(GunMode mode);
/// The resource path of a gun's template.
std::string weaponPath(GunMode mode);
/// What the shop's index 0 to 12 equips; none for any other.
std::optional<GunMode> modeOfShopIndex(int index);

/// A template that the pool hands out by its name, which no other pooled template shares.
struct Pooled {
    std::string name;
    Template build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Fires volleys of pooled projectiles, one from each spawn point.
class Gun : public Component {
public:
    float damage = 1;
    float speedBullet = 20;
    /// Seconds between two volleys.
    float fireRate = 0.1f;
    Pooled bulletPrefab;
    /// What `ShotAddForce` lobs, when the gun has one.
    Pooled bulletAddForcePrefab;
    std::vector<Ref<ParticleSystem>> muzzleflash;
    /// Their number and yaw make the pattern: one or two fire along their own yaw, three or more converge on a target.
    std::vector<Ref<Object>> projectileSpawn;
    AudioClipPtr shotSound;
    /// The owner, set by the holder.
    Ref<Object> playerInit;
    /// Where this gun's shots fly, apart from its owner; set by the holder.
    Layer shotLayer;

    virtual void cancelAttack() {}
    /// One volley from the first points of `rot`, aimed at `target` if the gun has three or more points.
    virtual void shot(std::vector<Ref<Object>> rot, Ref<Object> target);
    /// Lobs one bomb from the first spawn point so that it lands on the player.
    virtual void shotAddForce();
    void stopMuzzle();

protected:
    void playShotEffects();
};

/// The laser: a beam that hurts what it touches every `fireTakeDamage` seconds.
class Aka : public Gun {
public:
    Ref<LineRenderer> lineRenderer;
    float laserRange = 100;
    float fireTakeDamage = 0.05f;
    float currentFireTakeDamage = 0;

    void shot(std::vector<Ref<Object>> rot, Ref<Object> target) override;
    void cancelAttack() override;

private:
    void onFirstFrame() override { currentFireTakeDamage = fireTakeDamage; }
};

class WeaponPlayer;

/// A gun from a pick-up, which gives way to the equipped one after `timeAlive` seconds.
class GunItems : public Gun {
public:
    Ref<WeaponPlayer> weaponController;
    float timeAlive = 15;

    void startCountDown();

private:
    Routine countDown();
    Task countDown_;
};

/// Chooses and holds a character's gun.
class WeaponController : public Component {
public:
    GunMode gunMode = GunMode::Pistol;
};

/// The player's guns: the stored one, or a timed one from a pick-up.
class WeaponPlayer : public WeaponController {
public:
    /// Hand anchors: the first holds a single gun, the second and third a pair of pistols.
    std::vector<Ref<Object>> gun;
    Ref<Gun> primaryGun;
    Ref<PlayerController> player;

    /// Equips the gun of a shop index, 0 to 12. Another index is logged and equips the sniper.
    void loadGun(int index, bool isLoadItems);
    void equipWeapon(GunMode mode, bool isItem);
    void destroyCurrentGun();
};

/// An enemy's gun, equipped once, when it is made.
class WeaponEnemy : public WeaponController {
public:
    Ref<Object> gun;
    Ref<Gun> primaryGun;

    void equipWeapon(GunMode mode);
    /// Hands the gun to its owner.
    virtual void setCurrentGun() {}

protected:
    void onCreate() override { equipWeapon(gunMode); }
};

/// Arms the turret on the same object.
class WeaponShooter : public WeaponEnemy {
    void setCurrentGun() override;
};

/// Arms the roaming shooter on the same object, when a gun was loaded.
class WeaponNovaEnemy : public WeaponEnemy {
    void setCurrentGun() override;
};

}  // namespace funfair::brawler
