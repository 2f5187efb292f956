#pragma once

#include "ads/ingame/billboards/billboard.h"

namespace funfair {

/// Builds a fairground hoarding that stands on a billboard's object, and wires it: two posts with a lit frame,
/// and a backing panel with the surface below it. Returns the surface's object, whose picture reads from both sides.
/// `size` is `Size6x5` or `Size4x3Video`.
Object& buildHoarding(Billboard& billboard, AdCanvasSize size);

/// What a surface shows before there is anything else: a plain sunburst.
std::shared_ptr<Texture> blankPoster();

}  // namespace funfair
