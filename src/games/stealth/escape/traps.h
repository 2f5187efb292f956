#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

// The movers of the traps. They only move things: a trap kills because its deadly part is tagged "trap".
namespace funfair::escape {

/// On the root of each trap: what it is called, so that a loss to it says which it was.
class TrapName : public Component {
public:
    /// As a loss names it: "THE SLIDING BOX".
    std::string name;
    /// What the lose panel advises after a loss to it: how to get by this kind of trap.
    std::string advice;
};

/// Over the overview and in play, the words that say what one trap is and does, with a leader line down to it. Only
/// one shows at a time, for the trap nearest the player, and it stands where it covers no trap and not the player's
/// way to it.
class TrapTag : public Component {
public:
    /// The trap that it names.
    Ref<Object> trap;
    /// Where its leader ends: over what hurts, as the trap stands at the start.
    Vec3 leaderEnd{0};
    /// About half the width of its words, in the world.
    float halfWidth = 1;
    /// The height of its font, in the world, and how many lines its words take.
    float size = 1;
    int lines = 0;
    /// The side of its trap it last stood on, as an index into the sides it may take; -1 before it is placed.
    int side = -1;
    /// How long it has shown in play; past a few seconds it shows no more, as it has been read by then and only hides
    /// the map.
    float shownInPlay = 0;
};

/// Snaps shut at whatever comes into its trigger.
class BearTrap : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

/// On a trap that bites whatever steps in it, which has no timing of its own to watch: a glowing red rim comes up round
/// all that it bites and its jaws quiver while the player's feet stand at its edge or, at their present walk, would
/// come into its bite within a moment, so that its snap is seen coming in time to stop or turn.
class SnapTell : public Component {
public:
    /// How far ahead, at the player's walk, the tell looks for the bite: more than a person takes to react.
    static constexpr float kLookAhead = 0.7f;
    /// Feet this near its bite are told of however they walk.
    static constexpr float kEdge = 0.5f;
    /// The rim, drawn at the bite's reach.
    Ref<Object> tell;
    /// What quivers of it.
    std::vector<Ref<Object>> jaws;
    /// How far from what bites the feet are bitten: the legs' half width.
    float reach = 0.45f;

    bool isTelling() const { return isTelling_; }

private:
    void onFirstFrame() override;
    void onFrame() override;
    /// Whether feet standing here are bitten.
    bool isBitten(Vec3 feet) const;
    Bounds bite_;
    std::vector<Vec3> jawsAt_;
    Vec3 lastFeet_{0};
    bool hasLastFeet_ = false;
    bool isTelling_ = false;
    float toldFor_ = 0;
};

/// Springs, by its animator, when the player comes into its trigger.
class BearTrapEscape : public Component {
public:
    Ref<Animator> animator;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A boxing glove on a spring that punches out and draws back.
class BoxingGlove : public Component {
public:
    /// Where the glove stands along its mount's x, drawn back and punched out, in the mount's own units.
    static constexpr float kRestX = 0.056f;
    static constexpr float kPunchX = -0.076f;
    Ref<Object> spring, boxing;
    float speed = 0.1f;
    float delay = 1;
    /// The strip it punches along, on the floor: it beats while the glove is drawn back and stands full while the
    /// glove is out, so that the danger reads as moving. Drawn only; it plays no part in the hit.
    Ref<MeshRenderer> lane;
    /// How faint the strip gets between beats, and how often it beats.
    static constexpr float kLaneFaint = 0.45f;
    static constexpr float kLaneBeats = 2;

private:
    void onFirstFrame() override { punch(); }
    void onFrame() override;
    float beatFor_ = 0;
    void punch();
    void retract();
};

/// Slides to and fro along its local x.
class SlidingTrap : public Component {
public:
    bool isMoving = true;
    bool moveFromLeft = false;
    float movementRange = 4;
    float speed = 1;
    float delay = 0.5f;
    /// What is drawn of the block: it shakes over each rest, where the block itself, and what kills, holds still.
    Ref<Object> look;
    /// The block's own look while it slides, hidden over each rest, when the tell shows instead.
    Ref<Object> calm;
    /// The whole block in glowing warning colours, shown over each rest at the ends and gone once it is seen moving,
    /// so that every setting off is seen coming and no calm moment stands before it.
    Ref<Object> tell;
    /// On the floor from the block's side along the way it will go, growing over each rest, so that the rest reads
    /// as running out and the way as plain.
    Ref<Object> arrow;

private:
    void onFirstFrame() override;
    void moveRight();
    void moveLeft();
    /// Starts the tell of a rest of `delay` seconds before a slide along `way`, +1 or -1 along x.
    void warn(float way);
    /// Ends the tell once the block has come far enough off its rest to be seen moving.
    void watchSetOff();
    void setOff();
    Tween growing_, shaking_;
    float restX_ = 0;
    bool isTelling_ = false;
};

/// Swings like a pendulum, about z, or about x for a stamp.
class SwingingTrap : public Component {
public:
    float swingSeconds = 3;
    float delaySeconds = 0;
    float startAngle = 0;
    float endAngle = 75;
    bool isOneWay = false;
    bool isStamping = false;

private:
    void onFirstFrame() override { swingOut(); }
    void swingOut();
    void swingBack();
};

/// A ball that rolls off along z at its speed at the start.
class SpikeBall : public Component {
public:
    Ref<Rigidbody> body;
    bool isRolling = true;
    float speed = 10;

private:
    void onFirstFrame() override;
};

/// Spikes that sink and rise again, unless they stand still.
class SpikeStatic : public Component {
public:
    float speed = 0.5f;
    float delay = 1;
    bool isStatic = false;
    /// Shown, throbbing, from a moment before the spikes start up until they are up, so that their rise is seen
    /// coming while their points are still under the floor.
    Ref<Object> warning;
    /// A rim round the pad, shown from the moment the spikes start down and shrinking to its middle until they start
    /// up again, so that the short time that the pad lies flat reads as running out and the player can time it.
    Ref<Object> fuse;
    /// Short points on the plate that grow up out of it with the warning, so that the red reads as the spikes coming
    /// and not as one more red thing: the plate alone glowed red much as the spinning bar is red, and newcomers were
    /// killed by the points that followed it, learning only from the lose panel what the red had meant.
    Ref<Object> tips;
    /// How high the points stand above the spikes' own place: they hurt from when their tops come up to the floor.
    float pointHeight = 0;
    /// How long before the points' tops come up to the floor the warning shows: longer than a person takes to react,
    /// and short of the pad's whole flat time, so that the pad still lies calm between the rim and the warning.
    static constexpr float kWarnAhead = 0.8f;
    /// Seconds into the spikes' rise at which their tops come up to the floor.
    float tipsUpAfter() const;

private:
    void onFirstFrame() override {
        if (warning) warning->setActive(false);
        if (fuse) fuse->setActive(false);
        if (tips) tips->setActive(false);
        if (!isStatic) lower();
    }
    void lower();
    void burnFuse();
    void warn();
    void raise();
    void risen();
    Tween throbbing_, burning_, growing_;
};

/// Turns about one of its own axes (1 x, 2 y, 3 z); with `isReversed`, it swings between about 2 and 180 degrees.
class RotateTrap : public Component {
public:
    int spinAxis = 2;
    /// Degrees a second.
    float speed = 90;
    bool isReversed = false;

private:
    void onFrame() override;
};

/// Goes round its points, at its own height.
class TrapMovement : public Component {
public:
    float speed = 3;
    std::vector<Vec3> points;
    int nextPoint = 0;

private:
    void onFirstFrame() override { nextPoint = 0; }
    void onFrame() override;
};

}  // namespace funfair::escape
