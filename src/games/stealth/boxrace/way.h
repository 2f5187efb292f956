#pragma once

#include <optional>

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"
#include "shell/util/way_marks.h"

namespace funfair::boxrace {

/// The way on, laid on the floor from the player, door by door: to the green area while the player carries a box,
/// and otherwise to the box that FIND A BOX marked, while it lies on the map. Nothing else is to be found, so no way
/// shows then.
class WayTrail : public WayMarks {
public:
    static inline SoleInstance<WayTrail> instance;

    /// Where the walk ends, on the floor; none while no way is to be shown, or before the start and after the end.
    std::optional<Vec3> goal() const;

private:
    void onCreate() override { instance.set(*this); }
    void onLateFrame() override;
};

}  // namespace funfair::boxrace
