#pragma once

#include <optional>
#include <span>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;

/// Gives a figure's pose to the renderers that show it.
class BonePalette : public Component {
public:
    /// For each bone, the matrix from the mesh at rest to the posed mesh, both in the renderer's own space. Asked for
    /// only when the figure is drawn, perhaps several times a frame, and in a portrait before any callback has run.
    virtual std::span<const Mat4> boneMatrices() = 0;
};

struct MeshRendererOptions {
    MeshPtr mesh;
    /// May be shared with other renderers. None shows the mesh's own colours, lit.
    MaterialPtr material;
    /// This renderer's own colour; see Vertex::tint. An alpha below 1 fades all of it.
    Colour tint;
    bool castsShadow = true;
    Ref<BonePalette> bones;
    /// The finest version drawn, however near it stands: a crowd of dozens may do with coarser ones.
    Detail finest = Detail::Fine;
    /// While its tint fades it, only its nearest faces show, as a figure's do: what lies within it or behind its front,
    /// such as a wall's dark rim under its top, does not show through. It costs one more pass while faded.
    bool fadesWhole = false;
};

/// Shows a mesh where its object is. Every field may be changed at any time.
class MeshRenderer : public Drawable, public MeshRendererOptions {
public:
    using Options = MeshRendererOptions;
    explicit MeshRenderer(Options options = {}) : Options(std::move(options)) {}

    /// The material, for changing this renderer alone: one that is shared is first replaced by a copy.
    Material& ownMaterial();
    /// The material, or the plain one that stands for none.
    const Material& shownMaterial() const;
    /// The world box of the mesh at rest.
    Bounds bounds() const;

    void draw(DrawList& list) override;

private:
    friend class StaticScenery;

    /// The scenery that draws this as part of a larger mesh.
    Ref<Drawable> mergedInto_;
};

/// Where the meshes of a thing and its children show on the screen, as their boxes do: those behind the eye are left
/// out, and none is given where all are, or, `wholly`, where any corner of one is.
std::optional<Rect> screenRectOf(const Object& thing, const Camera& camera, bool wholly = false);

}  // namespace engine
