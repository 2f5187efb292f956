#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::houseescape {

/// The way to what is to be done next, laid on the floor ahead of the player: to the key while it is still to be
/// found, and once it is in hand to the way out. A row of faint marks follows the walk that leads there, door by
/// door, and drifts along it towards the goal, so that the way reads as a way and not as a scatter of lights.
class WayTrail : public Component {
public:
    static inline SoleInstance<WayTrail> instance;

    /// Laid along the walk in order, nearest first; those past the goal are hidden.
    std::vector<Ref<Object>> marks;
    /// Along the walk from the player to the first mark, and between marks.
    float firstAt = 1.2f;
    float spacing = 0.9f;
    /// How fast the marks drift towards the goal, in units a second.
    float drift = 0.6f;
    /// The marks stop this short of the goal, so that none lies under the key or in the door.
    float shortOfGoal = 0.6f;

    /// What the trail leads to now: the key, or the way out once the key is held; none while nothing is to be found,
    /// before play, hidden in a wardrobe, or once the round is over.
    Ref<Object> goal() const;
    /// Where the walk to the goal ends: for the way out, a step inside its door.
    Vec3 goalPoint() const;
    /// The mark furthest along that shows, for an arrow at the edge of the view to point at; none if none shows.
    Ref<Object> leadingMark() const;
    /// Where an arrow at the edge should point, for a view from `eye` along `heading`: the leading mark, while the way
    /// to it turns off more than `kAheadDegrees` from the heading; none while it lies ahead, where the marks on the
    /// floor show it, or come into view as the eye looks down.
    std::optional<Vec3> turnTowards(Vec3 eye, Vec3 heading) const;

    static constexpr float kAheadDegrees = 30;

private:
    void onCreate() override { instance.set(*this); }
    void onLateFrame() override;
    void hideMarks(size_t from);
};

}  // namespace funfair::houseescape
