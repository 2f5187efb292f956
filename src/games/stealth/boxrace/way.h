#pragma once

#include <optional>
#include <vector>

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"
#include "shell/util/way_marks.h"

namespace funfair::boxrace {

/// The way on, laid on the floor from the player, door by door: to the green area while the player carries a box,
/// and otherwise to the box that FIND A BOX marked while it lies on the map, or else to the free box nearest by the
/// walk round the walls. Once no box lies on the map and none is carried, no way shows.
class WayTrail : public WayMarks {
public:
    static inline SoleInstance<WayTrail> instance;

    /// Where the walk ends, on the floor; none while no way is to be shown, or before the start and after the end.
    std::optional<Vec3> goal() const;
    /// The box lying on the map that the shortest walk from `from` reaches, on the floor; none if none lies there.
    std::optional<Vec3> nearestFreeBox(Vec3 from) const;
    /// The walk that the marks follow from a walker's feet at `from` to `to`. From the height of a walker's middle,
    /// the nearest walkable floor would be the top of a wall beside it, and the walk would run along the wall.
    /// Its turns are pulled away from the walls' ends and the doorways' jambs, towards the middle of the free floor.
    std::vector<Vec3> walk(Vec3 from, Vec3 to) const;
    /// Once the boss hunts, a walk whose straight legs cross its red patch goes round it instead, on the side where the
    /// floor is free; a walk that starts or ends in the patch, or that no free floor takes round it, is left as it is.
    /// Before the hunt the patch is harmless, and the walk goes through it.
    std::vector<Vec3> roundThePatch(std::vector<Vec3> corners) const;

    /// The layers of the walls and furniture that bound the free floor; not the doors, which swing open.
    LayerMask standInTheWay = LayerMask::all();

private:
    void onCreate() override { instance.set(*this); }
    void onLateFrame() override;
};

}  // namespace funfair::boxrace
