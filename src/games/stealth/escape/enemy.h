#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "games/stealth/escape/field_of_view.h"
#include "prelude/prelude.h"

namespace funfair::Escape {

class PlayerController;

enum class TypeEnemies { Idle, Chase };

/// A guard: it patrols or stands, fills its gauge while it sees the player, then chases and strikes. A bite kills it.
class Enemy : public Component {
public:
    /// The gauge is full at this.
    static constexpr float kFullGauge = 10;

    TypeEnemies typeEnemies = TypeEnemies::Chase;
    /// Patrol waypoints, in world positions, visited in turn.
    std::vector<Vec3> posMoves;
    /// One is put on at random; the first five are ranged guards.
    std::vector<Template> characters;
    /// Shows the view cone; hidden at the death.
    Ref<Object> awareRegion;
    Ref<Object> deathObj;
    Ref<PlayerController> target;
    Ref<Animator> animator;
    /// Of the patrol; the chase runs five times as fast.
    float speed = 1;
    bool isDie = false;
    /// Seconds of sight before the chase.
    float timeShoot = 1;
    /// Half the opening of the view cone, in degrees.
    float angleView = 40;
    float maxDistance = 10;
    int nextPosIndex = 0;
    float distance = 0;
    /// The bearing of the player, in [0, 360).
    float angles = 0;
    /// Left of the gauge; negative once it has run out.
    float m_timeShoot = 0;
    /// 0 standing, 1 walking, 2 running.
    float moveAmount = 0;
    /// The gauge, a fan whose reach follows `drawLimit`.
    Ref<HFP::HFP_FieldOfView> fillImage;
    /// How full the gauge is, from 0 to kFullGauge.
    float drawLimit = 0;
    Ref<ParticleSystem> hit;
    LayerMask wallLayer;
    bool checkWall = false;
    bool isDetected = false;
    bool isChasing = false;
    /// A ranged guard, which strikes from further off.
    bool cam = false;

    void Shoot();
    void CheckTarget();
    void Movement();
    void NextPosition();
    void GoDie();
    void SetActiveAnim();
    void TargetDie();
    /// Whether a bearing lies strictly inside the cone of a guard of this yaw.
    static bool isInCone(float bearing, float yaw, float halfAngle);
    float strikeRange() const { return cam ? 7.0f : 2.0f; }

private:
    void onFirstFrame() override;
    void onFrame() override;
    Routine IE_Running();
    Routine strike();
    void setDrawLimit(float value);

    Ref<Object> model_;
    Task running_, striking_;
    Tween turning_;
};

}  // namespace funfair::Escape
