#pragma once

#include "kit/figures/figure.h"

namespace funfair::kit {

/// Makes a copy of a figure below `parent` that flies apart from the present pose, bounces on the floor that the figure
/// stood on, shrinks away and destroys itself. The caller hides the figure. It is only a picture, and touches nothing.
Object& burst(Figure& figure, Ref<Object> parent);

}  // namespace funfair::kit
