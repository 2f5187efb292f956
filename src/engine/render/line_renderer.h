#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct LineRendererOptions {
    std::vector<Vec3> points;
    float width = 0.1f;
    Colour colour;
    /// None is unlit and blended. A texture runs along the line once.
    MaterialPtr material;
    /// False if the points are in the object's own space.
    bool worldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;
};

/// A ribbon through some points that always faces the camera: a laser, a rope, an aiming arc.
class LineRenderer : public Drawable, public LineRendererOptions {
public:
    using Options = LineRendererOptions;
    explicit LineRenderer(Options options = {}) : Options(std::move(options)) {}

    void draw(DrawList& list) override;

private:
    MeshPtr ribbon_;
};

}  // namespace engine
