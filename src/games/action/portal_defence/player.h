#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::portal_defence {

class Portal;
class PortalGameManager;
class Tutorial;

/// The player has no weapon: each tap on a floor or a wall puts the next portal of its pair there. Between waves it
/// runs to the next position; an enemy that reaches it ends the level.
class Player : public Component {
public:
    /// The length of a tap's ray.
    static constexpr float kReach = 100;
    /// The side of the box around a tutorial's target in which a tap counts.
    static constexpr float kLockBox = 1.75f;

    Ref<Animator> animator;
    /// Taps are rays from it.
    Ref<Camera> playerCamera;
    /// The surfaces that take a portal.
    LayerMask surfaceLayers;
    std::vector<Ref<Portal>> portals;
    /// The portal that the next tap places.
    int portalIndex = 0;
    float speed = 5;
    bool hasPath = false;
    std::vector<Ref<Object>> path;
    int pathIndex = 0;
    Callback<> onComplete;
    bool isActive = false;
    Ref<Tutorial> currentTutorial;
    /// While set, only a tap near it counts, and it snaps onto it.
    Ref<Object> lockTarget;
    /// Hidden at death.
    Ref<Object> hand;

    void initialize(PortalGameManager& gameManager);
    /// Runs through `points`, switching both portals off, then turns along the last and calls `complete`.
    void movePath(std::vector<Ref<Object>> points, Callback<> complete);
    void die();
    void lockOnto(Tutorial& tutorial, Object& target);
    void releaseTarget() { lockTarget = {}; }

private:
    static constexpr float kSurfaceGap = 0.05f;
    static constexpr float kTurnShare = 0.1f;
    static constexpr float kFinalTurnSeconds = 0.6f;
    static constexpr float kAttackFade = 0.1f;
    static constexpr float kDieSoundDelay = 0.5f;

    void onFrame() override;
    void tap(Vec2 point);
    void lockedTap(Vec2 point);
    void place(Portal& portal, Vec3 point, Vec3 normal, bool on);
    void runPath();

    bool isDead_ = false;
};

}  // namespace funfair::portal_defence
