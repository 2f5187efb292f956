#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "kit/mesh/outlines.h"
#include "kit/mesh/ovoid.h"

/// The triangles behind Model's shapes. Content has no need of these.
namespace funfair::kit::surfaces {

/// How finely a shape is cut, and how what is round is swept about its axis.
struct Cut {
    /// How far a facet may stray from the true surface, in the shape's own units.
    float tolerance = 0;
    int mostSides = 0;
    /// Overrides the number of sides; a few are shaded flat.
    int sides = 0;
    float sweepDegrees = 360;
    int stripes = 0;
    Colour colour;
    Colour stripeColour;
    /// The radius of the surface that a flat shape will be bent over; 0 for none.
    float bendRadius = 0;

    /// For a whole circle.
    int sidesFor(float radius) const;
    /// For a part of one; at least 1.
    int stepsFor(float radius, float degrees) const;
};

MeshData box(const Cut& cut, Vec3 size, float rounding);
/// The part between two heights, each -1 to 1.
MeshData ovoid(const Cut& cut, const Ovoid& form, float bottom, float top);
/// Stands on y = 0.
MeshData frustum(const Cut& cut, float bottomRadius, float topRadius, float height, float rounding);
MeshData torus(const Cut& cut, float radius, float thickness);
MeshData lathe(const Cut& cut, std::span<const Vec2> profile, bool curved);
MeshData tube(const Cut& cut, std::span<const Vec3> path, std::span<const float> radii);
MeshData extrusion(const Cut& cut, Outline outline, float depth, float bevel);
MeshData disc(const Cut& cut, Vec2 radii, Colour rim);

}  // namespace funfair::kit::surfaces
