#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

struct SpriteRendererOptions {
    /// None shows a plain rectangle.
    Sprite sprite;
    Colour colour;
    /// In the object's own units.
    Vec2 size{1};
    /// Faces whichever camera draws it, instead of lying in the object's xy plane to be seen from -z.
    bool billboard = false;
    Blend blend = Blend::Alpha;
    /// As in Material.
    bool onTop = false;
    int order = 0;
};

/// A flat, unlit picture in the world, centred on its object.
class SpriteRenderer : public Drawable, public SpriteRendererOptions {
public:
    using Options = SpriteRendererOptions;
    explicit SpriteRenderer(Options options = {}) : Options(std::move(options)) {}

    void draw(DrawList& list) override;
};

}  // namespace engine
