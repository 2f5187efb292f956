#pragma once

#include <string>

#include "engine/render/sprite_record.h"
#include "prelude/prelude.h"

namespace funfair {

/// One prize of a wheel. What `id` and `amount` mean is up to whoever receives it.
struct WheelPiece {
    std::string label;
    /// None in the empty piece.
    Sprite icon;
    int id = 0;
    int amount = 0;

    void fields(auto& f) {
        f("label", label);
        f("icon", icon);
        f("id", id);
        f("amount", amount);
    }
};

}  // namespace funfair
