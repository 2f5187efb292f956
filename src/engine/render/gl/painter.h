#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/shadow_fit.h"

namespace engine::gl {

/// Makes one camera's picture: shadows, solid things, the sky, see-through things, and then smooth edges.
class Painter {
public:
    static constexpr int kLargestShadowMap = 2048;

    explicit Painter(Device& device, int largestShadowMap = kLargestShadowMap);
    ~Painter();

    /// Lays the picture over what `target` shows, and leaves that bound.
    void paint(const Camera& camera, std::span<const Ref<Drawable>> drawables, const Atmosphere& atmosphere, Tier tier,
               const Target& target);

    /// Frees the buffers that no picture has needed since the last call.
    void dropIdleBuffers();

private:
    struct Easel;
    struct ShadowMap;
    struct Picture;

    Easel& easelFor(Vec2 pixels, Tier tier);
    void drawShadows(Picture& picture, const ShadowFit& fit);
    void drawSolid(Picture& picture);
    void drawSky(const Picture& picture);
    void drawSeeThrough(Picture& picture, const Camera& camera, const Target& target);
    /// Puts the right program in use, with all its uniforms and textures.
    void dress(Picture& picture, const DrawList::State& state);
    void compose(const Easel& easel, const Target& target, bool replaces);
    void coverViewport();

    Device& device_;
    int largestShadowMap_;
    Batcher batcher_;
    VertexArray noVertices_;
    std::vector<std::unique_ptr<Easel>> easels_;
    std::unique_ptr<ShadowMap> shadowMap_;
};

}  // namespace engine::gl
