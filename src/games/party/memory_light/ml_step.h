#pragma once

#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::memory_light {

/// One place of the sequence, shown under the balls: clear until the player has repeated it, then in its colour.
class MLStep : public Component {
public:
    Ref<ui::Image> color;

    /// 0 red, 1 yellow, 2 green; any other value changes nothing.
    void SetColor(int _color);
    /// Clear again.
    void Reseto();
};

}  // namespace funfair::memory_light
