#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws the solid meshes below its object in one call for each material: `scenery.add<StaticScenery>()`.
///
/// Each is still culled and given its detail by itself. They are merged at the first draw. The object may move as a
/// whole. A renderer that later moves, changes, hides or dies is taken out again and behaves as any other, so merging
/// changes only what a picture costs.
class StaticScenery : public Drawable {
public:
    StaticScenery();
    ~StaticScenery() override;

    void prepareFrame() override;
    void draw(DrawList& list) override;

private:
    struct Member;
    struct Batch;

    void onDisable() override;
    void merge();
    void dropChanged(Batch& batch);

    std::vector<Batch> batches_;
    /// The versions of meshes whose vertices went into a pool in the last frame, which are given back in the next:
    /// the pool has them, and members that share a mesh take them from it in the frame that first draws them.
    std::vector<std::pair<MeshPtr, Detail>> pooled_;
    bool merged_ = false;
};

}  // namespace engine
