#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"
#include "shell/util/way_marks.h"

namespace funfair::houseescape {

/// The way to what is to be done next, laid on the floor ahead of the player: to the key while it is still to be
/// found, and once it is in hand to the way out. A row of faint marks follows the walk that leads there, door by
/// door, and drifts along it towards the goal; the marks stop short of the key and of the door.
class WayTrail : public WayMarks {
public:
    static inline SoleInstance<WayTrail> instance;

    /// What the trail leads to now: the key, or the way out once the key is held; none while nothing is to be found,
    /// before play, hidden in a wardrobe unless `isShownToTheHidden`, or once the round is over.
    Ref<Object> goal() const;
    /// Whether the way is shown to a player hidden in a wardrobe, walked from before its doors: while they are bid
    /// to sneak out, where to is what they need.
    bool isShownToTheHidden = false;
    /// Where the walk to the goal ends: for the way out, a step inside its door.
    Vec3 goalPoint() const;
    /// Where an arrow at the edge should point, for a view from `eye` along `heading`: where the walk turns first
    /// from here, while the way to it turns off more than `kAheadDegrees` from the heading; none while it lies ahead,
    /// where the marks on the floor show it, or come into view as the eye looks down. Not the leading mark, which
    /// may lie round a corner, through a wall, where the door in view is the way.
    std::optional<Vec3> turnTowards(Vec3 eye, Vec3 heading) const;
    /// Where the walk turns first from `eye`, past any turn where the player already stands: where a sign points while
    /// the way on is not seen, ahead or not; none while nothing is to be found. Where the turn after the one at hand
    /// lies round a wall's or a piece of furniture's edge, it is the furthest point seen from `eye` along the walk
    /// from that turn, so that a sign never points through a wall.
    std::optional<Vec3> nextPoint(Vec3 eye) const;
    /// Whether nothing that the walk goes round, a wall or furniture, stands on the line from `eye` to `point`, low
    /// over the floor; the doors, which open, do not count.
    static bool isInClearLine(Vec3 eye, Vec3 point);
    /// Whether the way on shows in `camera`'s view: one of the marks, the walk's next turn or the goal itself on the
    /// screen, with no wall of `walls` before it, or the walk's next turn in the clear and plainly ahead, under the
    /// view's foot as it may be. While it does, no sign at the edge says to turn elsewhere.
    bool isInView(const Camera& camera, LayerMask walls) const;
    /// Whether the walk to the goal goes through `door`'s doorway: that door is the way on, and the way's sign stands
    /// down while the player is at it, as do the words on any other door, which is not the way.
    bool leadsThrough(const Object& door) const;
    /// The walk that the marks lie on now, from the player; empty while they are hidden.
    const std::vector<Vec3>& walk() const { return walk_; }
    /// Where the stalker, out in the house, stands on the walk, so that the way on goes into it: the marks stop short
    /// of it there; none while the way is clear of it.
    std::optional<Vec3> blockedAt() const { return blockedAt_; }

    static constexpr float kAheadDegrees = 30;
    /// Within this of the heading, the walk's next turn in the clear is plainly ahead, seen or not.
    static constexpr float kPlainlyAheadDegrees = 25;
    /// A turn of the walk nearer the eye than this, on the ground, is where the player already stands: the bearing to
    /// a turn a step away swings round with every step about it, and a turn just passed lies behind while the way
    /// goes on ahead.
    static constexpr float kPassedReach = 1.2f;
    /// From the walk, on the ground, within which the stalker stands in the way; and how far short of that the marks
    /// stop.
    static constexpr float kBlockReach = 1.0f;
    static constexpr float kShortOfStalker = 0.8f;
    /// Once the walk leads through a door, it goes on leading through it until a way by another door is shorter by
    /// this much: where two ways round are about as long, a step to and fro swapped the way from one door to the other
    /// and back, and the sign with it.
    static constexpr float kRouteHold = 3;
    /// Nearer than this, on the ground, a door is the one the player stands in: the way holds to the one after it.
    static constexpr float kInDoorway = 1.2f;
    /// Once the walk goes round a piece of furniture by one end, it goes on round it by that end until the way by the
    /// other is shorter by this much: walking along the sofa, where the ways round either end are about as long, a
    /// step swapped the walk's next turn from one end to the other and back, and the sign from edge to edge.
    static constexpr float kTurnHold = 2;
    /// How far from anything solid a turn of the walk stands: half the width of a mark on the floor, so that the marks
    /// keep off what the walk goes round, and so the walker's body with room to spare.
    static constexpr float kBodyRoom = 0.5f;

private:
    void onCreate() override { instance.set(*this); }
    void onLateFrame() override;

    /// The first door that `walk` leads through, beyond the one the player stands in, if any.
    Ref<Object> firstDoorOn(const std::vector<Vec3>& walk, Vec3 feet) const;
    /// The walk goes on round the turn it went round last, while that turn is still needed and not much out of the
    /// way.
    void holdTheTurn(Vec3 feet);
    /// Each turn of the walk stands out from what it goes round by room for the body: the house's walkable floor comes
    /// nearer furniture than a body's width at its corners, and a walk along it ran into the sofa's side.
    void roomForTheBody();

    std::vector<Vec3> walk_;
    Ref<Object> heldDoor_;
    Ref<Object> heldGoal_;
    std::optional<Vec3> heldTurn_;
    std::optional<Vec3> blockedAt_;
};

}  // namespace funfair::houseescape
