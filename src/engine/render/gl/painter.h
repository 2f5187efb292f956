#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/digest.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/shadow_fit.h"

namespace engine::gl {

/// Makes one camera's picture: shadows, solid things, the sky, see-through things, and then smooth edges.
class Painter {
public:
    static constexpr int kLargestShadowMap = 2048;

    /// What one camera will show, gathered but not yet drawn.
    struct Picture;

    explicit Painter(Device& device, int largestShadowMap = kLargestShadowMap);
    ~Painter();

    /// Lays the picture over what `target` shows, and leaves that bound.
    void paint(const Camera& camera, std::span<const Ref<Drawable>> drawables, const Atmosphere& atmosphere, Tier tier,
               const Target& target);

    /// The same in two steps, between which the picture can be described. It touches no GL.
    static std::shared_ptr<Picture> prepare(const Camera& camera, std::span<const Ref<Drawable>> drawables,
                                            const Atmosphere& atmosphere, Tier tier, Vec2 pixels);
    void describe(const Picture& picture, Digest& digest);
    void paint(Picture& picture, const Target& target);
    /// Whether the last picture that this camera painted at this size can be laid again, which `repaint` does within
    /// `part` of the target: for a picture that is the same as that one.
    bool holds(const Picture& picture) const;
    void repaint(const Picture& picture, const Target& target, const Rect& part);

    /// Whether a still camera has a picture that it painted while still, at this size, to show instead of a new one.
    /// `layStill` lays it, within `part` if there is one, and `describeStill` tells one such picture from another.
    bool holdsStill(const Camera& camera, Vec2 pixels, Tier tier) const;
    void layStill(const Camera& camera, Vec2 pixels, Tier tier, const Target& target, const std::optional<Rect>& part);
    void describeStill(const Camera& camera, Vec2 pixels, Tier tier, Digest& digest) const;

    /// Frees the buffers that no picture has needed since the last call.
    void dropIdleBuffers();

    /// Covers the target with a picture of its size, pixel for pixel, as a blit would. A software driver builds its
    /// blits' own shaders at the first one, which costs more than drawing the whole first frame.
    void copy(const Texture2d& picture, const Target& target);

private:
    struct Easel;
    struct ShadowMap;

    /// The one that holds the camera's last picture, or else one that no still camera keeps.
    Easel& easelFor(const Camera& camera, Vec2 pixels, Tier tier);
    void drawShadows(Picture& picture);
    void drawSolid(Picture& picture);
    void drawSky(const Picture& picture);
    void drawSeeThrough(Picture& picture, const Target& target);
    /// Puts the right program in use, with all its uniforms and textures.
    void dress(Picture& picture, const DrawList::State& state);
    /// Once painted, the picture is resolved into the easel's texture, from which it is laid each time.
    void resolve(const Easel& easel);
    void compose(const Easel& easel, const Target& target, bool replaces, const std::optional<Rect>& part = {});
    /// A still camera's picture is laid again wherever what lies over it changes. Once it has been laid whole, over
    /// nothing, the easel takes back what `target` shows, edges smoothed, so that it need not smooth them again.
    void keepSmoothed(Easel& easel, const Target& target);
    const Easel* easelOf(const Camera& camera, Vec2 pixels, Tier tier) const;
    static bool isEmpty(const Picture& picture);
    void coverViewport();

    Device& device_;
    int largestShadowMap_;
    Batcher batcher_;
    VertexArray noVertices_;
    std::vector<std::unique_ptr<Easel>> easels_;
    ShadowMap& shadowMapOf(int side);

    std::vector<std::unique_ptr<ShadowMap>> shadowMaps_;
    std::uint64_t paintings_ = 0;
};

}  // namespace engine::gl
