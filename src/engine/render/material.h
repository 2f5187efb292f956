#pragma once

#include <memory>
#include <string>

#include "engine/core/colour.h"
#include "engine/core/maths.h"

namespace engine {

class Texture;

enum class Blend {
    /// Solid, unless the material's colour or the renderer's tint has an alpha below 1.
    Opaque,
    /// The alpha of the texture and of the vertices counts too.
    Alpha,
    /// Adds its light to what is behind.
    Additive,
};

/// What a surface looks like. Materials that differ only in colour, flash or texture placement are drawn together.
struct Material {
    /// Multiplies the colours of the vertices and of the texture.
    Colour colour;
    std::shared_ptr<Texture> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    Blend blend = Blend::Opaque;
    /// Takes neither light nor shadow.
    bool unlit = false;
    bool doubleSided = false;
    /// The strength of the sun's highlight, 0..1. Vinyl has about 0.4.
    float gloss = 0;
    /// Whitens the surface, 0..1, as for a hit.
    float flash = 0;
    /// False for what stands beyond the fog and should still be seen: the moon, clouds.
    bool fogged = true;
    /// Shows through whatever is in front of it.
    bool onTop = false;
    /// See-through things are drawn by rising order, and within one order from far to near.
    int order = 0;
    std::string name;

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

/// A material for several renderers to share: `makeMaterial({.colour = red, .unlit = true})`.
inline MaterialPtr makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace engine
