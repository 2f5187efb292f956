#pragma once

#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "kit/mesh/outlines.h"
#include "kit/mesh/shape.h"
#include "kit/palette.h"

namespace funfair::kit {

/// A list of coloured shapes that becomes one mesh. Listing them is cheap: triangles are made only for the versions
/// that are drawn, each shape as finely as its size needs.
///
///     MeshPtr toadstool = kit::model("toadstool", [](Model& m) {
///         m.cylinder(0.15f, 0.5f, palette::cream);
///         m.dome({0.5f, 0.3f, 0.5f}, palette::coral).at(0, 0.45f, 0);
///     });
class Model {
public:
    using Description = std::function<void(Model&)>;
    static constexpr float kRounding = 0.05f;

    // Centred on their origin.
    /// Its edges are rounded unless that is too small to see.
    Shape& box(Vec3 size, Colour colour, float rounding = kRounding);
    Shape& ball(float radius, Colour colour) { return ball(Vec3(radius), colour); }
    Shape& ball(Vec3 radii, Colour colour) { return ovoid({.radii = radii}, colour); }
    /// The whole of it, or the open band between two heights, each -1 to 1. Bands of one ovoid meet without a gap.
    Shape& ovoid(const Ovoid& form, Colour colour, float bottom = -1, float top = 1);
    /// Lies flat. `thickness` is the radius of its tube.
    Shape& torus(float radius, float thickness, Colour colour);
    /// An outline in the xy plane, `depth` thick along z. With no depth it is a sheet that shows from both sides.
    Shape& extrusion(Outline outline, float depth, Colour colour, float bevel = 0);
    /// A flat ellipse that faces +z, for a patch or a spot (see Shape::on). It may fade to another colour at its rim.
    Shape& disc(Vec2 radii, Colour colour, std::optional<Colour> rim = {});

    // Standing on their origin.
    Shape& block(Vec3 size, Colour colour, float rounding = kRounding);
    Shape& cylinder(float radius, float height, Colour colour, float rounding = kRounding);
    Shape& cone(float radius, float height, Colour colour, float topRadius = 0, float rounding = 0);
    /// The top half of a ball, open below.
    Shape& dome(Vec3 radii, Colour colour) { return ovoid({.radii = radii}, colour, 0, 1); }
    /// Sweeps a line of (radius, height) about y. List it up the outside; start or end at radius 0 to close it.
    Shape& lathe(std::vector<Vec2> profile, Colour colour);
    /// The same for a smooth curve through the points: a vase, a skittle.
    Shape& curvedLathe(std::vector<Vec2> profile, Colour colour);

    // Between points, with round ends.
    Shape& capsule(Vec3 from, Vec3 to, float radius, Colour colour) { return tube({from, to}, {radius}, colour); }
    /// Follows a smooth curve through the points. The radii are spread over them: give one, two for a taper, or one
    /// each.
    Shape& tube(std::vector<Vec3> path, std::vector<float> radii, Colour colour);

    /// Shapes that are posed, mirrored or repeated as one.
    Shape& group(const Description& describe);

    /// A mesh of what has been listed, which is not cached. It leaves the model empty.
    MeshPtr finish();

private:
    Shape& add(const Bounds& box, Colour colour, std::function<MeshData(const surfaces::Cut&)> surface);
    Shape& addLathe(std::vector<Vec2> profile, Colour colour, bool curved);

    Shape whole_;
};

/// The world's one mesh of this name. `describe` runs at once if there is none yet, and otherwise not at all, so put
/// whatever it varies by in the name. Things that share a mesh are drawn together. A mesh that nothing else has held
/// for two seconds is forgotten, and described afresh when it is asked for again.
MeshPtr model(std::string_view name, const Model::Description& describe);

/// A new child that shows a mesh.
Object& place(Object& parent, std::string name, MeshPtr mesh, const Pose& pose = {}, Colour tint = {});

}  // namespace funfair::kit
