/*
 * Each chained call only records a setting; the work is done by addTo(). It takes the surrounding
 * groups' Context by value, adjusts it, leaves if this detail does not want the shape, and has
 * build() make the triangles, which for a group calls addTo() on its members. The result is then
 * posed, wrapped, shaded, repeated and mirrored, in that order whatever the order of the calls.
 * bounds() follows the same path with boxes, so a change to one usually needs a change to the
 * other.
 */
#include "kit/mesh/shape.h"

#include "kit/mesh/surfaces.h"

namespace funfair::kit {
namespace {

struct Level {
    float tolerance;
    int mostSides;
};

/// By Detail. Each tolerance is about a pixel at the largest size that its version is shown.
constexpr std::array<Level, kDetailCount> kLevels{
    {{0.0028f, 48}, {0.0125f, 24}, {0.028f, 14}, {0.06f, 12}, {0.13f, 8}, {0.06f, 8}}};

const Mat4 kMirror = maths::compose(Vec3(0), Quat(), {-1, 1, 1});

Mat4 matrixOf(const Pose& pose) {
    return maths::compose(pose.at, maths::euler(pose.turn), pose.scale);
}

// Signs are dropped, so a scale of -2 counts as 2.
float largest(Vec3 values) {
    return std::max({std::abs(values.x), std::abs(values.y), std::abs(values.z)});
}

}  // namespace

Shape& Shape::at(Vec3 position) {
    pose_.at = position;
    return *this;
}

Shape& Shape::turned(Vec3 angles) {
    pose_.turn = angles;
    return *this;
}

Shape& Shape::scaled(Vec3 scale) {
    pose_.scale = scale;
    return *this;
}

Shape& Shape::on(const Ovoid& surface, float around, float up) {
    wrap_ = Wrap{surface, maths::euler(-up, around, 0)};
    return *this;
}

Shape& Shape::mirrored(std::optional<int> bone) {
    mirrored_ = true;
    mirrorBone_ = bone;
    return *this;
}

Shape& Shape::repeated(int count, const Pose& step) {
    count_ = count;
    step_ = step;
    return *this;
}

Shape& Shape::shadedTo(Colour bottom) {
    bottomColour_ = bottom;
    return *this;
}

Shape& Shape::dyed() {
    dyed_ = true;
    return *this;
}

Shape& Shape::glowing(float glow) {
    glow_ = glow;
    return *this;
}

Shape& Shape::bone(int bone) {
    bone_ = bone;
    return *this;
}

Shape& Shape::striped(Colour other, int panels) {
    stripeColour_ = other;
    stripes_ = panels;
    return *this;
}

Shape& Shape::swept(float degrees) {
    sweep_ = degrees;
    return *this;
}

Shape& Shape::sides(int count) {
    sides_ = count;
    return *this;
}

Shape& Shape::fineness(float factor) {
    fineness_ = factor;
    return *this;
}

Shape& Shape::downTo(Detail coarsest) {
    coarsest_ = coarsest;
    return *this;
}

Shape& Shape::upTo(Detail finest) {
    finest_ = finest;
    return *this;
}

Bounds Shape::bounds() const {
    Bounds box = box_;
    for (const Shape& member : members_) box.include(member.bounds());
    box = box.transformed(matrixOf(pose_));
    // An empty box stays empty; otherwise a group with nothing in it would claim the whole ovoid.
    // The box covers the ovoid all round, wherever on it the shape lies, plus the shape's height.
    if (wrap_ && !box.isEmpty()) {
        const Ovoid& surface = wrap_->surface;
        const float widening = 1 + std::abs(surface.taper) / 2;
        const Vec3 reach = surface.radii * Vec3(widening, 1, widening) + std::max(box.max.z, 0.0f);
        box = {surface.centre - reach, surface.centre + reach};
    }
    Bounds all;
    for (const Mat4& copy : copies()) all.include(box.transformed(copy));
    if (mirrored_) all.include(all.transformed(kMirror));
    return all;
}

bool Shape::hasDye() const {
    return dyed_ || std::ranges::any_of(members_, &Shape::hasDye);
}

std::vector<Mat4> Shape::copies() const {
    // A negative count gives no copies. The first matrix is the identity and each later one
    // applies the step once more, so around(4) turns by 0, 90, 180 and 270 degrees.
    std::vector<Mat4> matrices(std::max(count_, 0), Mat4(1));
    for (std::size_t i = 1; i < matrices.size(); ++i) matrices[i] = matrixOf(step_) * matrices[i - 1];
    return matrices;
}

void Shape::addTo(MeshData& mesh, Context context) const {
    context.scale *= largest(pose_.scale);
    context.fineness *= fineness_;
    context.bone = bone_.value_or(context.bone);
    context.glow = std::max(context.glow, glow_);
    if (dyed_) context.tint = 1;
    if (wrap_) context.bendRadius = largest(wrap_->surface.radii);
    // This spares the members too, since they inherit the context.
    if (coarsest_) context.smallest = 0;
    if (context.detail > coarsest_.value_or(Detail::Silhouette) || context.detail < finest_) return;
    // build() divides by the scale.
    if (context.scale == 0) return;
    // Groups skip this test, as their members are measured one by one.
    if (surface_ && largest(box_.size()) * context.scale < context.smallest) return;
    // A sticker adds nothing to a shadow.
    if (wrap_ && context.detail == Detail::Silhouette && coarsest_ != Detail::Silhouette) return;

    MeshData posed;
    // The pose comes before wrap(), which reads x and y as distances along the ovoid.
    posed.append(build(context), matrixOf(pose_));
    // Its facets dip below the true surface between their corners, and must not dip into what they lie on.
    if (wrap_) wrap(posed, kLevels[static_cast<int>(context.detail)].tolerance * 0.8f);
    // Measured over the whole group and before repeating, so each copy fades alike.
    if (bottomColour_) {
        const Bounds box = posed.bounds();
        for (Vertex& vertex : posed.vertices) {
            vertex.colour =
                bottomColour_->mixed(vertex.colour, maths::inverseLerp(box.min.y, box.max.y, vertex.position.y));
        }
    }

    for (const Mat4& copy : copies()) mesh.append(posed, copy);
    if (!mirrored_) return;
    // Changed only after the originals are appended, so that they keep their own bones.
    for (Vertex& vertex : posed.vertices) vertex.bone = mirrorBone_.value_or(vertex.bone);
    for (const Mat4& copy : copies()) mesh.append(posed, kMirror * copy);
}

MeshData Shape::build(const Context& context) const {
    MeshData mesh;
    for (const Shape& member : members_) member.addTo(mesh, context);
    // A shape has either a surface or members: with both, the assignment below would discard the
    // members.
    if (!surface_) return mesh;

    const Level& level = kLevels[static_cast<int>(context.detail)];
    // Dividing by the scale turns the tolerance into the shape's own units. Fineness is squared
    // because the number of sides grows with the root of 1 / tolerance: for a radius of 1, going
    // from 0.0125 to 0.003125 takes 20 sides to 40.
    mesh = surface_({.tolerance = level.tolerance / (context.scale * context.fineness * context.fineness),
                     .mostSides = std::max(static_cast<int>(level.mostSides * context.fineness), 4),
                     .sides = sides_,
                     .sweepDegrees = sweep_,
                     .stripes = stripes_,
                     .colour = colour_,
                     .stripeColour = stripeColour_,
                     .bendRadius = context.bendRadius / context.scale});
    for (Vertex& vertex : mesh.vertices) {
        vertex.tint = context.tint;
        vertex.glow = context.glow;
        // Bones are stored in 8 bits, so they must lie within 0 to 255.
        vertex.bone = static_cast<std::uint8_t>(context.bone);
    }
    return mesh;
}

void Shape::wrap(MeshData& mesh, float lift) const {
    const Ovoid& surface = wrap_->surface;
    for (Vertex& vertex : mesh.vertices) {
        // Distance over radius is an angle in radians: x = 1 on a radius of 2 lies 0.5 radians, or
        // 28.6 degrees, round.
        const Vec2 angles = glm::degrees(Vec2(vertex.position) / Vec2(surface.radii));
        const Quat turn = wrap_->turn * maths::euler(-angles.y, angles.x, 0);
        const Vec3 direction = turn * axis::forward;
        const Vec3 normal = surface.normalAt(direction);
        // On an ovoid the normal differs from the direction out of its centre, so the vertex
        // normal is tilted by that difference as well.
        vertex.normal = maths::fromToRotation(direction, normal) * turn * vertex.normal;
        vertex.position = surface.pointAt(direction) + normal * (vertex.position.z + lift);
    }
}

}  // namespace funfair::kit
