#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair {

/// A row of faint marks on the floor along a walk, nearest first, drifting along it towards its end, so that the way
/// to a goal reads as a way and not as a scatter of lights. A game finds the walk and gives the marks
/// (see kit::wayMarks); this lays them on it.
class WayMarks : public Component {
public:
    /// Laid along the walk in order, nearest first; those past its end are hidden.
    std::vector<Ref<Object>> marks;
    /// Along the walk from its start to the first mark, and between marks.
    float firstAt = 1.2f;
    float spacing = 0.9f;
    /// How fast the marks drift towards the goal, in units a second.
    float drift = 0.6f;
    /// The marks stop this short of the walk's end, so that none lies under the goal itself.
    float shortOfGoal = 0.6f;

    /// Lays the marks along the walk through `corners`, from the first; a walk of fewer than two corners hides them.
    void lay(std::span<const Vec3> corners);
    void hide() { hideFrom(0); }
    /// The mark furthest along that shows, for an arrow at the edge of the view to point at; none if none shows.
    Ref<Object> leadingMark() const;

private:
    void hideFrom(size_t index);
};

}  // namespace funfair
