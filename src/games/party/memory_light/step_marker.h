#pragma once

#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::memory_light {

/// One place of the sequence, shown under the balls: clear until the player has repeated it, then in its colour.
class StepMarker : public Component {
public:
    Ref<ui::Image> color;

    /// 0 red, 1 yellow, 2 green; any other value changes nothing.
    void setColour(int _color);
    /// Clear again.
    void reset();
};

}  // namespace funfair::memory_light
