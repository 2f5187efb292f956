#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/action/path_shooter/enemy_body.h"
#include "games/action/path_shooter/shrinking_bar.h"

namespace funfair::path_shooter {

class Player;
class LevelLoader;

/// An enemy's kind: how it moves and what it does when it reaches the player. On a wave, `All` allows any kind.
enum class EnemyKind { All, Air, Ground };

/// A toy that runs at the player. Created hidden with its level, shown when its sub-wave comes, broken by shots.
class Enemy : public Component {
public:
    /// Within this the player is sent along the wave's shooting path.
    static constexpr float kShootingPathReach = 27;
    /// Within this the player is caught.
    static constexpr float kKillReach = 10;

    EnemyKind kind = EnemyKind::All;
    Ref<EnemyBody> body;
    float speed = 4;
    float hp = 50;
    int gold = 3;
    Ref<ShrinkingBar> healthBar;
    Ref<ParticleSystem> explosionFx, spawnFx;
    /// None for those that launch nothing.
    Template rocketTemplate;
    Ref<Object> rocketHolder;
    Ref<AudioSource> scream;

    Ref<CharacterController> characterController;
    Ref<Player> target;
    bool isAwake = false;
    float health = 0;
    /// The strength factor of the wave's size entry.
    float size = 1;
    Event<> onDeath;

    /// Scales it by the level counter and hides it.
    void initialize(LevelLoader& levelManager);
    /// Makes it `factor` times as strong, and richer if the factor is above 1.
    void scaleHealth(float factor);
    /// Stands it on the ground below, if there is some within reach, and sets it running.
    void activate();
    void takeDamage(float damage, Vec3 dir);
    void die();
    void clear() { body->clearPieces(); }
    void fireRocket();
    void explodeSomewhere();
    void setTrigger(bool isTrigger);
    /// Where shots aim: the middle of its body.
    Vec3 centre() const;

private:
    static constexpr float kGroundProbe = 2;

    void onFrame() override;
    void onFinish();
    void catchPlayer();
    void approach();

    Ref<LevelLoader> levelManager_;
};

}  // namespace funfair::path_shooter
