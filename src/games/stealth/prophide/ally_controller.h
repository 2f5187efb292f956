#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

class ItemController;
class JumpCollider;
class LevelController;
class ZoneCollider;

/// An ally: it turns into an item, walks through a few decoy zones to its target zone and settles there. Whether it is
/// safe is decided when its zone is chosen.
class AllyController : public Component {
public:
    static constexpr float kRushSpeed = 50;

    /// Well hidden.
    bool isInZone = false;
    int itemId = 0;
    /// Of the character model, whose object it is.
    Ref<Animator> animator;
    Ref<NavAgent> agent;
    Ref<ItemController> itemModel;
    Ref<ParticleSystem> smokeEffect;
    Vec3 destination{0};
    /// Decoys, visited on the way.
    std::vector<Vec3> decoyPoints;
    Ref<ZoneCollider> currentZone;
    int decoysVisited = 0;
    float distanceToDecoy = 0;
    bool isSettled = false;
    bool isDone = false;
    bool isActive = false;
    Vec3 settlePoint{0};
    /// The look of a hidden item: the item's own colours under this.
    Material hiddenLook;
    Ref<ParticleSystem> trail;
    Ref<LevelController> levelController;
    /// Zones still free for this ally.
    std::vector<int> zoneChoices;

    void initialize(LevelController& level);
    void walkToSpawn(Vec3 point) { run(moveTo(point)); }
    void becomeItem(int chosenItem);
    void chooseZone(bool isHide);
    void rush() { agent->speed = kRushSpeed; }
    /// Freezes as its item where it stands.
    void freeze();
    /// Grabbed by the boss.
    void die();
    /// Whether it stands over the player's toy, or the player walking, on the screen: on the player's spot or between
    /// it and the camera. It is then drawn at `kFaintAlpha`.
    bool isOverThePlayer() const;
    static constexpr float kFaintAlpha = 0.3f;
    /// Nearer the player than this, in world units, it counts as on the player's spot wherever the camera is.
    static constexpr float kCrowdedAt = 1.5f;

private:
    static constexpr float kFadePerSecond = 8;
    float shownAlpha_ = 1;
    void onFrame() override;
    void onLateFrame() override;
    void onTriggerEnter(Collider& other) override;
    Routine moveTo(Vec3 point);
    Routine jump(Ref<JumpCollider> jump);
    void settleDown();
    void becomeHidden();
    void showItem(bool item);
    void setAgent(bool on);

    Tween walk_;
};

}  // namespace funfair::prophide
