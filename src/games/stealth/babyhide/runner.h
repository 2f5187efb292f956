#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::babyhide {

class PlayerManager;
class GameController;

/// A runner: it wanders between the map's points, turns away from the ones that lie towards the baby, freezes in
/// fright when the baby comes close to its face, and is caught by the baby's hand.
class Runner : public Component {
public:
    static constexpr float kArrived = 0.5f;
    /// Within this angle of the baby, a runner facing it freezes and a wander point is given up.
    static constexpr float kFacingDegrees = 60;
    static constexpr float kRemoveSeconds = 5;
    /// By then a caught runner has tumbled, fallen and burst, and it shrinks away, so that it does not lie across the
    /// view of a baby who walks on for the rest of the time before it is removed.
    static constexpr float kGoneSeconds = 0.9f;
    static constexpr float kShrinkSeconds = 0.4f;
    /// Landed, it shrinks to this share of its size as it lies there, so that a grey toy at full size is not taken for
    /// something in the way, nor for one still in play.
    static constexpr float kFallenShare = 0.6f;
    static constexpr float kFallenShrinkSeconds = 0.25f;
    /// A baby who walks on up to a fallen toy would have it across the whole view, under its eye: nearer than this it
    /// shrinks away at once.
    static constexpr float kFallenClearance = 2.2f;
    /// So near, the toy is drawn faint, see-through, across the whole view: it is gone in a moment.
    static constexpr float kNearShrinkSeconds = 0.15f;
    /// The share of its size that the burst of stars keeps when it comes that near the baby's eye.
    static constexpr float kNearBurstShare = 0.4f;
    /// Struck nearer the eye than this, the toy would cover the view: it neither swells nor falls there, but is gone.
    static constexpr float kEyeClearance = 0.9f;
    /// At the catch the toy swells for a moment as it is struck, so that the catch shows at once, before its fall.
    static constexpr float kStruckSwell = 0.2f;
    static constexpr float kStruckSeconds = 0.25f;
    static constexpr float kFallFade = 0.1f;
    /// At the catch its fur turns this grey, at once, and stays so until it shrinks away, so that a caught toy never
    /// passes for one still in play beside it. The face keeps its colours.
    static constexpr float kCaughtGreyShare = 0.8f;
    /// How far, and for how long, the swipe sends a caught toy tumbling back from the baby: faster than the baby walks,
    /// so that a baby who walks on after the catch does not have the toy land under its eye.
    static constexpr float kKnockBack = 2.6f;
    static constexpr float kKnockBackSeconds = 0.35f;
    static constexpr float kKnockBackHeight = 0.5f;
    /// How far to the side the swipe sends it, for each unit that it sends it back.
    static constexpr float kKnockAside = 0.6f;
    /// How far short of a wall on its way a knocked-back toy lands, and at what height the way is looked along.
    static constexpr float kLandingClearance = 0.5f;
    static constexpr float kKnockBackRayHeight = 0.4f;
    /// How far and how fast a frozen toy shivers, and how its fright mark beats, so that the freeze reads at a glance.
    static constexpr float kShiver = 0.035f;
    static constexpr float kShiverRate = 55;
    static constexpr float kMarkBeat = 0.15f;
    static constexpr float kMarkBeatRate = 9;
    /// A fright mark stays up at least this long, though the toy comes free sooner as the baby backs off, so that it
    /// is read rather than glimpsed.
    static constexpr float kMarkLeastSeconds = 1.2f;
    /// Walked up to, the fright mark stays over the head and grows smaller, so that its top stays under the top of
    /// the view rather than being cut off: its top stands this far over its foot at full size, and this far under
    /// the top. Only as small as it goes does it come down, no lower than this over the feet.
    static constexpr float kMarkTall = 0.86f;
    static constexpr float kMarkHeadroom = 0.16f;
    static constexpr float kMarkLowest = 0.95f;
    static constexpr float kMarkLeast = 0.37f;
    /// Beneath the clock or the counter, it shrinks by steps, then comes down by steps as far as the toy's middle,
    /// and keeps this far clear of them, in virtual pixels.
    static constexpr float kMarkShrinkStep = 0.05f;
    static constexpr float kMarkDropStep = 0.05f;
    static constexpr float kMarkFloor = 0.5f;
    static constexpr float kMarkHudMargin = 12;
    /// From far off, the fright mark's foot stands at least this far over the top of the toy's look, hat or ears.
    static constexpr float kMarkOverTop = 0.08f;
    /// A caught toy, swelling and tumbling back from the baby's arm's length, stands no taller in the view than this
    /// share of its height, so that it never hides the toys and the signs beyond it. How tall a toy stands, its ears or
    /// hat included, at its own size, and where its middle is.
    static constexpr float kCaughtMostOfView = 0.24f;
    static constexpr float kFigureTall = 2.2f;
    static constexpr float kFigureMiddle = 0.8f;
    /// The ring of stars over a caught toy stands no wider in the view than this share of its height, and how wide it
    /// is at its own size: toppled a step or two off, or walked up to, it filled the middle of the view.
    static constexpr float kDazedMostOfView = 0.14f;
    static constexpr float kDazedWide = 1.45f;
    /// The tick over a caught toy stands no taller in the view than this share of its height: over a toy caught at
    /// arm's length it filled a quarter of the view.
    static constexpr float kTickMostOfView = 0.07f;

    std::vector<Ref<Object>> wanderPoints;
    /// Of the runner's looks; one is shown. The first and the last are girls.
    std::vector<Ref<Animator>> animators;
    float speed = 3;
    Ref<Animator> animator;
    Ref<NavAgent> agent;
    float viewReach = 8;
    float scareReach = 3;
    std::vector<Ref<ParticleSystem>> deathEffects;
    Ref<ParticleSystem> deathEffect;
    /// A ring of stars that circles over a caught toy from the catch until it shrinks away.
    Ref<ParticleSystem> dazedStars;
    /// Its size, which the view shrinks when it comes close.
    float dazedStarsScale = 1;
    /// The tick's side at its own size.
    float caughtTickSize = 0;
    Ref<Object> target;
    Ref<PlayerManager> player;
    /// Shown over its head while it is frozen in fright.
    Ref<Object> frightMark;
    /// Shown over it once it is caught, until it is gone: the counter's tick, so that a caught toy lying dazed is not
    /// taken for one still to catch.
    Ref<Object> caughtTick;
    /// Holds the looks: what keeps a caught toy small enough in the view, apart from its swell and its shrinking.
    Ref<Object> body;
    /// The look that the map dealt it from a shuffled deck, so that the toys of a map, and their faces in the counter,
    /// differ while there are looks enough; below 0, one drawn at random.
    int dealtLook = -1;
    /// Frozen in fright.
    bool isScared = false;
    bool isDead = false;

    void pickLook();
    void watchBaby();
    /// Caught: it falls, and the count of runners drops. Only while the game is played.
    void die();
    /// The look that is shown.
    int variant() const { return variant_; }

private:
    void onFirstFrame() override;
    void onFrame() override;
    /// After the swell and the shrinking of the frame: a caught toy is held to `kCaughtMostOfView`, its ring of stars
    /// to `kDazedMostOfView` and its tick to `kTickMostOfView`.
    void onLateFrame() override;
    void think();
    /// A frozen toy shivers under its fright mark; a free or a caught one stands still and shows none.
    void showFright();
    /// Over the cap, beating by `beat`: for a baby up close, smaller, so that it stays over the head and under the top
    /// of the view, and lower only once it is as small as it goes.
    void placeFrightMark(float beat);
    /// The largest share of its size, up to `size`, and then the highest that it can stand, up to `height`, at which
    /// the fright mark lies clear of the clock and the counter, beating by `beat`.
    std::pair<float, float> clearOfHud(const Camera& eye, float size, float height, float beat) const;
    /// How high over the feet the shown look's top stands, as drawn.
    float lookTop() const;
    /// Where the fright mark stands when the baby is far off, over its cap.
    float markHeight_ = 0;
    /// How long the toy has stood frozen, and how long its fright mark still stays up once it is free again.
    float frozenSeconds_ = 0;
    float markLingers_ = 0;
    void onTriggerEnter(Collider& other) override;
    void pickTarget();
    void knockBack();
    /// How far the swipe sends it along `way`: its full distance, or less where something solid stands in the way.
    float knockBackReach(Vec3 way) const;
    void shrinkAway(float seconds);
    /// Within `kFallenClearance` of the baby, where a fallen toy would lie across its view.
    bool isNearBaby() const;
    /// Within `kEyeClearance` of the baby's eye, as seen from above.
    bool isAtTheEye() const;

    Ref<GameController> game_;
    int variant_ = 0;
    /// Knocked back to where it falls, out of the baby's reach.
    bool hasLanded_ = false;
    bool isShrinking_ = false;
};

}  // namespace funfair::babyhide
