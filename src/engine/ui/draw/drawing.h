#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine::ui {

/// What the shader does with the texture.
enum class Sampling { None, Picture, GreyPicture, Glyph };

/// How a piece's edge is cut. It is the same at all its corners, and lengths are in the units of Vertex::local.
struct Edge {
    Vec2 halfSize;
    /// For a glyph, how far it is grown.
    float radius = 0;
    float outline = 0;
    float lip = 0;
    float softness = 0;
    /// A Sampling, and for a glyph the channel that holds its field added.
    float sampling = 0;
    Pixel outlineColour;
};

struct Vertex {
    Vec3 position;
    Vec2 uv;
    /// From the middle of the shape.
    Vec2 local;
    Pixel colour;
    Edge edge;
};

/// The full shader cuts edges. The other two fill the inside of big shapes, at a fraction of its cost on a software
/// driver.
enum class Shader { Full, Flat, Picture };

/// Triangles that go in one draw call.
struct Batch {
    Shader shader = Shader::Full;
    /// Whether any of them reads a texture, and which: null is the atlas.
    bool samples = false;
    Texture* texture = nullptr;
    /// In virtual pixels.
    std::optional<Rect> clip;
    bool behindThings = false;
    bool opaque = false;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Canvases as triangles, ready for GL.
struct Drawing {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine::ui
