#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "games/brawler/character.h"
#include "games/brawler/weapons.h"
#include "shell/util/sole_instance.h"

namespace funfair::brawler {

enum class GameMode { Normal, Tutorial, Collection, Boss };

/// The root of a map: it gathers the enemies whose deaths win the level, and places the map's billboard.
class MapController : public Component {
public:
    /// Its direct children are the map's enemies.
    Ref<Object> transGetChildEnemy;
    std::vector<Ref<EnemyController>> listEnemies;
    GameMode gameMode = GameMode::Normal;
    Ref<Object> posAdmix;

private:
    void onFirstFrame() override;
};

/// The exit door: it blocks the way until the map is cleared, then swings open.
class LockDoor : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<LockDoor> instance;

    /// The yaw it swings to.
    float angleDoor = 100;
    /// The share of the way that it turns in each frame.
    float smooth = 0.08f;
    Ref<Collider> boxCollider;
    Ref<Object> hinge;
    bool isLock = false;

    void unlock();
    void unlockDoorKey();

private:
    void onFrame() override {
        if (isLock) unlockDoorKey();
    }
};

/// The lift behind the exit door, which ends the level.
class ElevatorController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<ElevatorController> instance;

    Ref<Animator> animator;
};

/// A door that closes behind the player.
class DoorAnim : public Component {
public:
    Ref<Animator> animator;
    bool isTrigger = false;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A canister that bursts when shot, harming nobody.
class GasController : public Component {
public:
    Ref<ParticleSystem> explosion;
    Ref<Collider> col;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A suitcase that springs open when the player walks into it, and pays out a burst of coins.
class ValiController : public Component {
public:
    Ref<Object> pivotFadeOn;
    Ref<Object> content;
    bool openVali = false;
    /// Played when it opens.
    Pooled coinBurst;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::brawler
