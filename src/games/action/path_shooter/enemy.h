#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/action/path_shooter/animator_handle.h"
#include "games/action/path_shooter/sprite_bar.h"

namespace funfair::VanTorTab {

class VT_Player;
class VantorTabLevelManager;

/// An enemy's kind: how it moves and what it does when it reaches the player. On a wave, `All` allows any kind.
enum class TypeEnemy { All, Air, Ground };

/// A toy that runs at the player. Created hidden with its level, shown when its sub-wave comes, broken by shots.
class VantorTabEnemy : public Component {
public:
    /// Within this the player is sent along the wave's shooting path.
    static constexpr float kShootingPathReach = 27;
    /// Within this the player is caught.
    static constexpr float kKillReach = 10;

    TypeEnemy typeEnemy = TypeEnemy::All;
    Ref<VantorTabAnimatorHandle> animatorHandle;
    float speed = 4;
    float hp = 50;
    int gold = 3;
    Ref<SpriteBar> hpBar;
    Ref<ParticleSystem> bomFx, spawnFX;
    /// None for those that launch nothing.
    Template rocketPrf;
    Ref<Object> RocketHolder;
    Ref<AudioSource> screamSFX;

    Ref<CharacterController> characterController;
    Ref<VT_Player> target;
    bool isActive = false;
    float currentHp = 0;
    /// The strength factor of the wave's size entry.
    float size = 1;
    Event<> onEnemyDie;

    /// Scales it by the level counter and hides it.
    void initialize(VantorTabLevelManager& levelManager);
    /// Makes it `factor` times as strong, and richer if the factor is above 1.
    void SetHPSize(float factor);
    /// Stands it on the ground below, if there is some within reach, and sets it running.
    void activate();
    void Damge(float damge, Vec3 dir);
    void Death();
    void clear() { animatorHandle->ClearFracture(); }
    void SpawnRocket();
    void RandomBom();
    void SetCollider(bool isTrigger);
    /// Where shots aim: the middle of its body.
    Vec3 centre() const;

private:
    static constexpr float kGroundProbe = 2;

    void onFrame() override;
    void onFinish();
    void catchPlayer();
    void approach();

    Ref<VantorTabLevelManager> levelManager_;
};

}  // namespace funfair::VanTorTab
