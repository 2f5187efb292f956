#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "prelude/prelude.h"

namespace funfair::HN {

class ItemController;
class JumpCollider;
class LevelController;
class ZoneCollider;

/// An ally: it turns into an item, walks through a few decoy zones to its target zone and settles there. Whether it is
/// safe is decided when its zone is chosen.
class EnemyController : public Component {
public:
    static constexpr float kRushSpeed = 50;

    /// Well hidden.
    bool isZone = false;
    int IdItem = 0;
    /// Of the character model, whose object it is.
    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    Ref<ItemController> itemController;
    Ref<ParticleSystem> fx_Smoke;
    Vec3 posMove{0};
    /// Decoys, visited on the way.
    std::vector<Vec3> listModeTut;
    Ref<ZoneCollider> zoneCollider;
    int idTut = 0;
    float disMove = 0;
    bool isStopGround = false;
    bool isEnd = false;
    bool isActive = false;
    Vec3 posEnd{0};
    /// The look of a hidden item: the item's own colours under this.
    Material matTut;
    Ref<ParticleSystem> fxMove;
    Ref<LevelController> levelController;
    /// Zones still free for this ally.
    std::vector<int> idZone;

    void initialize(LevelController& level);
    void MoveStart(Vec3 point) { run(moveTo(point)); }
    void ChangerItem(int idItem);
    void checkHide(bool isHide);
    void speedMove() { navMeshAgent->speed = kRushSpeed; }
    /// Freezes as its item where it stands.
    void CloseAction();
    /// Grabbed by the boss.
    void enemyDie();

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    Routine moveTo(Vec3 point);
    Routine jump(Ref<JumpCollider> jump);
    void moveEnd();
    void actionEnd();
    void showItem(bool item);
    void setAgent(bool on);

    Tween walk_;
};

}  // namespace funfair::HN
