#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws the solid meshes below its object as a few large ones: `scenery.add<StaticScenery>()`.
///
/// They are merged at the first draw. The object may move as a whole. A renderer that later moves, changes, hides or
/// dies is taken out again and behaves as any other, so merging changes only what a picture costs.
class StaticScenery : public Drawable {
public:
    /// The side of the squares of ground that are merged apart: larger ones mean fewer draw calls, smaller ones less
    /// drawn out of sight or too finely.
    float chunkSide = 24;
    /// The finest version that each tier draws. The nearest point of a square decides for all of it, which is a waste
    /// on a backdrop.
    struct Finest {
        Detail high = Detail::Fine;
        Detail low = Detail::Fine;
    } finest;
    bool castsShadowsOnLowTier = true;

    StaticScenery();
    ~StaticScenery() override;

    void prepareFrame() override;
    void draw(DrawList& list) override;

private:
    struct Member;
    struct Chunk;

    void onDisable() override;
    void merge();
    void dropChanged(Chunk& chunk);

    std::vector<Chunk> chunks_;
    bool merged_ = false;
};

}  // namespace engine
