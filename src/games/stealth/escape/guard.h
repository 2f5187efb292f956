#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "games/stealth/escape/view_cone.h"
#include "prelude/prelude.h"

namespace funfair::escape {

class PlayerController;

enum class GuardMode { Idle, Chase };

/// A guard: it patrols or stands, fills its gauge while it sees the player, then chases and strikes. A bite kills it.
class Guard : public Component {
public:
    /// The gauge is full at this.
    static constexpr float kFullGauge = 10;

    GuardMode mode = GuardMode::Chase;
    /// Patrol waypoints, in world positions, visited in turn.
    std::vector<Vec3> patrol;
    /// One is put on at random; the first five are ranged guards.
    std::vector<Template> looks;
    /// Shows the view cone; hidden at the death.
    Ref<Object> awareRegion;
    /// A ring on the floor round the guard, of unit radius until its first frame sizes it to the player's bite: a
    /// player whose feet come inside it bites the guard, from any side. Shown while the guard can be bitten.
    Ref<Object> biteRing;
    /// The patrol drawn on the floor, in the guard's colour; hidden at the death.
    Ref<Object> route;
    /// Red rings on the floor round the guard, "Ranged" and "Melee", each as far out as that kind strikes from: the
    /// guard's own shows while its gauge fills on the player or it gives chase.
    Ref<Object> strikeReach;
    Ref<Object> deathMark;
    Ref<PlayerController> target;
    Ref<Animator> animator;
    /// Of the patrol; the chase runs five times as fast.
    float speed = 1;
    bool isDead = false;
    /// Seconds of sight before the chase.
    float aimSeconds = 1;
    /// Half the opening of the view cone, in degrees.
    float viewAngle = 40;
    float maxDistance = 10;
    int nextPoint = 0;
    float distance = 0;
    /// The bearing of the player, in [0, 360).
    float bearing = 0;
    /// Left of the gauge; negative once it has run out.
    float aimLeft = 0;
    /// 0 standing, 1 walking, 2 running.
    float pace = 0;
    /// The cone's own fan, which reddens from the first frame that it sees the player as the gauge fills, so that the
    /// whole cone and not only the red creeping out over it says the player is being seen.
    Ref<MeshRenderer> coneRenderer;
    /// The same fan drawn faintly over what hides it from the camera; it reddens with the cone.
    Ref<MeshRenderer> coneThroughRenderer;
    /// The cone's tint while it sees the player: from the first frame of sight, and when the gauge is full.
    static constexpr Colour kSeenTint = Colour::hex(0xff9080);
    static constexpr Colour kCaughtTint = Colour::hex(0xff3a2a);
    /// The gauge, a fan whose reach follows `gauge`.
    Ref<escape::ViewCone> viewCone;
    /// How full the gauge is, from 0 to kFullGauge.
    float gauge = 0;
    Ref<ParticleSystem> hit;
    /// A ranged guard's shot: a tube one unit long along +z, in world space, that runs from its blaster to the player
    /// through the strike, thin while it aims and bold when it fires, so that a catch from seven units off is seen.
    Ref<Object> shot;
    /// Goes off at the guard as the shot is fired.
    Ref<ParticleSystem> shotFlash;
    /// The outline of the cone as it will point once the guard turns at the end of its walk, along the floor in world
    /// space: shown over the last moments of each walk, so that the sweep of the turn is seen coming.
    Ref<Object> turnTell;
    /// A faint fill of that outline, as far as the cone will see, which pulses and grows as the turn nears: an outline
    /// alone, in thin strokes, was lost against the floor and the cone.
    Ref<MeshRenderer> turnTellFill;
    /// The outline's edge, in the cone's own colour, which beats with the fill.
    Ref<MeshRenderer> turnTellEdge;
    /// An arrow round the guard's feet of the way it will turn, drawn for a turn from its left: mirrored for one from
    /// its right.
    Ref<Object> turnTellArrow;
    /// How long before it reaches a turn the outline shows.
    static constexpr float kTurnLead = 0.8f;
    LayerMask wallLayer;
    bool isWallBetween = false;
    bool isDetected = false;
    bool isChasing = false;
    /// A ranged guard, which strikes from further off.
    bool isRanged = false;

    void aim();
    void lookForTarget();
    void patrolStep();
    void advancePoint();
    void die();
    void hideModel();
    void catchTarget();
    /// Whether a bearing lies strictly inside the cone of a guard of this yaw.
    static bool isInCone(float bearing, float yaw, float halfAngle);
    /// How near, over the floor, a chasing guard of each kind comes to the player before it strikes.
    static constexpr float kRangedStrike = 7;
    static constexpr float kMeleeStrike = 2;
    float strikeRange() const { return isRanged ? kRangedStrike : kMeleeStrike; }
    /// The figure as drawn: it shows on through the fall of a bitten guard, until it is hidden.
    const Ref<Object>& model() const { return model_; }

private:
    void onFirstFrame() override;
    void onFrame() override;
    /// Shows the outline of the cone turned the next way while the guard nears the end of its walk.
    void tellOfTurn();
    Routine keepRunning();
    Routine strike();
    void setDrawLimit(float value);
    /// Reddens the cone as far as the gauge has filled while the guard sees the player or chases.
    void tintCone();
    /// Points the shot from the blaster to the player, as wide as `width` of its full width.
    void aimShot(float width);

    Ref<Object> model_;
    Colour coneCalm_ = colours::white;
    Task running_, striking_;
    Tween turning_;
    /// The yaw that `turning_` turns to.
    float turningTo_ = 0;
    /// How long the outline of the coming turn has shown.
    float toldTurnFor_ = 0;
};

}  // namespace funfair::escape
