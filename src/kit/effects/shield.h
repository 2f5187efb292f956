#pragma once

#include "kit/palette.h"
#include "prelude/prelude.h"

namespace funfair::kit {

struct ShieldOptions {
    /// These fit a figure that stands on the parent's origin.
    Vec3 at{0, 0.95f, 0};
    float radius = 1.2f;
    Colour colour = palette::sky;
};

/// A wobbling bubble with stars going round it. It starts switched off, and springs up whenever it is activated.
/// `effects::shatter` bursts it.
Object& shield(Object& parent, const ShieldOptions& options = {});

}  // namespace funfair::kit
