#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair {

/// Keeps a first-person eye from pressing into what it faces. It goes on the object between the view's pivot and the
/// camera: while something ahead of the pivot is nearer than `keep`, it draws back along the view to keep that far,
/// by at most `reach` and never into what is behind; in the open it comes forward again. Given a `sideKeep`, it also
/// stands off what is beside or behind the pivot on the level, so that a wall seen at a slant, which the view's middle
/// misses, does not fill its edge. Several games walk a body up to walls and hedges whose faces would otherwise fill
/// the screen.
class EyeStandoff : public Component {
public:
    /// How far the eye would stay from what it faces.
    float keep = 1.0f;
    /// How far behind the pivot it may go.
    float reach = 0.6f;
    /// What it stays away from. Leave out the walker's own layer and what it carries.
    QueryFilter filter = QueryFilter().solidOnly();
    /// How far the eye would stay from what stands round the pivot on the level, on every side; 0 for only ahead.
    float sideKeep = 0;
    /// Above 0, it also keeps off what stands ahead on the level this far below the pivot (and beside it, given a
    /// `sideKeep`): a low wall or a hedge that the view passes over, yet that fills the lower half of the view once
    /// walked up to.
    float lowBy = 0;
    /// The share of the way to its place that it moves in a second.
    float rate = 12;
    /// Above 0, the most that it moves in a second, back or aside: come up to a chair or round a wall's end, the eye
    /// glides to its new place at about a walk's pace rather than springing there, which was seen as the walker being
    /// shoved or carried off.
    float speed = 0;

    /// Where it stands now, behind the pivot.
    float back() const { return back_; }

private:
    static constexpr float kClearBehind = 0.15f;

    void onLateFrame() override;
    /// In the world: away from what is nearer than `sideKeep` round the pivot at `from`.
    Vec3 sideways(Vec3 from, Vec3 ahead) const;

    float back_ = 0;
    Vec3 aside_{0};
};

}  // namespace funfair
