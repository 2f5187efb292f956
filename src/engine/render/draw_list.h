#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace engine {

struct DrawPass;
class Digest;

/// One copy of a mesh.
struct Instance {
    Mat4 matrix;
    /// Multiplies each vertex by its tint weight; the alpha counts everywhere.
    Colour tint;
    /// The part of the texture that the mesh's 0..1 stands for.
    Rect uv{{0, 0}, {1, 1}};
    bool castsShadow = false;
    /// The finest version of the mesh that is drawn, however near it stands.
    Detail finest = Detail::Fine;
    /// Faded, it shows only its nearest faces, as a figure does.
    bool fadesWhole = false;
};

/// A triangle of a Piece.
struct Face {
    std::array<std::uint32_t, 3> corners;
    /// Its product with a point is positive in front of the triangle.
    Vec4 plane;
};

/// One of many things whose vertices lie in one mesh. Each is culled and given its detail by itself, yet all are drawn
/// in one call, which leaves out the faces that are turned away.
class Piece {
public:
    /// In the space of the mesh.
    Bounds bounds;
    /// How many units of the mesh stand for one of the thing's own.
    float scale = 1;

    /// They must last until the picture is done.
    virtual std::span<const Face> faces(Detail detail) = 0;

protected:
    ~Piece() = default;
};

/// What one camera is about to draw. It culls, sorts and instances whatever it is given, so a Drawable just adds its
/// copies one by one. Meshes and textures must last until the picture is done; everything else is copied.
class DrawList {
public:
    /// What must be the same for copies to be drawn in one call.
    struct State {
        const Mesh* mesh = nullptr;
        Texture* texture = nullptr;
        Detail detail = Detail::Fine;
        Blend blend = Blend::Opaque;
        float gloss = 0;
        bool unlit = false;
        bool doubleSided = false;
        bool fogged = true;
        bool onTop = false;
        bool mirrored = false;
        /// A solid thing that is fading, whose far parts must not show through its near ones.
        bool fading = false;
        /// The items are pieces of one copy, and not copies.
        bool pieces = false;

        bool operator==(const State&) const = default;
    };

    /// What the shaders are told about one copy.
    struct Attributes {
        Colour colour;
        /// The alpha holds the flash.
        Colour tint;
        /// Scale, then offset.
        Vec4 uv;
        /// Where its matrices begin in `matrixRows`, in matrices, and the highest bone it has.
        Vec2 matrices;
    };

    struct Item {
        State state;
        Attributes attributes;
        Bounds bounds;
        int order = 0;
        float distance = 0;
        /// Of a piece: its triangles, and the point or (with w = 0) the direction in its space that they are seen from.
        std::span<const Face> faces;
        Vec4 viewpoint;
        /// Set in place of a mesh.
        std::function<void(const DrawPass&)> custom;
        /// What the custom drawing will show.
        std::function<void(const DrawPass&, Digest&)> describeCustom;
    };

    /// `sunlit` is the space in which things cast shadows, if there are any.
    DrawList(const View& view, Tier tier, std::optional<Frustum> sunlit, Vec3 sunDirection);

    const View& view() const { return view_; }
    Tier tier() const { return tier_; }
    /// Whether something with these world bounds would be seen or throw a shadow. Saves preparing what would not.
    bool wants(const Bounds& bounds, bool castsShadow = false) const;

    /// With `bones`, each vertex is first moved by its bone's matrix.
    void add(const Mesh& mesh, const Material& material, const Instance& instance, std::span<const Mat4> bones = {});
    /// All pieces of one mesh must be given the same material and matrix.
    void addPiece(const Mesh& mesh, Piece& piece, const Material& material, const Instance& instance);
    /// A rectangle that reaches `right` and `up` to either side of its centre.
    void addQuad(const Material& material, Vec3 centre, Vec3 right, Vec3 up, Colour tint = {},
                 const Rect& uv = {{0, 0}, {1, 1}});
    /// A rectangle that faces the camera, turned anticlockwise by `roll` degrees.
    void addBillboard(const Material& material, Vec3 centre, Vec2 size, Colour tint = {}, float roll = 0,
                      const Rect& uv = {{0, 0}, {1, 1}});
    /// Drawing with a program of one's own, in its turn among the see-through things and against the scene's depth.
    /// Without `describe`, a picture that holds it is never taken to be the same as the last one.
    void addCustom(Vec3 position, int order, std::function<void(const DrawPass&)> draw,
                   std::function<void(const DrawPass&, Digest&)> describe = {});

    /// The world box that a mesh may fill. One with bones is given room to move its limbs.
    static Bounds reach(const Mesh& mesh, const Mat4& matrix, bool hasBones);

    /// Puts the items in the order in which they are drawn, equal states side by side where they may be.
    void sort();
    /// The height of the lowest thing that is seen.
    float floor() const;
    /// Drops the casters whose shadows fall out of sight.
    void keepCastersThatShow();
    void keepCastersWithin(const Frustum& space);
    std::span<const Item> solid() const { return solid_; }
    std::span<const Item> seeThrough() const { return seeThrough_; }
    std::span<const Item> shadowCasters() const { return casters_; }
    /// The top three rows of each matrix.
    std::span<const Vec4> matrixRows() const { return matrixRows_; }

    /// Adds all that the picture will show, the view included. The pass is what custom drawing would be given.
    void describe(const DrawPass& pass, Digest& digest) const;

private:
    void enter(const Mesh& mesh, const Material& material, const Instance& instance, std::span<const Mat4> bones,
               Piece* piece);
    Vec2 storeMatrices(const Mat4& matrix, std::span<const Mat4> bones);

    View view_;
    Tier tier_;
    std::optional<Frustum> sunlit_;
    Vec3 sunDirection_;
    std::vector<Item> solid_;
    std::vector<Item> seeThrough_;
    std::vector<Item> casters_;
    std::vector<Vec4> matrixRows_;
};

}  // namespace engine
