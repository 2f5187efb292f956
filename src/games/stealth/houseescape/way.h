#pragma once

#include <optional>
#include <vector>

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
    /// before play, hidden in a wardrobe, or once the round is over.
    Ref<Object> goal() const;
    /// Where the walk to the goal ends: for the way out, a step inside its door.
    Vec3 goalPoint() const;
    /// Where an arrow at the edge should point, for a view from `eye` along `heading`: the leading mark, while the way
    /// to it turns off more than `kAheadDegrees` from the heading; none while it lies ahead, where the marks on the
    /// floor show it, or come into view as the eye looks down.
    std::optional<Vec3> turnTowards(Vec3 eye, Vec3 heading) const;

    static constexpr float kAheadDegrees = 30;

private:
    void onCreate() override { instance.set(*this); }
    void onLateFrame() override;
};

}  // namespace funfair::houseescape
