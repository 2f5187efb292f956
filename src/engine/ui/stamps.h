#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/render/texture.h"
#include "engine/ui/box.h"

namespace engine::ui {

/// Many small copies of one picture that have no objects of their own, drawn in its box's turn. Particles use it.
class Stamps final : public Element {
public:
    /// `matrix` takes the unit square about the origin to the world; its depth is ignored.
    using Stamp = std::function<void(const Mat4& matrix, Colour colour)>;

    /// With none, they are plain rectangles.
    Sprite sprite;
    /// Asked for the copies whenever the canvas is drawn.
    Callback<const Stamp&> source;
};

}  // namespace engine::ui
