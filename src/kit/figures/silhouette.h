#pragma once

#include "engine/render/mesh_renderer.h"
#include "kit/palette.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// A mesh all in one colour, whatever the light, its surface pushed out along its normals by `swell`.
MeshPtr flatFigure(const Mesh& mesh, Colour colour, float swell);

struct SilhouetteLook {
    /// The rim round the shadow, and how far it stands out from the figure, in the figure's own units.
    Colour rim = palette::sun;
    float rimSwell = 0.09f;
    /// The shadow within it.
    Colour shadow = palette::ink;
};

/// Adds to `drawn` a child "Silhouette", hidden: `drawn`'s mesh, in its pose, as a flat shadow (its child "Shadow")
/// in a rim, drawn over everything. A game shows it while cover stands before the figure (the shell's
/// `CoveredSilhouette`), so that a player behind a wall is still seen.
Object& addSilhouette(const MeshRenderer& drawn, const SilhouetteLook& look);

}  // namespace funfair::kit
