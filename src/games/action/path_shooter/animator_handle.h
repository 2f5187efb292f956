#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabEnemy;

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

}  // namespace funfair::VanTorTab
