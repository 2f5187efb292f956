#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabEnemy;

/// An enemy's kind: how it moves and what it does when it reaches the player. On a wave, `All` allows any kind.
enum class TypeEnemy { All, Air, Ground };

/// The enemy's body, which breaks into loose pieces at its death.
class VantorTabAnimatorHandle : public Component {
public:
    Ref<Object> root;
    /// Pieces with bodies, hidden until the enemy breaks apart. It must not lie below the handle.
    Ref<Object> fractureRoot;
    Ref<VantorTabEnemy> enemy;
    bool isDead = false;

    Animator& animator();
    std::vector<Ref<Rigidbody>>& rigidbodies();
    std::vector<Ref<Collider>>& colliders();

    void Initialize(VantorTabEnemy& owner) { enemy = owner; }
    /// Only the first call acts.
    void TakeDamage(Vec3 pos);
    void EnableFracture(Vec3 pos);
    void ClearFracture();

private:
    static constexpr float kPiecesSeconds = 2;

    Ref<Animator> animator_;
    std::optional<std::vector<Ref<Rigidbody>>> rigidbodies_;
    std::optional<std::vector<Ref<Collider>>> colliders_;
};

/// A hit-point bar whose trailing part catches up in steps.
class SpriteBar : public Component {
public:
    Ref<Object> fillbar, shrinkBar;
    float shrinkTime = 0.05f;

    void UpdateBar(float normalizeAmount);
    void Deactive() { object().setActive(false); }

private:
    void onFrame() override;
    static void setWidth(Object& bar, float fraction);

    float shrinkTimer = 0;
};

/// A foam rocket that an air enemy looses at the player.
class Rocket : public Component {
public:
    float speed = 50;
    Ref<Object> rocket;
    Ref<VantorTabEnemy> enemy;
    Ref<ParticleSystem> bomVfx;
    bool active = false;

    void Bum();

private:
    static constexpr float kLingerSeconds = 1.5f;

    void onPhysicsStep() override;
};

}  // namespace funfair::VanTorTab
