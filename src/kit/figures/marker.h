#pragma once

#include "kit/figures/figure.h"

namespace funfair::kit {

/// A new child "Marker" that tells the player which figure is theirs: a ring on the floor and an arrow at this height.
Object& addMarker(Object& parent, float height = 2.45f, Colour colour = palette::sun);
/// Where a marker's arrow hangs over this figure: just clear of the tip of its ears or hat, in its own space, so that
/// from a camera behind and above it is not taken for the next figure's.
float markerHeight(const Figure& figure);

}  // namespace funfair::kit
